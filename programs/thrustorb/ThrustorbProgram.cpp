/*
 * Builds the thrustorb program and ties its parts together: the maneuver window, the
 * relative-motion window, the example library and the print-job dialog all work on the one module
 * M and the one set of print hooks. The constructor creates the objects in the order their
 * references need, then fills the callbacks through which the example record and the main window
 * reach each other. The destructor clears those back pointers and callbacks before it destroys
 * each object. Main runs the start-up checks, loads the main window and, when the command line
 * holds a positive number, loads that example.
 */
#include "ThrustorbProgram.h"

#include "DecimalCommaTest.h"
#include "Numbers.h"
#include "Dialogs.h"
#include "Help.h"
#include "PrintSet.h"
#include "System.h"
#include "ThrustorbPrint.h"
#include "WindowHandlers.h"
#include "windows/Form_Mnv.h"
#include "windows/Form_Rel.h"
#include "windows/ThrustorbExamples.h"

#include <QCheckBox>

namespace thr {

namespace {

// The print dialog starts from the recording configuration. It hides the printer choice, the
// values box and the data file, keeps the view choice and lets the host draw the figure.
printjob::PrintSetConfig ManeuverPrintConfig()
{
    printjob::PrintSetConfig c = printjob::RecordingConfig();
    c.Caption = QStringLiteral(" Orbital Maneuvers -- Print Job");
    c.Heading = QStringLiteral("Orbital Maneuvers");
    c.FigureCaption = QStringLiteral("Fig. 1  Trajectory of a space probe launched from the orbital station.");
    c.HelpTopic = 0;
    c.PrinterChoice = false;
    c.ValuesBox = false;
    c.DataFile = false;
    c.BeginCaption = QStringLiteral("&Print");
    c.EndPictureButton = false;
    c.ViewChoice = true;
    c.FigureByHost = true;
    c.HeadingSize = 15;
    c.CaptionShrink = printjob::CaptionRule::FigureWidth;
    c.CaptionLimit = 1.2;
    c.CaptionSmallest = 9;
    c.ToolTips = printjob::RecordingToolTips();
    // These tool tips are added to the recording ones, for this dialog's print and eject buttons
    // and its two frame check boxes.
    c.ToolTips.insert(QStringLiteral("Command_Print"), QStringLiteral(" Start printing the trajectories "));
    c.ToolTips.insert(QStringLiteral("Command_Eject"), QStringLiteral(" Send the figure to printer "));
    c.ToolTips.insert(QStringLiteral("Check_Inertial"), QStringLiteral(" Geocentric (associated with the planet) frame "));
    c.ToolTips.insert(QStringLiteral("Check_Relative"),
                      QStringLiteral(" Frame associated with the line joining the station and the center of the planet "));
    c.HelpText =
        QStringLiteral("To print out the trajectories, enter the width and height ") +
        QStringLiteral("of the figure and the margins (in the units you are ") +
        QStringLiteral("accustomed to).  Choose also the thickness of lines ") +
        QStringLiteral("(in pixels).  If you like, you can add a heading ") +
        QStringLiteral("for the page and/or a caption for the figure.  ") +
        QStringLiteral("To do so, type the texts into the corresponding boxes.  ") +
        QStringLiteral("You can add also a legend, and the values of parameters ") +
        QStringLiteral("for the simulated system.  Then click 'Begin' button.  ") +
        QStringLiteral("When the invitation 'Proceed...' appears, perform ") +
        QStringLiteral("the simulation in the main window.  Click 'Begin printing' button ") +
        QStringLiteral("at the moment that you intend to be the initial one in the figure.  ") +
        QStringLiteral("Click 'End printing' at the final moment to store the image ") +
        QStringLiteral("in the computer's memory.  ") + QStringLiteral("\n\n") +
        QStringLiteral("You can print several figures on the same sheet of ") +
        QStringLiteral("paper.  When all the images are stored, send them to ") +
        QStringLiteral("printer by clicking the 'Eject' button on the 'Print' panel.");
    return c;
}

} // namespace

ThrustorbProgram::ThrustorbProgram()
{
    // Form_Rel takes a reference to *Main1, so Main1 must exist first. Main1 then gets the raw Rel
    // pointer back.
    Main1 = std::make_unique<Form_Mnv>(M, Hooks);
    Rel = std::make_unique<Form_Rel>(M, *Main1);
    Main1->Rel = Rel.get();

    // Examples works through Record, which wraps the same module M.
    Examples = std::make_unique<ThrustorbExamples>(Record, M);
    // F1 in the library opens the program's own page.
    orr::InstallHelpKey(Examples.get(), [] { return 10; });
    Record.Sounds = [this] { return Main1->SoundsOn; };
    // applying_ is true only while Picture2_GotFocus runs here, so ExamplesVisible reports true
    // just during an applied example's refresh. A minimised or maximised main window is first put
    // back to normal.
    Record.Applied = [this](int) {
        if (Main1->isMinimized() || Main1->isMaximized()) Main1->showNormal();
        applying_ = true;
        Main1->Picture2_GotFocus();
        applying_ = false;
        // The relative window the example brings up stays under the
        // Examples window the user is choosing in.
        if (Examples->isVisible()) Examples->raise();
    };
    // The maneuver list is refilled from the cut timetable before the user is told how many
    // maneuvers were kept.
    Record.TimetableShortened = [this](int kept) {
        Main1->FillManeuverList();
        orr::MsgBox(QStringLiteral("An example keeps at most ") + QString::number(kept) +
                        QStringLiteral(" maneuvers: the new example and the timetable now end with maneuver ") +
                        QString::number(kept) + QStringLiteral("."),
                    orr::vbInformation, QStringLiteral("Examples"));
    };
    Main1->ShowExamples = [this] {
        placeExamples();
        Examples->Show();
    };
    Main1->ExamplesVisible = [this] { return applying_; };
    // The examples window is unloaded before the program quits, so its own unload step runs first.
    Main1->EndProgram = [this] {
        // A changed custom set is offered for saving first.
        if (Examples->IsLoaded()) Examples->Unload();
        orr::QuitProgram();
    };

    // The host's legend call forwards to PrintLegend. Its print hook refocuses the main picture,
    // the same call an applied example uses.
    printjob::RecordingHost host;
    host.PrintLegend = [](printjob::PrintSet& d) { PrintLegend(d); };
    host.PrintHook = [this] { Main1->Picture2_GotFocus(); };
    // The host is moved into the PrintSet. Main1 is the window argument, so the main window is
    // built before this line.
    PrintJob = std::make_unique<printjob::PrintSet>(ManeuverPrintConfig(), Hooks, std::move(host), Main1.get());
    Main1->PrintJob = PrintJob.get();
}

ThrustorbProgram::~ThrustorbProgram()
{
    // Objects go in the reverse order of construction. Main1's pointers and the callbacks that
    // capture this are cleared before the objects they reach are destroyed. Main1 is destroyed
    // last because Rel holds a reference to it.
    PrintJob.reset();
    Main1->PrintJob = nullptr;
    Main1->ShowExamples = nullptr;
    Main1->EndProgram = nullptr;
    Examples.reset();
    Main1->Rel = nullptr;
    Rel.reset();
    Main1.reset();
}

void ThrustorbProgram::placeExamples()
{
    // Loaded where the relative-motion window stands; later the user's place.
    if (!Examples->IsLoaded()) Examples->move(Rel->pos());
}

void ThrustorbProgram::Main(const QString& commandLine)
{
    // The locale test and the switch to the program folder come before Form_Load.
    orr::DecimalCommaTest();
    orr::MakeProgramFolderCurrent();
    Main1->Form_Load(commandLine);
    const QString line = commandLine.trimmed();
    // The line is trimmed first. Only a value above zero counts, so an empty line or a zero value
    // loads no example.
    if (!line.isEmpty() && orr::Val(line.toStdString()) > 0) {
        placeExamples();
        Examples->Load(line);
        // The examples window is raised above the windows the load may have shown.
        if (Examples->isVisible()) Examples->raise();
    }
}

} // namespace thr
