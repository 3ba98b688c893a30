// The experiment scene: the colour slots, the star field, the central body
// with its axes, the reference circle, arrows, heads in exclusive-or over the
// kept picture, traces and time marks of the sequential and the simultaneous
// runs.
#include "ExperimentFrame.h"

#include "Numbers.h"
#include "Sky.h"
#include "Twips.h"

using namespace orr;

namespace harmo {

// Each slot takes its first colour under a dark sky and its second under a light one. The two
// arbitrary-orbit kinds then replace some slots with their own. Orbit k is traced in TraceColors[k
// mod 5], so slot 0 serves the fifth orbit and every fifth after it.
SceneColors SceneColorSlots(SceneKind kind, bool dark)
{
    SceneColors c;
    auto pick = [dark](QColor d, QColor l) { return dark ? d : l; };
    c.SkyColor = pick(RGB(0, 0, 0), RGB(255, 255, 255));
    c.TextColor = pick(RGB(255, 255, 255), RGB(0, 0, 0));
    c.BrightHeadColor = RGB(255, 255, 255);
    c.RefTraceColor = pick(RGB(0, 255, 0), RGB(0, 0, 255));
    c.TraceColors[1] = pick(RGB(255, 255, 0), RGB(0, 0, 128));
    c.TraceColors[2] = pick(RGB(0, 255, 255), RGB(0, 128, 128));
    c.TraceColors[3] = pick(RGB(255, 0, 0), RGB(128, 128, 0));
    c.TraceColors[4] = pick(RGB(255, 0, 255), RGB(255, 0, 0));
    c.TraceColors[0] = pick(RGB(128, 128, 0), RGB(128, 0, 128));
    // Only the light sky's sun differs by kind: the common-point simultaneous scene has its own
    // colour.
    c.SunColor = pick(RGB(255, 128, 0), kind == SceneKind::CommonSim ? RGB(128, 128, 0) : RGB(0, 128, 128));
    c.ArrowColor = pick(RGB(255, 255, 255), RGB(0, 0, 0));
    c.CurveColor = RGB(128, 128, 128);
    c.SatHeadColor = pick(RGB(255, 0, 0), RGB(0, 255, 0));
    c.RefHeadColor = pick(RGB(0, 0, 255), RGB(0, 255, 255));
    c.OutlineColor = pick(RGB(255, 255, 255), RGB(0, 0, 255));
    c.MarkColor = pick(RGB(128, 0, 0), RGB(0, 0, 255));
    // These overrides run after the common slots, so any slot they leave alone keeps the common
    // value.
    if (kind == SceneKind::ArbitrarySeq) {
        c.BrightHeadColor = pick(RGB(255, 255, 255), RGB(255, 255, 0));
        c.ArrowColor = pick(RGB(255, 255, 255), RGB(128, 128, 128));
        c.SatHeadColor = pick(RGB(255, 0, 0), RGB(0, 0, 255));
        c.RefHeadColor = pick(RGB(0, 0, 255), RGB(255, 0, 0));
        c.OutlineColor = pick(RGB(255, 255, 255), RGB(128, 128, 128));
    } else if (kind == SceneKind::ArbitrarySim) {
        c.BrightHeadColor = pick(RGB(255, 255, 255), RGB(255, 0, 0));
        c.SatHeadColor = RGB(255, 0, 0);
        c.RefHeadColor = pick(RGB(0, 0, 128), RGB(0, 255, 255));
        c.MarkColor = pick(RGB(128, 0, 0), RGB(128, 128, 0));
    }
    return c;
}

// C must be refreshed before SetHeadStyle runs, because the head fills are copied from C's slots.
void ExperimentFrame::SetColors()
{
    C = SceneColorSlots(D.Kind, M.DarkSky);
    Picture1->ForeColor = C.TextColor;
    Picture1->setBackColor(C.SkyColor);
}

void ExperimentFrame::SetHeadStyle()
{
    // The sequential kinds draw smaller outlined heads, and the simultaneous kinds draw plain
    // ones. With BodyRadius 6 in the normal style, a sequential head has radius 5 and a
    // simultaneous head has radius 6.
    const bool sequential = D.Kind == SceneKind::CommonSeq || D.Kind == SceneKind::ArbitrarySeq;
    if (BrightHead) {
        // A bright head takes a single colour for both bodies and loses its outline.
        HeadRadius = nearest((sequential ? 0.85 : 0.75) * L.BodyRadius);
        SatHead = RefHead = C.BrightHeadColor;
        Outlined = false;
    } else {
        HeadRadius = sequential ? L.BodyRadius - 1 : L.BodyRadius;
        SatHead = C.SatHeadColor;
        RefHead = C.RefHeadColor;
        Outlined = sequential;
    }
}

void ExperimentFrame::DrawStars()
{
    // The picture is cleared first, so every drawing that follows starts on an empty sky.
    Picture1->Cls();
    const double W = Picture1->ScaleWidth(), H = Picture1->ScaleHeight();
    const long screen = D.StarsByHeight ? M.ScreenHeight : M.ScreenWidth;
    // The star count grows with the window's size in twips against one screen dimension; max
    // guards against a zero screen size. With width+height = 1100 px, 15 twips per pixel and a
    // 12000-twip screen, n = 50·1100·15/12000 = 68.75 → 69. That gives 70 passes, each calling
    // DrawStar twice.
    const int n = CInt(50.0 * (width() + height()) * TwipsPerPixel / std::max(1L, screen));
    for (int i = 0; i <= n; ++i) {
        DrawStar(*Picture1, W, H, 2);
        DrawStar(*Picture1, W, H, 1);
    }
    Picture1->DrawWidth = 1;
}

void ExperimentFrame::DrawSun()
{
    // Copy mode keeps the sun and the axes fixed in the kept picture, under the exclusive-or
    // heads.
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.SunColor;
    Picture1->Circle(L.CenterX, L.CenterY, L.SunRadius, C.ArrowColor);
    const QColor grey = RGB(128, 128, 128);
    // The grey axes cross at the centre and span the whole picture.
    Picture1->Line(L.CenterX, 0, L.CenterX, Picture1->ScaleHeight(), grey);
    Picture1->Line(0, L.CenterY, Picture1->ScaleWidth(), L.CenterY, grey);
}

void ExperimentFrame::DrawReferenceCircle()
{
    // In a portrait layout the circle is drawn blue, whatever the sky.
    DrawPolyline(ReferenceCircle(L), L.Portrait ? RGB(0, 0, 255) : C.CurveColor);
}

void ExperimentFrame::DrawPolyline(const std::vector<Pixel>& pts, const QColor& c)
{
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    // Each consecutive pair of points makes one segment, so a list with fewer than two points
    // draws nothing.
    for (size_t i = 1; i < pts.size(); ++i) Picture1->Line(pts[i - 1].X, pts[i - 1].Y, pts[i].X, pts[i].Y, c);
}

void ExperimentFrame::DrawArrow(Pixel start, double vx, double vy)
{
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    // VelocityArrow supplies the segments; each one is drawn opaque in ArrowColor.
    for (const Segment& g : VelocityArrow(L, start, vx, vy))
        Picture1->Line(g.from.X, g.from.Y, g.to.X, g.to.Y, C.ArrowColor);
}

void ExperimentFrame::Disc(Pixel at, int radius, const QColor& fill)
{
    // Disc keeps whatever draw mode the caller set, so callers choose Xor for heads and Copy for
    // marks. It leaves the fill style solid.
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = fill;
    Picture1->Circle(at.X, at.Y, radius, C.OutlineColor);
}

void ExperimentFrame::HeadAt(Pixel at, const QColor& fill) { Disc(at, HeadRadius, fill); }

// The ring has radius BodyRadius, one pixel wider than a sequential head, and is drawn without a
// fill. The fill style is set back to solid afterwards, because Disc and the sun rely on it.
void ExperimentFrame::OutlineAt(Pixel at)
{
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Transparent;
    Picture1->Circle(at.X, at.Y, L.BodyRadius, C.OutlineColor);
    Picture1->FillStyleValue = FillStyle::Solid;
}

void ExperimentFrame::PrintTime(double t, const char* pattern)
{
    // The colour is set only when it changes: restyling a label every tick costs more than the tick.
    QPalette p = Label_time->palette();
    if (p.color(QPalette::WindowText) != TimeColor) {
        p.setColor(QPalette::WindowText, TimeColor);
        Label_time->setPalette(p);
    }
    // The caller's pattern chooses the format, so each window sets its own precision.
    Label_time->setText(QString::fromStdString(Format(t, pattern)));
}

void ExperimentFrame::PrintHeaderValues(double first, double second, double third)
{
    // The value labels stay null when the frame built none; this call then does nothing.
    if (!Label_Value[0]) return;
    // The first value has no optional digit in its pattern; the other two use "#0.000".
    Label_Value[0]->setText(QString::fromStdString(Format(first, "0.000")));
    Label_Value[1]->setText(QString::fromStdString(Format(second, "#0.000")));
    Label_Value[2]->setText(QString::fromStdString(Format(third, "#0.000")));
}

// ---- Sequential launches ----

void ExperimentFrame::SeqHeads()
{
    // In exclusive-or mode, drawing the same heads twice restores the picture. One call therefore
    // shows both heads, and a second identical call erases them.
    Picture1->DrawModeValue = DrawMode::Xor;
    if (Outlined) {
        OutlineAt(BodyNew);
        OutlineAt(RefNew);
    }
    HeadAt(BodyNew, SatHead);
    HeadAt(RefNew, RefHead);
    Picture1->DrawModeValue = DrawMode::Copy;
}

void ExperimentFrame::SeqMoveBodies()
{
    // The previous places are kept so the heads drawn there can be erased by drawing them again.
    BodyOld = BodyNew;
    RefOld = RefNew;
    // The run's world coordinates are mapped to picture pixels by the layout.
    BodyNew = L.At(Seq.Body().X, Seq.Body().Y);
    const Point r = ReferencePlace(Seq.RefAngle());
    RefNew = L.At(r.x, r.y);
    Picture1->DrawModeValue = DrawMode::Xor;
    // The old heads and outlines are erased by drawing them again in exclusive-or.
    HeadAt(BodyOld, SatHead);
    HeadAt(RefOld, RefHead);
    if (Outlined) {
        OutlineAt(BodyOld);
        OutlineAt(RefOld);
    }
    // The traces are drawn opaque while no head is on the picture. The new heads then xor over the
    // trace, and erasing them later leaves the trace intact.
    if (M.TracesOn) {
        Picture1->DrawModeValue = DrawMode::Copy;
        Picture1->DrawWidth = ThickCurves;
        Picture1->Line(BodyOld.X, BodyOld.Y, BodyNew.X, BodyNew.Y, TraceColor);
        Picture1->Line(RefOld.X, RefOld.Y, RefNew.X, RefNew.Y, C.RefTraceColor);
        Picture1->DrawWidth = 1;
    }
    // The new heads and outlines go on in exclusive-or, ready to be erased at the next move.
    Picture1->DrawModeValue = DrawMode::Xor;
    if (Outlined) {
        OutlineAt(BodyNew);
        OutlineAt(RefNew);
    }
    HeadAt(BodyNew, SatHead);
    HeadAt(RefNew, RefHead);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
}

bool ExperimentFrame::SeqTick(const char* pattern)
{
    // Seq.Tick calls back for time marks and for moves. The time is printed after the tick,
    // whether or not the period ended.
    const bool ended = Seq.Tick([this] { SeqTimeMark(); }, [this] { SeqMoveBodies(); });
    PrintTime(Seq.Time(), pattern);
    return ended;
}

void ExperimentFrame::SeqTimeMark()
{
    // With marks off, the places are not updated here; the next move brings them up to date.
    if (!TimeMarks) return;
    BodyOld = BodyNew;
    BodyNew = L.At(Seq.Body().X, Seq.Body().Y);
    Picture1->DrawModeValue = DrawMode::Xor;
    // The head at the old place is erased before the mark is drawn, so the mark is not left mixed
    // with a head.
    HeadAt(BodyOld, SatHead);
    if (Outlined) OutlineAt(BodyOld);
    Picture1->DrawModeValue = DrawMode::Copy;
    // The mark is drawn opaque in MarkColor and stays on the picture. The head is xored over it so
    // a later erase restores the mark.
    Disc(BodyNew, L.BodyRadius, C.MarkColor);
    Picture1->DrawModeValue = DrawMode::Xor;
    if (Outlined) OutlineAt(BodyNew);
    HeadAt(BodyNew, SatHead);
    Picture1->DrawModeValue = DrawMode::Copy;
}

// ---- All at once ----

void ExperimentFrame::AllHeads()
{
    // The reference head and every orbit's head are drawn in exclusive-or, so a second call erases
    // them.
    Picture1->DrawModeValue = DrawMode::Xor;
    HeadAt(RefNew, RefHead);
    for (const Pixel& p : New) HeadAt(p, SatHead);
    Picture1->DrawModeValue = DrawMode::Copy;
}

void ExperimentFrame::AllMoveBodies()
{
    // Old and the run's body list must hold at least as many entries as New, since both are read
    // by New's index.
    RefOld = RefNew;
    const Point r = ReferencePlace(All.RefAngle());
    RefNew = L.At(r.x, r.y);
    const auto& bodies = All.Bodies();
    for (size_t j = 0; j < New.size(); ++j) {
        Old[j] = New[j];
        New[j] = L.At(bodies[j].X, bodies[j].Y);
    }
    Picture1->DrawModeValue = DrawMode::Xor;
    // All old heads are erased first, so the traces and new heads start from the plain picture.
    for (const Pixel& p : Old) HeadAt(p, SatHead);
    HeadAt(RefOld, RefHead);
    if (M.TracesOn) {
        Picture1->DrawModeValue = DrawMode::Copy;
        Picture1->DrawWidth = ThickCurves;
        Picture1->Line(RefOld.X, RefOld.Y, RefNew.X, RefNew.Y, C.RefTraceColor);
        for (size_t j = 0; j < New.size(); ++j)
            Picture1->Line(Old[j].X, Old[j].Y, New[j].X, New[j].Y, C.TraceColors[(j + 1) % 5]);
        Picture1->DrawWidth = 1;
    }
    Picture1->DrawModeValue = DrawMode::Xor;
    HeadAt(RefNew, RefHead);
    for (const Pixel& p : New) HeadAt(p, SatHead);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
}

void ExperimentFrame::AllTimeMark()
{
    if (!TimeMarks) return;
    const auto& bodies = All.Bodies();
    for (size_t j = 0; j < New.size(); ++j) {
        Old[j] = New[j];
        New[j] = L.At(bodies[j].X, bodies[j].Y);
    }
    // The draw mode is still Xor here when the reference head is erased further down.
    Picture1->DrawModeValue = DrawMode::Xor;
    for (const Pixel& p : Old) HeadAt(p, SatHead);
    Picture1->DrawModeValue = DrawMode::Copy;
    // Every orbit's mark is drawn opaque; its head is then xored over the mark.
    for (const Pixel& p : New) Disc(p, L.BodyRadius, C.MarkColor);
    Picture1->DrawModeValue = DrawMode::Xor;
    for (const Pixel& p : New) HeadAt(p, SatHead);
    // The reference body back at its start, exactly.
    All.ResetReference();
    RefOld = RefNew;
    const Point r = ReferencePlace(All.RefAngle());
    RefNew = L.At(r.x, r.y);
    // The reference head is erased at its place before the reset.
    HeadAt(RefOld, RefHead);
    Picture1->DrawModeValue = DrawMode::Copy;
    // The reference mark uses the slot colour RefHeadColor, not the current head fill, so it stays
    // the same under Bright Head.
    Disc(RefNew, L.BodyRadius, C.RefHeadColor);
    Picture1->DrawModeValue = DrawMode::Xor;
    HeadAt(RefNew, RefHead);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
}

} // namespace harmo
