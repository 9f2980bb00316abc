/*
 * Tests the key-curve tools on 72-key blocks, where 3 marks a muted key and playable values run
 * from 4 to 124 about a neutral 64. Offset, scale, random, smooth and reset each take a block and
 * return a new one. The editor keeps float values that are truncated to bytes when read back. A
 * clipboard carries a block between stops. CurveStoreTest routes stores through EditBuilder and
 * EditPath into a recording sink, checking both the model and the bytes that were sent.
 */
#include "pages/tuning/CurveTools.h"

#include "protocol/EditPath.h"
#include "protocol/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace orvane
{
namespace
{
using KeySetting = std::pair<int, int>; // key, value

// Builds a block with every key at base, then overwrites the listed keys, so curveOf(64, {{10,
// 3}}) is neutral with key 10 muted.
KeyBlock curveOf(int base, std::initializer_list<KeySetting> keys = {})
{
    KeyBlock curve{};
    curve.fill(static_cast<std::uint8_t>(base));
    for (const auto& [key, value] : keys)
        curve[std::size_t(key)] = static_cast<std::uint8_t>(value);
    return curve;
}

// Accepts 3 as well as 4..124, because a muted key is a valid result.
void expectAllInKeyRange(const KeyBlock& curve, const char* tool)
{
    for (std::size_t key = 0; key < curve.size(); ++key)
        EXPECT_TRUE(curve[key] >= 3 && curve[key] <= 124)
            << tool << " key " << key << " = " << int(curve[key]);
}

// Keeps each outgoing message as its own byte vector. Setting open to false makes the sender see a
// closed output.
class RecordingSink : public MessageSink
{
public:
    bool isOutputOpen() const override { return open; }
    void send(wire::ByteView message) override { sent.emplace_back(message.begin(), message.end()); }

    bool open = true;
    std::vector<wire::Bytes> sent;
};
} // namespace

// ---- Offset and Scale ----------------------------------------------------------------------------

struct StepCase
{
    const char* name;
    KeyBlock curve;
    int direction;
    bool coarse;
    KeyBlock expected;
};

TEST(CurveTools, OffsetMovesEveryKeyByTheStepAndStopsAtTheLimits)
{
    // A fine step moves a key by 2 and a coarse step by 6, and the result is clamped to 4..124.
    // For example, 5 - 2 = 3 is clamped back to 4 rather than becoming a mute. A muted key is left
    // at 3.
    const StepCase cases[] = {
        {"flat 64 up", curveOf(64), +1, false, curveOf(66)},
        {"flat 64 up, coarse", curveOf(64), +1, true, curveOf(70)},
        {"flat 64 down, coarse", curveOf(64), -1, true, curveOf(58)},
        {"124 stays 124", curveOf(124), +1, false, curveOf(124)},
        {"123 reaches 124", curveOf(123), +1, true, curveOf(124)},
        {"4 stays 4", curveOf(4), -1, false, curveOf(4)},
        {"5 reaches 4", curveOf(5), -1, false, curveOf(4)},
        {"muted key stays muted", curveOf(64, {{10, 3}}), +1, false, curveOf(66, {{10, 3}})},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(offsetCurve(c.curve, c.direction, c.coarse), c.expected) << c.name;
}

TEST(CurveTools, ScaleStretchesAboutNeutralInSinglePrecisionAndTruncates)
{
    // Keys move away from 64 by a factor of 1.05 for a fine step, or further for a coarse one, and
    // the result is truncated. For example, 44 becomes 64 - 20 × 1.05 = 43, and a coarse step down
    // takes 84 to 81.
    const StepCase cases[] = {
        // 64 + 20 x 1.05f is 85.0 once held as a float; truncated in double precision it would be 84.
        {"84 grows to 85", curveOf(64, {{40, 84}}), +1, false, curveOf(64, {{40, 85}})},
        {"44 falls to 43", curveOf(64, {{40, 44}}), +1, false, curveOf(64, {{40, 43}})},
        {"84 grows to 87, coarse", curveOf(64, {{40, 84}}), +1, true, curveOf(64, {{40, 87}})},
        {"85 shrinks back to 84", curveOf(64, {{40, 85}}), -1, false, curveOf(64, {{40, 84}})},
        // 65 x 1.05 is 65.05 (65), but 65 / 1.05 is 64.95, read back as 64: Scale - is not Scale + undone.
        {"65 grows to 65", curveOf(65), +1, false, curveOf(65)},
        {"65 shrinks to 64", curveOf(65), -1, false, curveOf(64)},
        {"124 stays 124", curveOf(124), +1, true, curveOf(124)},
        {"4 stays 4", curveOf(4), +1, true, curveOf(4)},
        {"muted key stays muted", curveOf(84, {{0, 3}}), -1, true, curveOf(81, {{0, 3}})},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(scaleCurve(c.curve, c.direction, c.coarse), c.expected) << c.name;
}

// addToAll and scaleAll work on floats with no rounding, and scaling is about 64: 66.5 scaled by 2
// gives 64 + 2.5 × 2 = 69. 123.9 + 6 is clamped to 124, and 69 + 6 truncates to the byte 75.
// loadCurve turns a 3 into a mute flag and keeps any other byte as its value, including 100.
TEST(CurveTools, EditorValuesStayFractionalAndReadBackTruncatedWithMutesAsThree)
{
    KeyValues values{};
    values.fill(64.5f);
    KeyFlags muted{};
    muted[3] = true;

    addToAll(values, 2.0f);
    EXPECT_FLOAT_EQ(values[0], 66.5f);
    scaleAll(values, 2.0f);
    EXPECT_FLOAT_EQ(values[0], 69.0f);
    values[1] = 123.9f;
    addToAll(values, 6.0f);
    EXPECT_FLOAT_EQ(values[1], 124.0f);

    const KeyBlock curve = curveFromValues(values, muted);
    EXPECT_EQ(curve[0], 75);
    EXPECT_EQ(curve[1], 124);
    EXPECT_EQ(curve[3], 3);

    KeyValues loaded{};
    KeyFlags loadedMutes{};
    loadCurve(curveOf(64, {{7, 3}, {8, 100}}), loaded, loadedMutes);
    EXPECT_FLOAT_EQ(loaded[8], 100.0f);
    EXPECT_TRUE(loadedMutes[7]);
    EXPECT_FALSE(loadedMutes[8]);
}

// ---- Random --------------------------------------------------------------------------------------

TEST(CurveTools, RandomMovesUnmutedKeysByAtMostTwoWithinFourteenTo114)
{
    // Keys 0..5: 64, 124, 4, muted, 114, 14.
    const KeyBlock curve = curveOf(64, {{1, 124}, {2, 4}, {3, 3}, {4, 114}, {5, 14}});
    // Each key moves by draw - 2 and is then clamped to 14..114. So 124 always ends at 114 and 4
    // always ends at 14, while 114 with draw 0 gives 112. A draw outside 0..4 is first clamped, so
    // 99 acts as 4 and -7 acts as 0.
    struct Case
    {
        int draw;
        std::vector<int> expected; // keys 0..5
    };
    const Case cases[] = {
        {0, {62, 114, 14, 3, 112, 14}},  {2, {64, 114, 14, 3, 114, 14}}, {4, {66, 114, 14, 3, 114, 16}},
        {99, {66, 114, 14, 3, 114, 16}}, // a generator out of its range counts as its end
        {-7, {62, 114, 14, 3, 112, 14}},
    };
    for (const Case& c : cases)
    {
        int draws = 0;
        const KeyBlock result = randomiseCurve(curve,
                                               [&](int bound)
                                               {
                                                   EXPECT_EQ(bound, 5);
                                                   ++draws;
                                                   return c.draw;
                                               });
        // The 72 keys include one mute, so 71 draws are made.
        EXPECT_EQ(draws, 71) << "one draw per key that is not muted";
        for (std::size_t key = 0; key < c.expected.size(); ++key)
            EXPECT_EQ(result[key], c.expected[key]) << "draw " << c.draw << " key " << key;
    }
}

TEST(CurveTools, ClockSeededRandomKeepsTheRulesAndDiffersFromPressToPress)
{
    const KeyBlock curve = curveOf(64, {{0, 124}, {1, 4}, {2, 3}, {71, 3}});
    // One generator serves all 200 presses, so successive presses come from the same running
    // sequence.
    const RandomInt generator = clockSeededRandom();
    for (int press = 0; press < 200; ++press)
    {
        const KeyBlock result = randomiseCurve(curve, generator);
        EXPECT_EQ(result[2], 3);
        EXPECT_EQ(result[71], 3);
        EXPECT_GE(result[0], 112);
        EXPECT_LE(result[0], 114);
        EXPECT_GE(result[1], 14);
        EXPECT_LE(result[1], 16);
        // Keys 3..70 start at 64, far from both clamps, so each one must stay within 64 ± 2.
        for (std::size_t key = 3; key < 71; ++key)
            ASSERT_LE(std::abs(result[key] - 64), 2) << "key " << key;
    }
    // Two generators agreeing on all 72 keys would happen once in 5^72 presses.
    EXPECT_NE(randomiseCurve(curveOf(64), clockSeededRandom()),
              randomiseCurve(curveOf(64), clockSeededRandom()));
}

// ---- Smooth --------------------------------------------------------------------------------------

KeyBlock alternating(int even, int odd)
{
    KeyBlock curve{};
    for (std::size_t key = 0; key < curve.size(); ++key)
        curve[key] = static_cast<std::uint8_t>(key % 2 == 0 ? even : odd);
    return curve;
}

// Alternating 4/124 keys smoothed to `even`/`odd` on keys 2..68, keys 0, 1 and 69..71 unchanged.
KeyBlock alternatingSmoothed(int even, int odd)
{
    KeyBlock curve = alternating(even, odd);
    for (const std::size_t key : {0, 1, 69, 70, 71})
        curve[key] = key % 2 == 0 ? 4 : 124;
    return curve;
}

// Each key becomes the mean of a window of 3 keys, or 5 when coarse, taken from the input, rounded
// half up. A peak of 94 gives (64 + 64 + 94) / 3 = 74. A mute counts as 3 in its neighbours'
// windows: (64 + 64 + 3) / 3 = 43.67 rounds to 44. A key whose mean rounds to 3 becomes muted, as
// with (3 + 4 + 3) / 3. Only keys 2..68 are smoothed at either width. On the alternating 4/124
// input this gives 84 and 44 at width 3, and (3 × 4 + 2 × 124) / 5 = 52 and 76 at width 5.
TEST(CurveTools, SmoothAveragesNeighboursRoundingHalfUpAndKeepsEndsAndMutes)
{
    const struct
    {
        const char* name;
        KeyBlock curve;
        bool coarse;
        KeyBlock expected;
    } cases[] = {
        {"peak of 94 over 3 keys", curveOf(64, {{30, 94}}), false,
         curveOf(64, {{29, 74}, {30, 74}, {31, 74}})},
        {"peak of 94 over 5 keys", curveOf(64, {{30, 94}}), true,
         curveOf(64, {{28, 70}, {29, 70}, {30, 70}, {31, 70}, {32, 70}})},
        {"64.67 rounds up", curveOf(64, {{30, 66}}), false, curveOf(64, {{29, 65}, {30, 65}, {31, 65}})},
        {"64.33 rounds down", curveOf(64, {{30, 65}}), false, curveOf(64)},
        {"64.6 rounds up, coarse", curveOf(64, {{30, 67}}), true,
         curveOf(64, {{28, 65}, {29, 65}, {30, 65}, {31, 65}, {32, 65}})},
        {"4 between two mutes becomes muted", curveOf(64, {{20, 3}, {21, 4}, {22, 3}}), false,
         curveOf(64, {{19, 44}, {20, 3}, {21, 3}, {22, 3}, {23, 44}})},
        {"mute amid loud keys stays muted", curveOf(124, {{40, 3}}), false,
         curveOf(124, {{39, 84}, {40, 3}, {41, 84}})},
        {"ends kept, width 3", alternating(4, 124), false, alternatingSmoothed(84, 44)},
        {"ends kept, width 5", alternating(4, 124), true, alternatingSmoothed(52, 76)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(smoothCurve(c.curve, c.coarse), c.expected) << c.name;
}

// ---- Reset, Copy and Paste -----------------------------------------------------------------------

TEST(CurveTools, ResetKeepsMutesAndSetsEveryOtherKeyToNeutral)
{
    // Only 3 counts as a mute. Key 5 holds 4, the lowest playable value, and is still reset to 64.
    EXPECT_EQ(resetCurve(curveOf(100, {{0, 3}, {5, 4}, {71, 3}})), curveOf(64, {{0, 3}, {71, 3}}));
}

// A second copy replaces the first, and paste returns the block without clearing it.
TEST(CurveTools, PasteGivesNothingBeforeCopyAndThenTheLastCopiedCurve)
{
    CurveClipboard clipboard;
    EXPECT_FALSE(clipboard.isFull());
    EXPECT_FALSE(clipboard.paste().has_value());

    clipboard.copy(curveOf(70, {{4, 3}}));
    clipboard.copy(curveOf(80, {{5, 3}}));
    EXPECT_TRUE(clipboard.isFull());
    EXPECT_EQ(clipboard.paste(), curveOf(80, {{5, 3}}));
    EXPECT_EQ(clipboard.paste(), curveOf(80, {{5, 3}})) << "pasting does not empty the clipboard";
}

// ---- Every result stays a key byte ---------------------------------------------------------------

TEST(CurveTools, EveryToolGivesOnlyBytesFromThreeTo124EvenFromBadInput)
{
    // The fixed seed makes every run see the same inputs. Odd rounds use bytes 0..7 to hit values
    // below the playable range, and coarse is on for two rounds out of each four.
    std::mt19937 generator(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    const auto model = std::make_unique<OrganModel>();
    for (int round = 0; round < 200; ++round)
    {
        KeyBlock curve{};
        for (std::uint8_t& value : curve)
            value = static_cast<std::uint8_t>(round % 2 == 0 ? byte(generator) : byte(generator) % 8);
        const bool coarse = round % 4 < 2;
        expectAllInKeyRange(offsetCurve(curve, +1, coarse), "offset +");
        expectAllInKeyRange(offsetCurve(curve, -1, coarse), "offset -");
        expectAllInKeyRange(scaleCurve(curve, +1, coarse), "scale +");
        expectAllInKeyRange(scaleCurve(curve, -1, coarse), "scale -");
        expectAllInKeyRange(
            randomiseCurve(curve, [&](int bound) { return int(generator() % unsigned(bound)); }), "random");
        expectAllInKeyRange(smoothCurve(curve, coarse), "smooth");
        expectAllInKeyRange(resetCurve(curve), "reset");
        CurveClipboard clipboard;
        clipboard.copy(curve);
        expectAllInKeyRange(*clipboard.paste(), "paste");
        // The block goes through the same store path as the pages and is checked after writeAfter
        // has applied it to the model.
        EditBuilder edit(*model);
        storeCurve(edit, model->stops[0], KeyEditMode::volume, curve);
        writeAfter(*model, edit.build());
        expectAllInKeyRange(model->stops[0].keyBlockA, "store");
    }
}

// ---- Storing into the stop -----------------------------------------------------------------------

class CurveStoreTest : public ::testing::Test
{
protected:
    // Gives three stops distinct code2 bytes and neutral blocks, so the tests can tell which block
    // changed and which stop a message names.
    void SetUp() override
    {
        for (int slot = 0; slot < 3; ++slot)
        {
            StopRecord& stop = model->stops[std::size_t(slot)];
            stop.sectionDevice = 1;
            stop.code1 = 0x10;
            stop.code2 = static_cast<std::uint8_t>(slot);
            stop.keyBlockA = curveOf(64);
            stop.keyBlockB = curveOf(64);
        }
    }

    StopRecord& stop(int slot) { return model->stops[std::size_t(slot)]; }

    // Stores the curve in the stop, sending it or not, as one edit.
    void store(StopRecord& stop, KeyEditMode mode, const KeyBlock& curve, bool send = true)
    {
        // One builder per store, so each call is applied as a single edit.
        EditBuilder edit(*model);
        if (send)
            storeAndSendCurve(edit, stop, mode, curve);
        else
            storeCurve(edit, stop, mode, curve);
        edits.apply(edit);
    }

    // Declaration order matters: model and sink must exist before sender and edits, which are
    // built from references to them.
    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
    RecordingSink sink;
    OrganSender sender{*model, sink};
    EditPath edits{*model, sender};
};

// A volume store writes keyBlockA and a pitch store writes keyBlockB, each leaving the other block
// neutral. Exactly one whole-block message goes out per store, in call order.
TEST_F(CurveStoreTest, EachModeStoresAndSendsItsOwnWholeBlock)
{
    const KeyBlock curve = curveOf(80, {{9, 3}});

    store(stop(1), KeyEditMode::volume, curve);
    EXPECT_EQ(stop(1).keyBlockA, curve);
    EXPECT_EQ(stop(1).keyBlockB, curveOf(64));

    store(stop(2), KeyEditMode::pitch, curve);
    EXPECT_EQ(stop(2).keyBlockB, curve);
    EXPECT_EQ(stop(2).keyBlockA, curveOf(64));

    EXPECT_EQ(sink.sent, (std::vector<wire::Bytes>{messages::setKeyBlockA(stop(1), stop(1)),
                                                   messages::setKeyBlockB(stop(2), stop(2))}));
}

// Both stores still change the model. The first sends nothing because send is false, and the
// second because the sink reports the output closed, so sent stays empty across both.
TEST_F(CurveStoreTest, ResetsStoreOnlyFormAndAClosedOutputChangeTheModelAndSendNothing)
{
    store(stop(0), KeyEditMode::pitch, resetCurve(curveOf(90, {{1, 3}})), false);
    EXPECT_EQ(stop(0).keyBlockB, curveOf(64, {{1, 3}}));

    sink.open = false;
    store(stop(1), KeyEditMode::volume, curveOf(100));
    EXPECT_EQ(stop(1).keyBlockA, curveOf(100));
    EXPECT_TRUE(sink.sent.empty());
}

// Copying does not tie the clipboard to the source block. The pasted curve lands only in the
// target mode's block, and a single message goes out.
TEST_F(CurveStoreTest, PasteCarriesAVolumeCurveOfOneStopIntoThePitchCurveOfAnother)
{
    stop(1).keyBlockA = curveOf(90, {{6, 3}});
    CurveClipboard clipboard;
    clipboard.copy(stop(1).keyBlockA);

    store(stop(2), KeyEditMode::pitch, *clipboard.paste());
    EXPECT_EQ(stop(2).keyBlockB, curveOf(90, {{6, 3}}));
    EXPECT_EQ(stop(2).keyBlockA, curveOf(64)) << "pasting in pitch mode touches only the pitch curve";
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0], messages::setKeyBlockB(stop(2), stop(2)));
}
} // namespace orvane
