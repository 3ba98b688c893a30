#include "Form_ARsim.h"
#include "HarmolawProgram.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace harmo;

// One tick of the arbitrary-orbit window with all orbits at once (the default
// set of four, opened alone as by the command line 5) at the fastest speed,
// with traces and time marks, in the default window of a 1920 x 1080 screen:
// 18 steps of every orbit, three updates of the heads and traces, and the
// marks that fall in them. The repaint that follows runs outside the
// measured time.
static void BM_HarmolawAllAtOnceTick(benchmark::State& state)
{
    HarmolawProgram p;
    p.Main(QStringLiteral("5"));
    auto* w = dynamic_cast<Form_ARsim*>(p.Window(Experiment::ArbitrarySimultaneous));
    if (!w) {
        state.SkipWithError("the window did not open");
        return;
    }
    p.M.ScreenWidth = 1920 * 15;
    p.M.ScreenHeight = 1080 * 15;
    w->resize(1920 * 60 / 100, 1080 * 75 / 100);
    w->Scroll_Speed->setValue(1);
    w->Command_Restart_Click();
    w->Command_Go_Click();
    w->Timer1->timer().stop();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w->AdvanceAnimation();
        state.PauseTiming();
        w->Timer1->timer().stop();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HarmolawAllAtOnceTick);
