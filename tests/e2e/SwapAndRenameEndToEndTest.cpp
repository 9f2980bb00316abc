/*
 * Drives the STOPS page end to end as a user does. A double click opens a stop's menu, whose
 * answer the test sets in advance; section buttons and single clicks then pick the swap partner.
 * One test swaps two stops while linked to a virtual organ and checks the progress alert, the stop
 * selection kept across the rebuild and agreement with the organ. Another swaps in demo mode,
 * where nothing waits. A rename test edits labels, tab colours and voice names on the voice
 * attributes page and checks that the tab and the organ follow.
 */
#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "MouseEvents.h"
#include "pages/attributes/VoiceAttributesPage.h"
#include "pages/stops/StopsPage.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <random>

namespace orvane
{
namespace
{
using testing::deliverPostedMessages;
using testing::LinkedEditor;
using testing::mouseEventOn;
using testing::runMessageLoopUntil;

// The demo organ's layout: PEDAL 0..15, GREAT 16..34, SWELL 35..55, CHOIR 56..70.
constexpr int greatGamba = 20;
// Stop indices 20 and 40 fall in GREAT and SWELL by the layout above, so the swap crosses
// sections.
constexpr int swellOktave = 40;
// Sections are numbered in the layout's order, PEDAL 0 to CHOIR 3, which makes GREAT section 1.
constexpr int swellSection = 2;
// Item IDs in the stop's popup menu, handed to the page's menu callback through StopsPageUser.
constexpr int swapItem = 3;
constexpr int attributesItem = 5;

StopsPage& stopsPageOf(MainComponent& component)
{
    return dynamic_cast<StopsPage&>(component.getPage(stopsPage));
}

// The user's clicks on the STOPS page, with the stop menu answered as the test says.
struct StopsPageUser
{
    explicit StopsPageUser(MainComponent& editor) : component(editor), page(stopsPageOf(editor))
    {
        // Replaces the page's popup with a callback that answers at once with nextMenuItem; it
        // captures this, so the StopsPageUser must stay alive and in place while the page can
        // still launch a menu.
        page.launchMenu = [this](juce::PopupMenu, std::function<void(int)> chosen) { chosen(nextMenuItem); };
    }

    CustomTextButtonStop& tab(int stop) { return *page.getStopButton(stop); }

    void click(int stop)
    {
        tab(stop).mouseUp(mouseEventOn(tab(stop)));
        // Firing the button's timer by hand ends the single-click delay at once instead of waiting
        // for it.
        tab(stop).timerCallback();
        ASSERT_TRUE(deliverPostedMessages());
    }

    // A double click; the menu answers at once, before the click delay of its second release ends.
    void chooseFromMenu(int stop, int item)
    {
        // Set before the double click because the replaced launchMenu reads it during that call.
        nextMenuItem = item;
        tab(stop).mouseDoubleClick(mouseEventOn(tab(stop)));
        ASSERT_TRUE(deliverPostedMessages());
    }

    void showSection(int section)
    {
        // The synchronous notification runs the section's handler inside this call, before the
        // posted messages are delivered.
        page.getSectionButton(section)->setToggleState(true, juce::sendNotificationSync);
        ASSERT_TRUE(deliverPostedMessages());
    }

    MainComponent& component;
    StopsPage& page;
    int nextMenuItem = 0;
};

TEST(SwapEndToEnd, TheOrgansNewConfigurationRebuildsTheStopsAndSelectsTheRememberedStop)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    auto& component = linked.component();
    auto& alerts = *linked.editor.alerts;
    StopsPageUser user(component);
    // Labels are copied before the swap because the model's entries change with the new
    // configuration.
    const std::string gambaLabel(textOf(linked.model().stops[greatGamba].label));
    const std::string oktaveLabel(textOf(linked.model().stops[swellOktave].label));

    user.chooseFromMenu(greatGamba, swapItem);
    user.showSection(swellSection);
    // Read after showing SWELL and before the partner click; after the reload the header must
    // select this same stop again.
    const int remembered = component.getHeader().currentStop();
    user.click(swellOktave);

    // The organ answers at once here, so the wait may be over already; the alert was asked for.
    EXPECT_EQ(alerts.progress.title, "Swapping Stops");
    // Spins the message loop until the progress alert closes, which ends the swap's wait.
    ASSERT_TRUE(runMessageLoopUntil([&] { return !alerts.progressOpen; }));
    ASSERT_TRUE(deliverPostedMessages());
    EXPECT_TRUE(component.isEnabled());
    EXPECT_FALSE(component.getLinkController().isSwapPending());
    EXPECT_EQ(component.getHeader().currentStop(), remembered);
    // The organ met no message it could not handle during the swap.
    EXPECT_TRUE(linked.organ.unhandled().empty());
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());

    // The organ traded the two stops' sounds; each place shows what now sounds there.
    auto& page = stopsPageOf(component);
    // Only the sounds trade places: the GREAT slot at index 20 now carries the Oktave's label, and
    // button IDs join label and section name with a colon.
    EXPECT_EQ(textOf(linked.model().stops[greatGamba].label), oktaveLabel);
    EXPECT_EQ(page.getStopButton(greatGamba)->getComponentID(), juce::String(oktaveLabel) + ":GREAT");
    EXPECT_EQ(page.getStopButton(swellOktave)->getComponentID(), juce::String(gambaLabel) + ":SWELL");
    // The Gamba's slot stays in GREAT's container (section 1), so nothing moves between sections
    // while linked.
    EXPECT_EQ(page.getStopButton(greatGamba)->getParentComponent(), page.getSectionContainer(1));
    EXPECT_TRUE(page.getSectionButton(0)->isEnabled());
}

TEST(SwapEndToEnd, TheDemoOrganSwapsAtOnceWithoutWaiting)
{
    testing::TestEditor editor;
    auto& component = *editor.component;
    component.getLinkButton().setToggleState(true, juce::sendNotificationSync);
    editor.alerts->choose("Demo");
    ASSERT_TRUE(deliverPostedMessages());
    StopsPageUser user(component);
    auto& page = stopsPageOf(component);

    user.chooseFromMenu(greatGamba, swapItem);
    user.showSection(swellSection);
    user.click(swellOktave);

    // In demo mode no progress alert opens, and no swap is left pending after the partner click.
    EXPECT_FALSE(editor.alerts->progressOpen);
    EXPECT_FALSE(component.getLinkController().isSwapPending());
    EXPECT_TRUE(component.isEnabled());
    // Unlike the linked case, the stop at index 20 now belongs to SWELL, and the two buttons trade
    // containers.
    EXPECT_EQ(component.getModel().stops[greatGamba].section, swellSection);
    EXPECT_EQ(page.getStopButton(greatGamba)->getParentComponent(), page.getSectionContainer(swellSection));
    EXPECT_EQ(page.getStopButton(swellOktave)->getParentComponent(), page.getSectionContainer(1));
}

TEST(RenameEndToEnd, ARenameShowsOnTheTabAndReachesTheOrgan)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    auto& component = linked.component();
    StopsPageUser user(component);
    auto& attributes = dynamic_cast<VoiceAttributesPage&>(component.getPage(voiceAttributesPage));
    // A fixed seed makes the random labels and names the same on every run.
    std::mt19937 random(2026);
    // The letters include a colon, the separator in the stop button IDs, and characters outside
    // ASCII.
    const juce::String letters = juce::String::fromUTF8("abcdefghij:' \xC3\xA9\xE2\x82\xAC");
    const auto randomText = [&]
    {
        juce::String text;
        // Length is 1 to 40; each character comes from cutting the string at a random index and
        // keeping its first character, so characters wider than one byte are taken whole.
        for (int i = 0, length = 1 + static_cast<int>(random() % 40); i < length; ++i)
            text << letters.substring(static_cast<int>(random() % static_cast<unsigned>(letters.length())))
                        .substring(0, 1);
        return text;
    };

    // Two stops from GREAT and SWELL, plus index 3, which the layout puts in PEDAL.
    for (const int stop : {greatGamba, swellOktave, 3})
    {
        SCOPED_TRACE(stop);
        // The stop's own section is shown before its button is double-clicked.
        user.showSection(linked.model().stops[static_cast<std::size_t>(stop)].section);
        user.chooseFromMenu(stop, attributesItem);
        ASSERT_EQ(component.getPageMode(), voiceAttributesPage);
        // The STOPS tab stays disabled while the attributes page is open.
        EXPECT_FALSE(component.getTabButton(stopsPage).isEnabled());
        attributes.getLabelEditor().selectAll();
        attributes.getLabelEditor().insertTextAtCaret(randomText());
        // Picks colour ID 1 or 2 at random.
        attributes.getTabColourBox().setSelectedId(1 + static_cast<int>(random() % 2),
                                                   juce::sendNotificationSync);
        for (int voice = 0; voice < linked.model().stops[static_cast<std::size_t>(stop)].voiceCount; ++voice)
        {
            attributes.getNameEditor(voice).selectAll();
            attributes.getNameEditor(voice).insertTextAtCaret(randomText());
        }
        const auto shownLabel = attributes.getLabelEditor().getText();
        // Saving returns to the STOPS page; the checks below confirm that and the new label.
        attributes.getSaveButton().triggerClick();
        ASSERT_TRUE(deliverPostedMessages());

        EXPECT_EQ(component.getPageMode(), stopsPage);
        EXPECT_TRUE(component.getTabButton(stopsPage).isEnabled());
        // The ID is label, colon, section; cutting at the last colon keeps a label that itself
        // holds colons.
        EXPECT_EQ(stopsPageOf(component).getStopButton(stop)->getComponentID().upToLastOccurrenceOf(
                      ":", false, false),
                  shownLabel);
    }
    // Delivers what the last save left pending before the organ's state is compared.
    ASSERT_TRUE(deliverPostedMessages());
    EXPECT_TRUE(linked.organ.unhandled().empty());
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
}
} // namespace
} // namespace orvane
