#include "PrecessProgram.h"
#include "windows/Form1.h"
#include "Dialogs.h"
#include "PrintSet.h"
#include "Printer.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace prec;

namespace {

// The precessing satellite at the fastest speed with its time marks, in the
// default window of a 1920 x 1080 screen.
struct PrecessView {
    PrecessProgram p;
    Form1& w;

    PrecessView() : w(*p.Main1)
    {
        p.Main(QString());
        w.resize(1920 * 55 / 100 - 8, 1080 * 90 / 100 - 23);
        w.Scroll_Speed->setValue(1);
        w.Command_Restart_Click();
        w.Command_Go_Click();
        w.Timer1->timer().stop();
        QCoreApplication::processEvents();
    }
};

void Tick(benchmark::State& state, PrecessView& v)
{
    for (auto _ : state) {
        v.w.AdvanceAnimation();
        state.PauseTiming();
        v.w.Timer1->timer().stop();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// One tick: three segments of integration steps (72 with the defaults),
// three moves of the head with their trace, and the time mark when a period
// ends in it. The repaint that follows runs outside the measured time.
static void BM_PrecessTick(benchmark::State& state)
{
    PrecessView v;
    Tick(state, v);
}
BENCHMARK(BM_PrecessTick);

// The same tick while a figure is recorded: each segment is also drawn on
// the printer page (a PDF file here).
static void BM_PrecessTickWhilePrinting(benchmark::State& state)
{
    QTemporaryDir folder;
    orr::Printer::instance().usePdf(folder.path());
    orr::SetBoxHandler([](const orr::BoxCall&) { return orr::BoxAnswer{}; });
    PrecessView v;
    v.w.Mnu_Print_Click();
    v.p.PrintJob->Check_Legend->setChecked(true);
    v.p.PrintJob->Command_Print_Click();
    if (!v.p.Hooks.Printing) state.SkipWithError("the figure did not begin");
    v.w.Command_Go_Click();
    v.w.Timer1->timer().stop();
    Tick(state, v);
    v.p.PrintJob->Command_End_Click();
    orr::Printer::instance().KillDoc();
    orr::SetBoxHandler(nullptr);
}
BENCHMARK(BM_PrecessTickWhilePrinting);
