#include "EllipsolawProgram.h"

#include "DecimalCommaTest.h"
#include "EllipsoPrint.h"
#include "PrintSet.h"
#include "System.h"

#include <QEvent>
#include <QPushButton>
#include "windows/Form1.h"

namespace ellipso {

// Keeps the dialog's Begin disabled while an open orbit is chosen, however
// the dialog enables it.
class OpenOrbitBeginGuard : public QObject {
public:
    OpenOrbitBeginGuard(QPushButton& begin, const Form1& window) : begin_(begin), window_(window)
    {
        begin_.installEventFilter(this);
    }
    ~OpenOrbitBeginGuard() override { begin_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &begin_ && e->type() == QEvent::EnabledChange && begin_.isEnabled() &&
            window_.OrbitType != Ellipse)
            begin_.setEnabled(false);
        return false;
    }

private:
    QPushButton& begin_;
    const Form1& window_;
};

printjob::PrintSetConfig EllipsolawPrintConfig()
{
    printjob::PrintSetConfig c = printjob::RecordingConfig();
    c.Caption = QStringLiteral(" Print Job (Kepler's First Law)");
    c.Heading = QStringLiteral("Elliptical Orbit of a Keplerian Motion");
    c.FigureCaption = QStringLiteral("Fig. 1  Addition of distances from the foci of the ellipse");
    c.HelpText = printjob::LaunchesHelpText();
    c.HelpTopic = 0;
    c.PrinterChoice = false;
    c.FixedThickness = true;
    c.EjectAlwaysEnabled = true;
    c.CaptionOnItsOwnLine = true;
    c.CaptionGap = 500;
    c.FiguresWord = QStringLiteral("figures");
    c.ToolTips = {
        {QStringLiteral("Command_Print"), QStringLiteral(" Start drawing the figure ")},
        {QStringLiteral("Command_End"), QStringLiteral(" End drawing the figure ")},
        {QStringLiteral("Command_Eject"), QStringLiteral(" Send the figure to printer ")},
        {QStringLiteral("Label_Scale"), QStringLiteral(" Thickness of the curve (in points) ")},
        {QStringLiteral("Spin_Thickness"), QStringLiteral(" Increase/decrease thickness ")},
        {QStringLiteral("Label3"), QStringLiteral(" Margins of the page ")},
        {QStringLiteral("Label_Units"), QStringLiteral(" Choose units for the width and height ")},
        {QStringLiteral("Check_Legend"), QStringLiteral(" Legend to the figure ")},
        {QStringLiteral("Check_Values"), QStringLiteral(" Values of parameters (to be printed under the figure)  ")},
    };
    c.DataFileName = QStringLiteral("tors.dat");
    c.DataColumns = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("s1"), QStringLiteral("s2")};
    return c;
}

EllipsolawProgram::EllipsolawProgram()
{
    Main1 = std::make_unique<Form1>(M, Hooks);
    printjob::RecordingHost host;
    host.PrintLegend = [](printjob::PrintSet& d) { PrintLegend(d); };
    host.PrintParameterValues = [this](printjob::PrintSet& d) { PrintParameterValues(d, M); };
    host.PrintHook = [this] { Main1->Picture3_GotFocus(); };
    PrintJob = std::make_unique<printjob::PrintSet>(EllipsolawPrintConfig(), Hooks, std::move(host), Main1.get());
    Main1->PrintJob = [this] { PrintJob->ShowForRecording(); };
    Main1->EndRecording = [this] { PrintJob->Picture_Link_GotFocus(); };
    // The open orbits have no printed figure: the dialog left open offers
    // no Begin for them (a data file is written for the ellipse only too).
    // Back on the ellipse Begin is offered unless a figure or a file is open.
    Main1->PrintOffered = [this](bool ellipse) {
        PrintJob->Command_Print->setEnabled(ellipse && !Hooks.Printing && !PrintJob->DataFile().isOpen());
    };
    // The dialog enables Begin again when it sends a sheet or ends a file.
    BeginGuard = std::make_unique<OpenOrbitBeginGuard>(*PrintJob->Command_Print, *Main1);
}

EllipsolawProgram::~EllipsolawProgram()
{
    // The dialog goes before the window whose hook it holds.
    BeginGuard.reset();
    PrintJob.reset();
    Main1->PrintJob = nullptr;
    Main1->EndRecording = nullptr;
    Main1->PrintOffered = nullptr;
    Main1.reset();
}

void EllipsolawProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    // Its figures (PDF files without a printer) and a data file given by a
    // bare name go into the program's folder, as the print-job dialog says.
    orr::MakeProgramFolderCurrent();
    Main1->Form_Load(commandLine);
}

} // namespace ellipso
