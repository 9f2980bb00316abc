#include "pages/tools/FileReplacement.h"
#include "protocol/SnapshotFile.h"
#include "sim/OrganDescription.h"

#include <benchmark/benchmark.h>

#include <juce_core/juce_core.h>

namespace orvane
{
namespace
{
// The largest organ's snapshot: saving it should take under 50 ms, opening it under 100 ms.
const OrganModel& maximalModel()
{
    static const auto description = sim::maximalOrgan();
    return *description.organ;
}

// "Save snapshot...": the configuration encoded and written through a temporary file.
void BM_SaveMaximalSnapshot(benchmark::State& state)
{
    const juce::TemporaryFile target(".syx");
    const OrganModel& model = maximalModel();
    for (auto _ : state)
    {
        const wire::Bytes file = encodeSnapshot(model);
        if (!replaceFileContent(target.getFile(), file.data(), file.size()))
            state.SkipWithError("the snapshot was not written");
    }
    state.counters["file_MB"] = static_cast<double>(target.getFile().getSize()) / 1e6;
}
BENCHMARK(BM_SaveMaximalSnapshot)->Unit(benchmark::kMillisecond);

// "Open snapshot...": the file read, checked and decoded into a fresh model.
void BM_OpenMaximalSnapshot(benchmark::State& state)
{
    const juce::TemporaryFile source(".syx");
    const wire::Bytes file = encodeSnapshot(maximalModel());
    source.getFile().replaceWithData(file.data(), file.size());
    for (auto _ : state)
    {
        juce::MemoryBlock bytes;
        source.getFile().loadFileAsData(bytes);
        const auto read =
            readSnapshot(wire::ByteView(static_cast<const std::uint8_t*>(bytes.getData()), bytes.getSize()));
        if (read.model == nullptr)
            state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.model);
    }
}
BENCHMARK(BM_OpenMaximalSnapshot)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace orvane
