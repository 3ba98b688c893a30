// The main window's side of printing: the Print item, the marking of the
// stretch with "&Begin" and "En&d", its replay on the printer page, and the
// Cancel of the printing frame.
#include "Form_Mnv.h"

#include "Dialogs.h"
#include "Form_Rel.h"
#include "PrintSet.h"
#include "Printer.h"
#include "System.h"
#include "ThrustorbPrint.h"

#include <QCheckBox>
#include <QLabel>

using namespace orr;

namespace thr {

void Form_Mnv::Mnu_Print_Click()
{
    if (!PrintJob) return;
    if (isMaximized()) showNormal();
    if (PanelShown()) {
        HidePanel();
        ComputeDefaultScale();
        ResetSimulation();
    }
    if (!PrintJobPlaced) {
        // Under the relative-motion window's left edge, level with this window.
        PrintJobPlaced = true;
        PrintJob->move(Rel ? Rel->x() : x(), y());
    }
    PrintJob->ShowForRecording();
}

void Form_Mnv::Command_Begin_Click()
{
    if (!Hooks.Printing) {
        // The start of the stretch.
        PrintStartStep = M.F.StepCount;
        M.ResetPrintBounds();
        Hooks.Printing = M.Printing = true;
        Command_Begin->setText(QStringLiteral("En&d"));
        Command_Go->setFocus();
        return;
    }
    // Its end: not before the probe has flown the stretch's first steps,
    // counted from Begin, unless the flight ended on the way. A flight that
    // was over at Begin can fly none: the stretch is given up, and said why.
    const int32_t flown = M.F.StepCount - PrintStartStep;
    if (M.F.FlightOver && flown <= 0) {
        MsgBox(QStringLiteral("The probe has not flown since Begin: there is nothing to print."), vbInformation,
               QStringLiteral("Print job"));
        Hooks.Printing = M.Printing = false;
        Command_Begin->setText(QStringLiteral("&Begin"));
        PrintStartStep = PrintEndStep = 0;
        return;
    }
    if (flown <= 100 && !M.F.FlightOver) return;
    Hourglass(true);
    PrintEndStep = M.F.StepCount;
    // The last steps before an escape were never drawn on the screen: the
    // box takes the place where the stretch ends.
    M.UpdateRelative();
    M.GrowPrintBounds();
    Command_Begin->setText(QStringLiteral("&Begin"));
    // The relative window steps aside for the dialog while the replay runs,
    // and comes back only where it was shown.
    const bool relShown = Rel && Rel->isVisible();
    if (Rel) Rel->hide();
    if (PrintJob) {
        PrintJob->ShowForPrint();
        PrintJob->Label_Ready->setText(QStringLiteral("Wait, please ..."));
        PrintJob->Label_Ready->show();
    }
    printTrajectory();
    Hooks.PictureStored = true;
    Frame_Printing->hide();
    if (PrintJob) PrintJob->Picture_Link_GotFocus();
    M.Printing = false;
    if (relShown) Rel->show();
    // The dialog stays in front: its Eject is the next step.
    if (PrintJob && PrintJob->isVisible()) PrintJob->raise();
    Hourglass(false);
}

void Form_Mnv::printTrajectory()
{
    if (!PrintJob) return;
    PrintRequest r;
    r.Inertial = PrintJob->Check_Inertial->isChecked();
    r.Relative = PrintJob->Check_Relative->isChecked();
    r.StartStep = PrintStartStep;
    r.EndStep = PrintEndStep;
    r.TimeMarks = M.TimeMarks;
    r.PredictedCurve = M.PredictedCurve;
    r.SoundsOn = false;
    // The replay flies a copy of the flight from its start: the windows'
    // flight stays where it stands, so that whatever they draw meanwhile or
    // next continues the picture on the screen.
    THRUSTORB2 replayed = M;
    PrintTrajectory(PrintJob->Page(), replayed, Hooks, r);
}

void Form_Mnv::Command_Cancel_Click()
{
    Hooks.Printing = M.Printing = false;
    Command_Begin->setText(QStringLiteral("&Begin"));
    PrintStartStep = PrintEndStep = 0;
    Frame_Printing->hide();
    if (PrintJob && PrintJob->isVisible()) PrintJob->Picture_Go_GotFocus();
}

} // namespace thr
