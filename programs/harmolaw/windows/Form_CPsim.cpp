/*
 * Builds the simultaneous common-point window, in which every orbit of the list starts together in
 * one AllAtOnceRun and runs until paused. RedrawScene redraws the picture and, through
 * PrepareAllBodies, puts every body back at the common start, so any redraw also restarts the run
 * from there. AdvanceAnimation moves the run one tick and then busy-waits a fixed pause. The
 * command-line number chooses the starting set.
 */
#include "Form_CPsim.h"

#include "System.h"

#include <chrono>

using namespace orr;

namespace harmo {

FrameDesign CommonSimDesign()
{
    // AutoLaunch is off, so each run waits for Go; InputOpensPanel is on.
    FrameDesign d = {};
    d.Kind = SceneKind::CommonSim;
    d.Caption = QStringLiteral(" Common Initial Point -- Simultaneous Launch");
    d.PictureTop = 620;
    d.MinWidth = 5200;
    d.SlowestMs = 100;
    d.BackgroundBox = false;
    d.AutoLaunch = false;
    d.VelocityItem = true;
    d.MajorCaption = QStringLiteral("&Major semiaxis");
    d.InputOpensPanel = true;
    d.PanelWidth = 4695;
    d.PanelHeight = 3375;
    d.ListHeaderTop = 960;
    d.ListTop = 1320;
    d.ListHeight = 1740;
    d.ButtonRows = {960, 1560, 2160, 2760};
    d.ListHeader = QStringLiteral(" Velocity    Semiaxis    Period");
    d.AddTip = QStringLiteral(" Add the orbit with chosen parameters ");
    d.RemoveTip = QStringLiteral(" Exclude selected orbit ");
    d.DefaultTip = QStringLiteral(" Retrieve default set ");
    d.TimeX = 4300;
    d.TimeY = 300;
    d.HeaderValues = false;
    d.StarsByHeight = false;
    return d;
}

Form_CPsim::Form_CPsim(HARMOLAW_GLB& module) : CommonPointWindow(module, CommonSimDesign(), true)
{
    // The two example sets join the Examples menu that the base class provides.
    Mnu_Multiple = Mnu_Examples->addAction(QStringLiteral("&Multiple Periods"), this, [this] { Mnu_Multiple_Click(); });
    Mnu_Long = Mnu_Examples->addAction(QStringLiteral("&Long-period Orbits"), this, [this] { Mnu_Long_Click(); });
}

void Form_CPsim::Form_Load(int commandLine)
{
    Hourglass(true);
    LoadFrame();
    LoadDefaultOrbits();
    SetUpEntry();
    Place();
    CommandLine = commandLine;
    // Numbers 1 and 4 replace the default set just loaded; ShowRows then lists whichever set
    // holds.
    if (commandLine == 1) Orbits.Assign(MultiplePeriods());
    if (commandLine == 4) Orbits.Assign(LongPeriodOrbits());
    ShowRows();
    Hourglass(false);
    show();
    MarkLoaded();
    Command_Restart_Click(); // the first scene
}

void Form_CPsim::LoadDefaultOrbits()
{
    Orbits.Assign(CommonSimDefaults());
    ShowRows();
}

// The timer is not stopped here, so a running scene goes on with the new set from the common
// start.
void Form_CPsim::ApplySet(std::vector<CommonOrbit> set)
{
    Orbits.Assign(std::move(set));
    ShowRows();
    RedrawScene();
}

void Form_CPsim::Mnu_Multiple_Click() { ApplySet(MultiplePeriods()); }
void Form_CPsim::Mnu_Long_Click() { ApplySet(LongPeriodOrbits()); }

void Form_CPsim::RedrawScene()
{
    Panel_Settings->hide();
    if (M.StarsOn) DrawStars();
    else Picture1->Cls();
    ComputeLayout();
    DrawSun();
    if (PredictedCurve) PredictedCurves();
    PrepareAllBodies();
    TimeColor = QColor(128, 0, 0);
    PrintTime(All.Time(), "##0.000");
}

void Form_CPsim::PrepareAllBodies()
{
    if (Running()) Command_Go->setText(QStringLiteral("&Pause"));
    std::vector<AllAtOnceRun::Start> starts;
    for (const CommonOrbit& o : Orbits.Orbits()) {
        const StartState s = CommonStart(L.Portrait, o.v);
        starts.push_back({s.x, s.y, s.vx, s.vy});
    }
    All.Prepare(2000, 8, starts, ReferenceStart(L.Portrait));
    // starts[0] is read, so the list must hold at least one orbit. Every body shares the first
    // one's screen point, because all start at the same place.
    New.assign(starts.size(), L.At(starts[0].x, starts[0].y));
    Old = New;
    RefNew = RefOld = New[0];
    Picture1->DrawModeValue = DrawMode::Copy;
    Disc(RefNew, L.BodyRadius, C.SkyColor);
    SetHeadStyle();
    Picture1->DrawWidth = 1;
    // The pause length goes back to 200 at every preparation.
    DelayCount = 200;
    // A run that goes on from the new start shows its heads there.
    if (Running()) AllHeads();
}

void Form_CPsim::Command_Go_Click()
{
    // Go first redraws, which hides the panel, and then calls itself once more with the panel
    // shut.
    if (PanelShown()) {
        RedrawScene();
        Command_Go_Click();
        return;
    }
    if (Running()) {
        StopRun();
        return;
    }
    // Heads are drawn only before the first step; a resumed run already shows them.
    if (All.Steps() == 0) AllHeads();
    Timer1->setRunning(true); // "&Pause"
}

void Form_CPsim::Command_Restart_Click()
{
    Panel_Settings->hide();
    // The timer stops before the redraw, so the scene is left at the common start waiting for Go.
    Timer1->setRunning(false);
    RedrawScene();
}

void Form_CPsim::Command_Ok_Click() { RedrawScene(); }

void Form_CPsim::AdvanceAnimation()
{
    All.Tick([this] { AllTimeMark(); }, [this] { AllMoveBodies(); });
    // Every step's fixed pause, taken at once after the tick's steps: it sets
    // this window's pace at the fastest speeds.
    const auto pause = std::chrono::nanoseconds(3L * All.StepsPerGroup() * DelayCount * 40);
    const auto until = std::chrono::steady_clock::now() + pause;
    // The loop spins on steady_clock, so the thread is held for the whole pause.
    while (std::chrono::steady_clock::now() < until) {
    }
    PrintTime(All.Time(), "##0.000");
}

} // namespace harmo
