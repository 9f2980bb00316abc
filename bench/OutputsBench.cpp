#include "MaximalEditor.h"
#include "pages/outputs/OutputsPage.h"

#include <benchmark/benchmark.h>

namespace orvane
{
namespace
{
// The largest organ, its pages built, on the OUTPUTS page with output 5's GEQ editor open.
struct GeqEditorOpen
{
    GeqEditorOpen()
    {
        editor = bench::editorWithMaximalOrgan(documents.getFile());
        editor->getModel().info.outputEqMode = 0; // GEQ
        editor->buildPages();
        editor->refreshAll();
        editor->showPage(outputsPage);
        // The page fades in over a few frames of the message loop, which does not run here: end the
        // fade at once.
        juce::Desktop::getInstance().getAnimator().cancelAllAnimations(true);
        for (int mode = 0; mode < pageCount; ++mode)
            editor->getPage(mode).setVisible(mode == outputsPage);
        page().setAlpha(1.0f);
        page().openEqualiser(5);
    }

    OutputsPage& page() { return dynamic_cast<OutputsPage&>(editor->getPage(outputsPage)); }

    const juce::TemporaryFile documents;
    std::unique_ptr<MainComponent> editor;
};

void BM_PaintOutputsGeq(benchmark::State& state)
{
    GeqEditorOpen open;
    juce::Image image(juce::Image::RGB, MainComponent::width, MainComponent::height, true);
    for (auto _ : state)
    {
        juce::Graphics g(image);
        open.editor->paintEntireComponent(g, true);
    }
}
BENCHMARK(BM_PaintOutputsGeq)->Unit(benchmark::kMillisecond);

// One GEQ band moved: the model, the message and the repaint request.
void BM_GeqSliderChange(benchmark::State& state)
{
    GeqEditorOpen open;
    auto& gain = open.page().bandView().band(12).gain;
    double value = 0.0;
    for (auto _ : state)
    {
        value = value >= 12.0 ? -12.0 : value + 0.5;
        gain.setValue(value, juce::sendNotificationSync);
    }
    state.counters["byte"] = open.editor->getModel().settings.eqGain[5][12]; // the slider reached the model
}
BENCHMARK(BM_GeqSliderChange)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace orvane
