/*
 * Checks the traffic log end to end. A TrafficRecorder records the messages the link sends and
 * receives, describeMessage names them, and a non-modal window, opened with Ctrl+L or from the
 * TOOLS page, shows them as rows. The fixture links to the demo-like organ and downloads first, so
 * the log already holds the identity exchange and the dump. The tests cover the logged order,
 * heartbeat bursts, the kind, direction and find filters, pause, clear, and saving as text or as
 * SysEx that reads back as a snapshot. They also cover the send field, which refuses malformed
 * text and sends only while linked.
 */
#include "LinkedEditor.h"
#include "TestFolder.h"
#include "pages/tools/ToolsPage.h"
#include "protocol/CommandBytes.h"
#include "protocol/ConfigurationDiff.h"
#include "protocol/HexText.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/SnapshotFile.h"
#include "protocol/TypedMessage.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <set>

namespace orvane
{
namespace
{
using testing::deliverPostedMessages;
using testing::LinkedEditor;
using testing::runMessageLoopUntil;
using Bytes = std::vector<std::uint8_t>;

struct Logged
{
    TrafficDirection direction;
    std::string name;
    Bytes bytes;
};

// The recorder is read through a callback, so each entry is copied out inside it, together with
// the name describeMessage gives its bytes and direction.
std::vector<Logged> loggedMessages(TrafficRecorder& traffic)
{
    std::vector<Logged> logged;
    traffic.read(
        [&logged](const TrafficLog& log)
        {
            log.forEach(
                [&logged](const TrafficEntry& entry)
                {
                    logged.push_back({entry.direction, describeMessage(entry.bytes, entry.direction).name,
                                      Bytes(entry.bytes.begin(), entry.bytes.end())});
                });
        });
    return logged;
}

// The editor linked to a virtual organ after the download, the traffic log's window open (Ctrl+L).
class TrafficLogEndToEnd : public ::testing::Test
{
protected:
    TrafficLogEndToEnd()
    {
        // A constructor cannot use ASSERT, so a failed download is only recorded and the test goes
        // on.
        EXPECT_TRUE(linked.linkAndDownload());
        // Ctrl+L opens the window, so every test starts with it open.
        linked.component().keyPressed(juce::KeyPress('l', juce::ModifierKeys::ctrlModifier, 0));
    }

    TrafficLogWindow& window()
    {
        auto* opened = linked.component().getTrafficLogWindow();
        // Throwing instead of returning null makes a closed window fail the test with this message
        // rather than crash it.
        if (opened == nullptr)
            throw std::runtime_error("the traffic log's window is not open");
        return *opened;
    }
    TrafficLogView& view() { return window().getView(); }
    TrafficRecorder& traffic() { return linked.component().getLink().getTraffic(); }

    // The rows the window shows: name and direction text of each.
    std::vector<TrafficRows::Texts> shownRows()
    {
        // Refreshed before reading so the rows take in what the log has recorded since, unless the
        // view is paused.
        view().refresh();
        std::vector<TrafficRows::Texts> rows;
        for (std::size_t row = 0; row < view().getRows().size(); ++row)
            rows.push_back(view().getRows().texts(row));
        return rows;
    }

    // The find box tells of a change through a posted message, as when the user types.
    void find(const juce::String& text)
    {
        // true makes the box notify its listeners, and that notification arrives as a posted
        // message, so it must be delivered.
        view().findBox.setText(text, true);
        deliverPostedMessages();
    }

    void click(juce::Button& button)
    {
        button.triggerClick();
        deliverPostedMessages();
    }

    std::string typeAndSend(const std::string& text)
    {
        // false means setting the text alone sends nothing; only the button click does.
        view().sendField.setText(text, false);
        click(view().sendButton);
        // The status line reports the send's outcome, which the tests compare word for word.
        return view().status.getText().toStdString();
    }

    juce::File saveShown(juce::Button& saveButton, const juce::String& name)
    {
        click(saveButton);
        EXPECT_TRUE(linked.editor.fileDialogs->asked.back().save);
        const auto file = files.get().getChildFile(name);
        // The file lies in the fixture's folder; answering the dialog completes the save.
        linked.editor.fileDialogs->choose(file);
        return file;
    }

    LinkedEditor linked{sim::demoLikeOrgan()};
    testing::TestFolder files;
};

TEST_F(TrafficLogEndToEnd, CtrlLOpensTheWindowAndTheToolsPageBringsItBack)
{
    EXPECT_EQ(window().getName(), "Traffic Log");
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(window().isCurrentlyModal());
    // Closing hides the window rather than destroying it, since window() still finds it
    // afterwards.
    window().closeButtonPressed();
    EXPECT_FALSE(window().isVisible());

    click(dynamic_cast<ToolsPage&>(linked.component().getPage(toolsPage)).trafficLogButton);
    EXPECT_TRUE(window().isVisible());
}

TEST_F(TrafficLogEndToEnd, TheDownloadIsLoggedInAndOutInOrderWithNames)
{
    const auto logged = loggedMessages(traffic());
    std::vector<Bytes> out;
    std::set<std::string> inNames;
    for (const auto& message : logged)
        if (message.direction == TrafficDirection::out)
            out.push_back(message.bytes);
        else
            inNames.insert(message.name);
    // Everything the organ heard, and in its order (the keep-alive may have gone out since).
    EXPECT_EQ(out, linked.organ.received());
    ASSERT_FALSE(out.empty());
    // A std::set holds each name once, so the count is 0 or 1 and the check asks only that each
    // kind arrived at least once.
    for (const char* name :
         {"Heartbeat", "IdentityReply", "OrganInfo", "StopRecord", "VoiceEntry", "EndOfDump"})
        EXPECT_EQ(inNames.count(name), 1u) << name;

    // A name that is never found gives end(), and the order checks below then fail.
    const auto request = std::find_if(logged.begin(), logged.end(),
                                      [](const Logged& m) { return m.name == "RequestConfiguration"; });
    const auto dumpStart =
        std::find_if(logged.begin(), logged.end(), [](const Logged& m) { return m.name == "OrganInfo"; });
    const auto dumpEnd =
        std::find_if(logged.begin(), logged.end(), [](const Logged& m) { return m.name == "EndOfDump"; });
    // The request goes out before the organ's info opens the dump, and the dump ends after it
    // began.
    EXPECT_LT(request, dumpStart);
    EXPECT_LT(dumpStart, dumpEnd);
}

TEST_F(TrafficLogEndToEnd, EveryHeartbeatOfABurstIsLogged)
{
    const auto heartbeats = [this]
    {
        const auto logged = loggedMessages(traffic());
        return std::count_if(logged.begin(), logged.end(),
                             [](const Logged& m) { return m.name == "Heartbeat"; });
    };
    const auto before = heartbeats();
    // Forty heartbeats are sent back to back; each must be logged, with none merged or dropped.
    constexpr int burst = 40;
    for (int i = 0; i < burst; ++i)
        linked.organ.heartbeat();
    // On timeout the failure message shows how many of the burst did arrive.
    EXPECT_TRUE(runMessageLoopUntil([&] { return heartbeats() == before + burst; })) << heartbeats() - before;
}

TEST_F(TrafficLogEndToEnd, FiltersNarrowTheRows)
{
    // Any of these three names counts as heartbeat traffic.
    const auto isHeartbeat = [](const TrafficRows::Texts& row)
    { return row.name == "Heartbeat" || row.name == "ActiveSensing" || row.name == "KeepAlive"; };
    const auto all = shownRows();
    ASSERT_FALSE(all.empty());
    // Heartbeat kinds are hidden by default, so none shows at first.
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), isHeartbeat));

    auto& heartbeatButton = view().kindButtons[static_cast<std::size_t>(TrafficKind::heartbeat)];
    click(heartbeatButton);
    const auto withHeartbeats = shownRows();
    EXPECT_TRUE(std::any_of(withHeartbeats.begin(), withHeartbeats.end(), isHeartbeat));
    EXPECT_GT(withHeartbeats.size(), all.size());
    // A second click hides heartbeats again, so the list matches all once more.
    click(heartbeatButton);

    struct DirectionCase
    {
        int choice;
        const char* only;
    };
    for (const DirectionCase& directionCase : {DirectionCase{2, "in"}, DirectionCase{3, "out"}})
    {
        // Direction box IDs: 2 shows only incoming rows and 3 only outgoing; ID 1, set after the
        // loop, shows both again.
        view().directionBox.setSelectedId(directionCase.choice, juce::sendNotificationSync);
        const auto rows = shownRows();
        EXPECT_FALSE(rows.empty()) << directionCase.only;
        EXPECT_TRUE(std::all_of(rows.begin(), rows.end(),
                                [&](const auto& row) { return row.direction == directionCase.only; }));
    }
    view().directionBox.setSelectedId(1, juce::sendNotificationSync);

    struct FindCase
    {
        const char* typed;
        const char* expectedName; // every row found has this name
    };
    // Names match in any case, and hex matches with or without spaces and in either case; each
    // search must narrow the list yet keep at least one row.
    for (const FindCase& findCase :
         {FindCase{"stoprecord", "StopRecord"}, FindCase{"f0 31 2f 00 00 f7", "RequestConfiguration"},
          FindCase{"F0312F0000F7", "RequestConfiguration"}})
    {
        find(findCase.typed);
        const auto rows = shownRows();
        EXPECT_FALSE(rows.empty()) << findCase.typed;
        EXPECT_LT(rows.size(), all.size()) << findCase.typed;
        for (const auto& row : rows)
            EXPECT_EQ(row.name, findCase.expectedName) << findCase.typed;
    }
    // Clearing the find text brings back the full list.
    find("");
    EXPECT_EQ(shownRows().size(), all.size());
}

TEST_F(TrafficLogEndToEnd, PauseFreezesTheRowsWhileTheLogRecords)
{
    const auto before = shownRows().size();
    click(view().pauseButton);
    EXPECT_EQ(view().pauseButton.getButtonText(), "Resume");
    // The organ asks for a download, and the editor requests and downloads again, which logs many
    // more entries.
    linked.organ.askForDownload(); // the organ asks; the editor requests and downloads again
    // Waits until the log holds more than 100 entries beyond the rows shown before the pause, so
    // the frozen count is really tested.
    ASSERT_TRUE(runMessageLoopUntil(
        [this, before]
        { return traffic().read([](const TrafficLog& log) { return log.size(); }) > before + 100; }));
    // Rows stay frozen while paused; resuming shows the new entries.
    EXPECT_EQ(shownRows().size(), before);
    click(view().pauseButton);
    EXPECT_GT(shownRows().size(), before);
}

TEST_F(TrafficLogEndToEnd, ClearEmptiesTheLogAndTheList)
{
    ASSERT_FALSE(shownRows().empty());
    click(view().clearButton);
    EXPECT_TRUE(shownRows().empty());
    // Clear also resets the count of dropped entries.
    EXPECT_TRUE(traffic().read([](const TrafficLog& log) { return log.empty() && log.droppedCount() == 0; }));
}

TEST_F(TrafficLogEndToEnd, SavedTextHoldsALinePerShownMessage)
{
    find("StopRecord");
    const auto rows = shownRows();
    // The dialog answer has no extension; the text is read back from the same name with .txt
    // added.
    const auto file = saveShown(view().saveTextButton, "log");
    EXPECT_EQ(linked.editor.fileDialogs->asked.back().request.patterns, "*.txt");
    juce::StringArray lines;
    lines.addLines(file.withFileExtension("txt").loadFileAsString());
    lines.removeEmptyStrings();
    // One heading line, then one line per shown row; blank lines are removed before counting.
    ASSERT_EQ(lines.size(), static_cast<int>(rows.size()) + 1); // a heading, then the messages
    for (int line = 1; line < lines.size(); ++line)
        EXPECT_TRUE(lines[line].contains("StopRecord")) << lines[line];
}

TEST_F(TrafficLogEndToEnd, TheDownloadSavedAsSysExOpensAsASnapshot)
{
    // What the organ sent of its configuration: the dump and the settings in it, without the identity
    // exchange and the replies.
    view().directionBox.setSelectedId(2, juce::sendNotificationSync); // in only
    // Only incoming configuration and setting kinds stay shown, which leaves out the identity
    // exchange and the replies.
    for (std::size_t kind = 0; kind < trafficKindCount; ++kind)
        view().kindButtons[kind].setToggleState(
            kind == static_cast<std::size_t>(TrafficKind::configuration) ||
                kind == static_cast<std::size_t>(TrafficKind::setting),
            juce::sendNotificationSync);
    const auto file = saveShown(view().saveSysExButton, "download.syx");
    juce::MemoryBlock bytes;
    ASSERT_TRUE(file.loadFileAsData(bytes));
    // The saved file must parse as a snapshot; on failure read.error says why.
    const auto read =
        readSnapshot(wire::ByteView(static_cast<const std::uint8_t*>(bytes.getData()), bytes.getSize()));
    ASSERT_NE(read.model, nullptr) << read.error;
    // The editor's own model goes through the same encode and read, so both sides are compared
    // after the same round trip.
    const auto editorsOwn = readSnapshot(encodeSnapshot(linked.model()));
    ASSERT_NE(editorsOwn.model, nullptr) << editorsOwn.error;
    // Each difference the comparison finds is reported as a separate failure.
    for (const auto& difference : compareConfigurations(*read.model, *editorsOwn.model))
        ADD_FAILURE() << difference.text();
}

TEST_F(TrafficLogEndToEnd, RefusedTypedMessagesSendNothingAndSayWhy)
{
    const auto heard = linked.organ.received().size();
    // Each string is malformed in its own way, starting with the empty one.
    for (const char* typed :
         {"", "31 2F 00 00 F7", "F0 31 2F 00 00", "F0 7E F7 F0 7E F7", "F0 31 80 F7", "F0 3 F7", "F0 G1 F7"})
    {
        const std::string said = typeAndSend(typed);
        // The status shown must be the parser's own error text, and never empty.
        EXPECT_EQ(said, parseTypedMessage(typed).error) << typed;
        EXPECT_FALSE(said.empty()) << typed;
    }
    // None of the refused texts reached the organ.
    EXPECT_EQ(linked.organ.received().size(), heard);
}

TEST_F(TrafficLogEndToEnd, ATypedMessageReachesTheOrganOnlyWhileLinked)
{
    // A setting the organ takes without an answer, typed in lower case.
    const Bytes temperament = messages::organSetting(wire::organWide::temperament, 2);
    // Value 2 for temperament is a setting the organ takes without reply, so the last message it
    // heard is this one; it is typed in lower case.
    const std::string typed = juce::String(wire::hexText(temperament)).toLowerCase().toStdString();
    EXPECT_EQ(typeAndSend(typed), "Sent: OrganParam temperament.");
    ASSERT_FALSE(linked.organ.received().empty());
    EXPECT_EQ(linked.organ.received().back(), temperament);
    const auto rows = shownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().name, "OrganParam temperament");
    EXPECT_EQ(rows.back().direction, "out");

    // After unlinking, a send must fail: the organ hears nothing and the log gains no entry.
    linked.pressLink(false);
    const auto heard = linked.organ.received().size();
    const auto logged = loggedMessages(traffic()).size();
    EXPECT_EQ(typeAndSend(typed), "Not linked to the organ: nothing was sent.");
    EXPECT_EQ(linked.organ.received().size(), heard);
    EXPECT_EQ(loggedMessages(traffic()).size(), logged);
}
} // namespace
} // namespace orvane
