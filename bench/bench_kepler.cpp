#include "KeplerStep.h"

#include <benchmark/benchmark.h>

// Steps per second of the suite's Kepler step on the launcher's orbit.
static void BM_IntegrateStep(benchmark::State& state)
{
    orr::StepConstants c = orr::MakeStepConstants(2 * 3.14159265358979 / 300);
    orr::KeplerState s;
    orr::ResetKeplerState(s, -1, 0, 0, 1.27);
    for (auto _ : state) {
        orr::IntegrateStep(s, c);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IntegrateStep);
