#include "Dialogs.h"
#include "PrintSet.h"
#include "Printer.h"
#include "VelocurveProgram.h"
#include "../programs/velocurve/windows/Form1.h" // double has a Form1 too

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velo;

namespace {

// The hodograph at the fastest speed in the default window of a 1920 x 1080
// screen, on the orbit type of `commandLine`.
struct HodographView {
    VelocurveProgram p;
    Form1& w;

    explicit HodographView(const QString& commandLine) : w(*p.Main1)
    {
        p.Main(commandLine);
        w.resize(1920 * 85 / 100, 1080 * 85 / 100);
        w.Scroll_Speed->setValue(1);
        QCoreApplication::processEvents();
        w.Command_Restart_Click();
        w.Command_Go_Click();
        w.Timer1->timer().stop();
    }
    // A finished run starts again (outside the measured time). The window's
    // own timer rests: the benchmark makes the ticks.
    void KeepRunning()
    {
        if (!w.Running()) w.Command_Go_Click();
        w.Timer1->timer().stop();
    }
};

void Tick(benchmark::State& state, HodographView& v)
{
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

// One tick: a motion tick integrates CallsPerTick x 300 steps (3000 for the
// ellipse and the parabola, 1500 for the hyperbola) and draws four trail
// segments per call and two arrows; every eleventh tick ends an instant.
// The repaint that follows runs outside the measured time.
static void BM_VelocurveTickEllipse(benchmark::State& state)
{
    HodographView v{QString()};
    Tick(state, v);
}
BENCHMARK(BM_VelocurveTickEllipse);

static void BM_VelocurveTickParabola(benchmark::State& state)
{
    HodographView v{QStringLiteral("1")};
    Tick(state, v);
}
BENCHMARK(BM_VelocurveTickParabola);

static void BM_VelocurveTickHyperbola(benchmark::State& state)
{
    HodographView v{QStringLiteral("2")};
    Tick(state, v);
}
BENCHMARK(BM_VelocurveTickHyperbola);

// The elliptic tick while a figure is recorded: every call also draws its
// two segments on the printer page (a PDF file here).
static void BM_VelocurveTickWhilePrinting(benchmark::State& state)
{
    QTemporaryDir folder;
    orr::Printer::instance().usePdf(folder.path());
    orr::SetBoxHandler([](const orr::BoxCall&) { return orr::BoxAnswer{}; });
    HodographView v{QString()};
    v.w.Mnu_Print_Click();
    v.p.PrintJob->Command_Print_Click();
    if (!v.p.Hooks.Printing) state.SkipWithError("the figure did not begin");
    v.w.Timer1->timer().stop();
    for (auto _ : state) {
        v.w.AdvanceAnimation();
        state.PauseTiming();
        // A recorded run that ended its figure starts the next one.
        if (!v.p.Hooks.Printing) {
            v.p.PrintJob->Command_Eject_Click();
            v.p.PrintJob->Command_Print_Click();
        }
        v.w.Timer1->timer().stop();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    v.p.PrintJob->Command_End_Click();
    orr::Printer::instance().KillDoc();
    orr::SetBoxHandler(nullptr);
}
BENCHMARK(BM_VelocurveTickWhilePrinting);
