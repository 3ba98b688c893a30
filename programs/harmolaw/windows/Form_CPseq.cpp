/*
 * Builds the sequential common-point window from a frame design and hands most of its button work
 * to the shared Seq handlers of ExperimentFrame. RedrawScene draws the sky, layout, sun and
 * predicted curves. PrepareLaunch then readies orbit CurrentOrbit, which is 1-based, from the
 * common start. EndOfLaunch runs when SeqTick reports a finished period: it leaves both heads
 * drawn and moves on to the next orbit. CurrentOrbit must lie in 1..OrbitCount before
 * PrepareLaunch indexes Orbits with it.
 */
#include "Form_CPseq.h"

#include "Numbers.h"
#include "System.h"

using namespace orr;

namespace harmo {

// AutoLaunch is on, so SeqOk and SeqNext press Go themselves and each orbit starts as soon as it
// is ready; InputOpensPanel is off.
FrameDesign CommonSeqDesign()
{
    FrameDesign d;
    d.Kind = SceneKind::CommonSeq;
    d.Caption = QStringLiteral(" Common Initial Point -- Sequential Launch");
    d.PictureTop = 1080;
    d.MinWidth = 5280;
    d.SlowestMs = 100;
    d.BackgroundBox = true;
    d.AutoLaunch = true;
    d.VelocityItem = true;
    d.MajorCaption = QStringLiteral("&Semimajor axis");
    d.InputOpensPanel = false;
    d.PanelWidth = 4695;
    d.PanelHeight = 3375;
    d.ListHeaderTop = 960;
    d.ListTop = 1320;
    d.ListHeight = 1740;
    d.ButtonRows = {960, 1560, 2160, 2760};
    d.ListHeader = QStringLiteral(" Velocity    Semiaxis    Period");
    d.AddTip = QStringLiteral(" Add to the list the orbit with chosen parameters ");
    d.RemoveTip = QStringLiteral(" Exclude selected orbit from the list ");
    d.DefaultTip = QStringLiteral(" Retrieve default set ");
    d.TimeX = 3720;
    d.TimeY = 770;
    d.HeaderValues = true;
    d.StarsByHeight = false;
    return d;
}

Form_CPseq::Form_CPseq(HARMOLAW_GLB& module) : CommonPointWindow(module, CommonSeqDesign(), false) {}

// The command-line number is ignored. The window is shown before Command_Restart_Click, which,
// with no run going, sets CurrentOrbit to 1 and draws the first launch through SeqRedraw.
void Form_CPseq::Form_Load(int)
{
    Hourglass(true);
    LoadFrame();
    LoadDefaultOrbits();
    SetUpEntry();
    Place();
    Hourglass(false);
    show();
    MarkLoaded();
    Command_Restart_Click(); // the first scene
}

// CurrentOrbit goes back to 1 because the new list may be shorter than the index left from the old
// one.
void Form_CPseq::LoadDefaultOrbits()
{
    Orbits.Assign(CommonSeqDefaults());
    ShowRows("#0.0##");
    CurrentOrbit = 1;
}

void Form_CPseq::RedrawScene()
{
    Panel_Settings->hide();
    if (M.StarsOn) DrawStars();
    else Picture1->Cls();
    ComputeLayout();
    DrawSun();
    if (PredictedCurve) PredictedCurves();
    PrintLaunchedValues();
}

void Form_CPseq::PrepareLaunch()
{
    const int k = CurrentOrbit;
    // The button reads Pause while the timer runs, Start for orbit 1 and Next for any later orbit.
    Command_Go->setText(Running() ? QStringLiteral("&Pause") : k < 2 ? QStringLiteral("&Start") : QStringLiteral("&Next"));
    const CommonOrbit& o = Orbits[k - 1];
    const StartState s = CommonStart(L.Portrait, o.v);
    Seq.Prepare(CommonSeqStepRule(o.T), s.x, s.y, s.vx, s.vy, ReferenceStart(L.Portrait));
    Seq.SetPeriod(o.T);
    // Body and reference both begin at the common start point on the screen.
    BodyNew = BodyOld = RefNew = RefOld = L.At(s.x, s.y);
    SetHeadStyle();
    // Only a start velocity above 0.4 gets an arrow.
    if (o.v > 0.4) DrawArrow(BodyNew, s.vx, s.vy);
    Picture1->DrawModeValue = DrawMode::Copy;
    Disc(BodyNew, L.BodyRadius, C.SkyColor);
    Disc(RefNew, L.BodyRadius, C.SkyColor);
    // k % 5 picks one of five trace colours: orbit 1 takes colour 1, and orbit 5 takes colour 0.
    TraceColor = C.TraceColors[size_t(k % 5)];
    // A run that goes on from the new start shows its heads there.
    if (Running()) SeqHeads();
}

void Form_CPseq::Command_Go_Click()
{
    SeqGo(QColor(128, 0, 0));
}

void Form_CPseq::Command_Restart_Click()
{
    // With the panel open, Restart only closes it and redraws the ready launch. Otherwise
    // SeqRestart either skips to the next orbit of a running sequence or goes back to the first.
    if (PanelShown()) {
        Panel_Settings->hide();
        SeqRedraw();
        return;
    }
    SeqRestart();
}

void Form_CPseq::EndOfLaunch()
{
    const CommonOrbit& o = Orbits[CurrentOrbit - 1];
    // SeqPeriodEnd stops the timer, takes the old heads off in Xor mode and returns the body to
    // the common start.
    SeqPeriodEnd(CommonStart(L.Portrait, o.v));
    if (Outlined) OutlineAt(BodyOld);
    // The reference body stays drawn where the period ended.
    Picture1->DrawModeValue = DrawMode::Copy;
    HeadAt(RefNew, RefHead);
    HeadAt(BodyNew, SatHead);
    if (Outlined) OutlineAt(BodyNew);
    SeqNext();
}

} // namespace harmo
