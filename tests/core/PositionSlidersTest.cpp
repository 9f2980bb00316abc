/*
 * Tests the helpers that turn windchest slider positions into message bytes and back, choose
 * captions, visibility and ranges for each external layout, and work out which positions to send
 * when the layout changes or a slider moves. Positions are outputs counted from 1 in quarter
 * steps: byte 0 is position 1, with four bytes per output. The POLY layout instead uses a
 * whole-output From and a Width in steps of 2. changeLayout returns the values to send at once
 * and, when needed, values to send afterwards.
 */
#include "pages/voicing/PositionSliders.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
constexpr int poly = externalLayout::poly;
constexpr int mono = externalLayout::mono;
constexpr int off = externalLayout::off;
// Layout 4, named CUSP in the case labels below, behaves as a quarter-step layout here.
constexpr int cusp = 4;
} // namespace

TEST(WindchestPositions, BytesAreQuarterOutputsFromPositionOne)
{
    // byte = (position - 1) * 4, so 2.75 gives 7 and 3.5 gives 10; 32.75 and anything above it are
    // held at 127.
    const std::pair<double, int> cases[] = {{1.0, 0},  {1.25, 1}, {2.75, 7},    {3.0, 8},
                                            {3.5, 10}, {5.0, 16}, {32.75, 127}, {40.0, 127}};
    for (const auto& [position, byte] : cases)
    {
        EXPECT_EQ(byteOfPosition(position), byte) << position;
        // 127 is left out of the round trip because 40.0 maps to it as well.
        if (byte < 127)
        {
            EXPECT_DOUBLE_EQ(positionOfByte(byte), position);
        }
    }
    // (1.2 - 1) * 4 is 0.8, which truncates to 0 rather than rounding to 1.
    EXPECT_EQ(byteOfPosition(1.2), 0) << "a slider value between quarters is truncated";
}

TEST(WindchestPositions, HighestPositionIsTheRoutingOutputCount)
{
    OrganSettings settings;
    settings.outputCount = 32;
    settings.routingOutputCount = 26; // model types 7 and 8 are capped
    EXPECT_EQ(highestPosition(settings), 26);
    settings.routingOutputCount = 8;
    EXPECT_EQ(highestPosition(settings), 8);
    settings.routingOutputCount = 0; // nothing reported: the sliders keep a usable range
    EXPECT_EQ(highestPosition(settings), 2);
}

TEST(WindchestPositions, FourOutputsOfferOnlyTheFirstWindchest)
{
    // Four outputs give one windchest choice; eight or more give two.
    EXPECT_EQ(windchestChoiceCount(4), 1);
    EXPECT_EQ(windchestChoiceCount(8), 2);
    EXPECT_EQ(windchestChoiceCount(32), 2);
}

TEST(WindchestSliders, CaptionsVisibilityAndRangesFollowTheLayout)
{
    struct Case
    {
        int layout;
        int outputCount;
        const char* fromCaption;
        const char* toCaption;
        bool fromShown;
        bool toShown;
        std::optional<SliderRange> from;
        std::optional<SliderRange> to;
    };
    // Quarter-step layouts span 1 to the highest position, 8, in steps of 0.25.
    const SliderRange quarters{1.0, 8.0, 0.25};
    // The POLY From range stays 1 to 7 with 8 or 4 outputs, while Width reaches 6 with 8 outputs
    // and 4 with 4. MONO shows only its first slider. OFF and an unknown layout number show
    // nothing and have no ranges.
    const Case cases[] = {
        {0, 8, "C", "C#", true, true, quarters, quarters},
        {1, 8, "C#", "C", true, true, quarters, quarters},
        {2, 8, "From", "To", true, true, quarters, quarters},
        {6, 8, "From", "To", true, true, quarters, quarters},
        {poly, 8, "From", "Width", true, true, SliderRange{1.0, 7.0, 1.0}, SliderRange{2.0, 6.0, 2.0}},
        {poly, 4, "From", "Width", true, true, SliderRange{1.0, 7.0, 1.0}, SliderRange{2.0, 4.0, 2.0}},
        {mono, 8, "Position", "", true, false, quarters, quarters},
        {off, 8, "", "", false, false, std::nullopt, std::nullopt},
        {12, 8, "", "", false, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
    {
        // The second argument is the highest position and the third is the output count.
        const auto sliders = positionSlidersFor(c.layout, 8, c.outputCount);
        SCOPED_TRACE(::testing::Message() << "layout " << c.layout << ", outputs " << c.outputCount);
        EXPECT_EQ(sliders.fromCaption, c.fromCaption);
        EXPECT_EQ(sliders.toCaption, c.toCaption);
        EXPECT_EQ(sliders.fromShown, c.fromShown);
        EXPECT_EQ(sliders.toShown, c.toShown);
        EXPECT_EQ(sliders.fromRange, c.from);
        EXPECT_EQ(sliders.toRange, c.to);
    }
}

TEST(WindchestSliders, TwentySixOutputsEndTheSlidersAt26)
{
    // With a highest position of 26 out of 32 outputs, the sliders end at 26, and a From of 32 is
    // pulled back to it.
    const auto sliders = positionSlidersFor(3, 26, 32);
    EXPECT_EQ(sliders.toRange->maximum, 26.0);
    EXPECT_EQ(sliders.fromRange->constrain(32.0), 26.0);
}

TEST(WindchestSliders, ConstrainSnapsOntoTheStepsWithinTheRange)
{
    // constrain clamps to the range and snaps down onto a step: 4.9 lies between 4 and 6 and
    // becomes 4.
    const SliderRange width{2.0, 6.0, 2.0};
    EXPECT_EQ(width.constrain(0.0), 2.0);
    EXPECT_EQ(width.constrain(4.9), 4.0);
    EXPECT_EQ(width.constrain(9.0), 6.0);
    // A range whose minimum equals its maximum counts as fixed and returns that value for any
    // input.
    const SliderRange fixed{1.0, 1.0, 1.0};
    EXPECT_TRUE(fixed.isFixed());
    EXPECT_EQ(fixed.constrain(3.0), 1.0);
}

TEST(WindchestLayoutChange, ValuesSentAtOnceAndAfterwards)
{
    struct Case
    {
        const char* what;
        int last;
        int next;
        Positions current;
        Positions now;
        std::optional<Positions> later;
    };
    // Each case gives the old layout, the new layout and the positions before the change. now is
    // sent at once, and later is sent afterwards when it is set.
    const Case cases[] = {
        {"POLY from a quarter layout starts at From 1, Width 2",
         2,
         poly,
         {3.5, 5.0},
         {1.0, 2.0},
         std::nullopt},
        {"POLY to CUSP keeps the old positions, then resets",
         poly,
         cusp,
         {3.0, 4.0},
         {3.0, 4.0},
         Positions{1.0, 2.0}},
        {"MONO to a quarter layout resets too", mono, 0, {4.25, 8.0}, {4.25, 8.0}, Positions{1.0, 2.0}},
        {"between quarter layouts nothing moves", 1, cusp, {2.5, 6.0}, {2.5, 6.0}, std::nullopt},
        {"POLY to MONO spans every output", poly, mono, {3.0, 4.0}, {3.0, 4.0}, Positions{1.0, 8.0}},
        {"a quarter layout to MONO keeps the position", 2, mono, {2.5, 6.0}, {2.5, 6.0}, std::nullopt},
        {"OFF resets to 1 and 2", poly, off, {3.0, 4.0}, {3.0, 4.0}, Positions{1.0, 2.0}},
    };
    for (const auto& c : cases)
    {
        // The last two arguments are the highest position and the output count; with 8 outputs,
        // MONO's later To becomes 8.
        const auto change = changeLayout(c.last, c.next, c.current, 8, 8);
        EXPECT_EQ(change.now, c.now) << c.what;
        EXPECT_EQ(change.later, c.later) << c.what;
    }
    // Entering POLY sends From 1 and Width 2 at once, which are bytes 0 and 4 under the
    // quarter-step rule.
    const auto toPoly = changeLayout(2, poly, {3.5, 5.0}, 8, 8);
    EXPECT_EQ(byteOfPosition(toPoly.now.from), 0);
    EXPECT_EQ(byteOfPosition(toPoly.now.to), 4);
}

TEST(WindchestMoves, FromNeverPassesToOnQuarterSteps)
{
    // On quarter layouts, a From moved past To (4.5 over 3.0) settles at To, and one at or below
    // To stays where it is.
    EXPECT_EQ(fromAfterMove(2, 0.25, {4.5, 3.0}), 3.0);
    EXPECT_EQ(fromAfterMove(0, 0.25, {3.0, 3.0}), 3.0);
    EXPECT_EQ(fromAfterMove(2, 0.25, {2.0, 3.0}), 2.0);
    EXPECT_EQ(fromAfterMove(mono, 0.25, {4.5, 3.0}), 4.5) << "MONO has no To";
    EXPECT_EQ(fromAfterMove(poly, 1.0, {5.0, 2.0}), 5.0) << "the POLY To is a width";
}

TEST(WindchestMoves, ToNeverFallsBelowFromAndWidthLimitsFrom)
{
    // A To dragged below From is raised to From; outside POLY, no new From range is returned.
    EXPECT_EQ(toAfterMove(2, {3.0, 2.0}, 8).positions, (Positions{3.0, 3.0}));
    EXPECT_EQ(toAfterMove(2, {3.0, 5.0}, 8).positions, (Positions{3.0, 5.0}));
    EXPECT_FALSE(toAfterMove(2, {3.0, 5.0}, 8).fromRange);

    // Width 6 on 8 outputs leaves From a range of 1 to 3, so a From of 5 is pulled down to 3.
    const auto wide = toAfterMove(poly, {5.0, 6.0}, 8);
    EXPECT_EQ(wide.fromRange, (SliderRange{1.0, 3.0, 1.0}));
    EXPECT_EQ(wide.positions, (Positions{3.0, 6.0}));

    // Width 4 on 4 outputs fills them all, so the From range is fixed and From is 1.
    const auto fillsAll = toAfterMove(poly, {2.0, 4.0}, 4);
    EXPECT_TRUE(fillsAll.fromRange->isFixed());
    EXPECT_EQ(fillsAll.positions.from, 1.0);

    // MONO has no To to keep above From, so both positions pass unchanged.
    EXPECT_EQ(toAfterMove(mono, {3.0, 1.0}, 8).positions, (Positions{3.0, 1.0}));
}
} // namespace orvane
