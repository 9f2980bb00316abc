/*
 * Tests for the editor's main component, each on a fresh TestEditor whose component starts
 * unlinked, with every tab disabled, on the stops page. The tests drive it through the link
 * button, the tab buttons, the header's stop selector, key presses and internal messages, then
 * read back the page mode, tab toggles, visibility, enablement and timers. Several tests turn the
 * link on with a synchronous notification and answer the alert that follows with "Demo", so the
 * model is filled from the demo organ before stops are picked. Painting is driven through
 * component snapshots, which run paint and whatever state it brings up to date.
 */
#include "TestEnvironment.h"
#include "editor/PageMode.h"
#include "link/InternalMessage.h"
#include "pages/stops/StopsPage.h"
#include "pages/tuning/TuningPage.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
using testing::TestEditor;

// The space bar is the key that steps to the next tab in the tests below.
const juce::KeyPress space(juce::KeyPress::spaceKey);

// Sets the toggle without a notification, so the component sees the link as wanted without running
// what a notified change runs: no alert and no reset. Tests that need the demo model use
// sendNotificationSync instead.
void setLinkWanted(MainComponent& component, bool wanted)
{
    component.getLinkButton().setToggleState(wanted, juce::dontSendNotification);
}

TEST(MainComponent, StartsUnlinkedWithDisabledTabsOnTheStopsPage)
{
    TestEditor editor;
    auto& component = *editor.component;

    EXPECT_EQ(component.getWidth(), 1024);
    EXPECT_EQ(component.getHeight(), 698);
    EXPECT_EQ(component.getLinkButton().getBounds(), juce::Rectangle<int>(0, 0, 256, 78));
    for (int i = 0; i < tabCount; ++i)
    {
        EXPECT_FALSE(component.getTabButton(i).isEnabled()) << "tab " << i;
        // Tabs sit in one row to the right of the 256-pixel link button, each 128 pixels wide. For
        // example, tab 2 spans x 512 to 640.
        EXPECT_EQ(component.getTabButton(i).getBounds(), juce::Rectangle<int>(256 + 128 * i, 0, 128, 78));
    }
    EXPECT_TRUE(component.getTabButton(stopsPage).getToggleState());
    EXPECT_EQ(component.getPageMode(), stopsPage);
    EXPECT_TRUE(component.getPage(stopsPage).isVisible());
    EXPECT_FALSE(component.getLinkButton().getToggleState());
    EXPECT_FALSE(component.isKeyboardShown());
    EXPECT_TRUE(editor.alerts->shown.empty());
}

TEST(MainComponent, ResetShowsTheStopsPageAndDisablesTheComponentUntilTimerEight)
{
    TestEditor editor;
    auto& component = *editor.component;
    component.showPage(outputsPage);
    component.getTabButton(outputsPage).setToggleState(true, juce::dontSendNotification);

    // reset must bring back the stops page and its tab toggle and clear the outputs toggle. It
    // also disables the whole component and starts the enable timer at 2000 ms.
    component.reset();

    EXPECT_EQ(component.getPageMode(), stopsPage);
    EXPECT_TRUE(component.getTabButton(stopsPage).getToggleState());
    EXPECT_FALSE(component.getTabButton(outputsPage).getToggleState());
    EXPECT_FALSE(component.isEnabled());
    EXPECT_TRUE(component.isTimerRunning(enableComponentTimer));
    EXPECT_EQ(component.getTimerInterval(enableComponentTimer), 2000);
    for (int page = 1; page < pageCount; ++page)
        EXPECT_FALSE(component.getPage(page).isVisible()) << "page " << page;

    // Firing the callback directly re-enables the component, and the timer stops itself, so the
    // enable happens once per reset.
    component.timerCallback(enableComponentTimer);

    EXPECT_TRUE(component.isEnabled());
    EXPECT_FALSE(component.isTimerRunning(enableComponentTimer));
}

TEST(MainComponent, TurningTheLinkOffResets)
{
    TestEditor editor;
    auto& component = *editor.component;
    component.showPage(toolsPage);
    setLinkWanted(component, true);

    // Only a notified change to off runs the reset. The component lands on the stops page,
    // disabled, even though the tools page was shown.
    component.getLinkButton().setToggleState(false, juce::sendNotificationSync);

    EXPECT_EQ(component.getPageMode(), stopsPage);
    EXPECT_FALSE(component.isEnabled());
}

TEST(MainComponent, SpaceSwitchesToTheNextTabOnlyWhileTheLinkIsWanted)
{
    TestEditor editor;
    auto& component = *editor.component;

    // While the link is not wanted, keyPressed returns false so the key goes elsewhere, and the
    // page stays.
    EXPECT_FALSE(component.keyPressed(space));
    EXPECT_EQ(component.getPageMode(), stopsPage);

    setLinkWanted(component, true);
    struct Case
    {
        int from;
        int to;
    };
    // Each case shows one page and presses space. Stops steps to voicing, setup to outputs, and
    // tools wraps round to stops. The advanced stop sub-page stays put yet still consumes the key.
    for (const auto& step : {Case{stopsPage, voicingPage}, Case{setupPage, outputsPage},
                             Case{toolsPage, stopsPage}, Case{advancedStopPage, advancedStopPage}})
    {
        component.showPage(step.from);
        EXPECT_TRUE(component.keyPressed(space));
        EXPECT_EQ(component.getPageMode(), step.to) << "from page " << step.from;
        // Sub-pages have no tab button, so only tab pages have a toggle to check.
        if (step.to < tabCount)
        {
            EXPECT_TRUE(component.getTabButton(step.to).getToggleState());
        }
    }
}

TEST(MainComponent, APageLearnsThatItIsShownAgain)
{
    TestEditor editor;
    auto& component = *editor.component;
    // A notified link-on raises an alert. Choosing "Demo" fills the model from the demo organ.
    component.getLinkButton().setToggleState(true, juce::sendNotificationSync);
    editor.alerts->choose("Demo");
    auto& stops = dynamic_cast<StopsPage&>(component.getPage(stopsPage));
    constexpr int firstGreatStop = 16; // section 1 of the demo organ

    component.showPage(voicingPage);
    // Combo box IDs are the stop index plus one, because JUCE reserves ID 0 for no selection.
    component.getHeader().stopSelector.setSelectedId(firstGreatStop + 1, juce::sendNotificationSync);
    ASSERT_TRUE(stops.getSectionContainer(0)->isVisible()); // a hidden page keeps its section

    // Showing the page again is what makes it follow the selected stop, switching from section 0's
    // container to section 1's.
    component.showPage(stopsPage);
    EXPECT_TRUE(stops.getSectionContainer(1)->isVisible());
    EXPECT_FALSE(stops.getSectionContainer(0)->isVisible());
}

TEST(MainComponent, TheTuningTabFollowsTheVoiceAndTheSpaceBarPassesOverItForOrchestralVoices)
{
    TestEditor editor;
    auto& component = *editor.component;
    component.getLinkButton().setToggleState(true, juce::sendNotificationSync);
    editor.alerts->choose("Demo");
    constexpr int harp = 31;            // voice type 5 in the demo organ
    constexpr int greatPrincipal8 = 17; // voice type 0

    struct Case
    {
        int stop;
        bool tuningTabEnabled;
        int pageAfterVoicing;
    };
    // The harp (voice type 5) disables the tuning tab, so space from voicing skips to setup. The
    // great principal keeps tuning enabled, and space lands on it.
    for (const auto& step : {Case{harp, false, setupPage}, Case{greatPrincipal8, true, tuningPage}})
    {
        component.getHeader().stopSelector.setSelectedId(step.stop + 1, juce::sendNotificationSync);
        EXPECT_EQ(component.getTabButton(tuningPage).isEnabled(), step.tuningTabEnabled) << step.stop;
        component.showPage(voicingPage);
        EXPECT_TRUE(component.keyPressed(space));
        EXPECT_EQ(component.getPageMode(), step.pageAfterVoicing) << step.stop;
    }
}

TEST(MainComponent, VoicingSubPagesDisableTheTabsAndTheOrgansPageRequestsWaitForThem)
{
    TestEditor editor;
    auto& component = *editor.component;
    component.getLinkButton().setToggleState(true, juce::sendNotificationSync);
    editor.alerts->choose("Demo");
    constexpr int harp = 31; // voice type 5: no tuning
    component.getHeader().stopSelector.setSelectedId(harp + 1, juce::sendNotificationSync);
    auto& controller = component.getLinkController();

    // Each sub-page disables every tab while shown. ShowStopsPage and ShowStopVoicing messages
    // posted meanwhile must not move the component off it, and space must not either.
    for (const int subPage : {voiceAttributesPage, alternativeVoicesPage, advancedStopPage})
    {
        SCOPED_TRACE(subPage);
        component.showPage(subPage);
        for (int tab = 0; tab < tabCount; ++tab)
            EXPECT_FALSE(component.getTabButton(tab).isEnabled()) << "tab " << tab;
        controller.post(InternalMessageType::ShowStopsPage, 0);
        controller.post(InternalMessageType::ShowStopVoicing, 3);
        // Posted messages only arrive when the message queue is pumped, so the page mode is
        // checked after delivery.
        ASSERT_TRUE(testing::deliverPostedMessages());
        EXPECT_EQ(component.getPageMode(), subPage);
        component.keyPressed(space);
        EXPECT_EQ(component.getPageMode(), subPage) << "the space bar passes over no sub-page";

        // Leaving the sub-page re-enables the tabs that apply to the voice, but tuning stays off
        // because the harp has nothing to tune.
        component.showPage(stopsPage); // the sub-page's own button
        EXPECT_TRUE(component.getTabButton(setupPage).isEnabled());
        EXPECT_FALSE(component.getTabButton(tuningPage).isEnabled()) << "the voice still has nothing to tune";
    }
}

TEST(MainComponent, CtrlAltOneTogglesTheCoarseStepsOfTheTuningPage)
{
    TestEditor editor;
    auto& component = *editor.component;
    setLinkWanted(component, true);
    const auto& tuning = dynamic_cast<TuningPage&>(component.getPage(tuningPage));
    // Ctrl+Alt+1 is consumed and flips the tuning page's coarse step on each press: on, then off.
    const juce::KeyPress ctrlAltOne('1', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier,
                                    0);

    EXPECT_TRUE(component.keyPressed(ctrlAltOne));
    EXPECT_TRUE(tuning.isCoarseStep());
    EXPECT_TRUE(component.keyPressed(ctrlAltOne));
    EXPECT_FALSE(tuning.isCoarseStep());
}

TEST(MainComponent, KeyboardGrowsAndShrinksTheComponent)
{
    TestEditor editor;
    auto& component = *editor.component;

    // Showing the keyboard adds 70 pixels of height (698 to 768), and hiding it takes them back.
    component.setKeyboardShown(true);
    EXPECT_EQ(component.getHeight(), 768);
    component.setKeyboardShown(false);
    EXPECT_EQ(component.getHeight(), 698);
}

TEST(MainComponent, PaintsTheBackgroundAndHeader)
{
    TestEditor editor;
    const auto snapshot = editor.component->createComponentSnapshot(editor.component->getLocalBounds());

    EXPECT_EQ(snapshot.getWidth(), 1024);
    // Between the voice label and the keyboard button the gold band (0xC0BFAC60) lies over the
    // dark background photograph; without the band the pixel would be dark.
    const auto band = snapshot.getPixelAt(842, 100);
    // The thresholds read the pixel as warm gold: red above 140, green above 125, and red at least
    // 40 over blue.
    EXPECT_GT(band.getRed(), 140);
    EXPECT_GT(band.getGreen(), 125);
    EXPECT_GT(band.getRed(), band.getBlue() + 40);
}

TEST(MainComponent, VoiceButtonFollowsTheLinkAtEveryPaint)
{
    TestEditor editor;
    auto& component = *editor.component;
    auto& voiceButton = component.getHeader().voiceButton;
    for (const bool linked : {true, false, true})
    {
        setLinkWanted(component, linked);
        // A 10-by-10 snapshot is enough to run paint, and paint brings the header's voice button
        // into line with the link each time.
        component.createComponentSnapshot({0, 0, 10, 10});
        EXPECT_EQ(voiceButton.isEnabled(), linked);
    }
}
} // namespace
} // namespace orvane

namespace orvane
{
namespace
{
// A ModelChanged message refreshes the header's voice label unless the model is downloading. So
// "stale" survives only while downloading is true.
TEST(MainComponent, ModelChangesRefreshThePagesExceptDuringADownload)
{
    testing::TestEditor editor;
    auto& component = *editor.component;
    editor.alerts->shown.clear();
    component.getLinkButton().setToggleState(true, juce::sendNotificationSync);
    editor.alerts->choose("Demo"); // a filled model, its pages built
    auto& voiceLabel = component.getHeader().voiceLabel;

    for (const bool downloading : {true, false})
    {
        component.getModel().download.downloading = downloading;
        voiceLabel.setText("stale", juce::dontSendNotification);
        // Handling the message directly, rather than posting it, runs the refresh before the
        // check.
        component.getLinkController().handleMessage(InternalMessage(InternalMessageType::ModelChanged, 0));
        EXPECT_EQ(voiceLabel.getText() == "stale", downloading) << "downloading " << downloading;
    }
}
} // namespace
} // namespace orvane
