/*
 * Drives the alternative-voices page through a shared fixture the way a user would: clicking rows,
 * triggering buttons, answering scripted file dialogs and alerts, and dropping library voices onto
 * the stop's list. The constructor runs before every test. It picks the first stop of section 1,
 * gives that stop and the next one the numbers 12 and 13, builds the page, shows it and then
 * clears the message log. Every expectation on sent() therefore counts only what the test itself
 * provoked. Uploads never reach the organ; they are recorded in a vector through the callback
 * handed to the page.
 */
#include "pages/voices/AlternativeVoicesPage.h"
#include "MouseEvents.h"
#include "PageFixture.h"
#include "ScriptedDialogs.h"
#include "TestEnvironment.h"
#include "TestFolder.h"
#include "editor/PageMode.h"
#include "protocol/MessageCatalogue.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

// One recorded call of the page's upload callback: the file the page built and when it asked the
// upload to start.
struct StartedUpload
{
    UploadFile file;
    UploadStart start;
};

// Builds a voice entry with the given type, name and id, leaving every other field as declared by
// VoiceEntry.
VoiceEntry voice(int type, int id, const char* name)
{
    VoiceEntry entry;
    entry.voiceType = static_cast<std::uint8_t>(type);
    setText(entry.name, name);
    setVoiceId(entry, id);
    return entry;
}

class AlternativeVoicesPageTest : public ::testing::Test
{
protected:
    // The numbers set here are the ones expected messages carry: 12 for the stop, 13 for the other
    // stop, and section device 3 for the note-off and note-on of the audition test. other is
    // simply the index after stop, whatever its section.
    AlternativeVoicesPageTest()
    {
        page.setBounds(0, 0, 1024, 620);
        stop = firstStopOfSection(1);
        other = stop + 1;
        record(stop).number = 12;
        record(stop).sectionDevice = 3;
        record(other).number = 13;
        page.buildFromModel();
        open();
    }

    // Scans the received stops in order and returns the index of the first one in the given
    // section, or -1 when no stop belongs to it.
    int firstStopOfSection(int section)
    {
        for (int s = 0; s < receivedStopCount(model()); ++s)
            if (record(s).section == section)
                return s;
        return -1;
    }

    // Selects the stop, switches the hub to this page and notifies the page that it is shown. The
    // log is cleared afterwards, so messages sent just by showing the page are not counted by any
    // test.
    void open()
    {
        fixture.selectStop(stop);
        fixture.hub.pageMode = alternativeVoicesPage;
        page.pageShown();
        fixture.sink.sent.clear();
    }

    OrganModel& model() { return *fixture.model; }
    StopRecord& record(int s) { return model().stops[static_cast<std::size_t>(s)]; }
    const std::vector<Bytes>& sent() const { return fixture.sink.sent; }
    testing::RecordingAlerts& alerts() { return fixture.alerts; }

    // The user clicks row `row` of the list.
    void clickRow(CustomListBox& list, int row)
    {
        // Rows are taken as 40 units high and the point is the middle of one, so row 1 is clicked
        // at y = 60 and row 2 at y = 100.
        const juce::Point<int> point{100, row * 40 + 20};
        auto* target = list.getComponentAt(point);
        ASSERT_NE(target, nullptr);
        // The event is built on the child component under the point, in that child's own
        // coordinates, and delivered as a press then a release, as a real click reaches it.
        const auto event = testing::mouseEventOn(*target, target->getLocalPoint(&list, point).toFloat());
        target->mouseDown(event);
        target->mouseUp(event);
    }

    void addVoice(int s, const VoiceEntry& entry)
    {
        auto& r = record(s);
        // Appends at index voiceCount and bumps the count, then refreshes the page so both lists
        // show the new voice.
        r.voices[r.voiceCount++] = entry;
        page.refreshFromModel();
    }

    void loadFile(const juce::File& file)
    {
        // Load posts its dialog request, so the posted messages must be delivered before the
        // request can be inspected and answered with the given file.
        page.loadButton.triggerClick();
        testing::deliverPostedMessages();
        ASSERT_FALSE(dialogs->asked.empty());
        EXPECT_EQ(dialogs->asked.back().request.title, "Please select the voice you want to load...");
        EXPECT_EQ(dialogs->asked.back().request.patterns, "*.vcp");
        dialogs->choose(file);
    }

    testing::PageFixture fixture;
    testing::TestFolder files;
    // Shared with the page so the test can read what the page asked for and pick the answer.
    std::shared_ptr<testing::ScriptedFileDialogs> dialogs = std::make_shared<testing::ScriptedFileDialogs>();
    std::vector<StartedUpload> uploads;
    // The upload callback only records the file and start mode, so no upload is performed in any
    // test.
    AlternativeVoicesPage page{fixture.context, {dialogs, [this](UploadFile file, UploadStart start) {
                                                     uploads.push_back({std::move(file), start});
                                                 }}};
    // Stay -1 until the constructor fills them in; other serves as the second stop offered in the
    // library.
    int stop = -1;
    int other = -1;
};

// Row texts are the 1-based position, a colon and the voice id, with " *" after the voice the stop
// uses. The library opens on the same stop without the marker, and opening sends nothing.
TEST_F(AlternativeVoicesPageTest, OpeningListsTheStopsVoicesAndTheSameStopInTheLibrary)
{
    EXPECT_EQ(page.libraryStop(), stop);
    ASSERT_EQ(page.voiceList.getNumRows(), 2);
    EXPECT_EQ(page.voiceList.getItemText(0),
              juce::String("1: ") + juce::String(voiceIdOf(record(stop).voices[0])) + " *");
    EXPECT_EQ(page.voiceList.getItemText(1),
              juce::String("2: ") + juce::String(voiceIdOf(record(stop).voices[1])));
    EXPECT_EQ(page.libraryList.getItemText(0),
              juce::String("1: ") + juce::String(voiceIdOf(record(stop).voices[0])));
    EXPECT_TRUE(page.stopLabel.getText().startsWith("STOP: "));
    EXPECT_TRUE(sent().empty());
}

// Each case expects the remove to be refused with its own alert, no message sent and the voice
// count unchanged.
TEST_F(AlternativeVoicesPageTest, RemoveRefusalsShowTheirAlertAndSendNothing)
{
    const struct
    {
        int voices; // the stop's voices: the two of the demo, then standard ones, the last orchestral
        int row;
        const char* text;
    } cases[] = {
        {2, 0, "The selected voice is in use. Please select another voice and retry."},
        {2, 1, "The current Stop has only 2 voices, you can not delete the selected voice."},
        {3, 2, "The selected voice could not be deleted. Please select another voice and retry."},
    };
    for (const auto& c : cases)
    {
        // Resetting to two drops the voice a previous case added, so the three-voice case adds the
        // orchestral one (type 5) afresh.
        record(stop).voiceCount = 2;
        if (c.voices == 3)
            addVoice(stop, voice(5, 77, "Strings"));
        page.refreshFromModel();
        page.voiceList.selectRow(c.row);
        page.removeButton.triggerClick();
        testing::deliverPostedMessages();
        ASSERT_TRUE(alerts().hasOpenAlert()) << c.row;
        EXPECT_EQ(alerts().last().title, "Voice Delete Failed");
        EXPECT_EQ(alerts().last().text, c.text);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(record(stop).voiceCount, c.voices);
    }
}

// With four voices, removing row 2 first asks. Cancel changes nothing. Ok moves Terz from index 3
// down to 2, zeroes the id in the freed slot and sends the remove for stop number 12 with index 2,
// and the list shrinks to three rows.
TEST_F(AlternativeVoicesPageTest, RemoveAsksFirstAndOnOkRemovesTheVoiceInTheModelAndTheOrgan)
{
    addVoice(stop, voice(0, 77, "Quint"));
    addVoice(stop, voice(0, 78, "Terz"));
    page.voiceList.selectRow(2);
    page.removeButton.triggerClick();
    testing::deliverPostedMessages();
    EXPECT_EQ(alerts().last().title, "Remove Voice?");
    EXPECT_EQ(alerts().last().buttons, juce::StringArray({"Ok", "Cancel"}));
    alerts().choose("Cancel");
    EXPECT_EQ(record(stop).voiceCount, 4);
    EXPECT_TRUE(sent().empty());

    // The second attempt removes the row still selected from the first.
    page.removeButton.triggerClick();
    testing::deliverPostedMessages();
    alerts().choose("Ok");
    ASSERT_EQ(record(stop).voiceCount, 3);
    EXPECT_EQ(textOf(record(stop).voices[2].name), "Terz");
    EXPECT_EQ(voiceIdOf(record(stop).voices[3]), 0);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back(), messages::stopVoiceOperation(12, wire::voiceOperation::remove, 2));
    EXPECT_EQ(page.voiceList.getNumRows(), 3);
}

// The audition timers are fired by hand here to trace each step in order.
TEST_F(AlternativeVoicesPageTest, AnAuditionSilencesHeldNotesSoundsTheVoiceThenSelectMakesItTheStopsVoice)
{
    // This link is why the voice timer also addresses stop number 13 and why the pending voice
    // change names other.
    record(stop).linkedStop = static_cast<std::int8_t>(other);
    // A held note gives the audition something to silence on the click and to sound again on the
    // resound timer.
    fixture.context.topics.noteSounding.publish(60, true);
    // Clicking row 1 disables note input and sends the note-off for note 60 on device 3 first and
    // the stop switch-on last.
    clickRow(page.voiceList, 1);
    EXPECT_FALSE(fixture.link.noteInputEnabled);
    EXPECT_EQ(fixture.link.auditionStop, stop);
    EXPECT_EQ(fixture.link.auditionValue, 1);
    ASSERT_GE(sent().size(), 2u);
    EXPECT_EQ(sent().front(), messages::noteOff(3, 60, 96));
    EXPECT_EQ(sent().back(), messages::stopSwitch(record(stop), true));
    EXPECT_EQ(record(stop).isOn, 1);

    fixture.sink.sent.clear();
    page.audition.timerCallback(VoiceAudition::voiceTimer);
    EXPECT_EQ(sent(),
              (std::vector<Bytes>{messages::stopVoiceOperation(12, wire::voiceOperation::audition, 1),
                                  messages::stopVoiceOperation(13, wire::voiceOperation::audition, 1)}));
    fixture.sink.sent.clear();
    page.audition.timerCallback(VoiceAudition::resoundTimer);
    EXPECT_EQ(sent(), std::vector<Bytes>{messages::noteOn(3, 60, 96)});
    page.audition.timerCallback(VoiceAudition::noteInputTimer);
    EXPECT_TRUE(fixture.link.noteInputEnabled);

    fixture.sink.sent.clear();
    // Select marks voice 1 as the stop's voice, sends the select for stop 12, leaves a pending
    // voice change for the linked stop, ends the audition and returns to the stops page.
    page.selectButton.triggerClick();
    testing::deliverPostedMessages();
    EXPECT_EQ(record(stop).voices[0].selected, 0);
    EXPECT_EQ(record(stop).voices[1].selected, 1);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back(), messages::stopVoiceOperation(12, wire::voiceOperation::select, 1));
    EXPECT_TRUE(fixture.link.voiceChangePending);
    EXPECT_EQ(fixture.link.voiceChangeStop, other);
    EXPECT_EQ(fixture.link.voiceChangeValue, 1);
    EXPECT_FALSE(fixture.link.auditionActive());
    EXPECT_EQ(fixture.hub.shownPages.back(), stopsPage);
}

TEST_F(AlternativeVoicesPageTest, DiscardPutsTheAuditionedLibraryStopBackAsItWas)
{
    // Selector ids are stop index plus one, so this puts the library on other with a synchronous
    // notification.
    page.librarySelector.setSelectedId(other + 1, juce::sendNotificationSync);
    ASSERT_EQ(page.libraryStop(), other);
    record(other).isOn = 0;
    clickRow(page.libraryList, 0);
    EXPECT_EQ(fixture.link.auditionStop, other);
    EXPECT_EQ(record(other).isOn, 1);
    fixture.sink.sent.clear();
    // Discard must switch the stop back off and then end the audition with value 0, in that order,
    // before returning to the stops page.
    page.discardButton.triggerClick();
    testing::deliverPostedMessages();
    EXPECT_EQ(record(other).isOn, 0);
    EXPECT_EQ(sent(),
              (std::vector<Bytes>{messages::stopSwitch(record(other), false),
                                  messages::stopVoiceOperation(13, wire::voiceOperation::endAudition, 0)}));
    EXPECT_FALSE(fixture.link.auditionActive());
    EXPECT_EQ(fixture.hub.shownPages.back(), stopsPage);
}

TEST_F(AlternativeVoicesPageTest, ADropCopiesTheSelectedLibraryVoiceOnlyWhenOneIsSelectedAndCopyable)
{
    page.librarySelector.setSelectedId(other + 1, juce::sendNotificationSync);
    // The drop point lies below the two 40-high rows, so the copy cannot depend on a target row;
    // it depends only on the library selection and the voice's type.
    const juce::DragAndDropTarget::SourceDetails drop{"0", nullptr, {10, 400}};
    page.voiceList.itemDropped(drop);
    EXPECT_EQ(record(stop).voiceCount, 2) << "no library row selected";

    record(other).voices[1].voiceType = 5;
    page.libraryList.selectRow(1);
    page.voiceList.itemDropped(drop);
    EXPECT_EQ(record(stop).voiceCount, 2) << "an orchestral voice is not copied";
    EXPECT_TRUE(sent().empty());

    // A standard voice (type 0) is copied as an unselected third voice, with one copy message
    // naming stop 12, library stop 13 and voice 1.
    record(other).voices[1].voiceType = 0;
    page.libraryList.selectRow(1);
    page.voiceList.itemDropped(drop);
    ASSERT_EQ(record(stop).voiceCount, 3);
    EXPECT_EQ(textOf(record(stop).voices[2].name), textOf(record(other).voices[1].name));
    EXPECT_EQ(record(stop).voices[2].selected, 0);
    EXPECT_EQ(sent(), std::vector<Bytes>{messages::copyVoice(12, 13, 1)});
    EXPECT_EQ(page.voiceList.getNumRows(), 3);
    EXPECT_EQ(page.libraryStop(), other) << "the library keeps its stop";
}

TEST_F(AlternativeVoicesPageTest, BadVoiceFilesAreRefusedAndNothingIsSent)
{
    // Every file of 0 to 15 bytes is refused as corrupted.
    for (std::size_t size = 0; size <= 15; ++size)
    {
        loadFile(files.fileWith("short.vcp", Bytes(size, 7)));
        ASSERT_TRUE(alerts().hasOpenAlert()) << size;
        EXPECT_EQ(alerts().last().title, "Error in voices handling");
        EXPECT_EQ(alerts().last().text, "Voice data may be corrupted!");
    }
    // A 20-byte file of zeros gets past the size check and is refused with the pedal-only message
    // for this section-1 stop.
    Bytes pedalVoice(20, 0);
    loadFile(files.fileWith("pedal.vcp", pedalVoice));
    EXPECT_EQ(alerts().last().title, "Uploading Error!");
    EXPECT_TRUE(
        alerts().last().text.startsWith("The voice you are loading is only suitable for PEDAL section!"));

    const auto alertsBefore = alerts().shown.size();
    // Choosing a file that does not exist produces no alert, upload or message.
    loadFile(files.get().getChildFile("missing.vcp"));
    EXPECT_EQ(alerts().shown.size(), alertsBefore) << "a file that is not there is ignored";
    EXPECT_TRUE(uploads.empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(AlternativeVoicesPageTest, AGoodVoiceFileIsUploadedWithTheStopsTagAfterTheOrgansPermission)
{
    // A 20-byte file is handed to the upload unchanged, tagged 'V', 'C', 'P' plus stop number 12,
    // to start after the organ's permission. The folder it came from becomes the context's last
    // folder.
    const Bytes data{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 9, 0, 6, 0, 9, 0};
    loadFile(files.fileWith("Trumpet.vcp", data));
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].file.typeTag, (messages::FileTypeTag{'V', 'C', 'P', 12}));
    EXPECT_EQ(uploads[0].file.data, data);
    EXPECT_EQ(uploads[0].file.name, "Trumpet.vcp");
    EXPECT_EQ(uploads[0].start, UploadStart::afterPermission);
    EXPECT_EQ(fixture.context.lastFolder, files.get());

    // With the sink closed, Load opens no dialog at all.
    fixture.sink.open = false;
    dialogs->asked.clear();
    page.loadButton.triggerClick();
    testing::deliverPostedMessages();
    EXPECT_TRUE(dialogs->asked.empty()) << "voices are loaded only into a linked organ";
}
TEST_F(AlternativeVoicesPageTest, StopsWithNoOneOrAFullTableOfVoicesOrNoneSelectedSendNothingWrong)
{
    const VoiceEntry standard = voice(0, 5, "Octave");
    // 0, 1 and 127 voices, none of them selected: clicking below the last row, Select, Remove and
    // a drop must neither send a message nor leave an alert open.
    for (const int voices : {0, 1, 127})
    {
        SCOPED_TRACE(voices);
        auto& r = record(stop);
        r.voiceCount = static_cast<std::uint8_t>(voices);
        for (int v = 0; v < voices; ++v)
            r.voices[static_cast<std::size_t>(v)] = standard; // none of them selected
        page.refreshFromModel();
        ASSERT_EQ(page.voiceList.getNumRows(), voices);
        if (voices > 0)
        {
            EXPECT_FALSE(page.voiceList.getItemText(0).endsWith("*"));
        }
        if (voices < 2)
        {
            clickRow(page.voiceList, voices); // below the last row
            EXPECT_FALSE(fixture.link.auditionActive());
        }
        page.selectButton.triggerClick();
        page.removeButton.triggerClick();
        testing::deliverPostedMessages();
        if (voices != 1) // the library shows the same stop: none to copy, or no room for it
        {
            page.libraryList.selectRow(0);
            page.voiceList.itemDropped({"0", nullptr, {10, 10}});
        }
        EXPECT_EQ(r.voiceCount, voices);
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(alerts().hasOpenAlert());
    }
}

TEST_F(AlternativeVoicesPageTest, TheLibraryFollowsRenamedStops)
{
    setText(record(other).label, "Renamed");
    // The selector item is found by its id, other + 1, and must show the new label while the
    // library stays on its stop.
    fixture.context.topics.stopListChanged.publish();
    EXPECT_EQ(page.librarySelector.getItemText(page.librarySelector.indexOfItemId(other + 1)), "Renamed");
    EXPECT_EQ(page.libraryStop(), stop) << "the library keeps its stop";
}
} // namespace
} // namespace orvane
