#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace orvane
{
// One page of the editor (STOPS ... TOOLS and the three voicing sub-pages), or one part of a
// page. It owns its controls and reads and writes the organ model through the editor context;
// the main component only tells it when.
class Page : public juce::Component
{
public:
    // Builds the controls that depend on the organ (run once after the first completed download).
    virtual void buildFromModel() {}
    // Loads every control from the model without sending anything.
    virtual void refreshFromModel() {}
    // Empties the lists and selectors that show organ data (the link went down).
    virtual void clearOrganData() {}
    // The stop selector chose another stop (or the same one again on a full refresh), and it has
    // a current voice. Load what this page shows of it, without sending anything.
    virtual void currentStopChanged(int /*stop*/) {}
    // The organ's console drew or retired a stop.
    virtual void stopSwitched(int /*stop*/) {}
    // The page switch brought this page into view, or took it out of view.
    virtual void pageShown() {}
    virtual void pageHidden() {}
};

// A page made of parts that each follow the model on their own (the voicing page: parameter
// panels above, windchest below). It owns its parts and tells them in the order they were added.
class CompositePage : public Page
{
public:
    void addPart(std::unique_ptr<Page> part)
    {
        addAndMakeVisible(*part);
        parts.push_back(std::move(part));
    }

    void buildFromModel() override
    {
        forEachPart([](Page& p) { p.buildFromModel(); });
    }
    void refreshFromModel() override
    {
        forEachPart([](Page& p) { p.refreshFromModel(); });
    }
    void clearOrganData() override
    {
        forEachPart([](Page& p) { p.clearOrganData(); });
    }
    void currentStopChanged(int stop) override
    {
        forEachPart([stop](Page& p) { p.currentStopChanged(stop); });
    }
    void stopSwitched(int stop) override
    {
        forEachPart([stop](Page& p) { p.stopSwitched(stop); });
    }
    void pageShown() override
    {
        forEachPart([](Page& p) { p.pageShown(); });
    }
    void pageHidden() override
    {
        forEachPart([](Page& p) { p.pageHidden(); });
    }

private:
    template <typename Action> void forEachPart(Action action)
    {
        for (auto& part : parts)
            action(*part);
    }

    std::vector<std::unique_ptr<Page>> parts;
};
} // namespace orvane
