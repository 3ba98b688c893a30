// multorb's N-body step: body-substeps per second of IntegrateSteps for 3, 10
// and 25 bodies (the star among them) with the contact test on, and one
// display step of the default system.
#include "MULTORB.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The star and bodies - 1 planets on orbits that never touch in the run:
// spaced rings of small, light planets.
multorb::MULTORB SystemOf(int bodies)
{
    multorb::MULTORB m;
    m.PlanetCount = bodies - 1;
    m.ResizeAll(m.PlanetCount);
    for (int i = 1; i <= m.PlanetCount; ++i) {
        m.EntryMass = 1e-5;
        m.EntryDistance = 1 + 0.5 * i;
        m.EntryPosition = 37.0 * i;
        m.EntryVelocity = 1;
        m.EntryDirection = -90;
        m.EntryRadiusRatio = 0.05;
        m.StorePlanet(i);
    }
    m.ComputeYear();
    m.SetInitialState();
    return m;
}

void BM_MultorbSubsteps(benchmark::State& state)
{
    const int bodies = int(state.range(0));
    multorb::MULTORB m = SystemOf(bodies);
    for (auto _ : state) {
        m.IntegrateSteps();
        benchmark::DoNotOptimize(m.PosX.data());
        if (m.CollidedPlanets || m.CollidedStar) state.SkipWithError("a merger in the benchmark system");
    }
    state.counters["body_substeps_per_s"] =
        benchmark::Counter(double(state.iterations()) * m.SubSteps * bodies, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MultorbSubsteps)->Arg(3)->Arg(10)->Arg(25);

// One display step (150 substeps) of the default star and three planets.
void BM_MultorbDefaultTick(benchmark::State& state)
{
    multorb::MULTORB m;
    m.SetTimeStep();
    m.SetInitialState();
    for (auto _ : state) {
        m.IntegrateSteps();
        benchmark::DoNotOptimize(m.PosX.data());
        if (m.CollidedPlanets || m.CollidedStar) m.SetInitialState();
    }
}
BENCHMARK(BM_MultorbDefaultTick);

} // namespace

// ---------------------------------------------------------------------------
// One tick of the heliocentric window with the largest system (the star and
// 24 planets), traces and monthly time marks, at the fastest speed, in the
// default window of a 1920 x 1080 screen. The repaint that follows runs
// outside the measured time.
#include "MultorbProgram.h"
#include "windows/MultorbView.h"
#include "MultorbPrint.h"
#include "PrintSet.h"
#include "Printer.h"
#include "Dialogs.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// A star with 24 light planets on nested orbits that never touch, with
// monthly time marks.
void LoadTwentyFourPlanets(multorb::MULTORB& m)
{
    m.PlanetCount = 24;
    m.ResizeAll(24);
    for (int i = 1; i <= 24; ++i) {
        m.EntryMass = 1e-5;
        m.EntryDistance = 0.8 + 0.15 * i;
        m.EntryPosition = 37.0 * i;
        m.EntryVelocity = 1;
        m.EntryDirection = -90;
        m.EntryRadiusRatio = 0.05;
        m.StorePlanet(i);
    }
    m.TimeMarks = 12;
    m.MarksPerYear = 12;
    m.ComputeYear();
    m.SetColors();
    m.SetInitialState();
}

// Ticks of a running window at the fastest speed, the events between them
// untimed; a merger would change what is measured.
template <class Window>
void TimeTicks(benchmark::State& state, Window& w, const multorb::MULTORB& m)
{
    w.Scroll_Speed->setValue(1);
    w.Command_Restart_Click();
    w.Command_Go_Click();
    w.Timer1->timer().stop();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.AdvanceAnimation();
        state.PauseTiming();
        if (m.PlanetCount != 24 || !w.Running()) state.SkipWithError("a merger in the benchmark system");
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_MultorbHelioTick25(benchmark::State& state)
{
    multorb::MultorbProgram p;
    p.Main(QString());
    multorb::MultorbView& w = *p.Helio;
    p.M.ScreenWidth = 1920 * 15;
    p.M.ScreenHeight = 1080 * 15;
    w.resize(1920 * 6 / 10, 1080 * 85 / 100);
    multorb::MULTORB& m = p.M;
    LoadTwentyFourPlanets(m);
    w.Mnu_Rescale_Click();
    TimeTicks(state, w, m);
}
BENCHMARK(BM_MultorbHelioTick25)->Unit(benchmark::kMicrosecond);

// The same system in the two-pane window of the centre of mass and planet 1,
// where the star moves as a symbol with its trace in both panes.
void BM_MultorbCenGeoTick25(benchmark::State& state)
{
    multorb::MultorbProgram p;
    p.Main(QString());
    p.M.ScreenWidth = 1920 * 15;
    p.M.ScreenHeight = 1080 * 15;
    multorb::MULTORB& m = p.M;
    LoadTwentyFourPlanets(m);
    m.ZoomLevel = 0;
    p.Helio->SwitchTo(8);
    multorb::MultorbView& w = *p.CenGeo;
    w.resize(1920 * 95 / 100, 1080 * 90 / 100);
    TimeTicks(state, w, m);
}
BENCHMARK(BM_MultorbCenGeoTick25)->Unit(benchmark::kMicrosecond);

// A figure of the default system over 100 years, printed by running the
// simulation again into a PDF file, the sheet sent.
void BM_MultorbPrintRun100Years(benchmark::State& state)
{
    QTemporaryDir folder;
    orr::Printer::instance().usePdf(folder.path());
    // No one answers boxes here: any box would end the measurement.
    QString box;
    orr::SetBoxHandler([&box](const orr::BoxCall& c) {
        if (!c.text.startsWith(QStringLiteral("There is no printer"))) box = c.text;
        return orr::BoxAnswer{};
    });
    multorb::MultorbProgram p;
    p.Main(QString());
    multorb::MULTORB& m = p.M;
    const long long ticks = 100LL * m.TicksPerMark * m.MarksPerYear;
    for (auto _ : state) {
        p.Print->Dialog->ShowForPrint();
        m.PrintEndYears = 100;
        m.PrintEndMarks = 0;
        m.PrintEndTicks = ticks;
        p.Print->OrderedTicks = ticks;
        p.Print->Dialog->Command_Print_Click();
        p.Print->Dialog->Command_Eject_Click();
        if (p.Print->PrintedTime <= 0 || !box.isEmpty()) state.SkipWithError(("no print run: " + box.toStdString()).c_str());
    }
    orr::SetBoxHandler(nullptr);
    state.counters["ticks"] = double(ticks);
}
BENCHMARK(BM_MultorbPrintRun100Years)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
