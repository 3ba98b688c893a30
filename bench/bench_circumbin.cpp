#include "CircumbinModel.h"
#include "CircumbinWindowDesigns.h"
#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Twips.h"
#include "ViewSet.h"
#include "ViewWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace circumbin;

namespace {

// The heaviest configuration of circumbin's display: the two-pane window of
// the lighter star and the centre of mass with both small windows open,
// traces on, the default double star and planet, the fastest speed.
struct HeaviestView {
    Circumbin1 m;
    ViewSet views{m, CircumbinProfile(), CircumbinWindowDesigns().data()};
    ViewWindow* w = nullptr;

    HeaviestView()
    {
        m.ScreenWidth = orr::pxToTwips(1280);
        m.ScreenHeight = orr::pxToTwips(1024);
        m.Windows.ViewWindow = GeoCenView;
        m.DecodeOptionCodes();
        m.StartFromSettings();
        views.HideAllViewWindows();
        views.OpenChosenViewWindow();
        // Wanted small windows beside a two-pane window, as its hook shows
        // them after a turn of the picture.
        m.Windows.GeoWindowOn = m.Windows.HelWindowOn = true;
        views.Geo()->ShowNormal();
        views.Hel()->ShowNormal();
        w = views.view(GeoCenView);
        w->Scroll_Speed->setValue(1);
        w->Command_Restart_Click();
        QCoreApplication::processEvents();
    }
};

} // namespace

// One tick of the animation: a display step of 85 substeps, the bodies moved
// in both panes and in both small windows, traces, counting and time marks.
// The repaint that follows each tick runs outside the measured time.
static void BM_CircumbinTickHeaviest(benchmark::State& state)
{
    HeaviestView v;
    long ticks = 0;
    for (auto _ : state) {
        v.w->AdvanceAnimation();
        state.PauseTiming();
        if (++ticks % 1500 == 0 || v.m.Stop.CrashedLighter || v.m.Stop.CrashedHeavier || v.m.Stop.GoneFar)
            v.w->Command_Restart_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CircumbinTickHeaviest);

// The same tick followed by the repaint of what it touched, as the event
// loop does it between ticks.
static void BM_CircumbinTickAndPaint(benchmark::State& state)
{
    HeaviestView v;
    long ticks = 0;
    for (auto _ : state) {
        v.w->AdvanceAnimation();
        QCoreApplication::processEvents();
        if (++ticks % 1500 == 0 || v.m.Stop.CrashedLighter || v.m.Stop.CrashedHeavier || v.m.Stop.GoneFar) {
            state.PauseTiming();
            v.w->Command_Restart_Click();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CircumbinTickAndPaint);

// A full redraw of the two-pane window (star field, orbits, titles, heads),
// which Restart, Erase, the zooms and the options pay once.
static void BM_CircumbinRedrawTwoPanes(benchmark::State& state)
{
    HeaviestView v;
    for (auto _ : state) v.w->RedrawScene();
}
BENCHMARK(BM_CircumbinRedrawTwoPanes);

// The pre-run of one revolution that OK makes to find the region of the
// motion, with the run's own steps (the default configuration: 1632 display
// steps of 85 substeps).
static void BM_CircumbinPreRun(benchmark::State& state)
{
    Circumbin1 m;
    m.StartFromSettings();
    for (auto _ : state) {
        m.PrecomputeExtents();
        benchmark::DoNotOptimize(m.CenExtents);
    }
}
BENCHMARK(BM_CircumbinPreRun)->Unit(benchmark::kMillisecond);
