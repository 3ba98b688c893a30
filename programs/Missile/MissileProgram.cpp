/*
 * Builds the program's windows around one shared model, M, and connects them with function hooks.
 * The constructor creates the main window and the zoom window, then the print-job dialog with a
 * recording host whose callbacks print from M, then the example record and the library window that
 * uses it. Each window reaches the others only through these lambdas, which capture this. The
 * destructor clears the hooks and resets the objects so that nothing is called after its target is
 * gone. Main runs the locale test, makes the program folder current, and then loads the main
 * window.
 */
#include "MissileProgram.h"

#include "DecimalCommaTest.h"
#include "Help.h"
#include "MissileExampleRecord.h"
#include "MissileExamples.h"
#include "MissilePrint.h"
#include "PrintSet.h"
#include "System.h"
#include "Twips.h"
#include "windows/Form1.h"
#include "windows/Form_Zoom.h"

namespace mis {

namespace {

// Starts from the common recording configuration and overrides only what differs for missiles. The
// tool-tip keys are the names of the dialog's buttons.
printjob::PrintSetConfig MissileConfig()
{
    printjob::PrintSetConfig c = printjob::RecordingConfig();
    c.Caption = QStringLiteral(" Print Job (Missiles and Satellites)");
    c.Heading = QStringLiteral("Trajectories of Missiles and Orbits of Satellites");
    c.FigureCaption = QStringLiteral("Fig. 1  Trajectory of a satellite orbiting a planet with atmosphere");
    c.HelpText = printjob::LaunchesHelpText();
    c.HelpTopic = 0;
    c.PrinterChoice = false;
    c.CaptionFixedAtBegin = true;
    c.EjectAlwaysEnabled = true;
    c.HeadingSize = 20;
    c.ToolTips[QStringLiteral("Command_Print")] = QStringLiteral(" Start drawing trajectories ");
    c.ToolTips[QStringLiteral("Command_End")] = QStringLiteral(" End drawing ");
    c.ToolTips[QStringLiteral("Command_Eject")] = QStringLiteral(" Send the figure to printer ");
    // The values line shrinks to 9 points when wider than the figure, no
    // further.
    c.ValuesLimit = 1.0;
    // With the second limit infinite, only ValuesLimit can take effect.
    c.ValuesLimit2 = std::numeric_limits<double>::infinity();
    // The configuration's own column list is emptied. The host built below has a DataColumns hook
    // that takes the names from the model's launch list instead.
    c.DataColumns.clear();
    return c;
}

} // namespace

MissileProgram::MissileProgram()
{
    // The main window and the zoom window share the module by reference. Main1->Zoom is a plain
    // pointer, so the destructor clears it before Zoom is reset.
    Main1 = std::make_unique<Form1>(M, Hooks);
    Zoom = std::make_unique<Form_Zoom>(M);
    Main1->Zoom = Zoom.get();
    // Focus, right-click and help requests in the zoom window are routed to the main window and
    // the module. Only the right button opens the main window's context menu, at the pointer.
    Zoom->FocusHook = [this] { Main1->Picture3_GotFocus(); };
    Zoom->ContextMenu = [this](Qt::MouseButton b) {
        if (b == Qt::RightButton) Main1->Menu_Context->popup(QCursor::pos());
    };
    Zoom->MainVisible = [this] { return Main1->isVisible(); };
    Zoom->HelpTopic = [this] { return M.HelpTopic; };

    printjob::RecordingHost host;
    host.PrintLegend = [this](printjob::PrintSet& d) { PrintLegend(d, M); };
    host.PrintParameterValues = [this](printjob::PrintSet& d) { PrintParameterValues(d, M); };
    host.PrintHook = [this] { Main1->Picture2_GotFocus(); };
    host.DataColumns = [this] {
        QStringList names;
        // The model's std::string names become a QStringList. With two launches that is X1 Y1 Vx1
        // Vy1 X2 Y2 Vx2 Vy2 and a trailing blank name.
        for (const std::string& n : M.DataColumns()) names << QString::fromStdString(n);
        return names;
    };
    // Cancel brings a minimised main window back.
    host.Cancelled = [this] {
        if (Main1->isMinimized()) Main1->showNormal();
    };
    // The host is moved in, so every callback it needs must be set before this line.
    PrintJob = std::make_unique<printjob::PrintSet>(MissileConfig(), Hooks, std::move(host), Main1.get());
    // The mutable placed flag lives inside the lambda. Only the first call moves the dialog so
    // that it touches the right edge of the main window's frame at the same top.
    Main1->PrintJob = [this, placed = false]() mutable {
        // Loaded beside the main window; later where the user left it.
        if (!placed) {
            placed = true;
            const QRect f = Main1->frameGeometry();
            PrintJob->move(f.right() + 1, f.top());
        }
        PrintJob->ShowForRecording();
    };
    // The dialog is shown again only when hidden, and then its link picture takes the focus.
    Main1->EndHiddenPicture = [this] {
        if (PrintJob->isHidden()) {
            PrintJob->show();
            PrintJob->Picture_Link_GotFocus();
        }
    };

    Record = std::make_unique<MissileExampleRecord>(M);
    Record->Applied = [this] { Main1->Picture2_GotFocus(); };
    Record->Sounds = [this] { return Main1->SoundsOn; };
    // The library holds a reference to *Record, so Record must outlive Examples; the destructor
    // resets them in that order.
    Examples = std::make_unique<MissileExamples>(*Record);
    // F1 in the library opens the help the example gave the program.
    orr::InstallHelpKey(Examples.get(), [this] { return M.HelpTopic; });
    Main1->ShowExamples = [this] {
        // The screen width is copied on every call, because the library's Form_Load places the
        // window at half of it.
        Examples->ScreenWidthTwips = M.ScreenWidth;
        // The first showing loads the window (and applies the example the
        // command line names); later ones show it as it was left.
        if (!Examples->IsLoaded()) Examples->Load(Main1->CommandLine);
        else Examples->Show();
    };
    Main1->UnloadExamples = [this] { Examples->Unload(); };
}

// Teardown order matters. The print job goes first. Then the main window's hooks, which capture
// this, are cleared. Examples is reset before Record, which it refers to, and the zoom pointer is
// cleared before Zoom and finally Main1 are destroyed.
MissileProgram::~MissileProgram()
{
    PrintJob.reset();
    Main1->PrintJob = nullptr;
    Main1->EndHiddenPicture = nullptr;
    Main1->ShowExamples = nullptr;
    Main1->UnloadExamples = nullptr;
    Examples.reset();
    Record.reset();
    Main1->Zoom = nullptr;
    Zoom.reset();
    Main1.reset();
}

// The locale test and the change of folder come first, so the window's load reads files with both
// in place.
void MissileProgram::Main(const QString& commandLine)
{
    orr::DecimalCommaTest();
    orr::MakeProgramFolderCurrent();
    Main1->Form_Load(commandLine);
}

} // namespace mis
