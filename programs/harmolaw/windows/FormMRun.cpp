// The main window's run: the reset with its layout and static picture, the
// tick, the moving heads drawn in exclusive-or over the kept picture, the
// traces, the time marks and the end of a revolution.
#include "FormM.h"

#include "Numbers.h"
#include "Sky.h"
#include "System.h"

using namespace orr;

namespace harmo {

// Fills the colour slots for the current sky and applies the sky as the picture's background and
// the text colour as its fore colour; every drawing step below reads these slots, so this must run
// before a reset draws.
void FormM::SetColors()
{
    C = MainColorSlots(M.DarkSky);
    Picture1->setBackColor(C.SkyColor);
    Picture1->ForeColor = C.TextColor;
}

// Uses RunVelocity, which is taken only at the reset, so an entry changed since then does not
// alter the start of the next revolution.
StartState FormM::Start() const
{
    return CommonStart(IsPortrait(Picture1->ScaleWidth(), Picture1->ScaleHeight()), RunVelocity);
}

Pixel FormM::BodyPixel() const { return L.At(Run.Body().X, Run.Body().Y); }

// With a bright head, both heads share one colour and the radius is 0.75 of the body radius,
// rounded: a body radius of 8 gives 6. Otherwise the head is one pixel smaller than the body, so
// the outline drawn at the full body radius stays visible around it.
void FormM::SetHeadStyle()
{
    if (M.BrightHead) {
        HeadRadius = nearest(0.75 * L.BodyRadius);
        BodyHead = RefHead = C.BrightHeadColor;
    } else {
        HeadRadius = L.BodyRadius - 1;
        BodyHead = C.BodyHeadColor;
        RefHead = C.RefHeadColor;
    }
}

// A changed entry takes effect only here. The step rule is built from the period, and then the
// static picture is redrawn: stars or a blank sky, the sun with its axes, the predicted curve, and
// the start outline with its arrow.
void FormM::ResetOrbit()
{
    Command_Go->setText(Running() ? QStringLiteral("Pause") : QStringLiteral("Go"));
    RunPeriod = Entry.T;
    RunVelocity = Entry.v;
    const int W = int(Picture1->ScaleWidth()), H = int(Picture1->ScaleHeight());
    const bool portrait = IsPortrait(W, H);
    L = MainLayout(W, H, portrait, RunVelocity, Entry.a);
    const StartState s = CommonStart(portrait, RunVelocity);
    Run.Prepare(MainStepRule(RunPeriod), s.x, s.y, s.vx, s.vy, ReferenceStart(portrait));
    Run.SetPeriod(RunPeriod);
    SetHeadStyle();

    if (M.StarsOn) DrawStars();
    else Picture1->Cls();
    DrawSun();
    if (PredictedCurve) DrawPredictedCurves();

    // All four tracked pixels start at the body's start pixel, so the first move erases heads
    // drawn there.
    BodyNew = BodyOld = RefNew = RefOld = L.At(s.x, s.y);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.SkyColor;
    Picture1->Circle(BodyNew.X, BodyNew.Y, L.BodyRadius, C.OutlineColor);
    // No velocity arrow is drawn for velocities of 0.6 or less.
    if (RunVelocity > 0.6)
        for (const Segment& g : VelocityArrow(L, BodyNew, s.vx, s.vy))
            Picture1->Line(g.from.X, g.from.Y, g.to.X, g.to.Y, C.ArrowColor);
    // A run that goes on from the new start (the Background box) shows its
    // heads there, so that the first move erases them instead of leaving them.
    if (Running()) DrawHeads();
    PrintTime();
    Hourglass(false);
}

void FormM::DrawStars()
{
    Picture1->Cls();
    const double W = Picture1->ScaleWidth(), H = Picture1->ScaleHeight();
    // The star count grows with the window's outer size against M.ScreenWidth; max(1, …) keeps a
    // zero width from dividing. For example, (800 + 600) × 15 × 50 / 19200 = 54.7 gives n = 55, so
    // the loop runs 56 times and draws 112 stars.
    const int n = CInt(50.0 * (width() + height()) * TwipsPerPixel / std::max(1L, M.ScreenWidth));
    for (int i = 0; i <= n; ++i) {
        DrawStar(*Picture1, W, H, 2);
        DrawStar(*Picture1, W, H, 1);
    }
    Picture1->DrawWidth = 1;
}

void FormM::DrawSun()
{
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.SunColor;
    Picture1->Circle(L.CenterX, L.CenterY, L.SunRadius, C.ArrowColor);
    const QColor grey = RGB(128, 128, 128);
    Picture1->Line(L.CenterX, 0, L.CenterX, Picture1->ScaleHeight(), grey);
    Picture1->Line(0, L.CenterY, Picture1->ScaleWidth(), L.CenterY, grey);
}

void FormM::DrawPredictedCurves()
{
    // Consecutive points are joined; a list of fewer than two points draws nothing.
    const std::vector<Pixel> pts = MainPredictedCurve(L, RunVelocity);
    for (size_t i = 1; i < pts.size(); ++i)
        Picture1->Line(pts[i - 1].X, pts[i - 1].Y, pts[i].X, pts[i].Y, C.CurveColor);
}

// Keeps the draw mode the caller set, so under Xor a second call at the same place with the same
// colour erases the head.
void FormM::Head(Pixel at, const QColor& fill)
{
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = fill;
    Picture1->Circle(at.X, at.Y, HeadRadius, C.OutlineColor);
}

void FormM::Outline(Pixel at)
{
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Transparent;
    Picture1->Circle(at.X, at.Y, L.BodyRadius, C.OutlineColor);
    // Fill is set back to solid because Head and the other circles expect it.
    Picture1->FillStyleValue = FillStyle::Solid;
}

// In Xor, so calling this twice at the same positions leaves the picture as it was.
void FormM::DrawHeads()
{
    Picture1->DrawModeValue = DrawMode::Xor;
    if (!M.BrightHead) {
        Outline(BodyNew);
        Outline(RefNew);
    }
    Head(BodyNew, BodyHead);
    Head(RefNew, RefHead);
    Picture1->DrawModeValue = DrawMode::Copy;
}

void FormM::AdvanceAnimation()
{
    // Tick calls TimeMark and MoveBodies as the run decides and reports whether the revolution
    // ended. The time is printed first, so EndOfRevolution prints over it.
    const bool ended = Run.Tick([this] { TimeMark(); }, [this] { MoveBodies(); });
    PrintTime();
    if (ended) EndOfRevolution();
}

// The head at the old pixel is erased in Xor, then a permanent mark is stamped in Copy, then the
// head is redrawn over it in Xor. Without the last step, the next Xor erase would draw a head
// instead of removing one.
void FormM::TimeMark()
{
    if (!TimeMarks) return;
    BodyOld = BodyNew;
    BodyNew = BodyPixel();
    Picture1->DrawModeValue = DrawMode::Xor;
    Head(BodyOld, BodyHead);
    if (!M.BrightHead) Outline(BodyOld);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.MarkColor;
    Picture1->Circle(BodyNew.X, BodyNew.Y, L.BodyRadius, C.OutlineColor);
    Picture1->DrawModeValue = DrawMode::Xor;
    if (!M.BrightHead) Outline(BodyNew);
    Head(BodyNew, BodyHead);
    Picture1->DrawModeValue = DrawMode::Copy;
}

void FormM::MoveBodies()
{
    BodyOld = BodyNew;
    RefOld = RefNew;
    BodyNew = BodyPixel();
    const Point r = ReferencePlace(Run.RefAngle());
    RefNew = L.At(r.x, r.y);
    Picture1->DrawModeValue = DrawMode::Xor;
    Head(BodyOld, BodyHead);
    Head(RefOld, RefHead);
    if (!M.BrightHead) {
        Outline(BodyOld);
        Outline(RefOld);
    }
    // Traces are drawn after the old heads are erased and before the new ones are drawn, so the
    // Xor head covers the trace's end and erasing it later restores the trace.
    if (M.TracesOn) {
        Picture1->DrawModeValue = DrawMode::Copy;
        Picture1->DrawWidth = TraceWidth;
        Picture1->Line(BodyOld.X, BodyOld.Y, BodyNew.X, BodyNew.Y, C.BodyTraceColor);
        Picture1->Line(RefOld.X, RefOld.Y, RefNew.X, RefNew.Y, C.RefTraceColor);
        Picture1->DrawWidth = 1;
    }
    Picture1->DrawModeValue = DrawMode::Xor;
    if (!M.BrightHead) {
        Outline(BodyNew);
        Outline(RefNew);
    }
    Head(BodyNew, BodyHead);
    Head(RefNew, RefHead);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
}

void FormM::EndOfRevolution()
{
    Timer1->setRunning(false);
    Command_Go->setText(QStringLiteral("&Go"));
    PrintTime(); // the periods completed times the period, exactly
    const StartState s = Start();
    Run.NextRevolution(s.x, s.y, s.vx, s.vy);
    BodyOld = BodyNew;
    BodyNew = L.At(s.x, s.y);
    Picture1->DrawModeValue = DrawMode::Xor;
    Head(BodyOld, BodyHead);
    if (!M.BrightHead) Outline(BodyOld);
    Picture1->DrawModeValue = DrawMode::Copy;
    // The head at the start is drawn in Copy, not Xor.
    Head(BodyNew, BodyHead);
    if (!M.BrightHead) Outline(BodyNew);
}

} // namespace harmo
