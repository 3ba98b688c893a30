// The run of the main window: the reset, Go, Restart, Erase, the push
// buttons, the tick with its maneuvers, landing and escape, the store and
// reproduce options, the reference options and the focus hook.
#include "Form_Mnv.h"

#include "Form_Rel.h"
#include "Numbers.h"
#include "PrintSet.h"
#include "System.h"

#include <QCheckBox>
#include <QLabel>

using namespace orr;

namespace thr {

// Runs the flight from the main window. Buttons and options change M's mode and state, and Timer1
// calls AdvanceAnimation on each tick while running. Every reset is followed by RedrawScene, and
// by RedrawRelative when the relative view is shown, so the picture restarts with the flight.
// AdvanceAnimation steps M StepsPerTick times, answering due maneuvers, landing and escape, then
// moves the heads once per tick. A push applies an impulse by hand between the BeforeImpulse and
// AfterImpulse drawings and leaves Reproduce for Store. Picture2_GotFocus loads an example's
// settings when examples are visible and ends a print run.
void Form_Mnv::ResetSimulation()
{
    M.ResetSimulation();
    SetHeads();
    Command_Go->setText(QStringLiteral("&Start"));
    ShowReference();
    // The old hand end is kept for erasing, and the new hand points straight up from the dial's
    // centre.
    OldHandEnd = HandEnd;
    HandEnd = QPoint(DialX, DialY - DialR);
}

void Form_Mnv::SetReproduce(bool on)
{
    M.ReproduceMode = on;
    Option_Reproduce->setChecked(on);
    Option_Store->setChecked(!on);
}

void Form_Mnv::ShowReference()
{
    Option_Space->setChecked(M.CurrentReference);
    Option_Velocity->setChecked(!M.CurrentReference);
}

void Form_Mnv::ShowTime()
{
    // Natural units show decimal time; otherwise the time reads as hours, minutes and seconds.
    Label_time->setText(QString::fromStdString(
        Format(M.ElapsedTime, M.NaturalUnits ? std::string("#0.000") : std::string("h:nn:ss"))));
}

void Form_Mnv::Command_Go_Click()
{
    if (!PanelShown()) {
        // With the panel hidden and the flight still going, the button toggles the timer, and
        // pausing shows the exact time.
        if (!M.F.FlightOver) {
            if (Running()) {
                Timer1->setRunning(false);
                ShowTime();
            } else {
                Timer1->setRunning(true);
            }
            return;
        }
        // After a finished flight the run restarts in Reproduce mode, and the repeated click then
        // starts the timer.
        SetReproduce(true);
        ResetSimulation();
        RedrawScene();
        if (M.RelShown) RedrawRelative();
        Command_Go_Click();
        return;
    }
    // With changed settings, OK applies them and redraws instead.
    if (SettingsChanged) {
        Command_Ok_Click();
        return;
    }
    // RedrawScene hides the panel, so the repeated click takes the first branch and starts the
    // run.
    RedrawScene();
    if (M.RelShown) RedrawRelative();
    Command_Go_Click();
}

void Form_Mnv::Command_Restart_Click()
{
    // During printing, the print window is brought back if it was hidden.
    if (Hooks.Printing && PrintJob && !PrintJob->isVisible()) {
        PrintJob->ShowForPrint();
        PrintJob->Picture_Link_GotFocus();
    }
    Timer1->setRunning(false);
    SetReproduce(true);
    ResetSimulation();
    RedrawScene();
    if (M.RelShown) RedrawRelative();
}

void Form_Mnv::Command_Erase_Click()
{
    if (PanelShown() && SettingsChanged) Command_Ok_Click();
    else RedrawScene();
}

void Form_Mnv::Command_Push_Click(int index)
{
    // While the panel is shown, a push applies the settings rather than giving an impulse.
    if (PanelShown()) {
        Command_Ok_Click();
        return;
    }
    if (M.ReproduceMode) SetReproduce(false);
    if (SoundsOn) Beep();
    // The impulse is computed, the arrows before it are drawn, it is applied, and the new velocity
    // is drawn. Only then does AfterPush update the timetable that the list and line show.
    M.ComputeImpulse(index);
    BeforeImpulse();
    M.ApplyImpulse();
    AfterImpulse();
    ShowTime();
    M.AfterPush(index);
    FillManeuverList();
    ShowNextManeuver();
}

void Form_Mnv::Timer1_Timer()
{
    if (Running()) AdvanceAnimation();
}

void Form_Mnv::clockHand()
{
    OldHandEnd = HandEnd;
    HandEnd = QPoint(CInt(DialX + std::sin(M.ClockAngle) * DialR), CInt(DialY - std::cos(M.ClockAngle) * DialR));
    Picture1->DrawModeValue = DrawMode::Copy;
    Picture1->DrawWidth = 1;
    // The old hand is erased by redrawing it in the background colour before the new one is drawn.
    Picture1->Line(DialX, DialY, OldHandEnd.x(), OldHandEnd.y(), C.Back);
    Picture1->Line(DialX, DialY, HandEnd.x(), HandEnd.y(), C.Outline);
}

void Form_Mnv::EndMessage(const QString& text)
{
    // The next-maneuver line gives way to the message.
    Picture1->DrawModeValue = DrawMode::Copy;
    if (!NextManeuverText.isEmpty()) {
        Picture1->FillStyleValue = FillStyle::Solid;
        Picture1->Box(0, 0, Picture1->TextWidth(NextManeuverText) + 2, Picture1->TextHeight(NextManeuverText) + 2,
                      C.Back, true);
    }
    Picture1->ForeColor = C.Text;
    Picture1->CurrentX = 0;
    Picture1->CurrentY = 0;
    Picture1->Print(text);
    // The message is kept as NextManeuverText, so the next ShowNextManeuver wipes its box.
    NextManeuverText = text;
}

void Form_Mnv::AdvanceAnimation()
{
    for (int i = 0; i < M.StepsPerTick; ++i) {
        const StepEvents ev = M.Step(this);
        if (ev.Maneuvers > 0) {
            // The end of the timetable switches to Store.
            SetReproduce(M.ReproduceMode);
            // A due maneuver sounds twice: its time has come, and its impulse.
            for (int k = 0; SoundsOn && k < 2 * ev.Maneuvers; ++k) Beep();
            ShowTime();
            FillManeuverList();
            ShowNextManeuver();
        }
        clockHand();
        // On landing the run stops, the heads make a last move, and they are painted permanently.
        // A print run is ended through Command_Begin_Click.
        if (ev.Landed) {
            if (SoundsOn) Beep();
            Timer1->setRunning(false);
            MoveBodies();
            finalHeads();
            EndMessage(QStringLiteral("The spacecraft reached the surface ..."));
            Command_Go->setText(QStringLiteral("Re&start"));
            if (Hooks.Printing) Command_Begin_Click();
            return;
        }
        // Escape stops the timer without returning; the Running check below then leaves the loop.
        if (ev.Escaped) {
            if (SoundsOn) Beep();
            Timer1->setRunning(false);
            Command_Go->setText(QStringLiteral("&Pause"));
            EndMessage(QStringLiteral("The spacecraft has gone very far ..."));
        }
        if (!Running()) break;
    }
    if (!Running()) return;
    // The heads move once per tick, not once per step.
    MoveBodies();
    // At the end of a tick Rescale is offered, and time marks are drawn when enabled.
    if (M.EndTick()) {
        Mnu_Rescale->setEnabled(true);
        if (M.TimeMarks) timeMarks();
    }
    ShowTime();
}

// ---- The mode and reference options ----

void Form_Mnv::Option_Store_Click()
{
    M.ReproduceMode = false;
    if (!PanelShown()) ShowNextManeuver();
}

void Form_Mnv::Option_Reproduce_Click()
{
    // If a maneuver time has already passed while running, the timetable cannot be replayed, and
    // the mode falls back to Store.
    if (M.NextManeuverTime < M.F.StepCount && Running()) {
        SetReproduce(false);
        return;
    }
    M.ReproduceMode = true;
    // With the panel open or a maneuver already past, the flight restarts, so the timetable
    // replays from its start.
    if (PanelShown() || M.NextManeuverTime < M.F.StepCount) {
        ResetSimulation();
        RedrawScene();
        if (M.RelShown) RedrawRelative();
    }
    M.LoadEntry(0);
    ShowReference();
    if (!PanelShown()) ShowNextManeuver();
}

void Form_Mnv::Option_Space_Click() { M.CurrentReference = Option_Space->isChecked(); }

// Velocity checked means CurrentReference is false, mirroring the Space option.
void Form_Mnv::Option_Velocity_Click() { M.CurrentReference = !Option_Velocity->isChecked(); }

// ---- The focus hook ----

void Form_Mnv::Picture2_GotFocus()
{
    Timer1->setRunning(false);
    HidePanel();
    ResetSimulation();
    // ExamplesVisible is a callable, tested for presence before it is called.
    if (ExamplesVisible && ExamplesVisible()) {
        FillSettingsPanel();
        SetReproduce(true);
        Mnu_Curve->setChecked(M.PredictedCurve);
        Mnu_Head->setChecked(M.BrightHead);
        Mnu_Marks->setChecked(M.TimeMarks);
        // A RelMode of 1 hides the relative view, and -1 selects its local form.
        M.RelShown = M.RelMode != 1;
        M.RelLocal = M.RelMode == -1;
        M.MeasureHeights();
        M.SetDragLimit();
        M.RenewDragOn();
        ComputeRescale();
        if (Rel) Rel->RescaleRelative();
        FillManeuverList();
        M.ExtentsKnown = M.Rescaled = true;
        // The second reset comes after the rescale, so the hand takes its place from the newly
        // measured dial.
        ResetSimulation();
        Option_Natural->setChecked(M.NaturalUnits);
        Option_SI->setChecked(!M.NaturalUnits);
        SettingsChanged = false;
        RedrawScene();
        if (Rel) {
            if (M.RelShown) {
                Rel->ShowNormal();
                RedrawRelative();
            } else {
                Rel->hide();
            }
        }
        Command_Go->setFocus();
    } else {
        // The flight is back at its start: so is the picture, or the next
        // tick would join the heads' last places to the start with a line.
        RedrawScene();
        if (M.RelShown && Rel && Rel->isVisible()) RedrawRelative();
    }
    // Ending a print run: the Begin button and print frame come back, the step range is cleared,
    // and both printing flags drop.
    if (Hooks.Printing) {
        if (PrintJob && PrintJob->Check_Relative->isChecked()) {
            PrintJob->hide();
            if (Rel && Rel->isVisible()) RedrawRelative();
        }
        Command_Begin->setText(QStringLiteral("&Begin"));
        Frame_Printing->show();
        PrintStartStep = PrintEndStep = 0;
        Hooks.Printing = false;
        M.Printing = false;
    }
}

} // namespace thr
