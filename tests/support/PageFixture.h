#pragma once

#include "RecordingAlerts.h"
#include "editor/EditorContext.h"
#include "model/DemoOrgan.h"
#include "protocol/MessageSink.h"

#include <memory>
#include <vector>

namespace orvane::testing
{
// What a page sent to the organ, with the output open or closed at will.
class RecordingSink : public MessageSink
{
public:
    bool isOutputOpen() const override { return open; }
    void send(wire::ByteView message) override { sent.emplace_back(message.begin(), message.end()); }

    bool open = true;
    std::vector<std::vector<std::uint8_t>> sent;
};

// A hub that remembers what the page asked for.
class RecordingHub : public EditorHub
{
public:
    int getPageMode() const override { return pageMode; }
    void showPage(int mode) override
    {
        pageMode = mode;
        shownPages.push_back(mode);
    }
    void setKeyboardShown(bool shouldBeShown) override { keyboardShown = shouldBeShown; }
    void repaintEditor() override { ++repaints; }
    int getUiScale() const override { return uiScale; }
    void setUiScale(int percent) override { uiScale = percent; }

    int pageMode = 0;
    std::vector<int> shownPages;
    bool keyboardShown = false;
    int repaints = 0;
    int uiScale = 100;
};

// Every edit that went through the edit path, whole.
struct EditRecorder : EditPath::Observer
{
    void editApplied(const Edit& edit) override { applied.push_back(edit); }

    std::vector<Edit> applied;
};

// Everything a page needs, without a main component: a model (the demo organ unless the test
// fills it otherwise), a sender into a recording sink, recorded alerts, a header whose stop
// selector lists the model's stops, a link state and a recording hub.
struct PageFixture
{
    PageFixture()
    {
        buildDemoOrgan(*model);
        edits.addObserver(recorder);
    }

    // Refills the stop selector from the model and selects `stop` without notification.
    void selectStop(int stop)
    {
        header.refillStopSelector(*model, 0);
        header.stopSelector.setSelectedId(stop + 1, juce::dontSendNotification);
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    RecordingSink sink;
    OrganSender sender{*model, sink};
    EditPath edits{*model, sender};
    EditRecorder recorder;
    RecordingAlerts alerts;
    VoicingHeader header;
    LinkState link;
    RecordingHub hub;
    EditorContext context{*model, edits, alerts, header, link, hub};
};
} // namespace orvane::testing
