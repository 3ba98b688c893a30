#include "Dialogs.h"
#include "PrintSet.h"
#include "Printer.h"
#include "ThrustorbProgram.h"
#include "windows/Form_Mnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace thr;

namespace {

// The maneuvering probe at the fastest speed with traces, in the default
// window of a 1920 x 1080 screen, flying the default rendezvous with the
// relative-motion window open beside it.
struct ManeuverView {
    ThrustorbProgram p;
    Form_Mnv& w;

    ManeuverView() : w(*p.Main1)
    {
        orr::SetBoxHandler([](const orr::BoxCall&) { return orr::BoxAnswer{}; });
        p.Main(QString());
        w.resize(1920 * 48 / 100, 1080 * 92 / 100 - 23);
        w.Mnu_RelGlobal_Click();
        w.Scroll_Speed->setValue(1);
        w.Command_Restart_Click();
        w.Command_Go_Click();
        w.Timer1->timer().stop();
        QCoreApplication::processEvents();
    }
    ~ManeuverView() { orr::SetBoxHandler(nullptr); }
    // A flight that ended, or the timetable done, starts again (outside the
    // measured time). The window's own timer rests: the benchmark ticks.
    void KeepRunning()
    {
        if (!w.Running() || p.M.F.StepCount > 9000) {
            w.Command_Restart_Click();
            w.Command_Go_Click();
        }
        w.Timer1->timer().stop();
    }
};

} // namespace

// One tick: four steps of the flight with the clock hand, the maneuvers that
// fall in them (arrows and the predicted orbit), and the move of the heads
// and traces in both pictures. The repaint that follows runs outside.
static void BM_ThrustorbTickWithRelative(benchmark::State& state)
{
    ManeuverView v;
    for (auto _ : state) {
        v.w.AdvanceAnimation();
        state.PauseTiming();
        v.KeepRunning();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThrustorbTickWithRelative);

// The printed replay of the whole default rendezvous (8100 steps, both
// figures) into a PDF page, ended and written.
static void BM_ThrustorbReplayIntoPdf(benchmark::State& state)
{
    QTemporaryDir folder;
    orr::Printer::instance().usePdf(folder.path());
    ManeuverView v;
    for (auto _ : state) {
        state.PauseTiming();
        v.w.Command_Restart_Click();
        v.w.Mnu_Print_Click();
        v.p.PrintJob->Check_Relative->setChecked(true);
        v.p.PrintJob->Command_Print_Click();
        v.w.Command_Begin_Click();
        // The flight flown without drawing up to the end of the timetable.
        while (v.p.M.F.StepCount < 8200) v.p.M.Step();
        state.ResumeTiming();
        v.w.Command_Begin_Click();
        v.p.PrintJob->Command_Eject_Click();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThrustorbReplayIntoPdf)->Unit(benchmark::kMillisecond);
