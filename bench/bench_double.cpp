#include "DoubleProgram.h"
#include "windows/Form1.h"
#include "windows/Form_Rel.h"
#include "Dialogs.h"
#include "PrintSet.h"
#include "Printer.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace dbl;

namespace {

// The double star at the fastest speed with traces and time marks, in the
// default window of a 1920 x 1080 screen: in the centre-of-mass frame, or in
// the moving frame with the relative-motion window open beside it.
struct DoubleView {
    DoubleProgram p;
    Form1& w;

    explicit DoubleView(bool movingFrame) : w(*p.Main1)
    {
        p.Main(QString());
        // The default window on a screen of 1920 by 1080 pixels.
        p.M.ScreenWidth = 1920 * 15;
        p.M.ScreenHeight = 1080 * 15;
        w.resize(1920 * 65 / 100 - 8, 1080 * 85 / 100 - 23);
        if (movingFrame) {
            w.Mnu_Center_Click();
            w.Mnu_Frame1_Click();
        }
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
        if (!w.Running()) {
            w.Command_Restart_Click();
            w.Command_Go_Click();
        }
        w.Timer1->timer().stop();
    }
};

void Tick(benchmark::State& state, DoubleView& v)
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

// One tick: three groups of steps, three updates of the moving elements with
// their traces and block copies, and the time marks that fall in them. The
// repaint that follows runs outside the measured time.
static void BM_DoubleTickCentreOfMass(benchmark::State& state)
{
    DoubleView v(false);
    Tick(state, v);
}
BENCHMARK(BM_DoubleTickCentreOfMass);

static void BM_DoubleTickMovingFrameWithRelative(benchmark::State& state)
{
    DoubleView v(true);
    Tick(state, v);
}
BENCHMARK(BM_DoubleTickMovingFrameWithRelative);

// The same tick while a figure is recorded through the print-job dialog
// (Begin with its heading and legend): every update also draws its segments
// on the printer page (a PDF file here).
static void BM_DoubleTickWhilePrinting(benchmark::State& state)
{
    QTemporaryDir folder;
    orr::Printer::instance().usePdf(folder.path());
    // The dialog's boxes (the printer named at its load) are answered at once.
    orr::SetBoxHandler([](const orr::BoxCall&) { return orr::BoxAnswer{}; });
    DoubleView v(true);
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
BENCHMARK(BM_DoubleTickWhilePrinting);
