#include "EllipsolawProgram.h"
// Both programs name their main window Form1: this one by its path.
#include "../programs/ellipsolaw/windows/Form1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace ellipso;

namespace {

// The first-law window at the fastest speed in its default size on a screen
// of 1920 by 1080 pixels, on the orbit type of `commandLine`.
struct FirstLawView {
    EllipsolawProgram p;
    Form1& w;

    explicit FirstLawView(const QString& commandLine) : w(*p.Main1)
    {
        p.Main(commandLine);
        w.resize(1920 * 80 / 100 - 8, 1080 * 80 / 100 - 27);
        w.Scroll_Speed->setValue(1);
        w.Command_Restart_Click();
        QCoreApplication::processEvents();
        Go();
    }
    // The window's own timer rests: the benchmark makes the ticks.
    void Go()
    {
        w.Command_Go_Click();
        w.Timer1->timer().stop();
    }
};

} // namespace

// One tick: ten calls of 300 steps, the trail after each, the graph step,
// or a mark. A finished run starts again outside the measured time.
static void BM_FirstLawTick(benchmark::State& state)
{
    FirstLawView v(QString::fromLatin1(state.range(0) == 0 ? "0" : state.range(0) == 1 ? "1" : "2"));
    for (auto _ : state) {
        v.w.Tick();
        if (!v.w.Running()) {
            state.PauseTiming();
            v.Go();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FirstLawTick)->Arg(0)->Arg(1)->Arg(2);

// A whole elliptic run from Go to its closing sentence: 25 segments of ten
// advancing ticks and a mark, and the end (the timer's waits aside).
static void BM_FirstLawEllipseRun(benchmark::State& state)
{
    FirstLawView v(QStringLiteral("0"));
    for (auto _ : state) {
        state.PauseTiming();
        v.w.Command_Restart_Click();
        QCoreApplication::processEvents();
        v.Go();
        state.ResumeTiming();
        while (v.w.Running()) v.w.Tick();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FirstLawEllipseRun)->Unit(benchmark::kMillisecond);

// The same run as the user sees it: on the window's own timer at the
// fastest speed (1 ms), from Go to the closing sentence.
static void BM_FirstLawEllipseRunOnTheTimer(benchmark::State& state)
{
    FirstLawView v(QStringLiteral("0"));
    for (auto _ : state) {
        state.PauseTiming();
        v.w.Command_Restart_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        v.w.Command_Go_Click();
        while (v.w.Running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FirstLawEllipseRunOnTheTimer)->Unit(benchmark::kMillisecond)->UseRealTime();
