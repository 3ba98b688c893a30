#include "ArealawProgram.h"
// By its path: another program of this benchmark has a window of the same name.
#include "../programs/arealaw/windows/Form1.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace arl;

namespace {

// The area law at the fastest speed in the default window of a 1920 x 1080
// screen, on the orbit a command line chooses.
struct ArealawView {
    ArealawProgram p;
    Form1& w;

    explicit ArealawView(const QString& commandLine) : w(*p.Main1)
    {
        p.Main(commandLine);
        w.ScreenW = 1920 * 15;
        w.resize(1920 * 65 / 100 - 8, 1080 * 90 / 100 - 23);
        w.Scroll_Speed->setValue(1);
        w.Command_Restart_Click();
        w.Command_Go_Click();
        w.Timer1->timer().stop();
        QCoreApplication::processEvents();
    }
    // A finished run starts again (outside the measured time). The window's
    // own timer rests: the benchmark makes the ticks.
    void KeepRunning()
    {
        if (!w.Running()) w.Command_Go_Click();
        w.Timer1->timer().stop();
    }
};

void Tick(benchmark::State& state, const QString& commandLine)
{
    ArealawView v(commandLine);
    for (auto _ : state) {
        v.w.AdvanceAnimation();
        state.PauseTiming();
        v.KeepRunning();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// One tick: 200 calls of five Kepler steps with the swept area, each with
// its two trail segments and its radius line, and the sector's read-out on
// the window (or the close of a sector). The repaint runs outside the
// measured time.
static void BM_ArealawTickEllipse(benchmark::State& state) { Tick(state, QString()); }
BENCHMARK(BM_ArealawTickEllipse);

static void BM_ArealawTickHyperbola(benchmark::State& state) { Tick(state, QStringLiteral("2")); }
BENCHMARK(BM_ArealawTickHyperbola);
