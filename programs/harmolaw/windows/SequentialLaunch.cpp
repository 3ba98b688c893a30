// The handlers the two sequential windows share: the orbits of the list
// leave one after another, each for one of its periods.
#include "ExperimentFrame.h"

using namespace orr;

namespace harmo {

void ExperimentFrame::SeqGo(const QColor& timeColor)
{
    if (PanelShown()) {
        SeqRedraw();
        Command_Go_Click();
        return;
    }
    if (Running()) {
        Command_Restart->setText(QStringLiteral("&Restart"));
        StopRun();
        return;
    }
    if (Seq.StepCount() == 0) SeqHeads();
    Command_Restart->setText(QStringLiteral("&Next"));
    PrintLaunchedValues();
    TimeColor = timeColor;
    Timer1->setRunning(true); // "&Pause"
}

void ExperimentFrame::SeqRestart()
{
    if (Running()) {
        Timer1->setRunning(false);
        CurrentOrbit = CurrentOrbit % OrbitCount() + 1;
        PrepareLaunch();
        Command_Go_Click();
        return;
    }
    Timer1->setRunning(false);
    Command_Restart->setText(QStringLiteral("&Restart"));
    CurrentOrbit = 1;
    SeqRedraw();
}

void ExperimentFrame::SeqOk()
{
    Panel_Settings->hide();
    CurrentOrbit = 1;
    SeqRedraw();
    if (AutoLaunch) Command_Go_Click();
}

void ExperimentFrame::SeqRedraw()
{
    RedrawScene();
    PrepareLaunch();
    // The time of the launch now ready, not that of the run before.
    TimeColor = QColor(128, 0, 0);
    PrintTime(Seq.Time(), "#0.000");
}

void ExperimentFrame::SeqPeriodEnd(const StartState& s)
{
    Timer1->setRunning(false);
    BodyOld = BodyNew;
    RefOld = RefNew;
    const Point r = ReferencePlace(Seq.RefAngle());
    RefNew = L.At(r.x, r.y);
    Seq.NextRevolution(s.x, s.y, s.vx, s.vy);
    BodyNew = L.At(s.x, s.y);
    Picture1->DrawModeValue = DrawMode::Xor;
    HeadAt(BodyOld, SatHead);
    HeadAt(RefOld, RefHead);
}

void ExperimentFrame::SeqNext()
{
    Command_Restart->setText(QStringLiteral("&Restart"));
    CurrentOrbit = CurrentOrbit % OrbitCount() + 1;
    PrepareLaunch();
    if (AutoLaunch) Command_Go_Click();
}

} // namespace harmo
