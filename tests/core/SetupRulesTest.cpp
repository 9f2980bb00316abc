/*
 * Tests the pure helpers behind the settings and combination setup pages. These are conversions
 * between dB and volume levels, between tenths of cents and slider values, the A4 pitch text, and
 * the rules that cut, enable and place the combination boxes from an OrganInfo. Each test builds
 * an OrganInfo or plain numbers, calls the helper directly and compares its result, with no page
 * or model involved. The int given to choicesFor is the box's byte in the combination record, the
 * same index recordFromSelections fills.
 */
#include "pages/setup/CombinationSetupRules.h"
#include "pages/setup/SettingsValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orvane
{
namespace
{
TEST(SettingsValues, VolumeLevelsAndBack)
{
    struct Case
    {
        double db;
        int level;
    };
    // -18 dB, the bottom of the range, gives level 1 and 0 dB gives 127, and each pair is checked
    // both ways.
    for (const Case c : {Case{-18, 1}, Case{-17, 8}, Case{-9, 64}, Case{-1, 120}, Case{0, 127}})
    {
        EXPECT_EQ(dbToLevel(c.db), c.level) << c.db;
        EXPECT_EQ(levelToDb(c.level), c.db) << c.level;
    }
    // Every level the page sends comes back as the dB value that made it.
    for (int db = -18; db <= 0; ++db)
        EXPECT_EQ(levelToDb(dbToLevel(db)), db);
}

TEST(SettingsValues, FineTuneAndTheA4Pitch)
{
    // Cents become tenths of cents, 12.3 to 123, and a small negative such as -0.1 gives -1 rather
    // than 0.
    EXPECT_EQ(fineTuneOfCents(12.3), 123);
    EXPECT_EQ(fineTuneOfCents(-0.1), -1);
    EXPECT_EQ(fineTuneOfCents(-100.0), -1000);

    struct Case
    {
        std::int32_t fineTune;
        const char* text;
    };
    // 1000 tenths is 100 cents, one equal-tempered semitone, so 440 × 2^(100/1200) ≈ 466.16 Hz,
    // and 50 tenths gives 441.27. Trailing zeros drop, as in 440 and 415.3.
    for (const Case c : {Case{0, "A4 = 440 Hz"}, Case{1000, "A4 = 466.16 Hz"}, Case{-1000, "A4 = 415.3 Hz"},
                         Case{50, "A4 = 441.27 Hz"}})
        EXPECT_EQ(a4Text(c.fineTune), c.text) << c.fineTune;
}

TEST(SettingsValues, EveryTenthOfACentSurvivesTheSlider)
{
    // A slider keeps cents as a double: the tenths come back whole, never one short.
    for (std::int32_t tenths = -1000; tenths <= 1000; ++tenths)
        ASSERT_EQ(tenthsOfCents(centsOfTenths(tenths)), tenths);
}

TEST(SettingsValues, ExpressionChoicesFollowTheMaskUnlessAllAreAllowed)
{
    OrganInfo info;
    // Bits 0 and 2 are set, so choices 0 and 2 pass and 1 and 7 do not; the unrestricted feature
    // below lets choice 1 through regardless.
    info.feature(Feature::expressionMask) = 0b0000101;
    EXPECT_TRUE(expressionChoiceAllowed(info, 0));
    EXPECT_FALSE(expressionChoiceAllowed(info, 1));
    EXPECT_TRUE(expressionChoiceAllowed(info, 2));
    EXPECT_FALSE(expressionChoiceAllowed(info, 7));
    info.feature(Feature::unrestrictedExpression) = 1;
    EXPECT_TRUE(expressionChoiceAllowed(info, 1));
}

TEST(SettingsValues, CountsNeverReachPastTheTables)
{
    OrganInfo info;
    info.sectionCount = 200;
    info.keyboardCount = 9;
    info.feature(Feature::reverbPresetCount) = 127;
    // 200 sections clamp to maxSections, while a reverb preset count of 127 passes unchanged.
    EXPECT_EQ(shownSectionCount(info), maxSections);
    EXPECT_EQ(orchestraRowCount(info), maxSections);
    EXPECT_EQ(reverbPresetCountOf(info), 127);
    info.sectionCount = 3;
    EXPECT_EQ(orchestraRowCount(info), 3); // a row sits in its section's block
}

std::vector<std::string_view> itemsOf(int byte, const OrganInfo& info)
{
    return combination::choicesFor(byte, info).items;
}

TEST(CombinationSetup, ListsFollowTheOrganInformation)
{
    OrganInfo plain;
    plain.sectionCount = 4;
    plain.keyboardCount = 3;
    OrganInfo extended = plain;
    extended.feature(Feature::extendedCouplers) = 1;
    OrganInfo restricted = plain;
    restricted.restrictedConsole = 1;

    using List = std::vector<std::string_view>;
    // Extended couplers turn box 0's No and Yes into four choices.
    EXPECT_EQ(itemsOf(0, plain), (List{"No", "Yes"}));
    EXPECT_EQ(itemsOf(0, extended), (List{"No", "Inter", "Intra", "All"}));
    EXPECT_EQ(itemsOf(19, extended), (List{"No", "Standard", "All"}));
    EXPECT_EQ(itemsOf(20, plain), (List{"No", "Yes"}));
    EXPECT_EQ(itemsOf(14, plain), (List{"PD/KB + PAP", "AP Piano", "PD/KEY MONO", "PD/GREAT MONO"}));
    EXPECT_EQ(itemsOf(combination::organSoloSource, plain), (List{"GREAT", "SWELL"}));
    EXPECT_EQ(itemsOf(22, plain), (List{"ON", "OFF", "GT/PD", "SWELL", "CHOIR"}));
    EXPECT_EQ(itemsOf(18, plain), (List{"AUTO", "SUB OCT", "UNISON", "SUPER OCT"}));
    // A restricted console loses AUTO from box 18.
    EXPECT_EQ(itemsOf(18, restricted), (List{"SUB OCT", "UNISON", "SUPER OCT"}));
    EXPECT_EQ(itemsOf(17, plain).front(), "C2");
    EXPECT_EQ(itemsOf(17, plain).back(), "C7");
    EXPECT_EQ(itemsOf(25, plain).front(), "C3");
    EXPECT_EQ(itemsOf(26, plain).back(), "C4");

    // Lists cut to the organ never reach past their tables, whatever the counts say.
    for (const int keyboards : {0, 1, 2, 200})
    {
        OrganInfo odd = plain;
        odd.keyboardCount = static_cast<std::uint8_t>(keyboards);
        odd.sectionCount = static_cast<std::uint8_t>(keyboards);
        EXPECT_LE(itemsOf(14, odd).size(), 8u);
        // The organ solo destination offers one fewer than the keyboards, kept between 0 and 5: 0
        // keyboards give 0 and 200 give 5.
        EXPECT_EQ(itemsOf(combination::organSoloDest, odd).size(),
                  static_cast<std::size_t>(std::clamp(keyboards - 1, 0, 5)));
        EXPECT_LE(itemsOf(22, odd).size(), 9u);
    }
}

TEST(CombinationSetup, CrescendoChoicesFollowTheMask)
{
    OrganInfo info;
    info.sectionCount = 4;
    info.feature(Feature::crescendoMask) = 0b0101;
    const auto choices = combination::choicesFor(22, info);
    // Item 0 stays on and item k+1 follows mask bit k, so 0b0101 enables items 1 and 3 and leaves
    // 2 and 4 off.
    EXPECT_EQ(choices.itemEnabled, (std::vector<bool>{true, true, false, true, false}));
}

TEST(CombinationSetup, BoxesAreEnabledByTheFeaturesTheyNeed)
{
    struct Case
    {
        int byte;
        Feature feature;
    };
    // Each box that needs one feature: off without it, on with it.
    for (const Case c :
         {Case{0, Feature::memoryFeatures}, Case{7, Feature::memoryFeatures}, Case{3, Feature::encChoice},
          Case{4, Feature::swsChoice}, Case{5, Feature::autoPedal}, Case{6, Feature::pedalDivide},
          Case{8, Feature::midiOut}, Case{9, Feature::midiOut}, Case{10, Feature::speakerControl},
          Case{11, Feature::pipeInterface}, Case{14, Feature::autoPedal}, Case{15, Feature::organSolo},
          Case{16, Feature::organSolo}, Case{17, Feature::organSolo}, Case{18, Feature::organSolo},
          Case{23, Feature::secondCrescendo}, Case{25, Feature::autoPedal}, Case{26, Feature::pedalDivide}})
    {
        OrganInfo info;
        // Each case sets only its own feature, so a box that also needed a second feature would
        // fail here.
        EXPECT_FALSE(combination::choicesFor(c.byte, info).enabled) << c.byte;
        info.feature(c.feature) = 1;
        EXPECT_TRUE(combination::choicesFor(c.byte, info).enabled) << c.byte;
    }

    OrganInfo all;
    for (auto& feature : all.features)
        feature = 1;
    // Box 24 follows modelType rather than an on or off feature: 1 enables it and 2 does not.
    all.feature(Feature::modelType) = 1;
    EXPECT_TRUE(combination::choicesFor(24, all).enabled);
    all.feature(Feature::modelType) = 2;
    EXPECT_FALSE(combination::choicesFor(24, all).enabled);

    // A restricted console disables the first group even with every feature on, and leaves the
    // second group enabled.
    all.restrictedConsole = 1;
    for (const int byte : {1, 14, 15, 16, 19, 20})
        EXPECT_FALSE(combination::choicesFor(byte, all).enabled) << byte;
    for (const int byte : {17, 18, 2, 12, 13, 21, 22})
        EXPECT_TRUE(combination::choicesFor(byte, all).enabled) << byte;
}

TEST(CombinationSetup, RecordTakesTheFirstItemWhereNothingIsShown)
{
    std::array<int, combination::boxCount> shown{};
    // -1 marks a box with nothing shown.
    shown.fill(-1);
    shown[0] = 2;
    shown[26] = 17;
    const auto record = combination::recordFromSelections(shown);
    EXPECT_EQ(record[0], 2);
    // Box 1 had -1, so it takes the first item, 0.
    EXPECT_EQ(record[1], 0);
    EXPECT_EQ(record[26], 17);
}

TEST(CombinationSetup, OrganSoloMovesOnOnlyFromTheSameSection)
{
    // Moves on only when the first two arguments match, advancing within the count and wrapping
    // from 3 to 0 when the count is 4.
    EXPECT_EQ(combination::organSoloMove(1, 1, 4), 2);
    EXPECT_EQ(combination::organSoloMove(3, 3, 4), 0); // wraps round
    EXPECT_EQ(combination::organSoloMove(1, 2, 4), std::nullopt);
    EXPECT_EQ(combination::organSoloMove(0, 0, 1), std::nullopt); // nowhere else to go
    EXPECT_EQ(combination::organSoloMove(-1, -1, 4), std::nullopt);
}

TEST(CombinationSetup, EveryPlaceIsOnTheGridAndTakenOnce)
{
    std::set<std::pair<int, int>> taken;
    for (const auto& place : combination::boxPlaces)
    {
        // Each box sits in one of three columns and on a row 60 + 40k other than 260, and no two
        // boxes share a place.
        EXPECT_TRUE(place.x == 200 || place.x == 540 || place.x == 880) << place.caption;
        EXPECT_TRUE((place.y - 60) % 40 == 0 && place.y != 260) << place.caption;
        EXPECT_TRUE(taken.insert({place.x, place.y}).second) << place.caption;
    }
}
} // namespace
} // namespace orvane
