/*
 * Times filling one heap-held organ model two ways: building the demo organ into it on every run,
 * and resetting a model that already holds the demo organ.
 */
#include "model/DemoOrgan.h"
#include "model/OrganModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace orvane
{
namespace
{
void BM_BuildDemoOrgan(benchmark::State& state)
{
    auto model = std::make_unique<OrganModel>();
    for (auto _ : state)
    {
        buildDemoOrgan(*model);
        // Reading a built voice name keeps the build from being optimised away.
        benchmark::DoNotOptimize(model->stops[70].voices[1].name);
    }
}
BENCHMARK(BM_BuildDemoOrgan);

void BM_ResetModel(benchmark::State& state)
{
    auto model = std::make_unique<OrganModel>();
    buildDemoOrgan(*model);
    for (auto _ : state)
    {
        resetOrganModel(*model);
        benchmark::DoNotOptimize(model->download.stopCursor);
    }
    // Throughput counts the whole model's size for each reset.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(sizeof(OrganModel)));
}
BENCHMARK(BM_ResetModel);
} // namespace
} // namespace orvane
