/*
 * Checks, one table row per input, how the voice-type predicates classify a type byte and how the
 * stop-family predicates classify a family number. Each row runs under SCOPED_TRACE, so a failing
 * expectation names the byte or family it came from.
 */
#include "model/VoiceType.h"
#include "model/StopFamily.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvane
{
namespace
{
// The voice-type table: what each type byte gets, and that an unknown byte gets nothing.
TEST(VoiceType, EachTypeHasItsKind)
{
    // Each row pairs an input byte with the expected optional type and the expected answer of
    // every predicate, so a single row pins the whole classification of one byte.
    struct Case
    {
        int byte;
        std::optional<VoiceType> type;
        bool organ;      // windchest panel and TUNING tab
        bool basic;      // no "Advanced" button, no Local ON
        bool orchestral; // orchestral panel, no tuning
        bool stays;      // neither swapped nor copied
        bool celeste;
        bool secondLayer;
        bool splitKey;
    };
    // Bytes -1, 8 and 0x90 lie outside 0 to 7 and must give no type and false everywhere. In this
    // table only byte 4 is basic, 5 to 7 are orchestral, the "stays" column is true for exactly 4
    // to 7, and only 6 has a split key.
    const Case cases[] = {
        {-1, std::nullopt, false, false, false, false, false, false, false},
        {0, VoiceType::standard, true, false, false, false, false, false, false},
        {1, VoiceType::ranks, true, false, false, false, false, false, false},
        {2, VoiceType::celeste, true, false, false, false, true, false, false},
        {3, VoiceType::reed, true, false, false, false, false, false, false},
        {4, VoiceType::basic, true, true, false, true, false, false, false},
        {5, VoiceType::orchestral, false, false, true, true, false, false, false},
        {6, VoiceType::orchestralSplit, false, false, true, true, false, true, true},
        {7, VoiceType::orchestralLayered, false, false, true, true, false, true, false},
        {8, std::nullopt, false, false, false, false, false, false, false},
        {0x90, std::nullopt, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(voiceTypeOf(c.byte), c.type);
        EXPECT_EQ(isOrganVoice(c.byte), c.organ);
        EXPECT_EQ(isBasicVoice(c.byte), c.basic);
        EXPECT_EQ(isOrchestralVoice(c.byte), c.orchestral);
        EXPECT_EQ(isBasicOrOrchestralVoice(c.byte), c.stays);
        EXPECT_EQ(hasCeleste(c.byte), c.celeste);
        EXPECT_EQ(hasSecondLayer(c.byte), c.secondLayer);
        EXPECT_EQ(hasSplitKey(c.byte), c.splitKey);
    }
}

TEST(StopFamily, FamiliesFallIntoPipesPairedNoiseAndOrchestral)
{
    struct Case
    {
        int family;
        bool pipe;
        bool pairedNoise;
        bool orchestral;
    };
    // Families 0 and 3 are pipe families, 4 is the paired-noise family, 5 and 7 are orchestral,
    // and 8 falls into none of the three.
    const Case cases[] = {
        {0, true, false, false}, {3, true, false, false}, {4, false, true, false},
        {5, false, false, true}, {7, false, false, true}, {8, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(isPipeFamily(c.family), c.pipe);
        EXPECT_EQ(isPairedNoiseFamily(c.family), c.pairedNoise);
        EXPECT_EQ(isOrchestralFamily(c.family), c.orchestral);
    }
}
} // namespace
} // namespace orvane
