/*
 * Builds the sequential-launch window for arbitrary orbits from a frame design and an entry
 * placement table handed to ArbitraryWindow, and overrides loading, scene redraw, launch
 * preparation and the end of a launch. CurrentOrbit is a 1-based index into Orbits. PrepareLaunch
 * readies the Seq run at that orbit's pericentre. EndOfLaunch stamps marks and passes control to
 * SeqNext. Ticking, head drawing and restarts go through the base class's Seq helpers.
 */
#include "Form_ARseq.h"

#include "System.h"
#include "Twips.h"

using namespace orr;

namespace harmo {

// This design has a Background box, launches automatically, shows header values and sizes its star
// count by height.
FrameDesign ArbitrarySeqDesign()
{
    FrameDesign d = {};
    d.Kind = SceneKind::ArbitrarySeq;
    d.Caption = QStringLiteral(" Arbitrary Orbits -- Sequential Launch");
    d.PictureTop = 960;
    d.MinWidth = 5280;
    d.SlowestMs = 120;
    d.BackgroundBox = true;
    d.AutoLaunch = true;
    d.VelocityItem = false;
    d.MajorCaption = QStringLiteral("&Major semiaxis");
    d.InputOpensPanel = false;
    d.PanelWidth = 4695;
    d.PanelHeight = 3975;
    d.ListHeaderTop = 1560;
    d.ListTop = 1920;
    d.ListHeight = 1740;
    d.ButtonRows = {1560, 2160, 2760, 3360};
    d.ListHeader = QStringLiteral(" Semiaxis  Eccentricity  Period");
    d.AddTip = QStringLiteral(" Add to the list the orbit with chosen parameters ");
    d.RemoveTip = QStringLiteral(" Exclude selected orbit from the list ");
    d.DefaultTip = QStringLiteral(" Retrieve the default set ");
    d.TimeX = 3720;
    d.TimeY = 770;
    d.HeaderValues = true;
    d.StarsByHeight = true;
    return d;
}

namespace {
const EntryPlaces SeqPlaces{2400, 360, 2880, 630, 960, 1200, 1335, 2400, 960, 1200, 3360, 960, 1200};
}

Form_ARseq::Form_ARseq(HARMOLAW_GLB& module) : ArbitraryWindow(module, ArbitrarySeqDesign(), SeqPlaces, false)
{
    // Here "Time:" stands above the Background box's column.
    Label4->move(twPoint(4320, 525));
}

void Form_ARseq::Form_Load(int)
{
    Hourglass(true);
    SetUpEntry();
    LoadFrame();
    InputType = InputSemiaxis;
    CurrentOrbit = 1;
    LoadDefaultOrbits();
    Command_Go->setText(QStringLiteral("&Start"));
    Place();
    show(); // the picture takes its size before the first scene
    MarkLoaded();
    SeqRedraw();
    Hourglass(false);
}

void Form_ARseq::LoadDefaultOrbits()
{
    Orbits.Assign(ArbitrarySeqDefaults());
    DefaultEntry();
    ShowRows();
    // After the list is replaced, the first orbit is current again.
    CurrentOrbit = 1;
}

void Form_ARseq::RedrawScene()
{
    Panel_Settings->hide();
    if (M.StarsOn) DrawStars();
    else Picture1->Cls();
    ComputeLayout();
    DrawSun();
    // The launched values are printed last, over the freshly drawn scene.
    if (PredictedCurve) PredictedCurves();
    PrintLaunchedValues();
}

void Form_ARseq::PrepareLaunch()
{
    const int k = CurrentOrbit;
    // The button reads Pause while running, Start for orbit 1, and Next for later orbits.
    Command_Go->setText(Running() ? QStringLiteral("&Pause") : k < 2 ? QStringLiteral("&Start") : QStringLiteral("&Next"));
    const PericentreOrbit& o = Orbits[k - 1];
    const StartState s = PericentreStart(L.Portrait, o.r0, o.v0);
    Seq.Prepare(ArbitrarySeqStepRule(o.T), s.x, s.y, s.vx, s.vy, ReferenceStart(L.Portrait));
    Seq.SetPeriod(o.T);
    BodyNew = BodyOld = L.At(s.x, s.y);
    RefNew = RefOld = ReferenceStartPlace();
    SetHeadStyle();
    ArrowFor(o, BodyNew);
    ReferenceArrow();
    Picture1->DrawModeValue = DrawMode::Copy;
    // Sky-coloured discs clear both start places before the launch.
    Disc(BodyNew, L.BodyRadius, C.SkyColor);
    Disc(RefNew, L.BodyRadius, C.SkyColor);
    // The trace colour cycles through five slots by k mod 5: orbit 1 uses slot 1, orbit 5 uses
    // slot 0, and orbit 6 uses slot 1 again.
    TraceColor = C.TraceColors[size_t(k % 5)];
    // A run that goes on from the new start shows its heads there.
    if (Running()) SeqHeads();
}

void Form_ARseq::Command_Go_Click()
{
    SeqGo(QColor(255, 0, 0));
}

void Form_ARseq::Command_Restart_Click()
{
    // With the settings panel open, Restart redraws and then acts as Go; otherwise it restarts the
    // sequence.
    if (PanelShown()) {
        SeqRedraw();
        Command_Go_Click();
        return;
    }
    SeqRestart();
}

void Form_ARseq::EndOfLaunch()
{
    const PericentreOrbit& o = Orbits[CurrentOrbit - 1];
    // The launch ends at the same orbit's pericentre start.
    SeqPeriodEnd(PericentreStart(L.Portrait, o.r0, o.v0));
    if (Outlined) {
        OutlineAt(BodyOld);
        OutlineAt(RefOld);
    }
    // Where the reference body stopped and the pericentre stay marked.
    Picture1->DrawModeValue = DrawMode::Copy;
    Disc(RefNew, L.BodyRadius, C.MarkColor);
    Disc(BodyNew, L.BodyRadius, C.MarkColor);
    Command_Go->setText(QStringLiteral("&Next"));
    SeqNext();
}

} // namespace harmo
