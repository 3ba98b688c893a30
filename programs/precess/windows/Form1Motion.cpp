// The moving head: drawn in exclusive-or over the picture (drawn again, it
// vanishes), its trace and the time marks in copy mode. The tick integrates
// three segments; each ends in a move of the head, and the end of each
// period in a time mark.
#include "Form1.h"

#include "Numbers.h"
#include "PrecessPrint.h"
#include "System.h"

using namespace orr;

namespace prec {

void Form1::Head(Cell at)
{
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = HeadFill;
    Picture1->Circle(at.X, at.Y, M.View.HeadRadius, C.HeadOutline);
}

void Form1::Ring(Cell at)
{
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Transparent;
    Picture1->Circle(at.X, at.Y, M.View.OutlineRadius, C.HeadOutline);
    Picture1->FillStyleValue = FillStyle::Solid;
}

void Form1::MarkDisc(Cell at)
{
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    Picture1->FillStyleValue = FillStyle::Solid;
    Picture1->FillColor = C.MarkFill;
    Picture1->Circle(at.X, at.Y, M.View.HeadRadius, C.MarkOutline);
}

void Form1::AdvanceAnimation()
{
    M.AdvanceAnimation(*this, Hooks.WritingData ? Hooks.DataRows : nullptr);
    Label_time->setText(QString::fromStdString(Format(M.TimeInPeriods, "#0.00")));
}

void Form1::TimeMark()
{
    if (!TimeMarks) return;
    M.MoveHead(Hooks.Printing);
    if (Hooks.Printing) PrintTimeMark(*PrintPage, M, Hooks);
    const Cell old = M.Head[1], now = M.Head[0];
    Picture1->DrawModeValue = DrawMode::Xor;
    Head(old);
    if (!BrightHead) Ring(old);
    MarkDisc(now);
    Picture1->DrawModeValue = DrawMode::Xor;
    if (!BrightHead) Ring(now);
    Head(now);
    Picture1->DrawModeValue = DrawMode::Copy;
}

void Form1::MoveBodies()
{
    if (Hooks.Printing) {
        M.PrintHead = M.Print.Map(M.S.X, M.S.Y);
        PrintSegment(*PrintPage, M, Hooks);
    }
    M.MoveHead(false);
    const Cell old = M.Head[1], now = M.Head[0];
    Picture1->DrawModeValue = DrawMode::Xor;
    Head(old);
    if (!BrightHead) Ring(old);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = TraceWidth;
    Picture1->Line(old.X, old.Y, now.X, now.Y, C.Trace);
    Picture1->DrawModeValue = DrawMode::Xor;
    if (!BrightHead) Ring(now);
    Head(now);
    Picture1->DrawModeValue = DrawMode::Copy;
}

} // namespace prec
