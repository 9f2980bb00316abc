/*
 * Tests OrganSender and EditPath together against a recording sink that keeps every message
 * instead of passing it on. Each test gets a fresh fixture whose model has six received stops, all
 * on section device 1. The tests drive the sender directly (notes, all-notes-off, configuration
 * requests) or go through EditPath::switchStop, then compare the captured bytes and the model's
 * fields. Switching a family-4 stop can also switch a neighbouring family-4 stop, and switchStop
 * returns that partner's slot.
 */
#include "protocol/OrganSender.h"

#include "protocol/EditPath.h"

#include "protocol/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane
{
namespace
{
using wire::Bytes;

// Sink that reports itself open or closed from a flag the tests set, and keeps a copy of each
// message it is given so tests can compare exact bytes in order.
class RecordingSink : public MessageSink
{
public:
    bool isOutputOpen() const override { return open; }
    void send(wire::ByteView message) override { sent.emplace_back(message.begin(), message.end()); }

    // Starts open; DoesNothingWhileTheOutputIsClosed clears it to check that nothing reaches sent.
    bool open = true;
    std::vector<Bytes> sent;
};

// Six received stops in division 1: slots 1, 2 and 4 are paired noise stops, slot 6 (not received)
// is one too.
class OrganSenderTest : public ::testing::Test
{
protected:
    // Seven slots are filled though only six are received, so that slot 6 exists as a paired stop
    // lying past the received range.
    void SetUp() override
    {
        model->download.stopsReceived = 6;
        model->info.sectionCount = 3;
        for (int slot = 0; slot < 7; ++slot)
        {
            StopRecord& stop = model->stops[static_cast<std::size_t>(slot)];
            stop.sectionDevice = 1;
            stop.code1 = 0x10;
            // code2 equals the slot number, which is why the plain switch for slot 0 carries 0x10,
            // 0x00 and noiseSwitch carries the slot.
            stop.code2 = static_cast<std::uint8_t>(slot);
        }
        for (const int slot : {1, 2, 4, 6})
            model->stops[static_cast<std::size_t>(slot)].family = 4;
    }

    // Expected message for switching a family-4 stop: a fixed frame whose only varying bytes are
    // the slot and the on flag, 0 or 1.
    static Bytes noiseSwitch(int slot, int on)
    {
        return {0xF0, 0x31, 0x21, 0x22, 0x0C, 0x10, std::uint8_t(slot), std::uint8_t(on), 0xF7};
    }

    // Declared before sender and edits because both bind to *model when they are constructed;
    // reordering these members would hand them a model not yet built.
    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    RecordingSink sink;
    OrganSender sender{*model, sink};
    EditPath edits{*model, sender};
};

TEST_F(OrganSenderTest, DoesNothingWhileTheOutputIsClosed)
{
    sink.open = false;

    // send reports false on a closed sink rather than passing the message on.
    EXPECT_FALSE(sender.send(messages::requestConfiguration()));
    EXPECT_EQ(edits.switchStop(2, true), std::nullopt);
    EXPECT_EQ(edits.switchStop(0, true), std::nullopt);
    sender.noteOn(0, 60, 96);
    sender.allNotesOff();
    sender.requestConfiguration();

    EXPECT_TRUE(sink.sent.empty());
    EXPECT_EQ(model->stops[2].isOn, 1); // the demo organ is edited all the same
    EXPECT_EQ(model->stops[1].isOn, 0); // but the family-4 partner is left alone
    EXPECT_EQ(model->notes.notesSounding[60], 0);
    // While closed, requestConfiguration leaves the download state alone, unlike
    // RequestConfigurationStartsADownload.
    EXPECT_EQ(model->download.stopsReceived, 6);
    EXPECT_FALSE(model->download.downloading);
}

TEST_F(OrganSenderTest, EmptyMessagesAreNotSent)
{
    // A stop voice entry at maxVoicesPerStop comes out as an empty message, which send refuses
    // with false; only the second message reaches the sink.
    EXPECT_FALSE(sender.send(messages::stopVoiceEntry(model->stops[0], maxVoicesPerStop)));
    EXPECT_TRUE(sender.send(messages::voiceAttributesSaved()));
    ASSERT_EQ(sink.sent.size(), 1u);
}

TEST_F(OrganSenderTest, PlainStopSendsTheSwitchAndKeepsItsState)
{
    model->stops[0].isOn = 0;
    EXPECT_EQ(edits.switchStop(0, true), std::nullopt);
    EXPECT_EQ(sink.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x41, 0x10, 0x00, 0xF7}}));
    EXPECT_EQ(model->stops[0].isOn, 1);
    // maxStops is one past the last slot; switchStop ignores it and sends nothing.
    EXPECT_EQ(edits.switchStop(maxStops, true), std::nullopt);
    EXPECT_EQ(sink.sent.size(), 1u);
}

TEST_F(OrganSenderTest, PairedNoiseStopsSwitchWithTheirPartner)
{
    // Each case first puts every stop in the opposite state, so only the switched stop and its
    // partner may change.
    const struct
    {
        int stop;
        bool on;
        std::optional<int> partner;
    } cases[] = {
        {2, true, 1},             // the previous stop is paired
        {1, true, 2},             // the previous is not, the next is
        {4, false, std::nullopt}, // neither neighbour is paired
    };
    for (const auto& c : cases)
    {
        sink.sent.clear();
        for (auto& stop : model->stops)
            stop.isOn = c.on ? 0 : 1;

        // switchStop returns the slot of the partner it also switched, or nullopt when none was.
        EXPECT_EQ(edits.switchStop(c.stop, c.on), c.partner) << c.stop;

        std::vector<Bytes> expected{noiseSwitch(c.stop, c.on)};
        if (c.partner)
            expected.push_back(noiseSwitch(*c.partner, c.on));
        EXPECT_EQ(sink.sent, expected) << c.stop;
        for (int slot = 0; slot < 7; ++slot)
        {
            // Every other slot, slot 6 included, must keep the opposite state.
            const bool expectedOn = c.partner == slot || c.stop == slot ? c.on : !c.on;
            EXPECT_EQ(model->stops[static_cast<std::size_t>(slot)].isOn, expectedOn ? 1 : 0)
                << c.stop << " slot " << slot;
        }
    }
}

TEST_F(OrganSenderTest, PartnerIsNeverPastTheReceivedStops)
{
    // With slot 4 unpaired, slot 5's previous neighbour is not family 4, and the only other
    // candidate, slot 6, lies at stopsReceived and is passed over.
    model->stops[4].family = 0;
    model->stops[5].family = 4; // the last received stop; slot 6 after it is paired but not received
    EXPECT_EQ(edits.switchStop(5, true), std::nullopt);
    EXPECT_EQ(sink.sent, (std::vector<Bytes>{noiseSwitch(5, 1)}));
    EXPECT_EQ(model->stops[6].isOn, 0);

    sink.sent.clear();
    // Slot 0 has no previous stop, so switching it off takes slot 1 after it as its partner.
    model->stops[0].family = 4; // first slot: no previous stop, the next one is its partner
    EXPECT_EQ(edits.switchStop(0, false), 1);
    EXPECT_EQ(sink.sent, (std::vector<Bytes>{noiseSwitch(0, 0), noiseSwitch(1, 0)}));
}

TEST_F(OrganSenderTest, NotesSoundingFollowsNoteOnAndOff)
{
    sender.noteOn(2, 60, 96);
    sender.noteOn(2, 64, 96);
    EXPECT_EQ(model->notes.notesSounding[60], 1);
    EXPECT_EQ(model->notes.notesSounding[64], 1);

    sender.noteOff(0, 60, 96);
    EXPECT_EQ(model->notes.notesSounding[60], 0);
    EXPECT_EQ(model->notes.notesSounding[64], 1);

    sender.noteOn(0, 128, 96); // not a note: nothing sent, nothing marked
    sender.noteOff(0, -1, 96);
    // Status 0x92 follows section 2 and 0x80 section 0; note 60 is 0x3C, 64 is 0x40 and velocity
    // 96 is 0x60. Notes 128 and -1 add nothing.
    EXPECT_EQ(sink.sent, (std::vector<Bytes>{{0x92, 0x3C, 0x60}, {0x92, 0x40, 0x60}, {0x80, 0x3C, 0x60}}));
}

TEST_F(OrganSenderTest, AllNotesOffCoversEverySectionAndClearsTheNotes)
{
    sender.noteOn(1, 40, 96);
    sender.noteOn(1, 90, 96);
    sink.sent.clear();

    sender.allNotesOff();

    // One message for each section from 0 to sectionCount - 1 (3 in SetUp), with the section in
    // the low nibble of the status byte.
    EXPECT_EQ(sink.sent, (std::vector<Bytes>{{0xB0, 0x7B, 0x00}, {0xB1, 0x7B, 0x00}, {0xB2, 0x7B, 0x00}}));
    for (const std::uint8_t flag : model->notes.notesSounding)
        EXPECT_EQ(flag, 0);
}

TEST_F(OrganSenderTest, RequestConfigurationStartsADownload)
{
    // A cursor left over from an earlier download must be reset to -1 when a new one starts.
    model->download.stopCursor = 40;
    sender.requestConfiguration();
    EXPECT_EQ(model->download.stopCursor, -1);
    EXPECT_EQ(model->download.stopsReceived, 0);
    EXPECT_TRUE(model->download.downloading);
    EXPECT_EQ(sink.sent, (std::vector<Bytes>{{0xF0, 0x31, 0x2F, 0x00, 0x00, 0xF7}}));
}
} // namespace
} // namespace orvane
