#include "MaximalEditor.h"

#include <benchmark/benchmark.h>

namespace orvane
{
namespace
{
using bench::editorWithMaximalOrgan;

void BM_BuildPagesMaximalOrgan(benchmark::State& state)
{
    const juce::TemporaryFile documents;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto editor = editorWithMaximalOrgan(documents.getFile());
        state.ResumeTiming();
        editor->buildPages();
        state.PauseTiming();
        editor = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPagesMaximalOrgan)->Unit(benchmark::kMillisecond);

void BM_RefreshAllMaximalOrgan(benchmark::State& state)
{
    const juce::TemporaryFile documents;
    auto editor = editorWithMaximalOrgan(documents.getFile());
    editor->buildPages();
    for (auto _ : state)
        editor->refreshAll();
    state.counters["stops"] =
        editor->getHeader().stopSelector.getNumItems(); // all of them, or the figure means nothing
}
BENCHMARK(BM_RefreshAllMaximalOrgan)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace orvane
