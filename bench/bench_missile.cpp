#include "MissileProgram.h"
// The missiles' main window, by its path: other programs linked into the
// bench have main windows of the same name.
#include "../programs/Missile/windows/Form1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace mis;

namespace {

// Twenty satellites launched all at once from points around the planet,
// with traces, at the fastest speed, in the default window of a 1920 x 1080
// screen. None lands, so every tick moves all twenty.
struct TwentyAtOnce {
    MissileProgram p;
    Form1& w;

    TwentyAtOnce() : w(*p.Main1)
    {
        p.Main(QString());
        p.M.ScreenWidth = 1920 * 15;
        p.M.ScreenHeight = 1080 * 15;
        w.resize(1920 * 475 / 1000, 1080 * 95 / 100 - 23);
        std::vector<LaunchEntry> list;
        for (int k = 0; k < 20; ++k) list.push_back({-180.0 + 18 * k, 90, 0.5, 1.0 + 0.01 * k, 0});
        p.M.SetLaunches(list);
        p.M.SetAtmosphere(0);
        w.Command_Ok_Click();
        if (p.M.Sequential) w.Mnu_Simultaneous_Click();
        w.Scroll_Speed->setValue(1);
        w.Command_Restart_Click();
        w.Command_Go_Click();
        w.Timer1->timer().stop();
        QCoreApplication::processEvents();
    }
    // A run stopped after its period goes on (outside the measured time).
    void KeepRunning()
    {
        if (!w.Running()) w.Command_Go_Click();
        w.Timer1->timer().stop();
    }
};

} // namespace

// One tick: three groups of up to six steps of every launch, then the dial,
// the heads and the trace segments of all twenty. The repaint that follows
// runs outside the measured time.
static void BM_MissileTickTwentyAtOnce(benchmark::State& state)
{
    TwentyAtOnce v;
    if (v.p.M.Sequential || v.p.M.LaunchCount() != 20) state.SkipWithError("not twenty at once");
    for (auto _ : state) {
        v.w.Timer1_Timer();
        state.PauseTiming();
        v.KeepRunning();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MissileTickTwentyAtOnce)->Repetitions(5)->ReportAggregatesOnly(true);
