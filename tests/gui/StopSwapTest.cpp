/*
 * Tests swapping two stops between sections on the stops page. A swap starts with a double click
 * on the source and the swap item of its menu; while a source is chosen, the page hides or
 * disables what the source may not trade with, and it also disables the stop selector. The next
 * single click on another stop exchanges the two stops' sections and tab positions, retires both,
 * records the change as edits and, when linked, sends the swap messages. Clicking the source again
 * gives the swap up. A SWELL to GREAT coupler is stored in every test so that its hiding can be
 * checked.
 */
#include "StopsPageFixture.h"
#include "editor/PageMode.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
using testing::deliverPostedMessages;
using Bytes = std::vector<std::uint8_t>;
using namespace testing::demoStops;

constexpr int pedalFirst = 0;
constexpr int greatKeyDown = 33; // paired noise
constexpr int swellSection = 2;
constexpr int swellStop = 40;
// Item id of the swap entry in the stop menu, as passed to chooseMenuItem.
constexpr int swapItem = 3;

class StopSwapTest : public testing::StopsPageTest
{
protected:
    void SetUp() override
    {
        StopsPageTest::SetUp();
        storeCoupler(*fixture.model, 2, 1, 2, 0); // SWELL to GREAT 8'
        // Counts swap-started announcements; the subscription is held as a member for the length
        // of the test.
        swapSubscription = fixture.context.topics.swapStarted.subscribe([this] { ++swapsStarted; });
    }

    void startSwap(int source)
    {
        // A double click is what opens the stop menu; picking the swap item makes this stop the
        // source.
        doubleClick(stopButton(source));
        chooseMenuItem(swapItem);
        // Output and recorded edits from opening the swap are cleared, so each test sees only what
        // finishing or giving up the swap produced.
        fixture.sink.sent.clear();
        fixture.recorder.applied.clear();
    }

    void showSection(int section)
    {
        // Shows the target's section the way a section click would, with the notification run
        // synchronously and anything it posts delivered.
        page.getSectionButton(section)->setToggleState(true, juce::sendNotificationSync);
        ASSERT_TRUE(deliverPostedMessages());
    }

    juce::Component* coupler() const { return page.getCouplerButton(couplerSlot(2, 1, 2)); }

    int swapsStarted = 0;
    Subscription swapSubscription;
};

TEST_F(StopSwapTest, TheSourceLeavesOnlyTheStopsItMayTradeWithReachable)
{
    struct Case
    {
        const char* what;
        int source;
        std::vector<bool> sectionButtonsEnabled;
    };
    // A pedal stop can trade only within PEDAL, so no section button stays enabled; a manual stop
    // can go to any manual section but not to PEDAL.
    const Case cases[] = {
        {"pedal stop: stays within the pedal", pedalGedackt, {false, false, false, false}},
        {"manual stop: among the manuals", greatGamba, {false, true, true, true}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case builds the page again so that the previous case's swap state does not carry
        // over.
        build(0);
        startSwap(c.source);

        EXPECT_TRUE(page.getSwap().isSourceChosen());
        for (int section = 0; section < 4; ++section)
            EXPECT_EQ(page.getSectionButton(section)->isEnabled(),
                      c.sectionButtonsEnabled[static_cast<std::size_t>(section)])
                << "section " << section;
        EXPECT_FALSE(fixture.header.stopSelector.isEnabled());
        EXPECT_TRUE(stopButton(c.source).isDimmed());
        EXPECT_TRUE(stopButton(c.source).isVisible());
        EXPECT_TRUE(stopButton(pedalFirst).isVisible());
        // Stops that take part in no swap, the family 5 cello and the paired noise stops, are
        // hidden while a source is chosen.
        for (const int special : {pedalCello, pedalKeyDown, greatKeyDown})
            EXPECT_FALSE(stopButton(special).isVisible()) << "stop " << special;
        EXPECT_FALSE(coupler()->isVisible());
        EXPECT_TRUE(fixture.sink.sent.empty());
        // Clearing the organ data also ends the choosing, which the re-enabled stop selector
        // shows.
        page.clearOrganData();
        EXPECT_TRUE(fixture.header.stopSelector.isEnabled());
    }
}

TEST_F(StopSwapTest, TheNextClickTradesSectionsAndPlacesAndAsksTheOrganWhenLinked)
{
    for (const bool linked : {true, false})
    {
        SCOPED_TRACE(linked ? "linked" : "demo");
        // The model is rebuilt on each pass because the previous pass moved stops between
        // sections.
        buildDemoOrgan(*fixture.model);
        storeCoupler(*fixture.model, 2, 1, 2, 0);
        build(0);
        fixture.sink.open = linked;
        swapsStarted = 0;
        // Distinct numbers for the two stops, so the first expected message can be checked against
        // these values.
        stop(greatGamba).number = 20;
        stop(swellStop).number = 40;
        // Both start drawn so the test can show that the swap retires both.
        stop(greatGamba).isOn = 1;
        stop(swellStop).isOn = 1;
        page.refreshFromModel();
        const auto gambaBounds = stopButton(greatGamba).getBounds();
        const auto swellBounds = stopButton(swellStop).getBounds();
        startSwap(greatGamba);
        showSection(swellSection);
        // Kept so the test can check that the current stop is remembered as it was before the
        // target was clicked.
        const int current = fixture.header.currentStop();

        // This click on a SWELL stop completes the swap: the GREAT Gamba takes section 2 and the
        // SWELL stop takes section 1.
        singleClick(stopButton(swellStop));

        EXPECT_EQ(stop(greatGamba).section, swellSection);
        EXPECT_EQ(stop(swellStop).section, 1);
        EXPECT_EQ(stopButton(greatGamba).getParentComponent(), page.getSectionContainer(swellSection));
        EXPECT_EQ(stopButton(swellStop).getParentComponent(), page.getSectionContainer(1));
        // Each tab takes the other's exact bounds, so neither grid is left with a gap.
        EXPECT_EQ(stopButton(greatGamba).getBounds(), swellBounds);
        EXPECT_EQ(stopButton(swellStop).getBounds(), gambaBounds);
        for (const int swapped : {greatGamba, swellStop})
        {
            EXPECT_FALSE(stopButton(swapped).getToggleState());
            EXPECT_FALSE(stopButton(swapped).isDimmed());
        }
        // Both come out retired: the target by its click, the source along with the swap.
        EXPECT_EQ(stop(swellStop).isOn, 0);
        EXPECT_EQ(stop(greatGamba).isOn, 0);
        EXPECT_FALSE(page.getSwap().isSourceChosen());
        EXPECT_TRUE(stopButton(pedalCello).isVisible());
        EXPECT_TRUE(coupler()->isVisible());
        EXPECT_TRUE(page.getSectionButton(0)->isEnabled());
        EXPECT_TRUE(fixture.header.stopSelector.isEnabled());
        EXPECT_EQ(fixture.context.rememberedStop, current);
        // The swap-started announcement goes out only when linked to the organ.
        EXPECT_EQ(swapsStarted, linked ? 1 : 0);
        ASSERT_FALSE(fixture.recorder.applied.empty());
        EXPECT_EQ(fixture.recorder.applied.front().changes.size(), 2u) << "the two sections, in one edit";
        EXPECT_EQ(fixture.recorder.applied.size(), 3u) << "the swap and the two stops retired";
        // The third message is built from the target's fields as they stand after the swap.
        const auto& target = stop(swellStop);
        if (linked)
            EXPECT_EQ(
                fixture.sink.sent,
                (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x50, 0x01, 20, 0, 40, 0, 0xF7},
                                    {0xF0, 0x31, 0x01, 0x02, 0x10, 0xF7},
                                    {0xF0, 0x31, target.sectionDevice, target.code1, target.code2, 0xF7}}));
        else
            EXPECT_TRUE(fixture.sink.sent.empty());

        // The tabs stay where the swap put them when the model is refreshed.
        page.refreshFromModel();
        // After the refresh, the source must still be in SWELL's container.
        EXPECT_EQ(stopButton(greatGamba).getParentComponent(), page.getSectionContainer(swellSection));
        // Clearing at the end of each pass lets the next pass build a fresh page.
        page.clearOrganData();
    }
}

TEST_F(StopSwapTest, ClickingTheSourceAgainGivesTheSwapUp)
{
    build(0);
    startSwap(greatGamba);
    const bool drawn = stopButton(greatGamba).getToggleState();
    // Reset so that the check below sees only a menu opened by the second double click.
    shownMenu.reset();

    singleClick(stopButton(greatGamba)); // the dimmed source takes no single click
    EXPECT_TRUE(page.getSwap().isSourceChosen());
    doubleClick(stopButton(greatGamba));

    EXPECT_FALSE(page.getSwap().isSourceChosen());
    EXPECT_EQ(stop(greatGamba).section, 1);
    EXPECT_FALSE(stopButton(greatGamba).isDimmed());
    EXPECT_EQ(stopButton(greatGamba).getToggleState(), drawn);
    EXPECT_FALSE(shownMenu.has_value()) << "the double click gave the swap up and opened no menu";
    EXPECT_TRUE(stopButton(pedalCello).isVisible());
    EXPECT_TRUE(fixture.header.stopSelector.isEnabled());
    EXPECT_TRUE(fixture.sink.sent.empty());
    // Giving up sends nothing and announces no swap.
    EXPECT_EQ(swapsStarted, 0);
}

TEST_F(StopSwapTest, ANewConfigurationWithAnotherLayoutRebuildsTheTabs)
{
    build(0);
    auto* before = &stopButton(greatGamba);
    std::swap(stop(greatGamba).label, stop(swellStop).label); // the organ's answer to a swap
    page.refreshFromModel();
    EXPECT_EQ(&stopButton(greatGamba), before) << "same layout: the tabs are kept, their texts follow";
    // The component ID is the label plus ':' and the section name, so it follows the swapped
    // label.
    EXPECT_EQ(stopButton(greatGamba).getComponentID(),
              juce::String(std::string(textOf(stop(greatGamba).label))) + ":GREAT");

    fixture.model->sections[1].stopCount -= 1; // another pipe set: a stop less in GREAT
    fixture.model->sections[2].stopCount += 1;
    // Stop 34, GREAT's last, moves to SWELL so the section counts stay consistent; the layout now
    // differs, and the tab must land in SWELL's container.
    stop(34).section = 2;
    page.refreshFromModel();
    EXPECT_EQ(stopButton(34).getParentComponent(), page.getSectionContainer(2));
}
} // namespace
} // namespace orvane
