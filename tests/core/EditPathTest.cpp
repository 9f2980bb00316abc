/*
 * Tests the edit path. An EditBuilder records the old and new bytes of model fields along with
 * message lambdas, and build() turns them into an Edit with forward and undo messages while
 * leaving the model as it was. EditPath then applies, reverts or reapplies that Edit: it writes
 * the model, sends through OrganSender to a sink and tells its observers. A recording sink and a
 * recording observer catch everything that leaves the path, so each test can compare it with the
 * built Edit. Members are initialised in declaration order, so the model exists before the sender
 * and path built over it.
 */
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

// Reports its output as open every time and copies each message into sent, so tests can compare
// exact bytes in send order.
class RecordingSink : public MessageSink
{
public:
    bool isOutputOpen() const override { return true; }
    void send(wire::ByteView message) override { sent.emplace_back(message.begin(), message.end()); }

    std::vector<Bytes> sent;
};

// Keeps a full copy of each newly applied edit but only the direction of each replay, so a test
// can tell fresh edits apart from undo and redo.
class RecordingObserver : public EditPath::Observer
{
public:
    void editApplied(const Edit& edit) override { seen.push_back(edit); }
    void editReplayed(const Edit&, Replay direction) override { replays.push_back(direction); }

    std::vector<Edit> seen;
    std::vector<Replay> replays;
};

class EditPathTest : public ::testing::Test
{
protected:
    // Stop 0 gets a section device and codes so sectionStopParam can address it, and a volume of
    // 64 that becomes each edit's old value. The observer is registered here, so every test sees
    // notifications from its first apply.
    void SetUp() override
    {
        stop.sectionDevice = 1;
        stop.code1 = 0x10;
        stop.code2 = 0x03;
        stop.params[9] = 64;
        edits.addObserver(observer);
    }

    // The VOLUME Main byte of the stop, as the voicing page sends it.
    EditBuilder volumeEdit(std::uint8_t byte)
    {
        // The place {1, 0} travels with the edit, as the first test's page check shows. The lambda
        // reads stop.params[9] when it is called, and build yields one message carrying the new
        // value and one carrying the old, so it is rendered against each side of the change.
        EditBuilder edit(*model, {1, 0});
        edit.set(stop.params[9], byte);
        edit.message([this] { return messages::sectionStopParam(0, stop, 0, stop.params[9]); });
        return edit;
    }

    // stop is a reference into the heap model, so model must be declared before stop, sink, sender
    // and edits, which are initialised in that order.
    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    StopRecord& stop = model->stops[0];
    RecordingSink sink;
    OrganSender sender{*model, sink};
    EditPath edits{*model, sender};
    RecordingObserver observer;
};

TEST_F(EditPathTest, BuildingLeavesTheModelAndRendersBothDirections)
{
    // Building alone neither writes the field nor sends anything; that waits for apply.
    const Edit edit = volumeEdit(88).build();

    EXPECT_EQ(stop.params[9], 64);
    ASSERT_EQ(edit.changes.size(), 1u);
    EXPECT_EQ(edit.changes[0].before, (std::vector<std::uint8_t>{64}));
    EXPECT_EQ(edit.changes[0].after, (std::vector<std::uint8_t>{88}));
    // The forward and undo messages differ only in the value byte before F7: 88 forward, 64 back.
    EXPECT_EQ(edit.messages,
              (std::vector<Bytes>{{0xF0, 0x31, 0x21, 0x22, 0x00, 0x10, 0x03, 0x00, 88, 0xF7}}));
    EXPECT_EQ(edit.undoMessages,
              (std::vector<Bytes>{{0xF0, 0x31, 0x21, 0x22, 0x00, 0x10, 0x03, 0x00, 64, 0xF7}}));
    EXPECT_EQ(edit.place.page, 1);
    EXPECT_TRUE(sink.sent.empty());
}

TEST_F(EditPathTest, ApplyingWritesTheModelAndSendsOnceThenTellsTheObservers)
{
    const Edit edit = volumeEdit(88).build();
    edits.apply(edit);

    EXPECT_EQ(stop.params[9], 88);
    EXPECT_EQ(sink.sent, edit.messages);
    ASSERT_EQ(observer.seen.size(), 1u);
    EXPECT_EQ(observer.seen[0].messages, edit.messages);

    // Once the observer is removed it hears nothing more, yet the edit still goes out: the sink
    // holds 2 messages while seen stays at 1.
    edits.removeObserver(observer);
    edits.apply(volumeEdit(90));
    EXPECT_EQ(sink.sent.size(), 2u);
    EXPECT_EQ(observer.seen.size(), 1u);
}

TEST_F(EditPathTest, RevertAndReapplyWriteAndSendEachDirectionAndAreNotNewEdits)
{
    const Edit edit = volumeEdit(88).build();
    edits.apply(edit);
    sink.sent.clear();

    // revert writes the old bytes and sends undoMessages; reapply writes the new bytes and sends
    // messages. Neither is a new edit, so each is reported only as a replay with its direction.
    edits.revert(edit);
    EXPECT_EQ(stop.params[9], 64);
    EXPECT_EQ(sink.sent, edit.undoMessages);

    sink.sent.clear();
    edits.reapply(edit);
    EXPECT_EQ(stop.params[9], 88);
    EXPECT_EQ(sink.sent, edit.messages);

    EXPECT_EQ(observer.seen.size(), 1u); // only the edit itself was new
    EXPECT_EQ(observer.replays, (std::vector<Replay>{Replay::undo, Replay::redo}));
}

TEST_F(EditPathTest, FieldSetTwiceWritesBackToItsValueBeforeTheEdit)
{
    // Setting the same field twice keeps the first old value (64) and the last new value (80).
    // writeBefore therefore restores the value from before the whole edit, not the intermediate
    // 70.
    EditBuilder builder(*model);
    builder.set(stop.params[9], std::uint8_t{70}).set(stop.params[9], std::uint8_t{80});
    const Edit edit = builder.build();

    writeAfter(*model, edit);
    EXPECT_EQ(stop.params[9], 80);
    writeBefore(*model, edit);
    EXPECT_EQ(stop.params[9], 64);
}

TEST_F(EditPathTest, WholeRecordsAndFieldsOutsideTheModelAndEmptyMessages)
{
    // The whole array counts as a single field; outside is a local that is not part of the model.
    std::array<std::uint8_t, keyCount> curve{};
    curve.fill(100);
    std::uint8_t outside = 0;

    EditBuilder builder(*model);
    builder.set(stop.keyBlockA, curve).set(outside, std::uint8_t{1});
    builder.message([] { return Bytes{}; });
    edits.apply(builder);

    // outside stays 0 and the edit holds only one change, so a field outside the model is dropped
    // from it. An empty rendered message is not sent.
    EXPECT_EQ(stop.keyBlockA, curve);
    EXPECT_EQ(outside, 0);
    ASSERT_EQ(observer.seen.size(), 1u);
    EXPECT_EQ(observer.seen[0].changes.size(), 1u);
    EXPECT_TRUE(sink.sent.empty());

    // A builder with no changes and no messages is neither applied nor reported to observers.
    edits.apply(EditBuilder(*model)); // nothing at all: not applied, not seen
    EXPECT_EQ(observer.seen.size(), 1u);
}
} // namespace
} // namespace orvane
