// The run of the main window: the preparation of a flight or of all
// launches, the Go and Restart buttons, the tick and what it draws (dial,
// heads, traces, time marks, landing marks), the data rows and the zoom
// command.
#include "Form1.h"

#include "DataRowSink.h"
#include "Form_Zoom.h"
#include "MissilePrint.h"
#include "Numbers.h"
#include "Sky.h"
#include "System.h"

#include <array>
#include <cmath>

using namespace orr;

namespace mis {

// ---- Preparing ----

void Form1::PrepareLaunch()
{
    // The caption follows the state: Pause while the timer runs, otherwise Start for launch number
    // 1 or lower and Next for any later launch.
    Command_Go->setText(Running() ? QStringLiteral("&Pause")
                                  : (M.CurrentLaunch <= 1 ? QStringLiteral("&Start") : QStringLiteral("&Next")));
    // The model is prepared first; everything drawn below reads M.Now.S and M.View after this
    // call.
    M.PrepareLaunch();
    DialHand();
    const SceneLayout& L = M.View;
    const Pix at = Place(M.Now.S);
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    // A thin radius line in copy mode joins the scene centre to the start point of the flight.
    Picture1->Line(L.CentreX, L.CentreY, at.X, at.Y, C.Radius);
    // Both head slots start on the same pixel, so the first MoveBodies or TimeMark step moves the
    // head away from here.
    HeadNow[0] = HeadOld[0] = at;
    // With BrightHead the head radius is 85% of the view radius, rounded (R = 20 gives 17);
    // otherwise it is one pixel less than R (19).
    HeadRadius = M.BrightHead ? nearest(0.85 * L.R) : L.R - 1;
    // MoveBodies picks the trace colour from this saved number, not from CurrentLaunch, which
    // flightEnded advances through NextLaunch.
    headLaunch_ = M.CurrentLaunch;
    // An open zoom window is brought up to date for the new launch by running the zoom command
    // again.
    if (zoomShown()) Mnu_Zoom_Click();
}

// Slot 0 of HeadNow and HeadOld belongs to the single sequential flight, and slots 1 to
// LaunchCount belong to the bodies of the simultaneous mode.
void Form1::PrepareAllBodies()
{
    Command_Go->setText(Running() ? QStringLiteral("&Pause") : QStringLiteral("&Start"));
    Command_Restart->setText(QStringLiteral("&Restart"));
    M.PrepareAllBodies();
    DialHand();
    const SceneLayout& L = M.View;
    // The bright head is smaller here than for a single flight: 75% of R instead of 85%.
    HeadRadius = M.BrightHead ? nearest(0.75 * L.R) : L.R - 1;
    Picture1->DrawModeValue = DrawMode::Copy;
    for (int j = 1; j <= M.LaunchCount(); ++j) {
        // Bodies is indexed from 0 while the head slots are indexed from 1, so body j-1 goes with
        // slot j.
        const orr::DragState& s = M.Bodies[j - 1].S;
        const Pix at = Place(s);
        Picture1->DrawWidth = 1;
        Picture1->Line(L.CentreX, L.CentreY, at.X, at.Y, C.Radius);
        HeadNow[j] = HeadOld[j] = at;
        // A body that is nearly at rest (speed 0.25 or less) gets no velocity arrow.
        if (s.Speed > 0.25) Arrow(*Picture1, at, s.VX, s.VY);
    }
    // The time-mark dots are drawn in a second pass, after every radius line and arrow, so none of
    // those lines is drawn over a dot.
    for (int j = 1; j <= M.LaunchCount(); ++j) Dot(*Picture1, HeadNow[j], L.R, C.TimeMark);
}

// ---- Buttons ----

void Form1::Command_Go_Click()
{
    // In the simultaneous mode the button only pauses or resumes the common timer. The new-flight
    // steps further down are for the sequential mode.
    if (!M.Sequential) {
        if (Running()) {
            Timer1->setRunning(false);
            // ShowTime refreshes the time shown at the moment of pausing.
            ShowTime();
            return;
        }
        // With the panel open, Go first closes it, lays out and redraws the scene. The call to
        // itself then goes on with the panel hidden.
        if (PanelShown()) {
            HidePanel();
            ComputeLayout();
            RedrawScene();
            Command_Go_Click();
            return;
        }
        // At time zero the dial hand is drawn afresh before the bodies start.
        if (M.ElapsedTime == 0) DialHand();
        // Before the first step the heads are drawn at their start points, so the first MoveBodies
        // step has a head to move.
        if (M.StepCount == 0)
            for (int j = 1; j <= M.LaunchCount(); ++j) Head(*Picture1, HeadNow[j], HeadRadius);
        // A count that has reached StepLimit is reset, so pressing Go after a finished period
        // starts a new period of steps.
        if (M.StepCount >= M.StepLimit) M.StepCount = 0;
        Timer1->setRunning(true);
        return;
    }

    // The zoom command is enabled again when the zoom window was shown before.
    if (M.ZoomShown) Mnu_Zoom->setEnabled(true);
    if (PanelShown()) {
        HidePanel();
        ComputeLayout();
        // The zoom scale depends on the new layout, so it is computed after ComputeLayout and
        // before the redraw.
        if (M.ZoomShown) ComputeZoomScale();
        RedrawScene();
        Command_Go_Click();
        return;
    }
    // Pausing a flight in progress also draws the curve predicted from the present state, when
    // predicted curves are on.
    if (Running()) {
        Command_Restart->setText(QStringLiteral("&Restart"));
        Timer1->setRunning(false);
        ShowTime();
        if (M.PredictedCurve) {
            curveColour_ = C.Predicted;
            DrawPredictedCurve(M.CurrentLaunch, M.Now.S);
        }
        return;
    }
    // A nonzero step count means a paused flight is resumed. In that case the predicted curve is
    // drawn only when the window is maximized.
    if (M.StepCount != 0) {
        if (isMaximized() && M.PredictedCurve) {
            curveColour_ = C.Predicted;
            DrawPredictedCurve(M.CurrentLaunch, M.Now.S);
        }
    } else {
        // A new flight.
        PrepareLaunch();
        // A new flight counts its time marks from zero.
        M.MarkStepCount = 0;
        const orr::DragState& s = M.Now.S;
        // The arrow shows the launch velocity, and is left out when the launch speed is 0.125 or
        // less.
        if (M.LaunchSpeed > 0.125) Arrow(*Picture1, HeadNow[0], s.VX, s.VY);
        if (M.PredictedCurve) {
            curveColour_ = C.Predicted;
            DrawPredictedCurve(M.CurrentLaunch, s);
        }
        Picture1->DrawModeValue = DrawMode::Copy;
        // A dot in the background colour clears the spot under the start point before the head is
        // drawn on it.
        Dot(*Picture1, HeadNow[0], M.View.R, C.Back);
        Head(*Picture1, HeadNow[0], HeadRadius);
        // The zoom picture gets the same start point and head at its own scale, if ZoomPicture
        // returns one.
        if (PictureBox* z = ZoomPicture()) {
            ZoomNow = ZoomOld = ZoomPlace(s);
            Dot(*z, ZoomNow, M.View.R, C.Back);
            Head(*z, ZoomNow, ZoomHeadRadius());
        }
        // When printing, the start of the flight is put on the page, and both paper points start
        // at the point it returns.
        if (Hooks.Printing) paperNow_ = paperOld_ = PrintFlightStart(*PrintPage, M, Hooks.PrintThickness, s);
    }
    // Every path that reaches this line leaves the timer running and the second button captioned
    // Next.
    Timer1->setRunning(true);
    Command_Restart->setText(QStringLiteral("&Next"));
}

void Form1::Command_Restart_Click()
{
    // The flight arrays are resized to the present launch count before anything else.
    ResizeFlightArrays();
    // EndHiddenPicture is a callable that may be empty, so it is tested before it is called. It is
    // used only while printing or writing data.
    if ((Hooks.Printing || Hooks.WritingData) && EndHiddenPicture) EndHiddenPicture();
    M.ElapsedTime = 0;
    // In the sequential mode there are three cases: the panel is open, a flight is running, or the
    // program is idle.
    if (M.Sequential) {
        if (M.ZoomShown) Mnu_Zoom->setEnabled(true);
        if (PanelShown()) {
            HidePanel();
            ComputeLayout();
            if (M.ZoomShown) ComputeZoomScale();
        } else if (Running()) {
            Timer1->setRunning(false);
            M.StepCount = 0;
            M.NextLaunch();
            Command_Go_Click();
            return;
        } else {
            // When idle, the sequence starts again from the first launch.
            M.CurrentLaunch = 1;
        }
    } else {
        if (PanelShown()) HidePanel();
        Timer1->setRunning(false);
    }
    // Every path that does not return above ends with the scene redrawn.
    RedrawScene();
}

// ---- The tick ----

void Form1::Timer1_Timer()
{
    // A tick that arrives after the timer was stopped does nothing.
    if (!Running()) return;
    if (M.Sequential) AdvanceAnimation();
    else AdvanceAllBodies();
}

void Form1::AdvanceAnimation()
{
    // The model runs the step and is given the form itself. Only a FlightEnded result needs the
    // end-of-flight steps here.
    if (M.AdvanceAnimation(*this) == TickEnd::FlightEnded) flightEnded();
    ShowTime();
}

void Form1::flightEnded()
{
    // A landing counts as an impact when the radius is at or below 1 or beyond EscapeRadius, and
    // only then does it beep.
    const bool impact = M.Now.S.R <= 1 || M.Now.S.R > M.EscapeRadius;
    if (impact && SoundsOn) Beep();
    Timer1->setRunning(false);
    LandingMark(0);
    // An empty data row is written after each flight.
    if (Hooks.WritingData && Hooks.DataRows) Hooks.DataRows->WriteRow({});
    Command_Restart->setText(QStringLiteral("&Restart"));
    Command_Go->setText(QStringLiteral("&Next"));
    // The next launch is chosen before AutoLaunch can start it through the Go button.
    M.NextLaunch();
    if (AutoLaunch) Command_Go_Click();
}

void Form1::AdvanceAllBodies()
{
    const TickEnd end = M.AdvanceAllBodies(*this);
    // When all bodies have finished, the timer stops and PrepareAllBodies resets the heads; the
    // traces already drawn stay.
    if (end == TickEnd::AllFinished) {
        if (SoundsOn) Beep();
        Timer1->setRunning(false);
        ShowTime();
        // All back at their start; the traces stay.
        PrepareAllBodies();
        return;
    }
    // The end of a period pauses the run and changes the caption to Go, so the next press
    // continues.
    if (end == TickEnd::PeriodDone) {
        Timer1->setRunning(false);
        Command_Go->setText(QStringLiteral("&Go"));
    }
    ShowTime();
}

// ---- What the tick draws ----

void Form1::DialMoved()
{
    // In the simultaneous mode MoveBodies draws the dial hand on each tick itself, so only the
    // sequential mode redraws it here.
    if (M.Sequential) DialHand();
}

void Form1::TimeMark(int j)
{
    // Slot 0 stands for the sequential flight, and slot j for body j-1.
    const orr::DragState& s = j == 0 ? M.Now.S : M.Bodies[j - 1].S;
    HeadOld[j] = HeadNow[j];
    HeadNow[j] = Place(s);
    // The head is drawn at its old place before the switch to copy mode. The dot and the new head
    // follow.
    Head(*Picture1, HeadOld[j], HeadRadius);
    Picture1->DrawModeValue = DrawMode::Copy;
    Dot(*Picture1, HeadNow[j], M.View.R, C.TimeMark);
    Head(*Picture1, HeadNow[j], HeadRadius);
    // The zoom window and the printed page follow only the sequential flight.
    if (j != 0) return;
    if (PictureBox* z = ZoomPicture()) {
        ZoomOld = ZoomNow;
        ZoomNow = ZoomPlace(s);
        Head(*z, ZoomOld, ZoomHeadRadius());
        z->DrawModeValue = DrawMode::Copy;
        Dot(*z, ZoomNow, M.View.R, C.TimeMark);
        Head(*z, ZoomNow, ZoomHeadRadius());
    }
    if (Hooks.Printing) {
        paperOld_ = paperNow_;
        paperNow_ = M.PaperPoint(s.X, s.Y);
        PrintTrace(*PrintPage, M, Hooks.PrintThickness, paperOld_, paperNow_);
        // Here PrintMark gets true, while a landing passes false.
        PrintMark(*PrintPage, M, Hooks.PrintThickness, paperNow_, true);
    }
}

void Form1::DataRow(const orr::DragState& s)
{
    // A row is written only when writing data is on and a row sink exists.
    if (!Hooks.WritingData || !Hooks.DataRows) return;
    // In the columns of the launch flying, as the header names them.
    const std::array<float, 4> row{float(s.X), float(s.Y), float(s.VX), float(s.VY)};
    // Each launch has four columns starting at 4 × (launch − 1), so launch 3 writes X, Y, VX and
    // VY into columns 8 to 11.
    Hooks.DataRows->WriteRowAt(4 * (M.CurrentLaunch - 1), row);
}

void Form1::MoveBodies()
{
    Picture1->DrawWidth = TraceWidth;
    if (M.Sequential) {
        const orr::DragState& s = M.Now.S;
        HeadOld[0] = HeadNow[0];
        HeadNow[0] = Place(s);
        Head(*Picture1, HeadOld[0], HeadRadius);
        if (TracesOn) {
            Picture1->DrawModeValue = DrawMode::Copy;
            Picture1->DrawWidth = TraceWidth;
            // The five trace colours repeat: launch 6 uses index 1, and launch 5 uses index 0.
            Picture1->Line(HeadOld[0].X, HeadOld[0].Y, HeadNow[0].X, HeadNow[0].Y, C.Trace[headLaunch_ % 5]);
        }
        Head(*Picture1, HeadNow[0], HeadRadius);
        if (PictureBox* z = ZoomPicture()) {
            ZoomOld = ZoomNow;
            ZoomNow = ZoomPlace(s);
            Head(*z, ZoomOld, ZoomHeadRadius());
            if (TracesOn) {
                z->DrawModeValue = DrawMode::Copy;
                z->DrawWidth = TraceWidth;
                z->Line(ZoomOld.X, ZoomOld.Y, ZoomNow.X, ZoomNow.Y, C.Trace[headLaunch_ % 5]);
            }
            Head(*z, ZoomNow, ZoomHeadRadius());
        }
        if (Hooks.Printing) {
            paperOld_ = paperNow_;
            paperNow_ = M.PaperPoint(s.X, s.Y);
            PrintTrace(*PrintPage, M, Hooks.PrintThickness, paperOld_, paperNow_);
        }
        // The draw width is set back to 1 for the other drawing on both return paths.
        Picture1->DrawWidth = 1;
        return;
    }
    DialHand();
    for (int j = 1; j <= M.LaunchCount(); ++j) {
        const Flight& f = M.Bodies[j - 1];
        // Bodies that no longer fly are skipped, so their heads stay where LandingMark left them.
        if (!f.Flying) continue;
        HeadOld[j] = HeadNow[j];
        HeadNow[j] = Place(f.S);
        Head(*Picture1, HeadOld[j], HeadRadius);
        if (TracesOn) {
            Picture1->DrawModeValue = DrawMode::Copy;
            Picture1->DrawWidth = TraceWidth;
            Picture1->Line(HeadOld[j].X, HeadOld[j].Y, HeadNow[j].X, HeadNow[j].Y, C.Trace[j % 5]);
        }
        Head(*Picture1, HeadNow[j], HeadRadius);
    }
    Picture1->DrawWidth = 1;
}

// Landed passes the body number straight to LandingMark.
void Form1::Landed(int j) { LandingMark(j); }

void Form1::LandingMark(int j)
{
    const orr::DragState& s = j == 0 ? M.Now.S : M.Bodies[j - 1].S;
    const Pix end = Place(s);
    Head(*Picture1, HeadNow[j], HeadRadius);
    Picture1->DrawModeValue = DrawMode::Copy;
    // Only the simultaneous bodies get a closing trace segment up to the exact end point. The
    // sequential flight gets none.
    if (TracesOn && j != 0) {
        Picture1->DrawWidth = TraceWidth;
        Picture1->Line(HeadNow[j].X, HeadNow[j].Y, end.X, end.Y, C.Trace[j % 5]);
    }
    // Both head slots are set to the end point, so no later step starts from the last position in
    // flight.
    HeadOld[j] = HeadNow[j] = end;
    // The landing place is marked by a dot in the dim head colour.
    Dot(*Picture1, end, M.View.R, C.DimHead);
    if (j != 0) return;
    if (PictureBox* z = ZoomPicture()) {
        Head(*z, ZoomNow, ZoomHeadRadius());
        ZoomOld = ZoomNow = ZoomPlace(s);
        z->DrawModeValue = DrawMode::Copy;
        Dot(*z, ZoomNow, M.View.R, C.DimHead);
    }
    if (Hooks.Printing) {
        paperOld_ = paperNow_;
        paperNow_ = M.PaperPoint(s.X, s.Y);
        // Here PrintMark gets false, while a time mark passes true.
        PrintMark(*PrintPage, M, Hooks.PrintThickness, paperNow_, false);
    }
}

// ---- Zoom ----

void Form1::Mnu_Zoom_Click()
{
    // Without a zoom form the command does nothing.
    if (!Zoom) return;
    const orr::DragState& s = M.Now.S;
    // A flight counts as under way once at least one step has been taken.
    const bool flying = M.StepCount > 0;
    if (flying) {
        // During a flight the arrow and the head on the main picture are drawn again. This uses
        // HeadRadius for the clearing dot, unlike the time marks, which use the view radius.
        if (s.Speed > 0.125) Arrow(*Picture1, HeadNow[0], s.VX, s.VY);
        Picture1->DrawModeValue = DrawMode::Copy;
        Dot(*Picture1, HeadNow[0], HeadRadius, C.Back);
        Head(*Picture1, HeadNow[0], HeadRadius);
    }
    // The zoom is flagged as shown and the window opened before its scale is computed and its
    // background drawn.
    M.ZoomShown = true;
    Zoom->ShowNormal();
    ComputeZoomScale();
    RedrawZoom();
    PictureBox* z = Zoom->Picture_Zoom;
    ZoomNow = ZoomPlace(s);
    z->DrawWidth = 1;
    // Before a flight only the background is drawn, and ZoomNow is set to the start point.
    if (!flying) return;
    if (M.PredictedCurve) {
        curveColour_ = C.Predicted;
        DrawPredictedCurve(M.CurrentLaunch, s);
    }
    ZoomOld = ZoomNow;
    // As on the main picture, no arrow is drawn at a speed of 0.125 or less.
    if (s.Speed > 0.125) {
        Arrow(*z, ZoomNow, s.VX, s.VY);
        z->DrawModeValue = DrawMode::Copy;
        Dot(*z, ZoomNow, ZoomHeadRadius(), C.Back);
    }
    z->DrawModeValue = DrawMode::Copy;
    z->DrawStyleValue = DrawStyle::Dash;
    // A dashed line joins the zoom centre to the present position, and the solid style is set back
    // afterwards.
    z->Line(M.Zoom.CentreX, M.Zoom.CentreY, ZoomNow.X, ZoomNow.Y, C.Radius);
    z->DrawStyleValue = DrawStyle::Solid;
    Head(*z, ZoomNow, ZoomHeadRadius());
}

void Form1::RedrawZoom()
{
    PictureBox* z = Zoom->Picture_Zoom;
    // The title gives the zoom ratio as Zoom.Scale over ViewScale, so 400 over 100 reads 4.0 : 1.
    Zoom->setWindowTitle(QStringLiteral(" Missiles and Satellites (Zoom ") +
                         QString::fromStdString(Format(M.Zoom.Scale / M.View.ViewScale, "0.0#")) +
                         QStringLiteral(" : 1)"));
    z->setBackColor(C.Back);
    z->DrawModeValue = DrawMode::Copy;
    z->DrawStyleValue = DrawStyle::Solid;
    z->Cls();
    const double W = z->ScaleWidth(), H = z->ScaleHeight();
    if (StarsOn) {
        // The number of star pairs grows with the picture width relative to ScreenWidth: W = 400
        // and ScreenWidth = 1200 give 120·400·15/1200 + 1 = 601. The max with 1 avoids a division
        // by zero.
        const int pairs = CInt(120.0 * W * 15 / std::max(1L, M.ScreenWidth)) + 1;
        for (int i = 0; i < pairs; ++i) {
            DrawStar(*z, W, H, 2);
            DrawStar(*z, W, H, 1);
        }
    }
    z->DrawWidth = 1;
    const auto& Z = M.Zoom;
    if (M.AtmosphereHeight > 0) {
        z->FillStyleValue = FillStyle::Transparent;
        z->DrawStyleValue = DrawStyle::Dot;
        // The atmosphere is a red dotted circle of radius (1 + H/ln 2) planet radii. For example,
        // H = 0.1 gives about 1.144 × Scale.
        z->Circle(Z.CentreX, Z.CentreY, (1 + M.AtmosphereHeight / std::log(2.0)) * Z.Scale, RGB(255, 0, 0));
        z->DrawStyleValue = DrawStyle::Solid;
    }
    z->FillStyleValue = FillStyle::Solid;
    z->FillColor = C.PlanetFill;
    // The planet is a filled circle of radius Scale, so Scale is the number of pixels in one
    // planet radius.
    z->Circle(Z.CentreX, Z.CentreY, Z.Scale, C.PlanetOutline);
    z->FillStyleValue = FillStyle::Transparent;
    // Two grey lines cross at the zoom centre, one across the whole height and one across the
    // whole width.
    z->Line(Z.CentreX, 0, Z.CentreX, H, RGB(128, 128, 128));
    z->Line(0, Z.CentreY, W, Z.CentreY, RGB(128, 128, 128));
}

} // namespace mis
