/*
 * Tests the windchest rules of the voicing page. These cover converting slider positions to
 * parameter bytes, the highest position and windchest counts, slider captions and ranges per
 * layout, and how positions react to layout changes and slider moves. They also cover key-pair
 * ordering and key-name lists. The DemoModel fixture builds the demo organ for the model-based
 * queries: linked stops, advanced-control visibility, ensemble-link lists, the current voice type
 * and basic-voice neighbours.
 */
#include "pages/voicing/WindchestRules.h"

#include "model/DemoOrgan.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane
{
namespace
{
constexpr int poly = externalLayout::poly;
constexpr int mono = externalLayout::mono;
constexpr int off = externalLayout::off;
// The tables below use layout 4 as one of the quarter layouts, alongside 0 to 2 and 6.
constexpr int cusp = 4;

struct DemoModel : ::testing::Test
{
    // Writing each stop's own position into ensembleLink makes every stop start out pointing at
    // itself, which ensembleLinkList shows as ORIGINAL and selects.
    DemoModel()
    {
        buildDemoOrgan(*model);
        for (int stop = 0; stop < demoStopCount; ++stop)
            params(stop)[windchestByte::ensembleLink] =
                static_cast<std::uint8_t>(positionInSection(*model, stop));
    }

    // Returns a reference, so tests change parameter bytes in place.
    std::array<std::uint8_t, stopParamCount>& params(int stop)
    {
        return model->stops[static_cast<size_t>(stop)].params;
    }
    // Changes only voice 0, which the demo organ has selected, as
    // TheCurrentVoiceTypeTellsABasicVoice shows.
    void setVoiceType(int stop, int type)
    {
        model->stops[static_cast<size_t>(stop)].voices[0].voiceType = static_cast<std::uint8_t>(type);
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
};
} // namespace

TEST(WindchestPositions, BytesAreQuarterOutputsFromPositionOne)
{
    // The byte is (position - 1) * 4, capped at 127. For example 3.5 gives 10 and 32.75 gives 127.
    // positionOfByte is checked as the exact inverse only below the cap.
    const std::pair<double, int> cases[] = {{1.0, 0},  {1.25, 1}, {2.75, 7},    {3.0, 8},
                                            {3.5, 10}, {5.0, 16}, {32.75, 127}, {40.0, 127}};
    for (const auto& [position, byte] : cases)
    {
        EXPECT_EQ(byteOfPosition(position), byte) << position;
        if (byte < 127)
        {
            EXPECT_DOUBLE_EQ(positionOfByte(byte), position);
        }
    }
    // 1.2 gives 0.8 quarters, which truncates to 0.
    EXPECT_EQ(byteOfPosition(1.2), 0) << "a slider value between quarters is truncated";
}

TEST(WindchestPositions, HighestPositionIsTheRoutingOutputCount)
{
    OrganSettings settings;
    settings.outputCount = 32;
    settings.routingOutputCount = 26; // model types 7 and 8 are capped
    // highestPosition follows routingOutputCount and ignores outputCount 32 here; a count of 0
    // falls back to 2.
    EXPECT_EQ(highestPosition(settings), 26);
    settings.routingOutputCount = 8;
    EXPECT_EQ(highestPosition(settings), 8);
    settings.routingOutputCount = 0; // nothing reported: the sliders keep a usable range
    EXPECT_EQ(highestPosition(settings), 2);
}

TEST(WindchestPositions, FourOutputsOfferOnlyTheFirstWindchest)
{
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
    // The quarter layouts share one range from 1 to the highest position, 8, in steps of 0.25.
    const SliderRange quarters{1.0, 8.0, 0.25};
    // Layouts 0 and 1 swap the C and C# captions. POLY gives a From from 1 to 7 in whole steps and
    // a Width whose maximum drops from 6 to 4 with four outputs. MONO shows only Position, and OFF
    // and the unknown layout 12 hide both sliders and give no ranges.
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
        // The highest position stays 8 while outputCount varies, so only the POLY width range
        // reflects the output count.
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
    // With 26 as the highest position and 32 outputs, both ranges end at 26, and constrain pulls
    // 32 down to 26.
    const auto sliders = positionSlidersFor(3, 26, 32);
    EXPECT_EQ(sliders.toRange->maximum, 26.0);
    EXPECT_EQ(sliders.fromRange->constrain(32.0), 26.0);
}

TEST(WindchestSliders, ConstrainSnapsOntoTheStepsWithinTheRange)
{
    const SliderRange width{2.0, 6.0, 2.0};
    // constrain clamps into the range, then snaps down onto a step counted from the minimum: 4.9
    // lies between steps 4 and 6 and becomes 4.
    EXPECT_EQ(width.constrain(0.0), 2.0);
    EXPECT_EQ(width.constrain(4.9), 4.0);
    EXPECT_EQ(width.constrain(9.0), 6.0);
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
    // now is sent at once and later afterwards. Entering POLY resets immediately. Leaving POLY or
    // MONO for another layout keeps the old values now and resets later, to 1 and 2 or, for MONO,
    // to 1 and 8 to cover all outputs.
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
        const auto change = changeLayout(c.last, c.next, c.current, 8, 8);
        EXPECT_EQ(change.now, c.now) << c.what;
        EXPECT_EQ(change.later, c.later) << c.what;
    }
    // POLY's starting From 1 and Width 2 become bytes 0 and (2 - 1) * 4 = 4.
    const auto toPoly = changeLayout(2, poly, {3.5, 5.0}, 8, 8);
    EXPECT_EQ(byteOfPosition(toPoly.now.from), 0);
    EXPECT_EQ(byteOfPosition(toPoly.now.to), 4);
}

TEST(WindchestMoves, FromNeverPassesToOnQuarterSteps)
{
    // On a quarter layout From is clamped to To (4.5 becomes 3.0). MONO and POLY leave From alone,
    // because there To is absent or a width.
    EXPECT_EQ(fromAfterMove(2, 0.25, {4.5, 3.0}), 3.0);
    EXPECT_EQ(fromAfterMove(0, 0.25, {3.0, 3.0}), 3.0);
    EXPECT_EQ(fromAfterMove(2, 0.25, {2.0, 3.0}), 2.0);
    EXPECT_EQ(fromAfterMove(mono, 0.25, {4.5, 3.0}), 4.5) << "MONO has no To";
    EXPECT_EQ(fromAfterMove(poly, 1.0, {5.0, 2.0}), 5.0) << "the POLY To is a width";
}

TEST(WindchestMoves, ToNeverFallsBelowFromAndWidthLimitsFrom)
{
    // On a quarter layout a To below From is raised to From, and no From range is returned.
    EXPECT_EQ(toAfterMove(2, {3.0, 2.0}, 8).positions, (Positions{3.0, 3.0}));
    EXPECT_EQ(toAfterMove(2, {3.0, 5.0}, 8).positions, (Positions{3.0, 5.0}));
    EXPECT_FALSE(toAfterMove(2, {3.0, 5.0}, 8).fromRange);

    // For POLY the From maximum equals outputs minus width plus 1: 8 - 6 + 1 = 3, so From 5 is
    // pulled to 3. With 4 outputs, 4 - 4 + 1 = 1, which fixes From at 1.
    const auto wide = toAfterMove(poly, {5.0, 6.0}, 8);
    EXPECT_EQ(wide.fromRange, (SliderRange{1.0, 3.0, 1.0}));
    EXPECT_EQ(wide.positions, (Positions{3.0, 6.0}));

    const auto fillsAll = toAfterMove(poly, {2.0, 4.0}, 4);
    EXPECT_TRUE(fillsAll.fromRange->isFixed());
    EXPECT_EQ(fillsAll.positions.from, 1.0);

    EXPECT_EQ(toAfterMove(mono, {3.0, 1.0}, 8).positions, (Positions{3.0, 1.0}));
}

TEST(KeyPairs, LowKeyNeverAboveHighAndHighNeverBelowLow)
{
    // The low key is the smaller of the pair and the high key the larger, unless the other key is
    // -1.
    EXPECT_EQ(orderedLowKey(40, 30), 30);
    EXPECT_EQ(orderedLowKey(20, 30), 20);
    EXPECT_EQ(orderedLowKey(40, -1), 40) << "a high key that shows nothing does not limit";
    EXPECT_EQ(orderedHighKey(10, 30), 30);
    EXPECT_EQ(orderedHighKey(50, 30), 50);
    EXPECT_EQ(orderedHighKey(10, -1), 10);
}

TEST(KeyPairs, SectionZeroEndsAtC5)
{
    // Section 0 lists 43 names ending at C5 and section 2 lists 72, while section 1's first name
    // maps to note 30.
    EXPECT_EQ(keyNamesForSection(0).size(), 43);
    EXPECT_EQ(keyNamesForSection(0)[42], "C5");
    EXPECT_EQ(keyNamesForSection(2).size(), 72);
    EXPECT_EQ(keyNamesForSection(1).noteAt(0), 30);
}

TEST_F(DemoModel, LinkedStopIsAnotherReceivedStop)
{
    auto& stop = model->stops[20];
    // linkedStopOf accepts another stop below demoStopCount, stop 0 included, and rejects -1, the
    // stop itself and indices out of range.
    const std::pair<int, int> cases[] = {{-1, -1}, {20, -1}, {21, 21}, {0, 0}, {demoStopCount, -1}};
    for (const auto& [linked, expected] : cases)
    {
        stop.linkedStop = static_cast<std::int8_t>(linked);
        EXPECT_EQ(linkedStopOf(*model, 20), expected) << linked;
    }
    EXPECT_EQ(linkedStopOf(*model, 300), -1);
}

TEST_F(DemoModel, OrchestralStopsHideTheirAdvancedControls)
{
    // Stop 12 is orchestral, so every advanced control is hidden. Flue stop 3 shows all of them
    // except vpi, which appears once the pipeInterface feature is set, but never for stop 12.
    const auto orchestral = advancedVisibility(*model, 12); // Cello, family 5
    EXPECT_FALSE(orchestral.airPressure || orchestral.swellKeys || orchestral.vpi ||
                 orchestral.ensembleLink || orchestral.couplerPolicy);

    auto flue = advancedVisibility(*model, 3);
    EXPECT_TRUE(flue.airPressure && flue.swellKeys && flue.ensembleLink && flue.couplerPolicy);
    EXPECT_FALSE(flue.vpi) << "no pipe interface";
    model->info.feature(Feature::pipeInterface) = 1;
    EXPECT_TRUE(advancedVisibility(*model, 3).vpi);
    EXPECT_FALSE(advancedVisibility(*model, 12).vpi);
}

TEST(ConsoleChoices, ItemsFollowTheMaskBits)
{
    // Item i is offered when bit i of the mask is set, so 0b10101 offers items 0, 2 and 4.
    const std::uint8_t mask = 0b10101;
    const bool offered[] = {true, false, true, false, true};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(consoleChoiceOffered(mask, index), offered[index]) << index;
}

TEST_F(DemoModel, EnsembleLinkListsTheSectionWithItsOwnStopAsOriginal)
{
    // Stop 2 now points at position 5. That makes stop 5 a linked target and means stop 2 no
    // longer keeps its own voice.
    params(2)[windchestByte::ensembleLink] = 5; // Subbass borrows from Octavbass
    const auto list = ensembleLinkList(*model, 3);
    EXPECT_EQ(list.heading, "PEDAL");
    // Stop 3's list holds the 16 PEDAL stops. Its own row reads ORIGINAL and is selected, and each
    // item carries its stop index.
    ASSERT_EQ(list.items.size(), 16u);
    EXPECT_EQ(list.items[3].text, "ORIGINAL");
    EXPECT_EQ(list.items[1].text, "Prinzipalbass 16'");
    EXPECT_EQ(list.items[7].stop, 7);
    EXPECT_EQ(list.selectedIndex, 3);
    EXPECT_FALSE(list.linkedTarget);

    // Items 2 (the borrowing stop), 12, 14 and 15 are disabled in this list.
    const std::pair<int, bool> enabled[] = {{0, true},  {2, false},  {3, true},   {5, true},
                                            {11, true}, {12, false}, {14, false}, {15, false}};
    for (const auto& [item, on] : enabled)
        EXPECT_EQ(list.items[static_cast<size_t>(item)].enabled, on) << item;

    const auto target = ensembleLinkList(*model, 5);
    EXPECT_TRUE(target.linkedTarget);
    EXPECT_TRUE(ensembleKeepsOwnVoice(*model, 5));
    EXPECT_FALSE(ensembleKeepsOwnVoice(*model, 2));
    EXPECT_TRUE(ensembleKeepsOwnVoice(*model, 3));
}

TEST_F(DemoModel, OnlyLinksFromFamiliesZeroToThreeMakeATarget)
{
    // A link from noise stop 14 does not make position 5 a target, because only families 0 to 3
    // count.
    params(14)[windchestByte::ensembleLink] = 5; // a noise stop pointing at position 5
    EXPECT_FALSE(ensembleLinkList(*model, 5).linkedTarget);
    // Stop 17's own link byte is its position in GREAT, 1, so ORIGINAL appears at item 1 of 19.
    const auto great = ensembleLinkList(*model, 17);
    EXPECT_EQ(great.heading, "GREAT");
    EXPECT_EQ(great.items.size(), 19u);
    EXPECT_EQ(great.items[1].text, "ORIGINAL");
}

TEST_F(DemoModel, TheCurrentVoiceTypeTellsABasicVoice)
{
    setVoiceType(20, 4);
    EXPECT_EQ(currentVoiceType(*model, 20), 4);
    EXPECT_TRUE(hasBasicVoice(*model, 20));
    model->stops[20].voices[0].selected = 0;
    // With voice 0 unselected the stop has no current voice, so the type reads -1.
    EXPECT_EQ(currentVoiceType(*model, 20), -1);
}

TEST_F(DemoModel, BasicVoiceNeighbourSkipsBasicStopsInTheDirectionOfTravel)
{
    // Making stops 20 and 21 basic leaves 19 and 22 as the nearest usable stops on either side.
    setVoiceType(20, 4);
    setVoiceType(21, 4);
    const std::vector<int> selector = {17, 18, 19, 20, 21, 22, 23};
    // Moving up from 19 onto 20 skips past 21 to 22; moving down from 23 onto 21 goes back to 19.
    // When previous equals the stop, it goes back as well.
    EXPECT_EQ(basicVoiceNeighbour(*model, selector, 20, 19), 22) << "coming from below: onwards";
    EXPECT_EQ(basicVoiceNeighbour(*model, selector, 21, 23), 19) << "coming from above: back";
    EXPECT_EQ(basicVoiceNeighbour(*model, selector, 21, 21), 19) << "no earlier stop: the previous item";

    const std::vector<int> atTheEnd = {18, 19, 20, 21};
    // With no item after 21 it turns back to 19. A selector of only basic stops, or a stop not in
    // the selector, gives -1.
    EXPECT_EQ(basicVoiceNeighbour(*model, atTheEnd, 20, 19), 19) << "no next item: the other way";
    EXPECT_EQ(basicVoiceNeighbour(*model, {20, 21}, 20, 19), -1);
    EXPECT_EQ(basicVoiceNeighbour(*model, selector, 40, 19), -1) << "not in the selector";
}
} // namespace orvane
