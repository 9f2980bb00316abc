#include "protocol/ConfigurationDiff.h"
#include "sim/OrganDescription.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace orvane
{
namespace
{
// The largest organ as downloaded.
std::unique_ptr<OrganModel> maximalModel()
{
    auto model = std::make_unique<OrganModel>(*sim::maximalOrgan().organ);
    model->download.stopCursor = model->download.stopsReceived = sim::organStopCount(*model);
    return model;
}

// Two maximal organs: the same (state.range(0) == 0), or one with every stop's voicing, curves and
// every equaliser cell changed, so that thousands of differences are put in words.
void BM_CompareMaximalOrgans(benchmark::State& state)
{
    const auto reference = maximalModel();
    auto current = std::make_unique<OrganModel>(*reference);
    if (state.range(0) != 0)
    {
        for (int stop = 0; stop < receivedStopCount(*current); ++stop)
        {
            auto& record = current->stops[static_cast<std::size_t>(stop)];
            for (auto& byte : record.params)
                byte = static_cast<std::uint8_t>(byte ^ 1);
            record.keyBlockA[10] = static_cast<std::uint8_t>(record.keyBlockA[10] ^ 1);
        }
        for (auto& output : current->settings.eqGain)
            for (auto& cell : output)
                cell = static_cast<std::uint8_t>(cell ^ 1);
    }
    std::size_t found = 0;
    for (auto _ : state)
    {
        const auto differences = compareConfigurations(*current, *reference);
        found = differences.size();
        benchmark::DoNotOptimize(differences.data());
    }
    state.counters["differences"] = static_cast<double>(found);
}
BENCHMARK(BM_CompareMaximalOrgans)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace orvane
