// Form_Helio's tick: one step of the system, the bodies moved on the
// picture, marks and years counted, the restart of a long run, and the
// aftermath of a merger.
#include "Form_Helio.h"

#include "System.h"

#include <cstdlib>

using namespace orr;
using orr::frames::PanePicture;

namespace multorb {

namespace {
// A run restarts at the first year's end past this many ticks.
constexpr long long RestartTicks = 2000000000LL;
} // namespace

void Form_Helio::AdvanceAnimation()
{
    M.TickCount += M.TimeDirection;
    M.IntegrateSteps();
    M.ComputeHelio();
    if (M.CollidedPlanets || M.CollidedStar) {
        MergerAftermath();
        return;
    }
    MoveBodies();
    if (M.TickCount % M.TicksPerMark != 0) return;
    M.MarkCount += M.TimeDirection;
    if (M.MarkCount % M.MarksPerYear == 0) {
        if (std::llabs(M.TickCount) > RestartTicks) {
            Command_Restart_Click();
            return;
        }
        if (M.TickCount != 0) M.YearCount += M.TimeDirection;
        Label_Years->setText(QString::number(M.YearCount));
        M.MarkCount = 0;
    }
    if (M.TimeMarks != 0) {
        for (int i = 1; i <= M.PlanetCount; ++i) {
            M.HelioPixX[i][1] = M.HelioPixX[i][0];
            M.HelioPixY[i][1] = M.HelioPixY[i][0];
            float x, y;
            PixelPlace(i, x, y);
            M.HelioPixX[i][0] = x;
            M.HelioPixY[i][0] = y;
            if (!Inside(M.HelioPixX[i][1], M.HelioPixY[i][1])) continue;
            XorHead(i, M.HelioPixX[i][1], M.HelioPixY[i][1]);
            StampMark(i, x, y);
            XorHead(i, x, y);
        }
    }
    Picture_Helio->DrawModeValue = DrawMode::Copy;
}

void Form_Helio::MoveBodies()
{
    const int n = M.PlanetCount;
    for (int i = 0; i <= n; ++i) {
        M.HelioPixX[i][1] = M.HelioPixX[i][0];
        M.HelioPixY[i][1] = M.HelioPixY[i][0];
        PixelPlace(i, M.HelioPixX[i][0], M.HelioPixY[i][0]);
    }
    // Every pass decides by the previous place, so a head is drawn only
    // where the next tick will look for it before erasing it.
    for (int i = 1; i <= n; ++i)
        if (Inside(M.HelioPixX[i][1], M.HelioPixY[i][1])) XorHead(i, M.HelioPixX[i][1], M.HelioPixY[i][1]);
    if (M.TracesOn)
        for (int i = 1; i <= n; ++i)
            if (Inside(M.HelioPixX[i][1], M.HelioPixY[i][1]))
                Trace(M.HelioPixX[i][1], M.HelioPixY[i][1], M.HelioPixX[i][0], M.HelioPixY[i][0], M.TraceColor[i]);
    for (int i = 1; i <= n; ++i)
        if (Inside(M.HelioPixX[i][1], M.HelioPixY[i][1])) XorHead(i, M.HelioPixX[i][0], M.HelioPixY[i][0]);
    Picture_Helio->DrawModeValue = DrawMode::Copy;
}

void Form_Helio::MergerAftermath()
{
    const int j = M.Survivor, k = M.Absorbed;
    if (j < 0 || k <= j || k > M.PlanetCount) {
        M.CollidedPlanets = M.CollidedStar = false;
        return;
    }
    const bool planets = M.CollidedPlanets;
    // The star stands at the origin of this picture.
    if (j == 0) {
        M.HelioPixX[0][0] = float(HelioOriginX);
        M.HelioPixY[0][0] = float(HelioOriginY);
    }
    if (Inside(M.HelioPixX[j][0], M.HelioPixY[j][0])) {
        if (M.SoundsOn) Beep();
        // The star is no head here and is never erased.
        if (planets) XorHead(j, M.HelioPixX[j][0], M.HelioPixY[j][0]);
        XorHead(k, M.HelioPixX[k][0], M.HelioPixY[k][0]);
    }
    M.HelioPixX[j][1] = M.HelioPixX[j][0];
    M.HelioPixY[j][1] = M.HelioPixY[j][0];
    M.HelioPixX[k][1] = M.HelioPixX[k][0];
    M.HelioPixY[k][1] = M.HelioPixY[k][0];
    PixelPlace(j, M.HelioPixX[j][0], M.HelioPixY[j][0]);
    const float nx = M.HelioPixX[j][0], ny = M.HelioPixY[j][0];
    if (j > 0 && M.TracesOn) {
        Trace(M.HelioPixX[j][1], M.HelioPixY[j][1], nx, ny, M.TraceColor[j]);
        Trace(M.HelioPixX[k][1], M.HelioPixY[k][1], nx, ny, M.TraceColor[k]);
    }
    M.TakeOverAbsorbedLook();
    if (planets && Inside(nx, ny)) XorHead(j, nx, ny);
    const MULTORB::MergerKind kind = M.CompleteMerger();

    if (kind == MULTORB::MergerKind::Star && M.PlanetCount == 0) {
        Timer1->setRunning(false);
        Timer1->timer().stop();
        Command_Go->setEnabled(false);
    }
    LastMessage = QString::fromStdString(M.MergerMessage(kind));
    PanePicture& c = *Picture_Helio;
    c.DrawModeValue = DrawMode::Copy;
    c.FillStyleValue = FillStyle::Solid;
    const QColor back(M.BackgroundColor.r, M.BackgroundColor.g, M.BackgroundColor.b);
    c.FillColor = back;
    c.Box(0, 15, PicWidth, 30, back, true);
    c.CurrentX = 3;
    c.CurrentY = 16;
    c.ForeColor = QColor(M.ForegroundColor.r, M.ForegroundColor.g, M.ForegroundColor.b);
    c.Print(LastMessage);
}

} // namespace multorb
