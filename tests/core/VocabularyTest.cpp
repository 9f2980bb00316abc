/*
 * Checks the vocabulary's name tables: their sizes, empty text for reads outside a table,
 * iteration order, the note numbering of key tables, and the mapping between temperament indexes
 * and codes with their offsets. It also checks the order and formatting of the frequency and value
 * tables. Tables are reached through a list pairing each with its name and expected size, and
 * value texts are compared as numbers through a small parser.
 */
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
using namespace orvane::vocabulary;

// "31.5Hz", "1.00 kHz", "0.4": the number in Hz (or plain), for checking the order of value tables.
double valueOf(std::string_view text)
{
    // std::stod needs a std::string, and end receives how many characters it parsed, so the unit
    // is looked for only after the number. "1.00 kHz" gives 1.0 × 1000 = 1000 and "31.5Hz" gives
    // 31.5. Text without a leading number makes std::stod throw, so only numeric tables are passed
    // in.
    const std::string owned(text);
    std::size_t end = 0;
    const double number = std::stod(owned, &end);
    return owned.find("kHz", end) != std::string::npos ? number * 1000.0 : number;
}

struct NamedTable
{
    const char* name;
    // A reference, so each entry reads the vocabulary's own table object.
    const Table& table;
    int size;
};

const NamedTable allTables[] = {
    {"NoteNamesFs1ToF7", NoteNamesFs1ToF7, 72},
    {"NoteNamesFs1ToC5", NoteNamesFs1ToC5, 43},
    {"NoteNamesF2ToE6", NoteNamesF2ToE6, 48},
    {"NoteNamesF2ToE4", NoteNamesF2ToE4, 24},
    {"NoteNamesC2ToC7", NoteNamesC2ToC7, 61},
    {"NoteNamesG2ToC4", NoteNamesG2ToC4, 18},
    {"NoteNamesC3ToG4", NoteNamesC3ToG4, 20},
    {"PitchClassNames", PitchClassNames, 12},
    {"SectionNames", SectionNames, 5},
    {"ExpressionPedalNames", ExpressionPedalNames, 8},
    {"CrescendoAssignNames", CrescendoAssignNames, 9},
    {"AutoPedalModeNames", AutoPedalModeNames, 8},
    {"MasterVolumeLinkNames", MasterVolumeLinkNames, 4},
    {"ReverbLinkNames", ReverbLinkNames, 4},
    {"CouplerPolicyNames", CouplerPolicyNames, 3},
    {"ReversibleTypeNames", ReversibleTypeNames, 5},
    {"AppelTypeNames", AppelTypeNames, 5},
    {"CancelTypeNames", CancelTypeNames, 5},
    {"AirPressureNames", AirPressureNames, 8},
    {"WindchestLayoutNames", WindchestLayoutNames, 12},
    {"WindchestLayoutNamesExt", WindchestLayoutNamesExt, 10},
    {"CelesteModeNames", CelesteModeNames, 7},
    {"TremulantSelectNames", TremulantSelectNames, 9},
    {"TemperamentNames", TemperamentNames, 23},
    {"TremulantShapeNames", TremulantShapeNames, 2},
    {"ReverbTypeNames", ReverbTypeNames, 8},
    {"DryWetModeNames", DryWetModeNames, 4},
    {"AirConfigNames", AirConfigNames, 5},
    {"TrackerTouchNames", TrackerTouchNames, 5},
    {"SwellStepNames", SwellStepNames, 4},
    {"SwellRangeNames", SwellRangeNames, 6},
    {"VelocityCurveNames", VelocityCurveNames, 4},
    {"ShortOctaveNames", ShortOctaveNames, 3},
    {"SubLowpassFrequencies", SubLowpassFrequencies, 16},
    {"SpeakerControlModeNames", SpeakerControlModeNames, 10},
    {"OutputAssignNames", OutputAssignNames, 4},
    {"EqBandLabels", EqBandLabels, 5},
    {"GeqBandFrequencies", GeqBandFrequencies, 31},
    {"PeqFilterTypeNames", PeqFilterTypeNames, 9},
    {"PeqQValues", PeqQValues, 29},
    {"PeqFrequencies", PeqFrequencies, 125},
    {"TabColourNames", TabColourNames, 2},
    {"StopColumnTitles", StopColumnTitles, 2},
    {"VoiceColumnTitles", VoiceColumnTitles, 2},
    {"FractionNames", FractionNames, 12},
};

TEST(VocabularyTables, HaveTheirSizesAndNoEmptyEntry)
{
    for (const auto& named : allTables)
    {
        SCOPED_TRACE(named.name);
        EXPECT_EQ(named.table.size(), named.size);
        // Every real entry is non-empty, which lets empty text mark reads outside a table in the
        // next test.
        for (int i = 0; i < named.table.size(); ++i)
            EXPECT_FALSE(named.table[i].empty()) << "entry " << i;
    }
}

TEST(VocabularyTables, ReadingOutsideATableYieldsTheEmptyText)
{
    for (const auto& named : allTables)
    {
        SCOPED_TRACE(named.name);
        // One below, the end, one past the end and both int extremes all count as outside.
        for (const int index : {-1, named.size, named.size + 1, INT_MIN, INT_MAX})
        {
            EXPECT_TRUE(named.table[index].empty()) << "index " << index;
            EXPECT_FALSE(named.table.contains(index)) << "index " << index;
        }
    }
    // A 72-entry table ends at index 71.
    EXPECT_EQ(NoteNamesFs1ToF7[72], "");
    EXPECT_EQ(NoteNamesFs1ToF7[71], "F7");
}

TEST(VocabularyTables, IterationVisitsEveryEntryInOrder)
{
    std::vector<std::string_view> visited;
    // Range-for gives the same texts in the same order as indexing does.
    for (const std::string_view name : ReverbTypeNames)
        visited.push_back(name);
    const std::vector<std::string_view> expected = {"Basilica",  "Cathedral",  "Small Church",
                                                    "Basilica2", "Cathedral2", "Small Church2",
                                                    "Basilica3", "Cathedral3"};
    EXPECT_EQ(visited, expected);
    for (int i = 0; i < ReverbTypeNames.size(); ++i)
        EXPECT_EQ(ReverbTypeNames[i], expected[static_cast<std::size_t>(i)]);
}

struct KeyTableCase
{
    const char* name;
    const KeyTable& table;
    std::string_view firstText;
    // Notes put C4 at 60, so indexOfC4 is 60 minus firstNote: F#1 is 30 and its C4 sits at index
    // 30, and F2 is 41 and its C4 sits at 19.
    int firstNote;
    std::string_view lastText;
    int lastNote;
    int indexOfC4;
};

const KeyTableCase keyTableCases[] = {
    {"NoteNamesFs1ToF7", NoteNamesFs1ToF7, "F#1", 30, "F7", 101, 30},
    {"NoteNamesFs1ToC5", NoteNamesFs1ToC5, "F#1", 30, "C5", 72, 30},
    {"NoteNamesF2ToE6", NoteNamesF2ToE6, "F2", 41, "E6", 88, 19},
    {"NoteNamesF2ToE4", NoteNamesF2ToE4, "F2", 41, "E4", 64, 19},
    {"NoteNamesC2ToC7", NoteNamesC2ToC7, "C2", 36, "C7", 96, 24},
    {"NoteNamesG2ToC4", NoteNamesG2ToC4, "G2", 43, "C4", 60, 17},
    {"NoteNamesC3ToG4", NoteNamesC3ToG4, "C3", 48, "G4", 67, 12},
};

TEST(KeyNameTables, NameNoteFirstNotePlusIndexWithC4AsNote60)
{
    for (const auto& c : keyTableCases)
    {
        SCOPED_TRACE(c.name);
        const KeyTable& table = c.table;
        EXPECT_EQ(table[0], c.firstText);
        EXPECT_EQ(table[table.size() - 1], c.lastText);
        EXPECT_EQ(table.firstNote(), c.firstNote);
        EXPECT_EQ(table.lastNote(), c.lastNote);

        EXPECT_EQ(table[c.indexOfC4], "C4");
        EXPECT_EQ(table.noteAt(c.indexOfC4), 60);
        EXPECT_EQ(table.indexOfNote(60), c.indexOfC4);

        // Notes and indexes just outside the table both map to -1.
        EXPECT_EQ(table.indexOfNote(c.firstNote - 1), -1);
        EXPECT_EQ(table.indexOfNote(c.lastNote + 1), -1);
        EXPECT_EQ(table.noteAt(-1), -1);
        EXPECT_EQ(table.noteAt(table.size()), -1);

        // Chromatic, rising, sharps only: pitch class then octave.
        for (int i = 0; i < table.size(); ++i)
        {
            const int note = table.noteAt(i);
            // For note 30 this is PitchClassNames[6] with octave 30 / 12 − 1 = 1; for note 60 it
            // is index 0 with octave 4, the "C4" checked above.
            const std::string expected =
                std::string(PitchClassNames[note % 12]) + std::to_string(note / 12 - 1);
            EXPECT_EQ(table[i], expected) << "index " << i;
            EXPECT_EQ(table.indexOfNote(note), i);
        }
    }
}

TEST(Temperaments, ItemIdsAreTheCodesPlusOne)
{
    std::vector<int> ids;
    // Index 0 has code 0, indexes 1 to 18 have codes 16 to 33, and indexes 19 to 22 have codes 112
    // to 115, which makes 23 names in all.
    for (int index = 0; index < TemperamentNames.size(); ++index)
        ids.push_back(temperamentCodeAt(index) + 1);
    std::vector<int> expected = {1};
    for (int id = 17; id <= 34; ++id)
        expected.push_back(id);
    for (int id = 113; id <= 116; ++id)
        expected.push_back(id);
    EXPECT_EQ(ids, expected);

    for (int index = 0; index < TemperamentNames.size(); ++index)
        EXPECT_EQ(temperamentIndexOfCode(temperamentCodeAt(index)), index);
    // Code 112 is the first user code, at index 19, and code 20 lands at index 5 among the
    // built-ins.
    EXPECT_EQ(TemperamentNames[temperamentIndexOfCode(112)], "USER 1");
    EXPECT_EQ(TemperamentNames[temperamentIndexOfCode(20)], "Vallotti");
}

TEST(Temperaments, CodesWithoutANameAndIndexesOutsideHaveNoCounterpart)
{
    // Codes in the gaps (1, 15, 111), just past each block (34, 116) and outside the range have no
    // index; index 23 is one past the last name.
    for (const int code : {-1, 1, 15, 34, 111, 116, 127})
        EXPECT_EQ(temperamentIndexOfCode(code), -1) << "code " << code;
    for (const int index : {-1, 23, INT_MIN})
        EXPECT_EQ(temperamentCodeAt(index), -1) << "index " << index;
}

TEST(Temperaments, BuiltInOnesHaveOffsetsWithAFixedAndUserOnesHaveNone)
{
    // Running from -1 to the table size covers both out-of-range ends; only indexes 0 to 18 carry
    // offsets.
    for (int index = -1; index <= TemperamentNames.size(); ++index)
    {
        SCOPED_TRACE(index);
        const bool builtIn = index >= 0 && index <= 18;
        const bool user = index >= 19 && index <= 22;
        EXPECT_EQ(isBuiltInTemperament(index), builtIn);
        EXPECT_EQ(isUserTemperament(index), user);
        const auto offsets = temperamentOffsets(index);
        ASSERT_EQ(offsets.has_value(), builtIn);
        if (builtIn)
        {
            // Entry 9 is pitch class A when entry 0 is C, and every offset table keeps it at 0.
            EXPECT_EQ((*offsets)[9], 0) << "A deviates";
        }
    }
    EXPECT_EQ(*temperamentOffsets(0), PitchClassOffsets{});

    const auto vallotti = temperamentOffsets(temperamentIndexOfCode(20));
    ASSERT_TRUE(vallotti.has_value());
    // The first and last pitch classes of the Vallotti table, C and B.
    EXPECT_EQ((*vallotti)[0], 59);
    EXPECT_EQ((*vallotti)[11], -39);
}

TEST(PeqFrequencies, SpotTexts)
{
    // The spots sit where the step size changes and where the unit turns to kHz, including index
    // 53, the one text allowed a trailing zero.
    const std::pair<int, std::string_view> cases[] = {
        {0, "40 Hz"},     {12, "100 Hz"},  {13, "110 Hz"},    {49, "800 Hz"},  {52, "980 Hz"},
        {53, "1.00 kHz"}, {54, "1.1 kHz"}, {55, "1.16 kHz"},  {69, "2 kHz"},   {84, "3.5 kHz"},
        {85, "3.8 kHz"},  {119, "14 kHz"}, {120, "14.8 kHz"}, {124, "18 kHz"},
    };
    for (const auto& [index, text] : cases)
        EXPECT_EQ(PeqFrequencies[index], text) << "index " << index;
}

TEST(PeqFrequencies, RiseInRunsOfEvenSteps)
{
    struct Run
    {
        int firstIndex, lastIndex;
        double firstHz, stepHz;
    };
    // Single-entry runs use step 0.
    const Run runs[] = {
        {0, 12, 40, 5},      {13, 32, 110, 10},    {33, 48, 330, 30},      {49, 49, 800, 0},
        {50, 52, 860, 60},   {53, 53, 1000, 0},    {54, 54, 1100, 0},      {55, 68, 1160, 60},
        {69, 84, 2000, 100}, {85, 119, 3800, 300}, {120, 124, 14800, 800},
    };
    // Each run must start where the last ended, and the final one must end at the table size, so
    // the runs cover all 125 entries without gap or overlap. For example, index 20 lies in the
    // second run: 110 + 10 × (20 − 13) = 180 Hz.
    int next = 0;
    for (const auto& run : runs)
    {
        ASSERT_EQ(run.firstIndex, next);
        for (int i = run.firstIndex; i <= run.lastIndex; ++i)
            EXPECT_NEAR(valueOf(PeqFrequencies[i]), run.firstHz + run.stepHz * (i - run.firstIndex), 1e-6)
                << PeqFrequencies[i];
        next = run.lastIndex + 1;
    }
    EXPECT_EQ(next, PeqFrequencies.size());

    // Units by size; no trailing zero after the point except in "1.00 kHz".
    for (int i = 0; i < PeqFrequencies.size(); ++i)
    {
        const std::string_view text = PeqFrequencies[i];
        // Values of 1000 Hz or more must end in " kHz" and smaller ones in " Hz"; the number is
        // the text before the first space.
        const bool kilo = valueOf(text) >= 1000;
        EXPECT_EQ(text.substr(text.find(' ')), kilo ? " kHz" : " Hz") << text;
        const std::string_view number = text.substr(0, text.find(' '));
        // Index 53, "1.00 kHz", is exempt; every other number with a point, such as "14.8", must
        // not end in 0.
        if (i != 53 && number.find('.') != std::string_view::npos)
        {
            EXPECT_NE(number.back(), '0') << text;
        }
    }
}

TEST(ValueTables, RiseStrictlyAndEqBandsFallFromTheHighest)
{
    // Comparison goes through valueOf, so kHz texts rank by value and not by spelling.
    for (const Table* table : {&SubLowpassFrequencies, &GeqBandFrequencies, &PeqQValues})
        for (int i = 1; i < table->size(); ++i)
            EXPECT_LT(valueOf((*table)[i - 1]), valueOf((*table)[i])) << (*table)[i];
    // The EQ band labels run the other way, each lower than the one before.
    for (int i = 1; i < EqBandLabels.size(); ++i)
        EXPECT_GT(valueOf(EqBandLabels[i - 1]), valueOf(EqBandLabels[i])) << EqBandLabels[i];
}

TEST(WindchestLayouts, InternalAndExternalAgreeUpToIndexSixOnly)
{
    // The loop is bounded by the external table's 10 entries, so the internal table's last two are
    // not compared; indexes 0 to 6 must match and 7 to 9 must differ.
    for (int i = 0; i < WindchestLayoutNamesExt.size(); ++i)
        EXPECT_EQ(WindchestLayoutNames[i] == WindchestLayoutNamesExt[i], i <= 6) << "index " << i;
}

TEST(FractionNames, EachBeginsWithOneBlank)
{
    for (const std::string_view name : FractionNames)
    {
        // The length check stops the test before name[1] is read on a short entry; " 1/2" is
        // exactly four characters.
        ASSERT_GE(name.size(), 4u);
        EXPECT_EQ(name[0], ' ');
        EXPECT_NE(name[1], ' ');
    }
    EXPECT_EQ(FractionNames[0], " 1/2");
    EXPECT_EQ(FractionNames[3], " 8/13");
    EXPECT_EQ(FractionNames[11], " 1/5");
}
} // namespace
