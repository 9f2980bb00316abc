#include "SilentAlerts.h"
#include "app/MainComponent.h"
#include "platform/JuceMidiPorts.h"
#include "sim/OrganDescription.h"

#include <benchmark/benchmark.h>

namespace orvane
{
namespace
{
// A main component holding the largest organ as if it had just been downloaded.
std::unique_ptr<MainComponent> editorWithMaximalOrgan(const juce::File& documents)
{
    MainComponent::Environment environment;
    environment.makeAlerts = [](juce::LookAndFeel&, juce::Component&)
    { return std::make_unique<SilentAlerts>(); };
    environment.ports = std::make_shared<JuceMidiPorts>();
    environment.tuning.documentsFolder = documents;
    auto editor = std::make_unique<MainComponent>(std::move(environment));
    editor->getModel() = *sim::maximalOrgan().organ;
    auto& download = editor->getModel().download;
    download.stopCursor = download.stopsReceived = sim::organStopCount(editor->getModel());
    editor->getHeader().refillStopSelector(editor->getModel(), 0);
    return editor;
}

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
