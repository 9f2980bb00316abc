/*
 * Exercises the TOOLS page against a virtual organ: file uploads under injected transport faults,
 * a reverb preset upload, pipe set changes that reload the configuration, and routing an external
 * MIDI keyboard to the organ. The fixture picks a file through Browse and the recorded file
 * dialog. runTransfer then steps the upload by hand, delivering the organ's replies and ticking
 * the upload timer whenever a round brings nothing new. Each upload case checks that success is
 * told exactly when the organ holds the whole file, that failures say why, and that the editor
 * ends enabled and still linked.
 */
#include "LinkedEditor.h"
#include "ModelComparison.h"
#include "TestFolder.h"
#include "pages/tools/ToolsPage.h"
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
using Bytes = std::vector<std::uint8_t>;

ToolsPage& toolsPageOf(LinkedEditor& linked)
{
    // dynamic_cast to a reference throws std::bad_cast if the page is not a ToolsPage.
    return dynamic_cast<ToolsPage&>(linked.component().getPage(toolsPage));
}

Bytes randomBytes(std::size_t count, unsigned seed)
{
    // Seeded per call, so the same count and seed always give the same bytes.
    std::mt19937 random(seed);
    Bytes bytes(count);
    // Each draw is cut down to its low eight bits.
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

// The editor linked to a virtual organ, with a folder for the files the user uploads.
class ToolsEndToEnd : public ::testing::Test
{
protected:
    // Files are written into the fixture's TestFolder.
    juce::File fileWith(const juce::String& name, const Bytes& bytes) { return files.fileWith(name, bytes); }

    // "Browse" on the TOOLS page and the file chosen, as the user does it.
    void choose(LinkedEditor& linked, const juce::File& file)
    {
        // The page is shown first so that Browse is pressed on the visible page, as a user would
        // press it.
        linked.component().showPage(toolsPage);
        toolsPageOf(linked).browseButton.triggerClick();
        ASSERT_TRUE(deliverPostedMessages());
        linked.editor.fileDialogs->choose(file);
    }

    // Lets the transfer run until it ends: the organ's answers are delivered as they come, and
    // whenever a round brings nothing new the upload's timer is given a tick. `cancelAt`: the user
    // presses "Cancel" once this many bytes are acknowledged. An organ that has fallen silent (it
    // has heard `silentAfter` data packets and answers nothing more) gets the whole silence at once.
    static void runTransfer(LinkedEditor& linked, std::size_t cancelAt = 0, int silentAfter = 0)
    {
        auto& link = linked.component().getLink();
        std::size_t heard = 0;
        std::size_t acknowledged = 0;
        // One tick starts the first step before any reply can arrive.
        link.timerCallback(OrganLink::uploadStepTimer);
        // The round limit, four times the silence length, stops a transfer that never ends from
        // looping forever; the assert after the loop then fails.
        for (int round = 0; link.getUpload().isActive() && round < 4 * UploadTransfer::silenceTicks; ++round)
        {
            ASSERT_TRUE(deliverPostedMessages());
            const auto& upload = link.getUpload();
            // Cancels only while the upload is still active, once acknowledgements reach cancelAt;
            // a cancelAt of 0 never cancels.
            if (cancelAt > 0 && upload.bytesAcknowledged() >= cancelAt && upload.isActive())
                linked.editor.alerts->cancelProgress();
            // A silentAfter of 0 means the organ never falls silent.
            const bool silent = silentAfter > 0 && dataPacketsHeard(linked.organ) >= silentAfter;
            // When silent, a single round gives silenceTicks ticks so the upload meets its whole
            // silence at once. Otherwise it ticks only if nothing changed since the last round: no
            // new message reached the organ and no new bytes were acknowledged. This keeps the
            // timer from running ahead of replies still on their way.
            for (int tick = 0; tick < (silent ? UploadTransfer::silenceTicks : 1); ++tick)
                if (silent ||
                    (linked.organ.received().size() == heard && upload.bytesAcknowledged() == acknowledged))
                    link.timerCallback(OrganLink::uploadStepTimer);
            // Kept for the next round's check for progress.
            heard = linked.organ.received().size();
            acknowledged = upload.bytesAcknowledged();
        }
        ASSERT_FALSE(link.getUpload().isActive());
        ASSERT_TRUE(deliverPostedMessages());
    }

    static int dataPacketsHeard(const sim::VirtualOrgan& organ)
    {
        // A message counts as a data packet when it is longer than five bytes and bytes 1, 3 and 4
        // hold the values shown; only these count towards silentAfter.
        return static_cast<int>(std::count_if(
            organ.received().begin(), organ.received().end(),
            [](const Bytes& m) { return m.size() > 5 && m[1] == 0x7E && m[3] == 0x07 && m[4] == 0x02; }));
    }

    testing::TestFolder files;
};

bool isSuccess(const testing::RecordingAlerts::Shown& shown)
{
    // Only the title tells a success alert apart.
    return shown.request.title == "Upload Complete!";
}

TEST_F(ToolsEndToEnd, UploadsUnderEveryFaultArriveWholeOrEndWithAReason)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());

    sim::UploadFaults none;
    auto faults = [](auto change)
    {
        sim::UploadFaults f;
        change(f);
        return f;
    };
    // arrives marks cases that must end with the whole file at the organ; the others may fail but
    // must then say so, unless the user cancelled.
    const struct
    {
        const char* name;
        sim::UploadFaults faults;
        bool arrives; // the organ gets the whole file in the end
        bool userCancels;
    } cases[] = {
        {"no fault", none, true, false},
        {"needless NAKs", faults([](auto& f) { f.nakProbability = 0.25, f.seed = 5; }), true, false},
        {"WAIT bursts", faults([](auto& f) { f.waitBurstEvery = 2, f.waitBurstLength = 4; }), true, false},
        {"the organ cancels", faults([](auto& f) { f.cancelAfterPackets = 2; }), false, false},
        {"silence", faults([](auto& f) { f.silentAfterPackets = 2; }), false, false},
        {"a wrong ACK", faults([](auto& f) { f.wrongAckAtPacket = 2; }), false, false},
        {"refused", faults([](auto& f) { f.refusal = 0x0A; }), false, false},
        {"the user cancels", none, false, true},
    };
    std::mt19937 random(20261213);
    // Sizes lie around 448 and 896: 447, 448, 449, 896 and 897, plus 1 byte and 130 × 448 + 3 =
    // 58243 bytes.
    std::vector<std::size_t> sizes{1, 447, 448, 449, 896, 897, 130 * 448 + 3};
    // Two more sizes from 1 to 100000, fixed by the seed.
    for (int i = 0; i < 2; ++i)
        sizes.push_back(1 + random() % 100000);

    auto& alerts = *linked.editor.alerts;
    for (const auto& c : cases)
        for (const std::size_t size : sizes)
        {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(size) + " bytes");
            // Faults are set before each upload, so one case's faults never carry into the next.
            linked.organ.setUploadFaults(c.faults);
            // Cleared so the success and failure checks see only this upload's alerts.
            alerts.shown.clear();
            // Seeding with the size gives each size its own repeatable content.
            const Bytes bytes = randomBytes(size, static_cast<unsigned>(size));
            choose(linked, fileWith("042_song.mid", bytes));
            ASSERT_TRUE(alerts.progressOpen);
            // The editor stays disabled while the transfer runs.
            EXPECT_FALSE(linked.component().isEnabled()) << "the editor waits for the transfer";

            // Cancels once half the bytes are acknowledged; for a 1-byte file size / 2 is 0, which
            // would mean no cancel, so max raises it to 1.
            runTransfer(linked, c.userCancels ? std::max<std::size_t>(1, size / 2) : 0,
                        c.faults.silentAfterPackets);

            const auto& files = linked.organ.receivedFiles();
            // The organ keeps the file under its name without the extension, so "042_song.mid"
            // must arrive as "042_song".
            const bool whole = !files.empty() && files.back().complete && files.back().data == bytes &&
                               files.back().name == "042_song";
            const bool succeeded = std::any_of(alerts.shown.begin(), alerts.shown.end(), isSuccess);
            // Checked both ways: no success alert for a partial file, and no missing one for a
            // whole file.
            EXPECT_EQ(succeeded, whole) << "success is told exactly when the organ has the whole file";
            if (c.arrives)
            {
                EXPECT_TRUE(whole);
            }
            // A user's cancel may end without any alert; every other failure must show one.
            if (!whole && !c.userCancels)
            {
                EXPECT_FALSE(alerts.shown.empty()) << "a failure is told";
            }
            if (succeeded)
            {
                EXPECT_EQ(alerts.last().text, "Upload File successfully completed!");
            }
            EXPECT_FALSE(alerts.progressOpen);
            EXPECT_TRUE(linked.component().isEnabled()) << "usable again";
            EXPECT_TRUE(linked.component().getLinkButton().getToggleState()) << "still linked";
        }

    // After all that, a plain upload still goes through.
    linked.organ.setUploadFaults(none);
    // With the faults cleared and the old alerts dropped, a last plain upload must still succeed.
    alerts.shown.clear();
    const Bytes last = randomBytes(5000, 3);
    choose(linked, fileWith("001_last.MID", last));
    runTransfer(linked);
    EXPECT_EQ(linked.organ.receivedFiles().back().data, last);
    ASSERT_FALSE(alerts.shown.empty());
    EXPECT_TRUE(isSuccess(alerts.shown.back()));
}

TEST_F(ToolsEndToEnd, AReverbPresetIsAnnouncedNamedAndPlaced)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    const Bytes bytes = randomBytes(2000, 9);
    choose(linked, fileWith("Cathedral.prv", bytes));
    // Answers the preset prompt with slot 2 and the name "Hall" before the transfer runs.
    linked.editor.presetPrompt->answer(2, "Hall");
    runTransfer(linked);

    const auto& heard = linked.organ.received();
    // The test only requires that this exact message was heard at some point in the exchange.
    EXPECT_NE(std::find(heard.begin(), heard.end(), Bytes{0xF0, 0x31, 0x2F, 0x00, 0x7D, 0xF7}), heard.end());
    const auto& file = linked.organ.receivedFiles().back();
    EXPECT_TRUE(file.complete);
    EXPECT_EQ(file.name, "Hall");
    // The slot answered in the prompt, 2, ends the four-byte type tag.
    EXPECT_EQ(file.typeTag, (std::array<std::uint8_t, 4>{'P', 'R', 'V', 2}));
    Bytes expected = bytes;
    // The organ gets the file with its first 32 bytes replaced by the chosen name, zero padded:
    // "Hall" in bytes 0 to 3, zeros up to byte 31, the rest as read.
    std::fill_n(expected.begin(), 32, 0);
    std::copy_n("Hall", 4, expected.begin());
    EXPECT_EQ(file.data, expected);
}

TEST_F(ToolsEndToEnd, APipeSetChangeReloadsTheConfigurationThenNamesTheSet)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    auto& tools = toolsPageOf(linked);
    linked.component().showPage(toolsPage);
    auto& alerts = *linked.editor.alerts;
    // With one wrong stop count the editor asks for the first reload again, so two more dumps are
    // sent than before the change.
    linked.organ.giveWrongStopCounts(1); // the first new configuration is asked for again
    const int downloads = linked.organ.dumpsSent();

    // The synchronous notification starts the change inside this call, so the progress alert is
    // already open.
    tools.pipeSetSelector.setSelectedId(2, juce::sendNotificationSync);
    EXPECT_TRUE(alerts.progressOpen);
    EXPECT_EQ(alerts.progress.text, "Changing Pipe Set, please wait...");
    EXPECT_FALSE(linked.component().isEnabled());

    ASSERT_TRUE(runMessageLoopUntil([&] { return !alerts.progressOpen; }));
    EXPECT_EQ(linked.organ.dumpsSent(), downloads + 2);
    ASSERT_FALSE(alerts.shown.empty());
    EXPECT_EQ(alerts.last().title, "Pipe Set");
    EXPECT_EQ(alerts.last().text, "New Pipe Set Loaded: Romantic PS");
    EXPECT_TRUE(linked.component().isEnabled());
    EXPECT_EQ(tools.pipeSetSelector.getText(), "Romantic PS");
    testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
}

TEST_F(ToolsEndToEnd, EditorAndOrganAgreeAfterRandomPipeSetChoices)
{
    // Three organs of different shape, each with a fresh link and the same seed.
    for (auto makeOrgan : {sim::demoLikeOrgan, sim::maximalOrgan, sim::unusualOrgan})
    {
        LinkedEditor linked(makeOrgan());
        SCOPED_TRACE(linked.organ.description().title);
        ASSERT_TRUE(linked.linkAndDownload());
        auto& box = toolsPageOf(linked).pipeSetSelector;
        linked.component().showPage(toolsPage);
        std::mt19937 random(77);
        for (int choice = 0; choice < 3; ++choice)
        {
            std::vector<int> offered;
            // Only enabled items other than the current one are offered, so each choice is a real
            // change; with none left the loop stops early.
            for (int i = 0; i < box.getNumItems(); ++i)
                if (box.isItemEnabled(box.getItemId(i)) && box.getItemId(i) != box.getSelectedId())
                    offered.push_back(box.getItemId(i));
            if (offered.empty())
                break;
            box.setSelectedId(offered[random() % offered.size()], juce::sendNotificationSync);
            // Each change must finish, with its progress alert closed, before the next is chosen.
            ASSERT_TRUE(runMessageLoopUntil([&] { return !linked.editor.alerts->progressOpen; }));
        }
        EXPECT_TRUE(linked.organ.unhandled().empty());
        testing::expectModelMatchesOrgan(linked.model(), linked.organ.organ());
    }
}

TEST_F(ToolsEndToEnd, NotesFromTheChosenMidiInputPlayOnTheOrgan)
{
    LinkedEditor linked(sim::demoLikeOrgan());
    // Added before linking, so the keyboard is in the port list the box is filled from.
    auto& keyboard = linked.editor.ports->addDevice("USB Keyboard");
    ASSERT_TRUE(linked.linkAndDownload());
    auto& box = toolsPageOf(linked).midiInput.box;
    ASSERT_EQ(box.getNumItems(), 2);
    // Item 1 is the organ's own port and cannot be picked; item ID 2 maps to input index 1.
    EXPECT_FALSE(box.isItemEnabled(1)) << "the organ's own port";
    box.setSelectedId(2, juce::sendNotificationSync);
    EXPECT_EQ(linked.component().getLink().getState().externalInputIndex, 1);

    keyboard.play(juce::MidiMessage::noteOn(1, 60, static_cast<juce::uint8>(90)));
    // The note reaches the organ through the message loop, so the test waits until it sounds.
    ASSERT_TRUE(runMessageLoopUntil([&] { return !linked.organ.notesSounding().empty(); }));
    const int section =
        linked.model().stops[static_cast<std::size_t>(linked.component().getHeader().currentStop())].section;
    // The note sounds only in the section of the stop currently selected in the header.
    EXPECT_EQ(linked.organ.notesSounding(), (std::set<std::pair<int, int>>{{section, 60}}));

    linked.pressLink(false);
    // Unlinking resets the link state, which drops the external input to -1.
    EXPECT_EQ(linked.component().getLink().getState().externalInputIndex, -1) << "the reset gives it up";

    keyboard.inputOpens = false; // in use by another application
    box.setSelectedId(2, juce::sendNotificationSync);
    // A port that fails to open is not kept: the index stays -1, the box falls back to ID 0 and an
    // alert titled "MIDI Input Device" appears.
    EXPECT_EQ(linked.component().getLink().getState().externalInputIndex, -1);
    EXPECT_EQ(box.getSelectedId(), 0) << "not shown as chosen";
    EXPECT_EQ(linked.editor.alerts->last().title, "MIDI Input Device");
}
} // namespace
} // namespace orvane
