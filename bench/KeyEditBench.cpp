#include "SilentAlerts.h"
#include "editor/EditorContext.h"
#include "editor/PageMode.h"
#include "model/DemoOrgan.h"
#include "pages/tuning/KeyEdit.h"
#include "pages/tuning/TuningPage.h"
#include "protocol/MessageSink.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace orvane
{
namespace
{
juce::MouseEvent mouseAt(juce::Component& component, int x, int y)
{
    const juce::Point<float> position{static_cast<float>(x), static_cast<float>(y)};
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys::leftButtonModifier, juce::MouseInputSource::defaultPressure,
                            0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, position, now, 1, false);
}

// An organ output that takes every message and keeps none.
struct OpenSink : MessageSink
{
    bool isOutputOpen() const override { return true; }
    void send(wire::ByteView message) override { benchmark::DoNotOptimize(message.data()); }
};

struct IdleHub : EditorHub
{
    int getPageMode() const override { return tuningPage; }
    void showPage(int) override {}
    void setKeyboardShown(bool) override {}
    void repaintEditor() override {}
    int getUiScale() const override { return 100; }
    void setUiScale(int) override {}
};

// The key tuning page on the demo organ, its first stop selected, sending into an open output.
struct TuningBench
{
    TuningBench()
    {
        buildDemoOrgan(*model);
        header.refillStopSelector(*model, 0);
        header.stopSelector.setSelectedId(1, juce::dontSendNotification);
        TuningPage::Environment environment;
        environment.documentsFolder =
            juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("editor-bench-no-presets");
        page = std::make_unique<TuningPage>(context, std::move(environment));
        page->setBounds(0, 0, 1024, 620);
        page->currentStopChanged(0);
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    OpenSink sink;
    OrganSender sender{*model, sink};
    EditPath edits{*model, sender};
    SilentAlerts alerts;
    VoicingHeader header;
    LinkState link;
    IdleHub hub;
    EditorContext context{*model, edits, alerts, header, link, hub};
    std::unique_ptr<TuningPage> page;
};

void BM_KeyEditPaintZoom4(benchmark::State& state)
{
    KeyView view;
    view.setZoom(4);
    KeyBlock curve{};
    for (int key = 0; key < keyCount; ++key)
        curve[std::size_t(key)] = std::uint8_t(4 + (key * 17) % 121);
    curve[20] = curve[45] = 3;
    view.setValues(curve);
    for (int key : {10, 30, 50})
        view.setSounding(key, true);
    auto& edit = view.getKeyEdit();
    edit.prepareMenu({30 * 52, 100});
    edit.menuItemChosen(KeyView::KeyEdit::breakPointItem);

    juce::Image image(juce::Image::ARGB, edit.getWidth(), edit.getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g(image);
        edit.paint(g);
    }
    benchmark::DoNotOptimize(image.getPixelAt(100, 100));
}
BENCHMARK(BM_KeyEditPaintZoom4)->Unit(benchmark::kMicrosecond);

// One drag event that crosses all 72 keys, with everything the page does for it: the line fill,
// the value display for every key, storing the curve and building and sending the partial block.
void BM_KeyEditDragStroke(benchmark::State& state)
{
    TuningBench bench;
    auto& edit = bench.page->keyView.getKeyEdit();
    const int lastX = keyCount * edit.getKeyWidth() - 1;
    edit.mouseDown(mouseAt(edit, 0, 10));
    bool rightward = true;
    for (auto _ : state)
    {
        // Across the editor and back, alternately, each event a different line.
        edit.mouseDrag(rightward ? mouseAt(edit, lastX, 230) : mouseAt(edit, 0, 10));
        rightward = !rightward;
    }
    benchmark::DoNotOptimize(bench.model->stops[0].keyBlockA[40]);
}
BENCHMARK(BM_KeyEditDragStroke)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace orvane
