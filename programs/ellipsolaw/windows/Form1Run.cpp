// The run on the screen (and on the page while a figure is recorded): the
// trail after every call of the steps, the graph after every advancing tick,
// the marks, and the end of the run with its closing sentence.
#include "Form1.h"

#include "EllipsoPrint.h"

using namespace orr;

namespace ellipso {

void Form1::Tick()
{
    DataRowSink* rows = Hooks.WritingData && OrbitType == Ellipse ? Hooks.DataRows : nullptr;
    M.Tick(*this, rows);
}

void Form1::Called()
{
    // The newest segment in the head colour, the one leaving the trail's
    // ten points in the trace colour.
    const auto& X = M.TrailX;
    const auto& Y = M.TrailY;
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawStyleValue = DrawStyle::Solid;
    Picture1->DrawWidth = TraceWidth;
    Picture1->Line(X[1], Y[1], X[0], Y[0], C.HeadColor);
    Picture1->Line(X[9], Y[9], X[8], Y[8], C.TraceColor);
    Picture1->DrawWidth = 1;
    if (recording()) PrintChord(*PrintPage, M, Hooks.PrintThickness);
}

void Form1::GraphStepped(std::pair<float, int> from, std::pair<float, int> printFrom)
{
    Picture2->DrawModeValue = DrawMode::Copy;
    Picture2->DrawStyleValue = DrawStyle::Solid;
    Picture2->DrawWidth = TraceWidth;
    Picture2->Line(from.first, from.second, M.GraphX, M.GraphY, QColor(192, 192, 192));
    Picture2->DrawWidth = 1;
    if (recording()) PrintGraphStep(*PrintPage, M, printFrom, Hooks.PrintThickness);
}

void Form1::Marked()
{
    DrawMark();
    if (recording()) PrintSegmentMark(*PrintPage, M, Hooks.PrintThickness);
}

void Form1::Completed()
{
    Timer1->setRunning(false);
    Command_Go->setText(QStringLiteral("Go"));
    const auto& X = M.TrailX;
    const auto& Y = M.TrailY;
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = TraceWidth;
    for (int i = 9; i >= 1; --i) Picture1->Line(X[i], Y[i], X[i - 1], Y[i - 1], C.TraceColor);
    Picture1->DrawWidth = 1;
    if (OrbitType == Ellipse) {
        // The last bar group once more, over the graph.
        DrawBars();
    }
    Picture2->CurrentX = 0;
    Picture2->CurrentY = 0;
    Picture2->ForeColor = C.Fore;
    Picture2->Print(ClosingSentence(OrbitType));
    if (recording()) PrintRunEnd(*PrintPage, M, Hooks.PrintThickness);
    // The figure, or the data file, ends by itself, as the Print item ends it.
    if (recording() || Hooks.DataRows) Mnu_Print_Click();
}

} // namespace ellipso
