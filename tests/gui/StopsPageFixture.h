#pragma once

#include "PageFixture.h"
#include "StopClicks.h"
#include "pages/stops/StopsPage.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvane::testing
{
// Demo organ: PEDAL 0..15, GREAT 16..34, SWELL 35..55, CHOIR 56..70; the last two stops of every
// section are the paired noise stops (family 4).
namespace demoStops
{
constexpr int pedalGedackt = 6;
constexpr int pedalCello = 12; // family 5
constexpr int pedalKeyDown = 14;
constexpr int pedalKeyUp = 15;
constexpr int greatFirst = 16;
constexpr int greatGamba = 20;
constexpr int choirFirst = 56;
} // namespace demoStops

// A built stops page over the demo organ, with the stop selector wired to the page as the main
// component wires it, and a stop menu that records what it was asked to show.
class StopsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page.launchMenu = [this](juce::PopupMenu menu, std::function<void(int)> chosen)
        {
            shownMenu = std::move(menu);
            chooseMenuItem = std::move(chosen);
        };
        fixture.header.stopSelector.onChange = [this]
        { page.currentStopChanged(fixture.header.currentStop()); };
    }

    void build(int currentStop = 0)
    {
        fixture.selectStop(currentStop);
        page.buildFromModel();
        ASSERT_TRUE(deliverPostedMessages()); // the selector's own change notification
        fixture.sink.sent.clear();
    }

    StopRecord& stop(int index) { return fixture.model->stops[static_cast<std::size_t>(index)]; }
    CustomTextButtonStop& stopButton(int index)
    {
        auto* button = page.getStopButton(index);
        EXPECT_NE(button, nullptr) << "stop " << index;
        return *button;
    }

    // Lets the click delay of a tab pass (when a click is pending) and delivers what follows.
    static void letDelayPass(CustomTextButtonStop& button)
    {
        if (button.isClickPending())
            button.timerCallback();
        ASSERT_TRUE(deliverPostedMessages());
    }

    // Clicks as the user makes them: pressed and released once or twice, then the delay passes.
    static void singleClick(CustomTextButtonStop& button)
    {
        button.mouseDown(mouseEventOn(button));
        button.mouseUp(mouseEventOn(button));
        letDelayPass(button);
    }

    static void doubleClick(CustomTextButtonStop& button)
    {
        button.mouseDown(mouseEventOn(button));
        button.mouseUp(mouseEventOn(button));
        button.mouseDown(mouseEventOn(button));
        button.mouseDoubleClick(mouseEventOn(button));
        ASSERT_TRUE(deliverPostedMessages());
        button.mouseUp(mouseEventOn(button));
        letDelayPass(button);
    }

    PageFixture fixture;
    StopsPage page{fixture.context};
    std::optional<juce::PopupMenu> shownMenu;
    std::function<void(int)> chooseMenuItem;
};

} // namespace orvane::testing
