/*
 * Tests the stops page over the demo organ through its tabs, stop menus, header controls and the
 * recording output sink. It checks the layout of section buttons, stop grids, paired noise stops
 * and coupler tabs; what single and double clicks do to a stop's state, the current stop and the
 * messages sent; which stop menu items each voice type enables and what picking them does; and how
 * the shown section follows section clicks, page changes and the stop selector. Clicks count only
 * while the hub's page mode is the stops page, and the tests check that refreshing, console
 * switches and clearing send nothing.
 */
#include "StopsPageFixture.h"
#include "editor/PageMode.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvane
{
namespace
{
using testing::clickAndDeliver;
using testing::deliverPostedMessages;
using testing::mouseEventOn;
using testing::StopsPageTest;
using Bytes = std::vector<std::uint8_t>;
using namespace testing::demoStops;

TEST_F(StopsPageTest, LaysOutSectionsStopsPairedNoiseStopsAndCouplers)
{
    stop(13).family = 4;                      // a third paired noise stop in PEDAL shifts every later one
    storeCoupler(*fixture.model, 2, 1, 2, 0); // SWELL to GREAT 8'
    storeCoupler(*fixture.model, 2, 1, 3, 1); // CHOIR to GREAT 8'
    storeCoupler(*fixture.model, 2, 1, 1, 0); // a section to itself: no tab
    storeCoupler(*fixture.model, 3, 1, 2, 0); // 4': no tab
    build();

    ASSERT_EQ(page.getSectionCount(), 4);
    for (int section = 0; section < 4; ++section)
    {
        // Four equal section buttons, each 256 wide, in one row at y 45; all containers share one
        // area below them, and after building at stop 0 only the first section's container is
        // shown.
        EXPECT_EQ(page.getSectionButton(section)->getBounds(),
                  juce::Rectangle<int>(256 * section, 45, 256, 40));
        EXPECT_EQ(page.getSectionContainer(section)->getBounds(), juce::Rectangle<int>(0, 78, 1024, 698));
        EXPECT_EQ(page.getSectionContainer(section)->isVisible(), section == 0);
    }
    EXPECT_EQ(page.getSectionButton(2)->getButtonText(), "SWELL");

    struct Placement
    {
        int stop;
        juce::Rectangle<int> bounds;
    };
    // Grid tabs are 91 wide at a pitch of 92 from x 57, ten to a row, with rows at 41 and 162:
    // stop 9 ends row one at 57 + 92 * 9, stop 10 starts row two and stop 12 sits at 57 + 92 * 2 =
    // 241. Paired noise tabs are half height at y 473 and alternate between x 748 and 840, and the
    // alternation runs on across sections, so the extra one at 13 puts 33 at 840 and 34 at 748.
    const Placement placements[] = {
        {0, {57, 41, 91, 120}},    {9, {57 + 92 * 9, 41, 91, 120}}, {10, {57, 162, 91, 120}},
        {12, {241, 162, 91, 120}}, {13, {748, 473, 91, 60}},        {14, {840, 473, 91, 60}},
        {15, {748, 473, 91, 60}},  {greatFirst, {57, 41, 91, 120}}, {33, {840, 473, 91, 60}},
        {34, {748, 473, 91, 60}},  {54, {840, 473, 91, 60}},
    };
    for (const auto& p : placements)
        EXPECT_EQ(stopButton(p.stop).getBounds(), p.bounds) << "stop " << p.stop;
    EXPECT_EQ(stopButton(greatFirst).getParentComponent(), page.getSectionContainer(1));
    // Paired noise tabs get their own palette; other families, such as the family 5 cello, get the
    // ordinary one.
    EXPECT_EQ(stopButton(13).getStopButtonColours().onBottom, pairedNoiseStopColours.onBottom);
    EXPECT_EQ(stopButton(12).getStopButtonColours().onBottom, ordinaryStopColours.onBottom);

    auto& prinzipal = stopButton(1);
    EXPECT_EQ(prinzipal.getSecondPart(), "16'");
    // The display name joins the hyphen-broken parts 'Prinzipal-' and 'bass' into one word before
    // the second part.
    EXPECT_EQ(prinzipal.getName(), "Prinzipalbass 16'");
    EXPECT_EQ(prinzipal.getComponentID(), "Prinzipal-:bass:16':PEDAL");
    // The demo organ's stops start with Local ON set, which the tab shows as outline flag 1.
    EXPECT_EQ(prinzipal.getOutlineDark(), 1);

    // GREAT has 17 grid stops; its couplers continue the grid.
    auto* swellToGreat = page.getCouplerButton(couplerSlot(2, 1, 2));
    auto* choirToGreat = page.getCouplerButton(couplerSlot(2, 1, 3));
    ASSERT_NE(swellToGreat, nullptr);
    ASSERT_NE(choirToGreat, nullptr);
    // Seventeen grid stops fill row one and seven places of row two, so the couplers take columns
    // 7 and 8 of row two, at x 57 + 92 * 7 and 57 + 92 * 8.
    EXPECT_EQ(swellToGreat->getBounds(), juce::Rectangle<int>(57 + 92 * 7, 162, 91, 120));
    EXPECT_EQ(choirToGreat->getBounds(), juce::Rectangle<int>(57 + 92 * 8, 162, 91, 120));
    EXPECT_EQ(swellToGreat->getComponentID(), "SWELL:to:GREAT:8':GREAT");
    EXPECT_EQ(swellToGreat->getSecondPart(), "8'");
    // The last argument of storeCoupler is the stored state: the SWELL coupler was stored as 0 and
    // starts off, the CHOIR one as 1 and starts on.
    EXPECT_FALSE(swellToGreat->getToggleState());
    EXPECT_TRUE(choirToGreat->getToggleState());
    // A section coupled to itself and a 4' coupler get no tab, so their slots return null.
    EXPECT_EQ(page.getCouplerButton(couplerSlot(2, 1, 1)), nullptr);
    EXPECT_EQ(page.getCouplerButton(couplerSlot(3, 1, 2)), nullptr);

    EXPECT_EQ(page.getTrackerNoiseLabel().getText(), "SECTION TRACKER NOISE");
    EXPECT_EQ(page.getTrackerNoiseLabel().getBounds(), juce::Rectangle<int>(701, 511, 278, 40));
    EXPECT_TRUE(fixture.sink.sent.empty());
}

TEST_F(StopsPageTest, SingleClickDrawsTheStopAndTheVoiceButtonFollowsTheCurrentStop)
{
    // The clicked stop is made current first, so the voice button reflects it.
    build(pedalGedackt);

    singleClick(stopButton(pedalGedackt));

    EXPECT_EQ(stop(pedalGedackt).isOn, 1);
    // One message goes out for the drawn stop, and no menu opens for a single click.
    EXPECT_EQ(fixture.sink.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x40, 0x02, 0x10, 0xF7}}));
    EXPECT_TRUE(fixture.header.voiceButton.getToggleState());
    EXPECT_EQ(fixture.header.voiceButton.getButtonText(), "Voice ON");
    EXPECT_FALSE(shownMenu.has_value());

    // A stop of another section becomes the current stop.
    singleClick(stopButton(greatGamba));
    // Clicking a GREAT stop makes it current, which switches the shown section from PEDAL to
    // GREAT.
    EXPECT_EQ(fixture.header.currentStop(), greatGamba);
    EXPECT_EQ(stop(greatGamba).isOn, 1);
    EXPECT_TRUE(page.getSectionContainer(1)->isVisible());
    EXPECT_FALSE(page.getSectionContainer(0)->isVisible());
}

TEST_F(StopsPageTest, DoubleClickSelectsTheStopOpensItsMenuAndLeavesItsState)
{
    build(0);

    // The double click makes the stop current and opens its menu without changing its on state;
    // the tab stays dimmed while the menu is open.
    doubleClick(stopButton(greatGamba));

    EXPECT_EQ(fixture.header.currentStop(), greatGamba);
    EXPECT_EQ(stop(greatGamba).isOn, 0);
    EXPECT_FALSE(stopButton(greatGamba).getToggleState());
    ASSERT_TRUE(shownMenu.has_value());
    juce::PopupMenu::MenuItemIterator items(*shownMenu);
    ASSERT_TRUE(items.next());
    // The menu opens with a header entry whose text is fixed here.
    EXPECT_TRUE(items.getItem().isSectionHeader);
    EXPECT_EQ(items.getItem().text, "Gamba 8' A - 0x02 0x10");
    EXPECT_TRUE(stopButton(greatGamba).isDimmed());

    chooseMenuItem(0); // dismissed
    // Closing the menu undims the tab and leaves the stop retired.
    EXPECT_FALSE(stopButton(greatGamba).isDimmed());
    EXPECT_EQ(stop(greatGamba).isOn, 0);
}

TEST_F(StopsPageTest, PairedNoiseStopsSwitchTogetherOnlyWhileTheOutputIsOpen)
{
    // Tried with the output open and in demo mode: only when the output is open is the partner
    // drawn too and both messages sent.
    for (const bool open : {true, false})
    {
        SCOPED_TRACE(open ? "output open" : "demo");
        build(0);
        fixture.sink.open = open;

        singleClick(stopButton(pedalKeyDown));

        EXPECT_EQ(stop(pedalKeyDown).isOn, 1);
        EXPECT_TRUE(stopButton(pedalKeyDown).getToggleState());
        EXPECT_EQ(stop(pedalKeyUp).isOn, open ? 1 : 0);
        EXPECT_EQ(stopButton(pedalKeyUp).getToggleState(), open);
        EXPECT_EQ(fixture.sink.sent.size(), open ? 2u : 0u);
        // Reset by hand because the model persists across passes; build() only rebuilds the tabs
        // from it.
        stop(pedalKeyDown).isOn = 0;
        stop(pedalKeyUp).isOn = 0;
    }
}

// Which menu entries were found enabled; swap and voice attributes share one flag because they are
// expected to be enabled together.
struct MenuExpectation
{
    bool tuning;
    bool swapAndAttributes;
    bool localOn;
};

// Walks every item of the menu and records the enabled flags of tuning, swap and Local ON. The
// voice attributes check compares against the swap flag found so far, so it relies on swap coming
// earlier in the menu; voicing and alternative voices must be enabled whatever the types.
MenuExpectation enabledItems(const juce::PopupMenu& menu)
{
    MenuExpectation found{};
    juce::PopupMenu::MenuItemIterator items(menu);
    while (items.next())
    {
        const auto& item = items.getItem();
        // An item whose id matches none of these enumerators falls through the switch unrecorded.
        switch (static_cast<StopMenuItem>(item.itemID))
        {
        case StopMenuItem::tuning:
            found.tuning = item.isEnabled;
            break;
        case StopMenuItem::swapStop:
            EXPECT_EQ(item.text, "SWAP Stop To");
            found.swapAndAttributes = item.isEnabled;
            break;
        case StopMenuItem::editVoiceAttributes:
            EXPECT_EQ(item.isEnabled, found.swapAndAttributes);
            break;
        case StopMenuItem::localOn:
            found.localOn = item.isEnabled;
            break;
        case StopMenuItem::voicing:
        case StopMenuItem::editAlternativeVoices:
            EXPECT_TRUE(item.isEnabled) << item.text;
            break;
        case StopMenuItem::dismissed:
            break;
        }
    }
    return found;
}

TEST(StopMenu, ItemsFollowTheVoiceTypes)
{
    struct Case
    {
        const char* what;
        int currentType;
        int otherType;
        MenuExpectation expected;
    };
    // Type 4 on either voice disables swap, attributes and Local ON. Types 5, 6 and 7 as the
    // current voice disable tuning and swap but keep Local ON. Type 7 only among the other voices
    // disables just swap and attributes.
    const Case cases[] = {
        {"flue voices", 0, 0, {true, true, true}},
        {"orchestral voice of type 4", 4, 0, {true, false, false}},
        {"type 4 among the other voices", 0, 4, {true, false, false}},
        {"current voice of type 5", 5, 0, {false, false, true}},
        {"current voice of type 6", 6, 0, {false, false, true}},
        {"current voice of type 7", 7, 0, {false, false, true}},
        {"type 7 among the other voices", 0, 7, {true, false, true}},
        {"type 3", 3, 3, {true, true, true}},
    };
    OrganModel model;
    buildDemoOrgan(model);
    // A copy of stop 0, so the model stays as built while the voice types change from case to
    // case.
    auto stop = model.stops[0];
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        stop.voices[0].voiceType = static_cast<std::uint8_t>(c.currentType); // voice 0 is current
        stop.voices[1].voiceType = static_cast<std::uint8_t>(c.otherType);
        const auto found = enabledItems(createStopMenu(stop));
        EXPECT_EQ(found.tuning, c.expected.tuning);
        EXPECT_EQ(found.swapAndAttributes, c.expected.swapAndAttributes);
        EXPECT_EQ(found.localOn, c.expected.localOn);
    }
}

TEST_F(StopsPageTest, VoicingAndTuningShowTheirPageAndDrawTheStop)
{
    for (const int mode : {voicingPage, tuningPage})
    {
        SCOPED_TRACE(mode);
        build(0);
        // Set to the stops page because clicks count only there.
        fixture.hub.pageMode = stopsPage;
        doubleClick(stopButton(greatGamba));
        fixture.sink.sent.clear();

        // Item 1 is voicing and item 2 tuning.
        chooseMenuItem(mode == voicingPage ? 1 : 2);

        EXPECT_EQ(fixture.hub.shownPages.back(), mode);
        EXPECT_FALSE(stopButton(greatGamba).isDimmed());
        EXPECT_TRUE(stopButton(greatGamba).getToggleState());
        EXPECT_EQ(stop(greatGamba).isOn, 1);
        EXPECT_TRUE(fixture.header.voiceButton.getToggleState());
        EXPECT_EQ(fixture.header.voiceButton.getButtonText(), "Voice ON");
        // Showing either page draws the stop, and exactly one message is sent for it.
        EXPECT_EQ(fixture.sink.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x41, 0x02, 0x10, 0xF7}}));
        // Retired again in the model so that the next pass starts from an off stop.
        stop(greatGamba).isOn = 0;
    }
}

TEST_F(StopsPageTest, LocalOnTogglesTheFlagAndTheOutline)
{
    build(0);
    doubleClick(stopButton(greatGamba));
    fixture.sink.sent.clear();

    // Item 6 toggles Local ON: the flag drops from 1 to 0 and the outline flag follows; the two
    // expected messages differ only in the byte that carries the flag.
    chooseMenuItem(6);
    EXPECT_EQ(stop(greatGamba).localOn, 0);
    EXPECT_EQ(stopButton(greatGamba).getOutlineDark(), 0);
    EXPECT_FALSE(stopButton(greatGamba).isDimmed());
    EXPECT_EQ(fixture.sink.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x21, 0x20, 0x02, 0x10, 0x00, 0xF7}}));

    // A second pick of the same item sets the flag back to 1.
    doubleClick(stopButton(greatGamba));
    fixture.sink.sent.clear();
    chooseMenuItem(6);
    EXPECT_EQ(stop(greatGamba).localOn, 1);
    EXPECT_EQ(stopButton(greatGamba).getOutlineDark(), 1);
    EXPECT_EQ(fixture.sink.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x21, 0x20, 0x02, 0x10, 0x01, 0xF7}}));
}

TEST_F(StopsPageTest, DisabledItemsSendNothing)
{
    build(0);

    // "Local ON" is not offered for a paired noise stop; a pick of it changes nothing.
    doubleClick(stopButton(pedalKeyDown));
    fixture.sink.sent.clear();
    // Picking a disabled item still closes the menu and undims the tab, but leaves the flag and
    // the output as they were.
    chooseMenuItem(6);
    EXPECT_EQ(stop(pedalKeyDown).localOn, 1);
    EXPECT_FALSE(stopButton(pedalKeyDown).isDimmed());
    EXPECT_TRUE(fixture.sink.sent.empty());

    // Nor swapping or attributes for a stop with an orchestral voice.
    for (const int item : {3, 5})
    {
        // Item 3 is swap and item 5 voice attributes; for the cello, neither may start a swap or
        // show a page.
        doubleClick(stopButton(pedalCello));
        fixture.sink.sent.clear();
        chooseMenuItem(item);
        EXPECT_FALSE(page.getSwap().isSourceChosen());
        EXPECT_FALSE(stopButton(pedalCello).isDimmed());
        EXPECT_TRUE(fixture.hub.shownPages.empty());
        EXPECT_TRUE(fixture.sink.sent.empty());
    }
}

TEST_F(StopsPageTest, VoiceManagementItemsShowTheirPageWithTheStopCurrentAndDrawn)
{
    for (const auto& [item, mode] : {std::pair{4, alternativeVoicesPage}, std::pair{5, voiceAttributesPage}})
    {
        SCOPED_TRACE(mode);
        build(0);
        fixture.hub.pageMode = stopsPage;
        doubleClick(stopButton(greatGamba));
        fixture.sink.sent.clear();

        // Item 4 shows alternative voices and item 5 voice attributes; either leaves the stop
        // current, undimmed and drawn, with one message sent.
        chooseMenuItem(item);

        EXPECT_EQ(fixture.hub.shownPages.back(), mode);
        EXPECT_EQ(fixture.header.currentStop(), greatGamba);
        EXPECT_FALSE(stopButton(greatGamba).isDimmed());
        EXPECT_TRUE(stopButton(greatGamba).getToggleState());
        EXPECT_EQ(fixture.sink.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x41, 0x02, 0x10, 0xF7}}));
        stop(greatGamba).isOn = 0;
    }
}

TEST_F(StopsPageTest, SectionClickSelectsADrawnStopOrTheFirstAndKeepsTheCurrentSection)
{
    build(pedalGedackt);
    // With two drawn stops in GREAT, the section click below lands on greatGamba, the lower of the
    // two.
    stop(greatGamba).isOn = 1;
    stop(greatGamba + 2).isOn = 1;

    EXPECT_TRUE(clickAndDeliver(*page.getSectionButton(1)));
    EXPECT_EQ(fixture.header.currentStop(), greatGamba);
    EXPECT_TRUE(page.getSectionContainer(1)->isVisible());

    // CHOIR has no drawn stop, so its first stop becomes current.
    EXPECT_TRUE(clickAndDeliver(*page.getSectionButton(3)));
    EXPECT_EQ(fixture.header.currentStop(), choirFirst);
    EXPECT_TRUE(page.getSectionContainer(3)->isVisible());
    EXPECT_FALSE(page.getSectionContainer(1)->isVisible());

    // The current stop's section keeps its selection.
    fixture.header.stopSelector.setSelectedId(choirFirst + 3, juce::dontSendNotification);
    EXPECT_TRUE(clickAndDeliver(*page.getSectionButton(3)));
    EXPECT_EQ(fixture.header.currentStop(), choirFirst + 2);

    // Section clicks count only on the stops page.
    fixture.hub.pageMode = voicingPage;
    EXPECT_TRUE(clickAndDeliver(*page.getSectionButton(0)));
    // Outside the stops page the click leaves the current stop alone and sends nothing.
    EXPECT_EQ(fixture.header.currentStop(), choirFirst + 2);
    EXPECT_TRUE(fixture.sink.sent.empty());
}

TEST_F(StopsPageTest, ComingBackToThePageShowsTheCurrentSection)
{
    build(0);
    fixture.hub.pageMode = voicingPage;
    // Selector id greatGamba + 1 selects greatGamba, in GREAT.
    fixture.header.stopSelector.setSelectedId(greatGamba + 1, juce::sendNotificationSync);
    EXPECT_TRUE(page.getSectionContainer(0)->isVisible()); // other pages shown: nothing switches

    // Hiding the page and showing it again is what makes it catch up with the current stop's
    // section.
    page.pageHidden();
    fixture.hub.pageMode = stopsPage;
    page.pageShown();

    EXPECT_TRUE(page.getSectionContainer(1)->isVisible());
    EXPECT_FALSE(page.getSectionContainer(0)->isVisible());
    EXPECT_TRUE(page.getSectionButton(1)->getToggleState());
}

TEST_F(StopsPageTest, ConsoleSwitchUpdatesTheStopAndTheVoiceButton)
{
    build(pedalGedackt);

    // The model changes first and stopSwitched only reloads the tab from it, as for a change
    // reported by the console.
    stop(pedalGedackt).isOn = 1;
    page.stopSwitched(pedalGedackt);
    EXPECT_TRUE(stopButton(pedalGedackt).getToggleState());
    EXPECT_TRUE(fixture.header.voiceButton.getToggleState());

    // The voice button follows only the current stop: greatGamba being drawn does not keep it on
    // once pedalGedackt is retired.
    stop(greatGamba).isOn = 1;
    page.stopSwitched(greatGamba);
    stop(pedalGedackt).isOn = 0;
    page.stopSwitched(pedalGedackt);
    EXPECT_TRUE(stopButton(greatGamba).getToggleState());
    EXPECT_FALSE(stopButton(pedalGedackt).getToggleState());
    EXPECT_FALSE(fixture.header.voiceButton.getToggleState());
    EXPECT_EQ(fixture.header.voiceButton.getButtonText(), "Voice OFF");
    EXPECT_TRUE(fixture.sink.sent.empty());
}

TEST_F(StopsPageTest, VoiceButtonDrawsAndRetiresTheCurrentStop)
{
    // A paired noise stop is current, so drawing it from the voice button brings its partner along
    // and sends two messages.
    build(pedalKeyDown);
    auto& voiceButton = fixture.header.voiceButton;

    voiceButton.setToggleState(true, juce::sendNotificationSync);
    EXPECT_EQ(voiceButton.getButtonText(), "Voice ON");
    EXPECT_EQ(stop(pedalKeyDown).isOn, 1);
    EXPECT_TRUE(stopButton(pedalKeyDown).getToggleState());
    EXPECT_TRUE(stopButton(pedalKeyUp).getToggleState()); // its pair follows
    EXPECT_EQ(fixture.sink.sent.size(), 2u);

    voiceButton.setToggleState(false, juce::sendNotificationSync);
    EXPECT_EQ(voiceButton.getButtonText(), "Voice OFF");
    EXPECT_EQ(stop(pedalKeyDown).isOn, 0);
    EXPECT_FALSE(stopButton(pedalKeyDown).getToggleState());
    EXPECT_FALSE(stopButton(pedalKeyUp).getToggleState());
}

TEST_F(StopsPageTest, CouplerClickSendsSetCouplerAndADoubleClickOpensNoMenu)
{
    storeCoupler(*fixture.model, 2, 1, 2, 0); // SWELL to GREAT 8'
    build(greatFirst);
    auto* coupler = page.getCouplerButton(couplerSlot(2, 1, 2));
    ASSERT_NE(coupler, nullptr);

    singleClick(*coupler);
    // A single click sets the coupler's state to 1 in the model and sends one message.
    EXPECT_EQ(fixture.model->couplers[static_cast<std::size_t>(couplerSlot(2, 1, 2))].state, 1);
    EXPECT_EQ(fixture.sink.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x70, 0x7F, 0x12, 0x21, 0xF7}}));

    fixture.sink.sent.clear();
    // A coupler opens no menu and is not dimmed; after the double click it is still drawn, and the
    // same message goes out again.
    doubleClick(*coupler);
    EXPECT_FALSE(shownMenu.has_value());
    EXPECT_FALSE(coupler->isDimmed());
    EXPECT_TRUE(coupler->getToggleState());
    EXPECT_EQ(fixture.sink.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x70, 0x7F, 0x12, 0x21, 0xF7}}));
}

TEST_F(StopsPageTest, ClicksAfterThePageWasLeftChangeNothing)
{
    storeCoupler(*fixture.model, 2, 0, 1, 0); // GREAT to PEDAL 8'
    build(0);
    // The hub now reports another page, so tab clicks must be ignored.
    fixture.hub.pageMode = voicingPage;

    singleClick(stopButton(pedalGedackt));
    auto* coupler = page.getCouplerButton(couplerSlot(2, 0, 1));
    ASSERT_NE(coupler, nullptr);
    singleClick(*coupler);

    // Neither tab toggled, and the model kept its values.
    EXPECT_FALSE(stopButton(pedalGedackt).getToggleState());
    EXPECT_EQ(stop(pedalGedackt).isOn, 0);
    EXPECT_FALSE(coupler->getToggleState());
    EXPECT_TRUE(fixture.sink.sent.empty());
}

TEST_F(StopsPageTest, RefreshLoadsEveryTabAndSendsNothing)
{
    storeCoupler(*fixture.model, 2, 1, 2, 0);
    build(0);
    stop(pedalGedackt).isOn = 1;
    stop(greatGamba).localOn = 0;
    fixture.model->couplers[static_cast<std::size_t>(couplerSlot(2, 1, 2))].state = 1;

    // The model was changed behind the page; the refresh copies the on state, the Local ON outline
    // and the coupler state into the tabs.
    page.refreshFromModel();
    ASSERT_TRUE(deliverPostedMessages());

    EXPECT_TRUE(stopButton(pedalGedackt).getToggleState());
    EXPECT_EQ(stopButton(greatGamba).getOutlineDark(), 0);
    EXPECT_TRUE(page.getCouplerButton(couplerSlot(2, 1, 2))->getToggleState());
    EXPECT_TRUE(fixture.sink.sent.empty());
    EXPECT_FALSE(shownMenu.has_value());
}

TEST_F(StopsPageTest, TrackerNoiseLabelShowsForSectionsWithPairedNoiseStops)
{
    // CHOIR's paired noise stops are turned into family 0, so CHOIR has none while PEDAL keeps its
    // pair.
    for (int i = choirFirst; i < choirFirst + 15; ++i)
        if (stop(i).family == 4)
            stop(i).family = 0;
    build(pedalCello);
    EXPECT_TRUE(page.getTrackerNoiseLabel().isVisible());

    // Selecting a CHOIR stop shows CHOIR, where the label must be hidden.
    fixture.header.stopSelector.setSelectedId(choirFirst + 1, juce::sendNotificationSync);
    EXPECT_FALSE(page.getTrackerNoiseLabel().isVisible());
    EXPECT_TRUE(page.getSectionButton(3)->getToggleState());
    EXPECT_TRUE(page.getSectionContainer(3)->isVisible());

    // The rule is evaluated again at every paint: a model changed underneath is followed.
    stop(choirFirst + 2).family = 4;
    // Painting a snapshot is enough to make the page apply the rule again.
    page.createComponentSnapshot(page.getLocalBounds());
    EXPECT_TRUE(page.getTrackerNoiseLabel().isVisible());
}

TEST_F(StopsPageTest, ClearingRemovesTheOrgansTabs)
{
    build(0);
    page.clearOrganData();

    EXPECT_EQ(page.getSectionCount(), 0);
    EXPECT_EQ(page.getStopButton(0), nullptr);
    EXPECT_EQ(page.getNumChildComponents(), 1); // the tracker noise label only
    EXPECT_FALSE(page.getTrackerNoiseLabel().isVisible());

    // With no tabs left, these calls find nothing to update and send nothing.
    page.stopSwitched(0);
    page.currentStopChanged(0);
    page.refreshFromModel();
    EXPECT_TRUE(fixture.sink.sent.empty());
}
} // namespace
} // namespace orvane
