#include "protocol/EditHistory.h"

#include "protocol/EditPath.h"
#include "protocol/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace orvane
{
namespace
{
using wire::Bytes;

class RecordingSink : public MessageSink
{
public:
    bool isOutputOpen() const override { return true; }
    void send(wire::ByteView message) override { sent.emplace_back(message.begin(), message.end()); }

    std::vector<Bytes> sent;
};

// The history beside the model and the edit path of a stop's voicing bytes and key curve.
class EditHistoryTest : public ::testing::Test
{
protected:
    EditHistoryTest()
    {
        stop.sectionDevice = 1;
        stop.code1 = 0x10;
        stop.code2 = 0x03;
        stop.params[9] = 64;
        stop.keyBlockA.fill(64);
    }

    // Moves the VOLUME Main byte as the voicing page does, through the edit path.
    Edit volume(std::uint8_t byte)
    {
        EditBuilder builder(*model, {1, 0});
        builder.set(stop.params[9], byte);
        builder.message([this] { return messages::sectionStopParam(0, stop, 0, stop.params[9]); });
        return apply(builder);
    }

    // Sets one key of the volume curve and sends the whole curve, as a key stroke does.
    Edit key(int index, std::uint8_t byte)
    {
        EditBuilder builder(*model, {2, 0});
        builder.set(stop.keyBlockA[static_cast<std::size_t>(index)], byte);
        builder.message([this] { return messages::setKeyBlockA(stop, stop); });
        return apply(builder);
    }

    Edit apply(const EditBuilder& builder)
    {
        const Edit edit = builder.build();
        edits.apply(edit);
        history.record(edit);
        return edit;
    }

    void undo() { edits.revert(*history.undo()); }
    void redo() { edits.reapply(*history.redo()); }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    StopRecord& stop = model->stops[0];
    RecordingSink sink;
    OrganSender sender{*model, sink};
    EditPath edits{*model, sender};
    EditHistory history;
};

TEST_F(EditHistoryTest, EachEditOutsideAGestureIsAStepUndoneAndRedoneInTurn)
{
    volume(70);
    volume(80);
    ASSERT_EQ(history.undoableSteps(), 2u);

    undo();
    EXPECT_EQ(stop.params[9], 70);
    undo();
    EXPECT_EQ(stop.params[9], 64);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo());

    redo();
    EXPECT_EQ(stop.params[9], 70);
    EXPECT_TRUE(history.canRedo());

    volume(90); // a new edit forgets the step that was still to redo
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo());
    undo();
    undo();
    EXPECT_EQ(stop.params[9], 64);
}

TEST_F(EditHistoryTest, AGestureIsOneStepThatTheOrganFollowsBothWays)
{
    history.beginGesture();
    for (int byte : {70, 76, 70, 88})
        volume(static_cast<std::uint8_t>(byte));
    key(3, 90);
    key(4, 91);
    key(3, 92);
    history.endGesture();
    volume(100);
    ASSERT_EQ(history.undoableSteps(), 2u);

    undo();
    sink.sent.clear();
    undo();
    EXPECT_EQ(stop.params[9], 64);
    EXPECT_EQ(stop.keyBlockA[3], 64);
    EXPECT_EQ(stop.keyBlockA[4], 64);
    // The last message of each kind sent back carries the values from before the gesture, and
    // a message already sent again later is not sent twice.
    ASSERT_FALSE(sink.sent.empty());
    EXPECT_EQ(sink.sent.back(), messages::sectionStopParam(0, stop, 0, 64));
    EXPECT_EQ(std::count(sink.sent.begin(), sink.sent.end(), messages::setKeyBlockA(stop, stop)), 1);
    EXPECT_EQ(std::count(sink.sent.begin(), sink.sent.end(), sink.sent.back()), 1);

    sink.sent.clear();
    redo();
    EXPECT_EQ(stop.params[9], 88);
    EXPECT_EQ(stop.keyBlockA[3], 92);
    EXPECT_EQ(stop.keyBlockA[4], 91);
    ASSERT_FALSE(sink.sent.empty());
    EXPECT_EQ(sink.sent.back(), messages::setKeyBlockA(stop, stop));
    EXPECT_EQ(std::count(sink.sent.begin(), sink.sent.end(), messages::sectionStopParam(0, stop, 0, 88)), 1);
    // Volume 70 was sent twice during the gesture; redone, it goes out once, at its last place.
    EXPECT_EQ(std::count(sink.sent.begin(), sink.sent.end(), messages::sectionStopParam(0, stop, 0, 70)), 1);
}

TEST_F(EditHistoryTest, MergingKeepsTheFirstOldAndTheLastNewBytesOfEachStretch)
{
    Edit step = volume(70);
    mergeEdit(step, key(3, 90));
    mergeEdit(step, volume(80));

    ASSERT_EQ(step.changes.size(), 2u);
    EXPECT_EQ(step.changes[0].before, (std::vector<std::uint8_t>{64}));
    EXPECT_EQ(step.changes[0].after, (std::vector<std::uint8_t>{80}));
    EXPECT_EQ(step.changes[1].after, (std::vector<std::uint8_t>{90}));
    EXPECT_EQ(step.place.page, 1); // where the step began
}

TEST_F(EditHistoryTest, AStrokeIsKeptAsOneStretchOfTheCurve)
{
    history.beginGesture();
    for (int k = 59; k >= 10; --k)
        key(k, static_cast<std::uint8_t>(k));
    key(20, 100); // again, inside the stretch
    history.endGesture();

    const auto step = history.undo();
    ASSERT_TRUE(step);
    ASSERT_EQ(step->changes.size(), 1u);
    EXPECT_EQ(step->changes[0].before, std::vector<std::uint8_t>(50, 64));
    EXPECT_EQ(step->changes[0].after[10], 100);
    edits.revert(*step);
    EXPECT_TRUE(
        std::all_of(stop.keyBlockA.begin(), stop.keyBlockA.end(), [](auto byte) { return byte == 64; }));
}

TEST_F(EditHistoryTest, UndoDuringAGestureEndsItsStep)
{
    history.beginGesture();
    volume(70);
    undo(); // the undo button pressed during the same gesture
    volume(80);
    volume(90);
    history.endGesture();

    EXPECT_EQ(history.undoableSteps(), 1u);
    EXPECT_FALSE(history.canRedo());
    undo();
    EXPECT_EQ(stop.params[9], 64);
}

TEST(EditHistoryLimits, TheOldestStepsGoBeyondTheStepAndByteLimits)
{
    auto model = std::make_unique<OrganModel>();
    auto step = [&model](std::uint8_t byte)
    {
        EditBuilder builder(*model);
        builder.set(model->stops[0].params[0], byte);
        return builder.build();
    };

    EditHistory byCount(EditHistory::Limits{3, 1u << 20});
    for (std::uint8_t byte = 1; byte <= 5; ++byte)
        byCount.record(step(byte));
    EXPECT_EQ(byCount.undoableSteps(), 3u);
    EXPECT_EQ(byCount.undo()->changes[0].after[0], 5);
    byCount.undo();
    EXPECT_EQ(byCount.undo()->changes[0].after[0], 3);
    EXPECT_FALSE(byCount.undo());

    EditHistory single;
    single.record(step(1));
    const std::size_t oneStep = single.bytesHeld();
    EditHistory byBytes(EditHistory::Limits{100, 2 * oneStep});
    for (std::uint8_t byte = 1; byte <= 5; ++byte)
        byBytes.record(step(byte));
    EXPECT_EQ(byBytes.undoableSteps(), 2u);
    EXPECT_EQ(byBytes.bytesHeld(), 2 * oneStep);

    EditHistory tiny(EditHistory::Limits{100, 1}); // the newest step stays, however large
    tiny.record(step(1));
    EXPECT_EQ(tiny.undoableSteps(), 1u);

    byBytes.undo();
    byBytes.clear();
    EXPECT_FALSE(byBytes.canUndo());
    EXPECT_FALSE(byBytes.canRedo());
    EXPECT_EQ(byBytes.bytesHeld(), 0u);
}
} // namespace
} // namespace orvane
