/*
 * Drives the alternative-voices page end to end against a simulated organ. It clicks rows, drops
 * library items, presses buttons, fires timers and answers alerts and file dialogs. It then checks
 * what the organ received and holds and whether the editor model matches it after a fresh
 * configuration download. The fixture links and downloads first, picks the first stop of section
 * 1, requires a family below 4 and opens the page on it. The helpers wait for dumps, click rows
 * and format voice lists for comparison.
 */
#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "MouseEvents.h"
#include "TestFolder.h"
#include "editor/PageMode.h"
#include "pages/voices/AlternativeVoicesPage.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <random>

namespace orvane
{
namespace
{
using testing::deliverPostedMessages;
using testing::LinkedEditor;
using testing::runMessageLoopUntil;

// The editor linked to the demo-like virtual organ, its alternative-voices page open on a manual stop.
class AlternativeVoicesEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(linked.linkAndDownload());
        // Selector ids are stop index plus one. Families below 4 are the pipe families in
        // isPipeFamily's table.
        stop = sectionStops(linked.model(), 1).first;
        ASSERT_TRUE(linked.model().stops[static_cast<std::size_t>(stop)].family < 4);
        linked.component().getHeader().stopSelector.setSelectedId(stop + 1, juce::sendNotificationSync);
        linked.component().showPage(alternativeVoicesPage);
        ASSERT_EQ(linked.component().getPageMode(), alternativeVoicesPage);
    }

    AlternativeVoicesPage& page()
    {
        // A reference dynamic_cast throws std::bad_cast if the page is of another type.
        return dynamic_cast<AlternativeVoicesPage&>(linked.component().getPage(alternativeVoicesPage));
    }
    const StopRecord& organStop(int s) const
    {
        // organStop reads the simulated organ's own records and editorStop the editor's model, so
        // tests can compare both sides.
        return linked.organ.organ().stops[static_cast<std::size_t>(s)];
    }
    StopRecord& editorStop(int s) { return linked.model().stops[static_cast<std::size_t>(s)]; }

    void clickRow(CustomListBox& list, int row)
    {
        // Rows are taken as 40 pixels high and the point aims at the middle of the row: row 2
        // gives y = 100.
        const juce::Point<int> point{100, row * 40 + 20};
        auto* target = list.getComponentAt(point);
        ASSERT_NE(target, nullptr);
        // The point is converted into the hit child's own coordinates before mouseDown and mouseUp
        // are called on it directly.
        const auto event = testing::mouseEventOn(*target, target->getLocalPoint(&list, point).toFloat());
        target->mouseDown(event);
        target->mouseUp(event);
    }

    // Waits until the organ has sent `count` more configurations than `dumpsBefore` and the editor
    // has taken the last one in.
    bool downloadedAgain(int dumpsBefore, int count = 1)
    {
        // Posted messages are delivered only after the wait succeeds, because the &&
        // short-circuits.
        return runMessageLoopUntil(
                   [this, dumpsBefore, count] {
                       return linked.organ.dumpsSent() >= dumpsBefore + count &&
                              !linked.model().download.downloading;
                   }) &&
               deliverPostedMessages();
    }

    // The voice entries of the stop, as the organ holds them.
    std::vector<std::string> voicesOf(const StopRecord& record)
    {
        std::vector<std::string> voices;
        for (int v = 0; v < record.voiceCount; ++v)
        {
            const auto& voice = record.voices[static_cast<std::size_t>(v)];
            // Each entry reads "name id type selected", so a comparison catches a change in any of
            // the four.
            voices.push_back(std::string(textOf(voice.name)) + " " + std::to_string(voiceIdOf(voice)) + " " +
                             std::to_string(voice.voiceType) + " " + std::to_string(voice.selected));
        }
        return voices;
    }

    void openOn(int s)
    {
        linked.component().getHeader().stopSelector.setSelectedId(s + 1, juce::sendNotificationSync);
        linked.component().showPage(alternativeVoicesPage);
    }

    // Each test builds its own LinkedEditor, so every test starts from a freshly linked organ.
    LinkedEditor linked{sim::demoLikeOrgan()};
    int stop = -1;
};

TEST_F(AlternativeVoicesEndToEnd, EditorAndOrganAgreeAfterRandomChoicesCopiesAndRemovals)
{
    // A fixed seed makes the twelve random rounds repeat identically.
    std::mt19937 random(20261213);
    const auto manuals = sectionStops(linked.model(), 1);
    std::vector<int> stops;
    for (int s = manuals.first; s < manuals.end(); ++s)
        if (editorStop(s).family < 4)
            stops.push_back(s);
    ASSERT_GE(stops.size(), 2u);
    const auto pick = [&random](int count)
    { return static_cast<int>(random() % static_cast<unsigned>(count)); };

    for (int round = 0; round < 12; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        const int s = stops[static_cast<std::size_t>(pick(static_cast<int>(stops.size())))];
        openOn(s);
        const int voices = editorStop(s).voiceCount;
        const int dumpsBefore = linked.organ.dumpsSent();
        const int action = pick(3);
        if (action == 0) // audition a voice and choose it
        {
            clickRow(page().voiceList, pick(voices));
            // Firing the voice timer starts the audition before Select is pressed.
            page().audition.timerCallback(VoiceAudition::voiceTimer);
            page().selectButton.triggerClick();
        }
        else if (action == 1 || voices <= 2) // copy a voice of another stop
        {
            const int source = stops[static_cast<std::size_t>(pick(static_cast<int>(stops.size())))];
            page().librarySelector.setSelectedId(source + 1, juce::sendNotificationSync);
            page().libraryList.selectRow(pick(editorStop(source).voiceCount));
            // Drops library row "0" near the top of the voice list.
            page().voiceList.itemDropped({"0", &page().libraryList, {10, 10}});
        }
        else // remove a voice that is not in use
        {
            int row = pick(voices);
            // A selected row cannot be removed (inUse), so the next row is taken instead, wrapping
            // at the end.
            if (editorStop(s).voices[static_cast<std::size_t>(row)].selected != 0)
                row = (row + 1) % voices;
            clickRow(page().voiceList, row);
            page().removeButton.triggerClick();
            ASSERT_TRUE(deliverPostedMessages());
            // Removal waits on a confirmation alert, and "Ok" confirms it.
            linked.editor.alerts->choose("Ok");
        }
        ASSERT_TRUE(deliverPostedMessages());
        // Every action must bring exactly one new dump. Switching to the stops page lets the next
        // openOn open the page afresh.
        ASSERT_TRUE(downloadedAgain(dumpsBefore));
        linked.component().showPage(stopsPage);
    }
    ASSERT_TRUE(deliverPostedMessages());
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());

    // The rounds chose, copied and removed voices in the organ.
    const auto heard = [this](std::uint8_t command, int operation)
    {
        return std::count_if(linked.organ.received().begin(), linked.organ.received().end(),
                             [command, operation](const wire::Bytes& m) {
                                 return m.size() > 7 && m[2] == 0x2F && m[3] == command &&
                                        (operation < 0 || m[6] == operation);
                             });
    };
    EXPECT_GT(heard(0x51, wire::voiceOperation::select), 0);
    EXPECT_GT(heard(0x52, -1), 0);
    EXPECT_GT(heard(0x51, wire::voiceOperation::remove), 0);
}

TEST_F(AlternativeVoicesEndToEnd, AnAuditionedVoiceChosenWithSelectReachesTheStopAndTheStopThatFollowsIt)
{
    const int follower = stop + 1;
    // The link is set only in the editor's model, yet selecting must also reach the follower in
    // the organ.
    editorStop(stop).linkedStop = static_cast<std::int8_t>(follower); // tied by the linked-voices controls
    clickRow(page().voiceList, 1);
    page().audition.timerCallback(VoiceAudition::voiceTimer);
    // Fires the resound tick as well before Select is pressed.
    page().audition.timerCallback(VoiceAudition::resoundTimer);
    const int dumpsBefore = linked.organ.dumpsSent();
    page().selectButton.triggerClick();
    ASSERT_TRUE(deliverPostedMessages());
    // Select returns the editor to the stops page.
    EXPECT_EQ(linked.component().getPageMode(), stopsPage);

    // One configuration after the stop's new voice, one after the follower's.
    ASSERT_TRUE(downloadedAgain(dumpsBefore, 2));
    EXPECT_EQ(organStop(follower).voices[1].selected, 1);
    EXPECT_EQ(organStop(stop).voices[1].selected, 1);
    EXPECT_EQ(organStop(stop).voices[0].selected, 0);
    EXPECT_EQ(organStop(follower).voices[0].selected, 0);
    EXPECT_FALSE(linked.component().getLink().getState().voiceChangePending);
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
}

TEST_F(AlternativeVoicesEndToEnd, ACopiedVoiceRemovedAgainLeavesTheStopWithItsOwnVoices)
{
    const auto before = voicesOf(organStop(stop));
    const int source = stop + 2;
    page().librarySelector.setSelectedId(source + 1, juce::sendNotificationSync);
    page().libraryList.selectRow(1);
    int dumpsBefore = linked.organ.dumpsSent();
    // A drop at y 300 lies below both rows, and the copied voice is expected as the third entry,
    // index 2.
    page().voiceList.itemDropped({"1", &page().libraryList, {10, 300}});
    ASSERT_TRUE(downloadedAgain(dumpsBefore));
    ASSERT_EQ(organStop(stop).voiceCount, 3);
    EXPECT_EQ(linked.component().getHeader().currentStop(), stop) << "a new configuration keeps the stop";
    EXPECT_EQ(textOf(organStop(stop).voices[2].name), textOf(organStop(source).voices[1].name));
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());

    clickRow(page().voiceList, 2);
    page().removeButton.triggerClick();
    ASSERT_TRUE(deliverPostedMessages());
    ASSERT_EQ(linked.editor.alerts->last().title, "Remove Voice?");
    dumpsBefore = linked.organ.dumpsSent();
    linked.editor.alerts->choose("Ok");
    ASSERT_TRUE(downloadedAgain(dumpsBefore));
    // Removing the copy must restore every name, id, type and selection flag.
    EXPECT_EQ(voicesOf(organStop(stop)), before);
    EXPECT_FALSE(linked.component().getLink().getState().auditionActive());
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
}

TEST_F(AlternativeVoicesEndToEnd, ALoadedVoiceFileAddsTheVoiceInTheOrganAndThenInTheEditor)
{
    testing::TestFolder files;
    // The first four words are 1, 2, 3 and 0x00090000, the last word 0x00090006 is their sum, and
    // the section byte 14 is 9, which is neither 0 nor 255.
    const std::vector<std::uint8_t> data{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 9, 0, 6, 0, 9, 0};
    const int dumpsBefore = linked.organ.dumpsSent();
    page().loadButton.triggerClick();
    ASSERT_TRUE(deliverPostedMessages());
    linked.editor.fileDialogs->choose(files.fileWith("Cornet.vcp", data));

    // The organ's answers are delivered as they come; the upload's timer ticks when none came.
    auto& link = linked.component().getLink();
    std::size_t heard = 0;
    // Each round delivers pending answers and ticks the upload timer only when the organ received
    // nothing new. The 400-round limit stops a stalled upload from looping forever.
    for (int round = 0; round < 400 && link.getUpload().isActive(); ++round)
    {
        ASSERT_TRUE(deliverPostedMessages());
        if (linked.organ.received().size() == heard)
            link.timerCallback(OrganLink::uploadStepTimer);
        heard = linked.organ.received().size();
    }
    ASSERT_FALSE(link.getUpload().isActive());
    ASSERT_EQ(linked.organ.receivedFiles().size(), 1u);
    // Below 128 the tag is 'V', 'C', 'P' and the stop number, as voiceFileTag gives.
    EXPECT_EQ(
        linked.organ.receivedFiles()[0].typeTag,
        (std::array<std::uint8_t, 4>{'V', 'C', 'P', static_cast<std::uint8_t>(organStop(stop).number)}));
    ASSERT_TRUE(downloadedAgain(dumpsBefore));
    ASSERT_EQ(editorStop(stop).voiceCount, 3);
    // The new voice takes its name from the file name without the extension.
    EXPECT_EQ(textOf(editorStop(stop).voices[2].name), "Cornet");
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
}
} // namespace
} // namespace orvane
