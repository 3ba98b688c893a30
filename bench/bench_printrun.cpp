// The figure of circumbin's print job: the motion integrated again and drawn
// into a PDF page, from the start picture to the final marks and the end of
// the document, in the heavier star's frame. The target is below one second
// for 100 revolutions of the default double star.
//
// The default planet (0.24 from the lighter star) falls onto the heavier star
// after about 6.5 revolutions, which ends its figure there. The 100-revolution
// figure starts the planet 0.2 from the lighter star, where it stays in orbit,
// and keeps the default's time base (136 display steps a section, 12 sections,
// 85 substeps): the same work per revolution as the default would take.
#include "CircumbinModel.h"
#include "CircumbinPrintProfile.h"
#include "PrintRun.h"
#include "PrintRunProfile.h"
#include "Printer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace circumbin;

namespace {

struct DefaultFigure {
    Circumbin1 m;
    PrintRun run{m, CircumbinPrintProfile()};
    // The dialog's first figure, 12 x 10 cm under the heading of an A4 page.
    PrintArea area{1232, 1070, 3408, 2840};

    DefaultFigure(int revolutions, double planetDistance)
    {
        const Circumbin1 defaults = [] {
            Circumbin1 d;
            d.StartFromSettings();
            return d;
        }();
        m.PlanetDistance = planetDistance;
        m.StartFromSettings();
        m.Clock.StepsPerSection = defaults.Clock.StepsPerSection;
        m.Clock.SectionsPerRevolution = defaults.Clock.SectionsPerRevolution;
        m.Clock.SubstepsPerStep = defaults.Clock.SubstepsPerStep;
        m.SetInitialState();
        m.Clock.PrintEndRevolutions = revolutions;
        m.Clock.PrintEndSection = 0;
        m.Clock.PrintEndStep = static_cast<long>(revolutions) * m.Clock.StepsPerSection * m.Clock.SectionsPerRevolution;
        run.PrintFrame = Frame::Heavier;
    }

    // Returns the display steps drawn.
    long Print(orr::Printer& page)
    {
        bool printing = true;
        run.Start(page, area, 2);
        while (printing) printing = run.StepPrintRun(page);
        run.DrawFinalMarks(page);
        page.EndDoc();
        return m.Clock.StepCount;
    }
};

void PrintFigure(benchmark::State& state, int revolutions, double planetDistance)
{
    QTemporaryDir folder;
    orr::Printer& page = orr::Printer::instance();
    page.usePdf(folder.path());
    page.setScaleMode(orr::ScaleMode::Pixels);
    DefaultFigure figure(revolutions, planetDistance);
    long steps = 0;
    for (auto _ : state) steps = figure.Print(page);
    state.counters["steps"] = static_cast<double>(steps);
    state.SetItemsProcessed(state.iterations() * steps);
}

} // namespace

// 100 revolutions of the default double star and time base.
static void BM_PrintRun100Revolutions(benchmark::State& state) { PrintFigure(state, 100, 0.2); }
BENCHMARK(BM_PrintRun100Revolutions)->Unit(benchmark::kMillisecond);

// The default configuration ordered for 100 revolutions: the figure ends at
// the planet's crash.
static void BM_PrintRunDefaultUntilCrash(benchmark::State& state) { PrintFigure(state, 100, 0.24); }
BENCHMARK(BM_PrintRunDefaultUntilCrash)->Unit(benchmark::kMillisecond);
