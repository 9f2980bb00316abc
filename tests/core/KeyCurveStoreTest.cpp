/*
 * Checks how key curve edits are stored into a stop and sent to the organ. Each test builds an
 * edit with EditBuilder on the fixture's model and fills it through storeKeyRange or
 * saveCurvesForModeSwitch. EditPath then applies the edit, and its OrganSender writes every
 * message into RecordingSink, so a test can inspect both the stop's key blocks and the exact
 * bytes. The fixture prepares two stops, the selected one and a partner it may be linked to, with
 * distinct codes and neutral key blocks.
 */
#include "pages/tuning/KeyCurveStore.h"

#include "protocol/EditPath.h"
#include "protocol/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

// Keeps a copy of each message in send order and reports its output as open while open is true.
class RecordingSink : public MessageSink
{
public:
    bool isOutputOpen() const override { return open; }
    void send(wire::ByteView message) override { sent.emplace_back(message.begin(), message.end()); }

    bool open = true;
    std::vector<Bytes> sent;
};

constexpr int selected = 2;
constexpr int partner = 7;

struct KeyStoreTest : ::testing::Test
{
    // Both stops sit on section device 1, so their messages go to 0x21. Their code2 values differ
    // (0x12 and 0x17), so a message shows which stop it addresses.
    KeyStoreTest()
    {
        for (int index : {selected, partner})
        {
            StopRecord& stop = model->stops[std::size_t(index)];
            stop.sectionDevice = 1;
            stop.code1 = 0x05;
            stop.code2 = std::uint8_t(0x10 + index);
            stop.keyBlockA.fill(neutralKeyValue);
            stop.keyBlockB.fill(neutralKeyValue);
            stop.linkedStop = -1;
        }
        work.fill(neutralKeyValue);
    }

    StopRecord& stop(int index) { return model->stops[std::size_t(index)]; }
    // Each call builds and applies one edit, so messages from several calls pile up in sink.sent.
    void store(KeyEditMode mode, keycurve::KeyRange range, int stop = selected)
    {
        EditBuilder edit(*model);
        storeKeyRange(edit, *model, stop, mode, work, range);
        edits.apply(edit);
    }

    void switchMode(ModeCurves& curves, StopRecord* stop, const KeyFlags& muted, KeyEditMode to)
    {
        EditBuilder edit(*model);
        saveCurvesForModeSwitch(curves, edit, stop, muted, to);
        edits.apply(edit);
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    RecordingSink sink;
    OrganSender sender{*model, sink};
    EditPath edits{*model, sender};
    KeyBlock work{};
};

TEST_F(KeyStoreTest, VolumeStrokeStoresTheCurveAndSendsOnePartialBlock)
{
    for (int key = 10; key <= 20; ++key)
        work[std::size_t(key)] = std::uint8_t(80 + key);

    store(KeyEditMode::volume, {10, 20});

    EXPECT_EQ(stop(selected).keyBlockA, work);
    ASSERT_EQ(sink.sent.size(), 1u);
    // 0x0B counts the 11 keys from 10 to 20, and 0x28 is the first key plus 30, that is 40; the
    // eleven values follow.
    Bytes expected = {0xF0, 0x31, 0x21, 0x31, 0x05, 0x12, 0x0B, 0x28};
    for (int key = 10; key <= 20; ++key)
        expected.push_back(std::uint8_t(80 + key));
    expected.push_back(0xF7);
    EXPECT_EQ(sink.sent[0], expected);
}

TEST_F(KeyStoreTest, PitchStrokeSendsThePitchBlockAndMutesItsThreesInTheVolumeBlock)
{
    // Key 32 is muted in the pitch curve, while key 31 only gets a new pitch value.
    work[31] = 90;
    work[32] = mutedKeyValue;

    store(KeyEditMode::pitch, {30, 33});

    EXPECT_EQ(stop(selected).keyBlockB, work);
    EXPECT_EQ(stop(selected).keyBlockA[32], mutedKeyValue);
    EXPECT_EQ(stop(selected).keyBlockA[31], neutralKeyValue);
    ASSERT_EQ(sink.sent.size(), 2u);
    EXPECT_EQ(sink.sent[0], messages::setKeyBlockBPart(stop(selected), stop(selected), 30, 4));
    // The pitch block goes out first. The volume-block message then covers only key 32: count 1,
    // first key 32 plus 30, and the muted value 3.
    EXPECT_EQ(sink.sent[1], (Bytes{0xF0, 0x31, 0x21, 0x31, 0x05, 0x12, 0x01, 30 + 32, 3, 0xF7}));
}

TEST_F(KeyStoreTest, MutesAreMirroredToTheLinkedStopBothWays)
{
    stop(selected).linkedStop = partner;
    stop(partner).keyBlockA[12] = mutedKeyValue; // muted there, not in the selected stop
    stop(partner).keyBlockA[30] = mutedKeyValue; // outside the stroke: stays
    work[11] = mutedKeyValue;

    store(KeyEditMode::volume, {10, 13});

    // Within the stroke the partner follows the selected stop's mutes both ways: key 11 becomes
    // muted and key 12 returns to neutral.
    EXPECT_EQ(stop(partner).keyBlockA[11], mutedKeyValue);
    EXPECT_EQ(stop(partner).keyBlockA[12], neutralKeyValue);
    EXPECT_EQ(stop(partner).keyBlockA[30], mutedKeyValue);
    // One block A part goes out for the selected stop's stroke, then a single-key message for each
    // key whose mute changed on the partner.
    ASSERT_EQ(sink.sent.size(), 3u);
    // Addressed to the linked stop, with the selected stop's bytes.
    EXPECT_EQ(sink.sent[1], messages::setKeyBlockAPart(stop(partner), stop(selected), 11, 1));
    EXPECT_EQ(sink.sent[2], messages::setKeyBlockAPart(stop(partner), stop(selected), 12, 1));
    // Byte 2 is the destination 0x21 from section device 1, and byte 5 is the partner's code2,
    // 0x17.
    EXPECT_EQ(sink.sent[1][2], 0x21);
    EXPECT_EQ(sink.sent[1][5], 0x10 + partner);
    EXPECT_EQ(sink.sent[1][8], mutedKeyValue);
}

TEST_F(KeyStoreTest, NoMirroringWithoutAUsableLinkedStop)
{
    work[11] = mutedKeyValue;
    // A link of -1, or one that points back at the selected stop, sends only the stroke's own
    // message.
    for (int linked : {-1, selected})
    {
        sink.sent.clear();
        stop(selected).linkedStop = std::int8_t(linked);
        store(KeyEditMode::volume, {11, 11});
        EXPECT_EQ(sink.sent.size(), 1u) << linked;
    }
}

TEST_F(KeyStoreTest, EveryStoredByteLiesInTheKeyRangeAndBadInputIsIgnored)
{
    work[0] = 0;
    work[1] = 2;
    work[2] = 127;
    work[3] = mutedKeyValue;
    // Values 0 and 2 are raised and 127 lowered into 3..124, while the muted key 3 keeps its
    // value. The range is cut to 0..71, and covering all 72 keys it goes out as one whole-block
    // message.
    store(KeyEditMode::volume, {-5, 90}); // cut to the 72 keys

    for (std::uint8_t value : stop(selected).keyBlockA)
    {
        EXPECT_GE(value, 3);
        EXPECT_LE(value, 124);
    }
    EXPECT_EQ(stop(selected).keyBlockA[3], mutedKeyValue);
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0], messages::setKeyBlockA(stop(selected), stop(selected)));

    sink.sent.clear();
    // A stop index outside 0..maxStops-1, or a range ending before it starts, stores and sends
    // nothing.
    store(KeyEditMode::volume, {0, 3}, maxStops);
    store(KeyEditMode::volume, {0, 3}, -1);
    store(KeyEditMode::volume, {9, 8});
    EXPECT_TRUE(sink.sent.empty());
}

TEST_F(KeyStoreTest, ModeSwitchRoundTripKeepsBothCurvesAndMutesInBoth)
{
    StopRecord& stop = this->stop(selected);
    const StopRecord before = stop;
    // ModeCurves holds the volume and pitch curves and the work curve the page shows; a switch
    // writes work back into the curve of the mode being left.
    ModeCurves curves;
    curves.volume.fill(70);
    curves.pitch.fill(50);
    curves.work = curves.volume;
    curves.work[5] = 90; // edited in volume mode since the last switch
    KeyFlags muted{};
    muted[8] = true; // muted in volume mode
    curves.work[8] = mutedKeyValue;

    // Leaving volume mode, work goes into curves.volume, and key 8, muted there, is muted in
    // curves.pitch too; pitch otherwise keeps its values.
    switchMode(curves, &stop, muted, KeyEditMode::pitch);
    EXPECT_EQ(curves.volume[5], 90);
    EXPECT_EQ(curves.volume[8], mutedKeyValue);
    EXPECT_EQ(curves.pitch[8], mutedKeyValue);
    EXPECT_EQ(curves.pitch[5], 50);

    // The page now shows the pitch curve; edit it and go back.
    curves.work = curves.pitch;
    curves.work[40] = 20;
    switchMode(curves, &stop, muted, KeyEditMode::volume);
    EXPECT_EQ(curves.pitch[40], 20);
    EXPECT_EQ(curves.pitch[8], mutedKeyValue);
    EXPECT_EQ(curves.volume[5], 90);
    EXPECT_EQ(curves.volume[8], mutedKeyValue);
    // The mutes were already in place and no key was unmuted, so neither key block of the stop
    // changes and nothing is sent.
    EXPECT_EQ(stop.keyBlockA, before.keyBlockA); // nothing was unmuted, so the stop is untouched
    EXPECT_EQ(stop.keyBlockB, before.keyBlockB);
    EXPECT_TRUE(sink.sent.empty());
}

TEST_F(KeyStoreTest, ModeSwitchUnmutesAKeyNoLongerMutedEverywhere)
{
    StopRecord& stop = this->stop(selected);
    stop.keyBlockA.fill(70);
    stop.keyBlockB.fill(50);
    stop.keyBlockA[9] = stop.keyBlockB[9] = mutedKeyValue;
    // Aggregate order is volume, pitch, work; work starts as the pitch curve because the page is
    // showing pitch.
    ModeCurves curves{stop.keyBlockA, stop.keyBlockB, stop.keyBlockB};
    // Key 9 now shows a value while no muted flag is set, so it counts as unmuted everywhere.
    curves.work[9] = 50; // the pitch editor no longer shows it muted
    const KeyFlags muted{};

    switchMode(curves, &stop, muted, KeyEditMode::volume);
    // Unmuting sets neutralKeyValue in both curves, the work curve and both key blocks of the
    // stop, while key 10 keeps its 70. The stop changes, yet no message is sent.
    EXPECT_EQ(curves.volume[9], neutralKeyValue);
    EXPECT_EQ(curves.pitch[9], neutralKeyValue);
    EXPECT_EQ(curves.work[9], neutralKeyValue);
    EXPECT_EQ(stop.keyBlockA[9], neutralKeyValue);
    EXPECT_EQ(stop.keyBlockB[9], neutralKeyValue);
    EXPECT_EQ(curves.volume[10], 70);
    EXPECT_TRUE(sink.sent.empty());

    // Without a stop only the curves change.
    ModeCurves alone{KeyBlock{}, KeyBlock{}, KeyBlock{}};
    alone.pitch[3] = mutedKeyValue;
    // With a null stop the curves are still unmuted.
    switchMode(alone, nullptr, muted, KeyEditMode::pitch);
    EXPECT_EQ(alone.pitch[3], neutralKeyValue);
}
} // namespace
} // namespace orvane
