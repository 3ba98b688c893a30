// The moving elements of the main window and of the relative-motion
// picture: heads, rings, the joining line and the centre-of-mass marker are
// drawn in exclusive-or over the static picture (drawn again, they vanish);
// traces and time marks stay in copy mode. Four sequences: the first start,
// the update after each group of steps, the time mark and the end of a run.
#include "Form1.h"

#include "DoublePrint.h"
#include "Numbers.h"

#include <QVarLengthArray>
#include <algorithm>

using namespace orr;

namespace dbl {

// ---- Pieces ----

void Form1::Disc(Canvas& c, Cell at, int star, const QColor& fill)
{
    c.DrawWidth = 1;
    c.FillStyleValue = FillStyle::Solid;
    c.FillColor = fill;
    c.Circle(at.X, at.Y, star == 1 ? M.View.Star1Radius : M.View.Star2Radius, C.OutlineColor);
}

void Form1::Head(Canvas& c, Cell at, int star)
{
    c.DrawWidth = 1;
    c.FillStyleValue = FillStyle::Solid;
    c.FillColor = star == 1 ? Head1Color : Head2Color;
    c.Circle(at.X, at.Y, star == 1 ? Head1Radius : Head2Radius, C.OutlineColor);
}

void Form1::ShowHead(PictureBox& pic, Cell at, int star)
{
    const int r = star == 1 ? Head1Radius : Head2Radius;
    // A free slot keeps its memory from the last step.
    auto slot = std::find_if(headsUnder_.begin(), headsUnder_.end(), [](const HeadUnder& h) { return !h.pic; });
    if (slot == headsUnder_.end()) slot = headsUnder_.insert(headsUnder_.end(), HeadUnder{});
    slot->pic = &pic;
    slot->order = ++headOrder_;
    pic.SaveUnder(slot->saved, at.X - r, at.Y - r, at.X + r, at.Y + r);
    pic.DrawModeValue = DrawMode::Copy;
    Head(pic, at, star);
}

void Form1::HideHeads(PictureBox& pic)
{
    // The last drawn first; a picture shows two heads at most, kept on the stack.
    QVarLengthArray<HeadUnder*, 4> shown;
    for (HeadUnder& h : headsUnder_)
        if (h.pic == &pic) shown.push_back(&h);
    std::sort(shown.begin(), shown.end(), [](const HeadUnder* a, const HeadUnder* b) { return a->order > b->order; });
    for (HeadUnder* h : shown) {
        pic.PutBack(h->saved);
        h->pic = nullptr;
    }
}

void Form1::Ring(Canvas& c, Cell at, int star)
{
    c.DrawWidth = 1;
    c.FillStyleValue = FillStyle::Transparent;
    c.Circle(at.X, at.Y, star == 1 ? M.View.Ring1Radius : M.View.Ring2Radius, C.OutlineColor);
    c.FillStyleValue = FillStyle::Solid;
}

void Form1::CmMarker(Canvas& c, Cell at)
{
    c.DrawWidth = 1;
    c.FillStyleValue = FillStyle::Solid;
    c.FillColor = C.SkyColor;
    c.Circle(at.X, at.Y, M.View.CmMarkRadius, C.CmColor);
}

void Form1::Link(Canvas& c, Cell a, Cell b, int width)
{
    c.DrawWidth = width;
    c.Line(a.X, a.Y, b.X, b.Y, C.LinkColor);
}

// ---- The tick ----

void Form1::AdvanceAnimation()
{
    const bool ended = M.AdvanceAnimation(*this);
    Label_time->setText(QString::fromStdString(Format(M.TimeInPeriods, "#0.000")));
    if (ended) {
        EndOfRun();
        Timer1->setRunning(false);
        Command_Go->setText(QStringLiteral("&Go"));
    }
}

void Form1::FirstStart()
{
    const Cells& n = M.Now;
    PictureBox* rel = RelPicture();
    const int moving = MovingRelStar();
    Picture1->DrawModeValue = DrawMode::Copy;
    if (rel) rel->DrawModeValue = DrawMode::Copy;
    // The first time mark, or the start discs overpainted with the sky.
    const bool marks = TimeMarks;
    Disc(*Picture1, n.Star1, 1, marks ? C.Star1Color : C.SkyColor);
    Disc(*Picture1, n.Star2, 2, marks ? C.Star2Color : C.SkyColor);
    if (rel) Disc(*rel, RelCell(n, moving), moving, marks ? (moving == 1 ? C.Star1Color : C.Star2Color) : C.SkyColor);

    for (HeadUnder& h : headsUnder_) h.pic = nullptr;
    ShowHead(*Picture1, n.Star1, 1);
    ShowHead(*Picture1, n.Star2, 2);
    if (rel) ShowHead(*rel, RelCell(n, moving), moving);
    Picture1->DrawModeValue = DrawMode::Copy;
    // The first update erases a joining line here as if one had been drawn.
    linkWidth_ = relLinkWidth_ = TraceWidth;
}

// The update after each group of steps.
void Form1::PlaceStars()
{
    M.PlaceStars(Hooks.WritingData ? Hooks.DataRows : nullptr, Hooks.Printing);
    const Cells& o = M.Old;
    const Cells& n = M.Now;
    PictureBox* rel = RelPicture();
    const int moving = MovingRelStar(), fixed = 3 - moving;
    const Cell relFixed = RelCell(n, fixed);

    // Erase at the previous places.
    // In the reverse order of drawing: what was drawn over a head goes first.
    if (rel) {
        rel->DrawModeValue = DrawMode::Xor;
        Link(*rel, relFixed, RelCell(o, moving), relLinkWidth_);
        HideHeads(*rel);
        rel->DrawModeValue = DrawMode::Xor;
        if (!BrightHead) Ring(*rel, RelCell(o, moving), moving);
    }
    HideHeads(*Picture1);
    Picture1->DrawModeValue = DrawMode::Xor;
    if (!BrightHead) {
        Ring(*Picture1, o.Star1, 1);
        Ring(*Picture1, o.Star2, 2);
    }
    Link(*Picture1, o.Star1, o.Star2, linkWidth_);
    if (!M.CenterFrame) CmMarker(*Picture1, o.Cm);

    // The traces.
    if (TracesOn) {
        Picture1->DrawModeValue = DrawMode::Copy;
        Picture1->DrawWidth = TraceWidth;
        Picture1->Line(o.Star1.X, o.Star1.Y, n.Star1.X, n.Star1.Y, C.Trace1Color);
        Picture1->Line(o.Star2.X, o.Star2.Y, n.Star2.X, n.Star2.Y, C.Trace2Color);
        Picture1->Line(o.Cm.X, o.Cm.Y, n.Cm.X, n.Cm.Y, C.CmColor);
        if (rel) {
            rel->DrawModeValue = DrawMode::Copy;
            rel->DrawWidth = TraceWidth;
            const Cell a = RelCell(o, moving), b = RelCell(n, moving);
            rel->Line(a.X, a.Y, b.X, b.Y, moving == 2 ? C.Trace2Color : C.Trace1Color);
        }
    }

    // Draw at the new places.
    Picture1->DrawModeValue = DrawMode::Xor;
    Link(*Picture1, n.Star1, n.Star2, TraceWidth);
    linkWidth_ = TraceWidth;
    if (rel) {
        rel->DrawModeValue = DrawMode::Xor;
        if (!BrightHead) Ring(*rel, RelCell(n, moving), moving);
        ShowHead(*rel, RelCell(n, moving), moving);
        rel->DrawModeValue = DrawMode::Xor;
        Link(*rel, relFixed, RelCell(n, moving), TraceWidth);
        relLinkWidth_ = TraceWidth;
        rel->DrawModeValue = DrawMode::Copy;
    }
    if (!BrightHead) {
        Ring(*Picture1, n.Star1, 1);
        Ring(*Picture1, n.Star2, 2);
    }
    if (!M.CenterFrame) CmMarker(*Picture1, n.Cm);
    ShowHead(*Picture1, n.Star1, 1);
    ShowHead(*Picture1, n.Star2, 2);

    Picture1->DrawModeValue = DrawMode::Copy;
    CopyBackBuffer();
    if (Hooks.Printing) PrintTraces(*PrintPage, M, Hooks.PrintThickness);
}

// A time mark: the joining line and the discs stay where the stars are now.
void Form1::TimeMark()
{
    if (!TimeMarks) return;
    M.MarkPlaces(Hooks.Printing);
    const Cells& o = M.Old;
    const Cells& n = M.Now;
    PictureBox* rel = RelPicture();
    const int moving = MovingRelStar(), fixed = 3 - moving;
    const Cell relFixed = RelCell(n, fixed);

    // Erase at the previous places.
    HideHeads(*Picture1);
    Picture1->DrawModeValue = DrawMode::Xor;
    Link(*Picture1, o.Star1, o.Star2, linkWidth_);
    if (!M.CenterFrame) CmMarker(*Picture1, o.Cm);
    if (!BrightHead) {
        Ring(*Picture1, o.Star1, 1);
        Ring(*Picture1, o.Star2, 2);
    }
    if (rel) {
        rel->DrawModeValue = DrawMode::Xor;
        Link(*rel, relFixed, RelCell(o, moving), relLinkWidth_);
        HideHeads(*rel);
        rel->DrawModeValue = DrawMode::Xor;
        if (!BrightHead) Ring(*rel, RelCell(o, moving), moving);
    }

    // The mark itself.
    Picture1->DrawModeValue = DrawMode::Copy;
    if (!M.CenterFrame) CmMarker(*Picture1, n.Cm);
    Link(*Picture1, n.Star1, n.Star2, TraceWidth);
    if (rel) {
        rel->DrawModeValue = DrawMode::Copy;
        Link(*rel, relFixed, RelCell(n, moving), TraceWidth);
    }
    if (!BrightHead) {
        Ring(*Picture1, n.Star1, 1);
        Ring(*Picture1, n.Star2, 2);
        if (rel) Ring(*rel, RelCell(n, moving), moving);
    }
    Disc(*Picture1, n.Star1, 1, C.Star1Color);
    Disc(*Picture1, n.Star2, 2, C.Star2Color);
    if (rel) {
        Disc(*rel, n.RelStar1, 1, C.Star1Color);
        Disc(*rel, n.RelStar2, 2, C.Star2Color);
    }

    // The moving elements over it.
    // The rings too, so that the next update takes away these and leaves
    // the mark's own.
    Picture1->DrawModeValue = DrawMode::Xor;
    Link(*Picture1, n.Star1, n.Star2, TraceWidth);
    linkWidth_ = TraceWidth;
    if (!BrightHead) {
        Ring(*Picture1, n.Star1, 1);
        Ring(*Picture1, n.Star2, 2);
    }
    if (!M.CenterFrame) CmMarker(*Picture1, n.Cm);
    ShowHead(*Picture1, n.Star1, 1);
    ShowHead(*Picture1, n.Star2, 2);
    if (rel) {
        rel->DrawModeValue = DrawMode::Xor;
        if (!BrightHead) Ring(*rel, RelCell(n, moving), moving);
        ShowHead(*rel, RelCell(n, moving), moving);
        rel->DrawModeValue = DrawMode::Xor;
        Link(*rel, relFixed, RelCell(n, moving), TraceWidth);
        relLinkWidth_ = TraceWidth;
        rel->DrawModeValue = DrawMode::Copy;
    }
    Picture1->DrawModeValue = DrawMode::Copy;

    if (Hooks.Printing) PrintTimeMark(*PrintPage, M, Hooks.PrintThickness);
}

void Form1::EndOfRun()
{
    const Cells& n = M.Now;
    // The joining line and the heads stand at the current places (the last
    // update or time mark drew them there): erased there.
    // The rings and the centre-of-mass marker too: nothing of the moving
    // elements stays behind.
    HideHeads(*Picture1);
    Picture1->DrawModeValue = DrawMode::Xor;
    Link(*Picture1, n.Star1, n.Star2, linkWidth_);
    if (!BrightHead) {
        Ring(*Picture1, n.Star1, 1);
        Ring(*Picture1, n.Star2, 2);
    }
    if (!M.CenterFrame) CmMarker(*Picture1, n.Cm);
    if (PictureBox* rel = RelPicture()) {
        const int moving = MovingRelStar();
        rel->DrawModeValue = DrawMode::Xor;
        Link(*rel, RelCell(n, 3 - moving), RelCell(n, moving), relLinkWidth_);
        HideHeads(*rel);
        rel->DrawModeValue = DrawMode::Xor;
        if (!BrightHead) Ring(*rel, RelCell(n, moving), moving);
        rel->DrawModeValue = DrawMode::Copy;
    }

    Picture1->DrawModeValue = DrawMode::Copy;
    CmMarker(*Picture1, n.Cm);
    Link(*Picture1, n.Star1, n.Star2, 1);
    Disc(*Picture1, n.Star1, 1, C.Star1Color);
    Disc(*Picture1, n.Star2, 2, C.Star2Color);

    DrawRelStars();
    // The finished picture is shown at once rather than at the next repaint.
    CopyBackBuffer();
}

} // namespace dbl
