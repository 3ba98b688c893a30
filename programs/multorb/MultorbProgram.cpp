#include "MultorbProgram.h"

#include "About.h"
#include "DecimalCommaTest.h"
#include "System.h"
#include "Twips.h"
#include "windows/Form_Input.h"
#include "windows/MultorbView.h"
#include "MultorbPrint.h"
#include "PrintSet.h"
#include "MultorbExampleRecord.h"
#include "MultorbExamples.h"

#include <QPushButton>

#include <QCoreApplication>
#include <QThread>

namespace multorb {

MultorbProgram::MultorbProgram()
{
    Helio = std::make_unique<MultorbView>(M, HelioDesign());
    Center = std::make_unique<MultorbView>(M, CenterDesign());
    Geo = std::make_unique<MultorbView>(M, GeoDesign());
    HelCen = std::make_unique<MultorbView>(M, HelCenDesign());
    HelGeo = std::make_unique<MultorbView>(M, HelGeoDesign());
    CenGeo = std::make_unique<MultorbView>(M, CenGeoDesign());
    for (MultorbView* v : Views()) {
        v->ExitProgram = [this] { ExitProgram(); };
        v->ShowAbout = [this] { ShowAbout(); };
        v->ShowFrameWindow = [this] { ShowFrameWindow(); };
        v->FrameWindowExists = [this](int code) { return FrameWindow(code) != nullptr; };
        v->ShowInput = [this] { ShowInput(); };
    }
    Input = std::make_unique<Form_Input>(M);
    Print = std::make_unique<MultorbPrint>(M);
    Print->ReturnToInput = [this] {
        HideFrameWindows();
        ShowInput();
    };
    // The dialog stays above the window it prints from; that window is only
    // linked to it, since the frame windows take turns on the screen.
    auto showPrintJob = [this] {
        Print->Dialog->KeepAbove(FrameWindow(M.FrameCode));
        Print->PrintItem(M.FrameCode != 1);
    };
    for (MultorbView* v : Views()) v->ShowPrintJob = showPrintJob;
    Input->ShowFrameWindow = [this] { ShowFrameWindow(); };
    Input->ExitProgram = [this] { ExitProgram(); };
    Input->HideFrameWindow = [this](int code) {
        if (QWidget* w = FrameWindow(code); w && w->isVisible()) w->hide();
    };
    // A frame can be chosen when some display window of this build shows it.
    ExampleHost = std::make_unique<MultorbExampleRecord>(M);
    ExamplesWindow = std::make_unique<MultorbExamples>(*ExampleHost, M);
    auto showExamples = [this] { ExamplesWindow->Show(); };
    for (MultorbView* v : Views()) v->ShowExamples = showExamples;
    Input->ShowExamples = showExamples;
    ExamplesWindow->ShowInput = [this] { ShowInput(); };
    ExampleHost->OnApplied = [this](int) {
        HideFrameWindows();
        if (ExamplesWindow->ByDoubleClick) {
            ShowFrameWindow();
        } else {
            ShowInput();
            Input->Command_Ok->setFocus();
        }
    };
    ExampleHost->OnReturn = [this] {
        M.SetInitialState();
        ShowInput();
        Input->Command_Ok->setFocus();
        HideFrameWindows();
    };
    Input->FrameAvailable = [this](int frame) {
        for (int code : {frame, frame + 1, frame + 3})
            if (code != 1 && FrameWindow(code)) return true;
        return false;
    };
}

MultorbProgram::~MultorbProgram() = default;

void MultorbProgram::Main(const QString& commandLine)
{
    orr::Hourglass(true);
    orr::MakeProgramFolderCurrent();
    M.FrameCode = 1;
    M.StarsOn = M.DarkSky = M.OsculatingOn = M.TracesOn = true;
    M.TraceWidth = 1;
    M.SoundsOn = false;
    M.HelpTopic = 9;
    orr::DecimalCommaTest();
    M.LoadDefaultSystem();
    M.SetInitialState();
    // The screen's size in twips and, on a large screen, larger discs.
    M.ScreenWidth = orr::ScreenWidth();
    M.ScreenHeight = orr::ScreenHeight();
    const bool large = M.ScreenWidth >= 15001;
    M.MaxStarPixels = large ? 12 : 9;
    M.MinStarPixels = large ? 6 : 5;
    M.MaxPlanetPixels = large ? 8 : 6;
    M.MinPlanetPixels = large ? 3 : 2;
    for (MultorbView* v : Views()) v->Form_Load();
    Input->Form_Load();
    orr::Hourglass(false);
    if (!commandLine.trimmed().isEmpty()) {
        // The example of the basic set that the number names, in its frame
        // window, waiting for Go.
        ExamplesWindow->Load(commandLine);
        // A number that names no example (or a declined search for the set)
        // still leaves a window on the screen.
        bool shown = Helio->isVisible() || Input->isVisible() || ExamplesWindow->isVisible();
        for (MultorbView* v : Views()) shown = shown || v->isVisible();
        if (!shown) ShowFrameWindow();
        return;
    }
    ShowFrameWindow();
}

std::vector<MultorbView*> MultorbProgram::Views() const
{
    return {Helio.get(), Center.get(), Geo.get(), HelCen.get(), HelGeo.get(), CenGeo.get()};
}

MultorbView* MultorbProgram::FrameWindow(int frameCode) const
{
    switch (frameCode) {
    case 1: return Helio.get();
    case 3: return Center.get();
    case 4: return HelCen.get();
    case 5: return Geo.get();
    case 6: return HelGeo.get();
    case 8: return CenGeo.get();
    default: return nullptr;
    }
}

void MultorbProgram::HideFrameWindows()
{
    for (MultorbView* v : Views())
        if (v->isVisible()) v->hide();
}

void MultorbProgram::ShowFrameWindow()
{
    if (!FrameWindow(M.FrameCode)) M.FrameCode = 1;
    MultorbView* w = FrameWindow(M.FrameCode);
    if (w->isMinimized()) w->showNormal();
    else w->show();
    w->raise();
    w->activateWindow();
    w->hook();
}

void MultorbProgram::ShowInput()
{
    if (Input->isMinimized()) Input->showNormal();
    else Input->show();
    Input->raise();
    Input->activateWindow();
}

void MultorbProgram::ExitProgram()
{
    // A changed custom set is offered for saving first.
    if (ExamplesWindow->IsLoaded() && ExamplesWindow->Unload()) return;
    // A figure being drawn stops; a document left open is ended, not lost;
    // figures waiting on the sheet go only as the user says (or he goes on).
    if (Print && !Print->Dialog->ProgramEnding()) return;
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void MultorbProgram::ShowAbout()
{
    orr::ShowAbout(QStringLiteral("Planetary System\n\n"
                                  "An arbitrary system of planets orbiting a star (the many-body problem), "
                                  "or a multiple star; bodies that touch merge into one.\n\n"
                                  "Orrerium: an educational suite on celestial mechanics."));
}

} // namespace multorb
