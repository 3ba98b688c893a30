/*
 * Runs arbitrary orbits in one of two modes: all at once through the All run, or one after another
 * through Seq. The choice is held in SequentialMode. Go, Restart, the tick and head drawing each
 * branch on it, and RedrawScene calls the matching preparation. The example menu items replace the
 * orbit list with a preset set and redraw. Time is printed from whichever run is active.
 */
#include "Form_ARsim.h"

#include "Numbers.h"
#include "System.h"
#include "Twips.h"

using namespace orr;

namespace harmo {

FrameDesign ArbitrarySimDesign()
{
    FrameDesign d = {};
    d.Kind = SceneKind::ArbitrarySim;
    d.Caption = QStringLiteral(" Arbitrary Orbits -- Simultaneous Launch ");
    d.PictureTop = 640;
    d.MinWidth = 5280;
    d.SlowestMs = 100;
    d.BackgroundBox = false;
    d.AutoLaunch = false;
    d.VelocityItem = false;
    d.MajorCaption = QStringLiteral("&Major semiaxis");
    d.InputOpensPanel = false;
    d.PanelWidth = 4695;
    d.PanelHeight = 4215;
    d.ListHeaderTop = 2040;
    d.ListTop = 2400;
    d.ListHeight = 1530;
    d.ButtonRows = {2160, 2640, 3120, 3600};
    d.ListHeader = QStringLiteral(" Semiaxis  Eccentricity  Period");
    d.AddTip = QStringLiteral(" Add the orbit with chosen parameters ");
    d.RemoveTip = QStringLiteral(" Exclude selected orbit ");
    d.DefaultTip = QStringLiteral(" Retrieve default set ");
    d.TimeX = 4320;
    d.TimeY = 240;
    d.HeaderValues = false;
    d.StarsByHeight = false;
    return d;
}

namespace {
const EntryPlaces SimPlaces{2160, 360, 2160, 630, 1080, 1320, 1215, 2160, 840, 1080, 2160, 1320, 1560};
}

Form_ARsim::Form_ARsim(HARMOLAW_GLB& module) : ArbitraryWindow(module, ArbitrarySimDesign(), SimPlaces, true)
{
    Label6 = Caption(Panel_Settings, QStringLiteral("Launch:"), 3240, 960);
    Label7 = Caption(Panel_Settings, QStringLiteral("Parameters of the orbits:"), 240, 1800);
    for (QLabel* l : {Label6, Label7}) l->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    Option_Sim = new QRadioButton(QStringLiteral("All at once"), Panel_Settings);
    Option_Sim->setGeometry(twRect(3240, 1200, 1215, 255));
    Option_Sim->setChecked(true);
    Option_Seq = new QRadioButton(QStringLiteral("Sequential"), Panel_Settings);
    Option_Seq->setGeometry(twRect(3240, 1440, 1215, 255));
    // The mode takes effect when the panel closes.
    connect(Option_Seq, &QRadioButton::toggled, this, [this] { SequentialMode = Option_Seq->isChecked(); });
    Mnu_Ex_Circular = Mnu_Examples->addAction(QStringLiteral("&Circular Orbits with Mult. Periods"), this,
                                              [this] { Mnu_Ex_Circular_Click(); });
    Mnu_Ex_Equal = Mnu_Examples->addAction(QStringLiteral("Orbits with &Equal Periods"), this,
                                           [this] { Mnu_Ex_Equal_Click(); });
    TimeColor = Qt::black;
    // The run's time from the first showing: no run has gone yet.
    Label_time->setText(QString::fromStdString(Format(0, "0.000")));
}

void Form_ARsim::Form_Load(int commandLine)
{
    Hourglass(true);
    SetUpEntry();
    LoadFrame();
    SequentialMode = false;
    CurrentOrbit = 1;
    InputType = InputSemiaxis;
    Command_Go->setText(QStringLiteral("&Start"));
    Place();
    CommandLine = commandLine;
    if (commandLine == 2) Orbits.Assign(EqualPeriods());
    else if (commandLine == 3) Orbits.Assign(CircularOrbits());
    else LoadDefaultOrbits();
    ShowRows();
    MarkLoaded();
    // The window is shown before the scene is drawn, so the picture has its size.
    show();
    RedrawScene();
    PrepareAllBodies();
    Hourglass(false);
}

void Form_ARsim::LoadDefaultOrbits()
{
    Orbits.Assign(ArbitrarySimDefaults());
    DefaultEntry();
    ShowRows();
    // The current orbit stays only if it still exists: with 5 defaults, a current orbit of 7 falls
    // back to 1.
    if (CurrentOrbit > Orbits.Count()) CurrentOrbit = 1;
}

void Form_ARsim::ApplyExample(std::vector<PericentreOrbit> set)
{
    // The run is stopped before the list changes, because RedrawScene prepares runs from the new
    // list.
    Timer1->setRunning(false);
    Command_Go->setText(QStringLiteral("&Start"));
    Orbits.Assign(std::move(set));
    CurrentOrbit = 1;
    ShowRows();
    RedrawScene();
}

void Form_ARsim::Mnu_Ex_Equal_Click() { ApplyExample(EqualPeriods()); }

void Form_ARsim::Mnu_Ex_Circular_Click()
{
    ApplyExample(CircularOrbits());
    // The ratios of the radii and of the periods, at the top left.
    Picture1->ForeColor = RGB(255, 255, 255);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->CurrentX = 0;
    Picture1->CurrentY = 0;
    // Each line starts with 1.00 and then gives each orbit's value, joined by " : ". For radii 2
    // and 3 the first line reads "1.00 : 2.00 : 3.00".
    const QString one = QString::fromStdString(Format(1, "0.00")) + QStringLiteral(" : ");
    QString radii = one, periods = one;
    for (int i = 0; i < Orbits.Count(); ++i) {
        const bool last = i + 1 == Orbits.Count();
        radii += QString::fromStdString(Format(Orbits[i].a, "0.00")) + (last ? QString() : QStringLiteral(" : "));
        periods += QString::fromStdString(Format(Orbits[i].T, "0.00")) + (last ? QStringLiteral(" ") : QStringLiteral(" : "));
    }
    Picture1->Print(QStringLiteral("  Radii of circular orbits:   "), false);
    // The x position after the first label is kept so that the periods line up under the radii.
    const double column = Picture1->CurrentX;
    Picture1->Print(radii, true);
    Picture1->Print(QStringLiteral("  Periods of revolution:  "), false);
    Picture1->CurrentX = column;
    Picture1->Print(periods, true);
}

void Form_ARsim::RedrawScene()
{
    Panel_Settings->hide();
    // The menu checks are set from the module's current flags.
    Mnu_Stars->setChecked(M.StarsOn);
    Mnu_Dark->setChecked(M.DarkSky);
    if (M.StarsOn) DrawStars();
    else Picture1->Cls();
    ComputeLayout();
    DrawSun();
    if (PredictedCurve) PredictedCurves();
    if (SequentialMode) PrepareLaunch();
    else PrepareAllBodies();
    // The run is back at its start, and so is its time.
    PrintTime(SequentialMode ? Seq.Time() : All.Time(), "##0.000");
}

void Form_ARsim::PrepareAllBodies()
{
    Command_Go->setText(Running() ? QStringLiteral("&Pause") : QStringLiteral("&Start"));
    std::vector<AllAtOnceRun::Start> starts;
    // Start states follow the list order, so New[i] belongs to Orbits[i], which the arrow loop
    // relies on.
    for (const PericentreOrbit& o : Orbits.Orbits()) {
        const StartState s = PericentreStart(L.Portrait, o.r0, o.v0);
        starts.push_back({s.x, s.y, s.vx, s.vy});
    }
    All.Prepare(3000, 6, starts, ReferenceStart(L.Portrait));
    New.clear();
    for (const auto& s : starts) New.push_back(L.At(s.x, s.y));
    Old = New;
    RefNew = RefOld = ReferenceStartPlace();
    SetHeadStyle();
    Picture1->DrawModeValue = DrawMode::Copy;
    for (const Pixel& p : New) Disc(p, L.BodyRadius, C.SkyColor);
    Disc(RefNew, L.BodyRadius, C.SkyColor);
    for (int i = 0; i < Orbits.Count(); ++i) ArrowFor(Orbits[i], New[size_t(i)]);
    ReferenceArrow();
    if (Running()) AllHeads();
}

void Form_ARsim::PrepareLaunch()
{
    const int k = CurrentOrbit;
    Command_Go->setText(Running() ? QStringLiteral("&Pause") : k < 2 ? QStringLiteral("&Start") : QStringLiteral("&Next"));
    const PericentreOrbit& o = Orbits[k - 1];
    const StartState s = PericentreStart(L.Portrait, o.r0, o.v0);
    // Unlike the sequential window, this uses the one-by-one step rule for the orbit's period.
    Seq.Prepare(ArbitraryOneByOneStepRule(o.T), s.x, s.y, s.vx, s.vy, ReferenceStart(L.Portrait));
    Seq.SetPeriod(o.T);
    SetHeadStyle();
    BodyNew = BodyOld = L.At(s.x, s.y);
    RefNew = RefOld = ReferenceStartPlace();
    Picture1->DrawModeValue = DrawMode::Copy;
    Disc(BodyNew, L.BodyRadius, C.SkyColor);
    Disc(RefNew, L.BodyRadius, C.SkyColor);
    TraceColor = C.TraceColors[size_t(k % 5)];
    ArrowFor(o, BodyNew);
    ReferenceArrow();
    if (Running()) SeqHeads();
}

void Form_ARsim::DrawHeads()
{
    if (SequentialMode) SeqHeads();
    else AllHeads();
}

void Form_ARsim::Command_Go_Click()
{
    // An open panel is applied first, which redraws and prepares the scene before Go acts.
    if (PanelShown()) Command_Ok_Click();
    if (SequentialMode) {
        if (Running()) {
            Command_Restart->setText(QStringLiteral("&Restart"));
            StopRun();
            return;
        }
        // Heads are drawn only before the first step; after a pause they are already on screen,
        // and Xor would erase them.
        if (Seq.StepCount() == 0) {
            SeqHeads();
            PrintTime(Seq.Time(), "##0.000");
        }
        Command_Restart->setText(QStringLiteral("&Next"));
        Timer1->setRunning(true);
        return;
    }
    if (Running()) {
        StopRun();
        return;
    }
    // The heads are drawn at the first start after a preparation only.
    if (All.Steps() == 0) {
        AllHeads();
        PrintTime(All.Time(), "##0.000");
    }
    Timer1->setRunning(true);
}

void Form_ARsim::Command_Restart_Click()
{
    if (PanelShown()) Command_Ok_Click();
    // In sequential mode, Restart during a run skips to the next orbit. Otherwise it stops the run
    // and redraws, and sequential mode goes back to orbit 1.
    if (SequentialMode && Running()) {
        Timer1->setRunning(false);
        // Advances cyclically: with 3 orbits, orbit 3 goes to 1 and orbit 1 goes to 2.
        CurrentOrbit = CurrentOrbit % Orbits.Count() + 1;
        PrepareLaunch(); // the next launch waits for Go
        return;
    }
    Timer1->setRunning(false);
    Command_Restart->setText(QStringLiteral("&Restart"));
    if (SequentialMode) CurrentOrbit = 1;
    RedrawScene();
}

void Form_ARsim::Command_Ok_Click()
{
    Panel_Settings->hide();
    // Closing the panel always begins again at the first orbit.
    CurrentOrbit = 1;
    RedrawScene();
}

void Form_ARsim::AdvanceAnimation()
{
    if (SequentialMode) AdvanceOneByOne();
    else AdvanceAllBodies();
}

void Form_ARsim::AdvanceAllBodies()
{
    // The all-at-once run has no end of its own here; it runs until paused or restarted.
    All.Tick([this] { AllTimeMark(); }, [this] { AllMoveBodies(); });
    PrintTime(All.Time(), "##0.000");
}

void Form_ARsim::AdvanceOneByOne()
{
    if (SeqTick("##0.000")) EndOfLaunch();
}

// The reference head moves to the angle it reached, and Seq is reset to the same orbit's
// pericentre. The old heads are erased in Xor, and Copy discs mark where the reference body
// stopped and the pericentre. Then the next orbit is prepared, with the timer already stopped, so
// its heads wait for Go.
void Form_ARsim::EndOfLaunch()
{
    Timer1->setRunning(false);
    BodyOld = BodyNew;
    RefOld = RefNew;
    const Point r = ReferencePlace(Seq.RefAngle());
    RefNew = L.At(r.x, r.y);
    const PericentreOrbit& o = Orbits[CurrentOrbit - 1];
    const StartState s = PericentreStart(L.Portrait, o.r0, o.v0);
    Seq.NextRevolution(s.x, s.y, s.vx, s.vy);
    BodyNew = L.At(s.x, s.y);
    Picture1->DrawModeValue = DrawMode::Xor;
    HeadAt(BodyOld, SatHead);
    HeadAt(RefOld, RefHead);
    Picture1->DrawModeValue = DrawMode::Copy;
    Disc(RefNew, HeadRadius, C.RefHeadColor);
    Disc(BodyNew, HeadRadius, SatHead);
    Command_Restart->setText(QStringLiteral("&Restart"));
    CurrentOrbit = CurrentOrbit % Orbits.Count() + 1;
    Command_Go->setText(QStringLiteral("&Next"));
    PrepareLaunch();
}

} // namespace harmo
