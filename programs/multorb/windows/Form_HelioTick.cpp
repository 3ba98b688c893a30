// Form_Helio's tick: one step of the system, the bodies moved on the
// picture, marks and years counted, the restart of a long run, and the
// aftermath of a merger.
#include "Form_Helio.h"

#include "System.h"


using namespace orr;
using orr::frames::PanePicture;

namespace multorb {

void Form_Helio::AdvanceAnimation()
{
    SyncPane();
    M.TickCount += M.TimeDirection;
    M.ElapsedTime += M.TimeDirection * M.TimeStep * M.SubSteps;
    M.IntegrateSteps();
    M.ComputeHelio();
    if (M.CollidedPlanets || M.CollidedStar) {
        MergerAftermath();
        return;
    }
    MoveBodies();
    if (!CountTick()) return;
    if (M.TimeMarks != 0) pane_->MarkBodies();
    Picture_Helio->DrawModeValue = DrawMode::Copy;
}

void Form_Helio::MoveBodies()
{
    SyncPane();
    pane_->MoveBodies();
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
    pane_->MessageBand(LastMessage);
}

} // namespace multorb
