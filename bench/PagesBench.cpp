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

// The whole window on the STOPS page of the largest organ, painted as a screen at the given UI scale
// shows it: every pixel of the window at that scale.
void paintStopsPage(benchmark::State& state, int percent)
{
    const juce::TemporaryFile documents;
    auto editor = editorWithMaximalOrgan(documents.getFile());
    editor->buildPages();
    editor->refreshAll();
    const float scale = static_cast<float>(percent) / 100.0f;
    juce::Image image(juce::Image::RGB, juce::roundToInt(MainComponent::width * scale),
                      juce::roundToInt(MainComponent::height * scale), true);
    for (auto _ : state)
    {
        juce::Graphics g(image);
        g.addTransform(juce::AffineTransform::scale(scale));
        editor->paintEntireComponent(g, true);
    }
    state.counters["shown"] = editor->getPageMode() == stopsPage;
}

void BM_PaintStopsPage100(benchmark::State& state)
{
    paintStopsPage(state, 100);
}
BENCHMARK(BM_PaintStopsPage100)->Unit(benchmark::kMillisecond);

void BM_PaintStopsPage200(benchmark::State& state)
{
    paintStopsPage(state, 200);
}
BENCHMARK(BM_PaintStopsPage200)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace orvane
