/*
 * Tests the fixed-size organ model: table capacities, construction and reset to a clear state, and
 * the stop wire block mapping and its inverse. It also covers index range checks, sub-row
 * wrapping, text fields, voice ids, language names, stop lookup, section runs and coupler slots
 * and names. The stopIsClear and tablesAreClear helpers walk every table field by field. The
 * construction test and the reset test share them, so both must leave the same fields clear. The
 * fixture keeps the model on the heap and gives tests a reference to it. Tests that do not need a
 * model use plain TEST.
 */
#include "model/OrganModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace orvane
{
namespace
{
// True when every element compares equal to zero. It works on byte arrays, text fields and signed
// arrays alike.
template <typename Array> bool allZero(const Array& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](auto b) { return b == 0; });
}

// Applies allZero to each row of a two-dimensional table.
template <typename GridT> bool gridZero(const GridT& grid)
{
    return std::all_of(grid.begin(), grid.end(), [](const auto& row) { return allZero(row); });
}

::testing::AssertionResult stopIsClear(const StopRecord& stop)
{
    // The wire block is checked through stopWireBlock, so params, key blocks and localOn are
    // covered by one call instead of field by field.
    if (!allZero(stop.name) || !allZero(stop.label) || !allZero(stopWireBlock(stop)))
        return ::testing::AssertionFailure() << "texts or wire bytes not clear";
    if (stop.index != 0 || stop.code1 != 0 || stop.code2 != 0 || stop.number != 0 ||
        stop.sectionDevice != 0 || stop.isOn != 0 || stop.voiceCount != 0 || stop.family != 0 ||
        stop.section != 0 || stop.indexByte != 0 || stop.tabColour != 0 || stop.linkedStop != 0 ||
        stop.extra != 0)
        return ::testing::AssertionFailure() << "a single-byte field is not clear";
    // All 127 voice slots are checked, not just the first voiceCount, because a reset must clear
    // slots past the count too.
    for (const auto& voice : stop.voices)
        if (!allZero(voice.name) || voice.voiceType != 0 || voice.selected != 0 || !allZero(voice.reserved) ||
            !allZero(voice.voiceId))
            return ::testing::AssertionFailure() << "a voice entry is not clear";
    return ::testing::AssertionSuccess();
}

// Everything the reset sweep clears is clear, and the settings hold their start values.
::testing::AssertionResult tablesAreClear(const OrganModel& model)
{
    // The stop index is appended to the failure so a message points at the first slot that is not
    // clear.
    for (int i = 0; i < maxStops; ++i)
        if (auto clear = stopIsClear(model.stops[static_cast<std::size_t>(i)]); !clear)
            return clear << " (stop " << i << ")";
    for (const auto& section : model.sections)
        if (!allZero(section.name) || section.index != 0 || section.stopCount != 0)
            return ::testing::AssertionFailure() << "section not clear";
    const auto& info = model.info;
    // outputEqAvailable is tested for truth rather than compared with 0, so it is presumably a
    // bool.
    if (info.infoByte0 != 0 || !allZero(info.modelCode) || info.language != 0 || info.sectionCount != 0 ||
        info.keyboardCount != 0 || !allZero(info.tremulantCount) || !allZero(info.features) ||
        info.outputEqAvailable || info.outputEqMode != 0 || info.restrictedConsole != 0 ||
        !allZero(info.modelName) || !allZero(info.versionText) || !allZero(info.infoText3) ||
        !allZero(info.infoText4) || !allZero(info.osVersion))
        return ::testing::AssertionFailure() << "info not clear";
    for (const auto& pipeSet : model.pipeSets)
        if (pipeSet.selected != 0 || pipeSet.valid != 0 || pipeSet.index != 0 || !allZero(pipeSet.name))
            return ::testing::AssertionFailure() << "pipe set not clear";
    if (!allZero(model.currentPipeSetName))
        return ::testing::AssertionFailure() << "current pipe-set name not clear";
    for (const auto& coupler : model.couplers)
        if (!allZero(coupler.name) || coupler.valid != 0 || coupler.state != 0 || coupler.pitch != 0 ||
            coupler.source != 0 || coupler.target != 0)
            return ::testing::AssertionFailure() << "coupler not clear";
    for (const auto& preset : model.reverbPresets)
        if (!allZero(preset.name) || preset.selected != 0 || preset.amount != 0 || preset.diffusion != 0 ||
            preset.earlyReflections != 0 || preset.dryWetMode != 0)
            return ::testing::AssertionFailure() << "reverb preset not clear";
    const auto& s = model.settings;
    if (!allZero(s.internalEq) || !gridZero(s.tremulantDepth) || !gridZero(s.tremulantSpeed) ||
        !gridZero(s.tremulantAmplitude) || !gridZero(s.tremulantShape) || s.temperament != 0 ||
        s.baseKey != 0 || s.fineTune != 0 || s.airConfig != 0 || s.windPressure != 0 || s.ensemble != 0 ||
        s.subLoudness != 0 || s.trackerTouch != 0 || !gridZero(s.userTemperaments) ||
        !allZero(s.combinationSetup) || s.orchestraVolume != 0 || !gridZero(s.sectionSettings) ||
        s.subOutputCount != 0 || s.subOutputBase != 0 || !allZero(s.extInputLeft) ||
        !allZero(s.extInputRight) || !allZero(s.orchLeft) || !allZero(s.orchRight) ||
        !allZero(s.extInputOff) || !allZero(s.orchOff) || !gridZero(s.subRecords) ||
        !gridZero(s.outputRecords) || !allZero(s.outputVolumeCopy) || s.masterVolume != 0 ||
        s.masterVolumeCopy != 0 || s.subVolume != 0 || s.extReverb != 0 || s.speakerControlMode != 0 ||
        s.subRevLeft != 0 || s.subRevRight != 0 || !gridZero(s.eqOn) || !gridZero(s.eqGain) ||
        !gridZero(s.eqFreq) || !gridZero(s.eqQ) || !gridZero(s.eqType))
        return ::testing::AssertionFailure() << "settings not clear";
    // The output counts are the only settings whose start value is not zero; changing that start
    // value breaks both the construction test and the reset test.
    if (s.outputCount != 4 || s.routingOutputCount != 4)
        return ::testing::AssertionFailure() << "output counts are not the start value 4";
    return ::testing::AssertionSuccess();
}

// Fixture giving each test a fresh OrganModel on the heap, plus a helper that names sections and
// sets their stop counts.
class OrganModelTest : public ::testing::Test
{
protected:
    // Declared before model so it is initialised first; model binds to the object this pointer
    // owns.
    std::unique_ptr<OrganModel> owned = std::make_unique<OrganModel>();
    OrganModel& model = *owned;

    // Fills sections from index 0 in the order given and sets info.sectionCount to how many were
    // given. It does no bounds check, so more than eight entries would index past the sections
    // table.
    void setSections(std::initializer_list<std::pair<const char*, int>> sections)
    {
        int s = 0;
        for (const auto& [name, count] : sections)
        {
            setText(model.sections[static_cast<std::size_t>(s)].name, name);
            // Counts above 255 would wrap in this cast, which is why the callers only pass small
            // counts.
            model.sections[static_cast<std::size_t>(s)].stopCount = static_cast<std::uint8_t>(count);
            ++s;
        }
        model.info.sectionCount = static_cast<std::uint8_t>(s);
    }
};

// Pins every table size. A change here moves wire positions and index checks, so those tests must
// change with it.
TEST_F(OrganModelTest, TablesHaveTheirFixedCapacities)
{
    EXPECT_EQ(model.stops.size(), 256u);
    EXPECT_EQ(model.stops[0].voices.size(), 127u);
    EXPECT_EQ(model.stops[0].keyBlockA.size(), 72u);
    EXPECT_EQ(model.stops[0].keyBlockB.size(), 72u);
    EXPECT_EQ(model.stops[0].params.size(), 56u);
    EXPECT_EQ(model.sections.size(), 8u);
    EXPECT_EQ(model.pipeSets.size(), 10u);
    EXPECT_EQ(model.couplers.size(), 192u);
    EXPECT_EQ(model.reverbPresets.size(), 128u);
    EXPECT_EQ(model.settings.subRecords.size(), 128u);
    EXPECT_EQ(model.settings.subRecords[0].size(), 5u);
    EXPECT_EQ(model.settings.outputRecords.size(), 32u);
    EXPECT_EQ(model.settings.outputRecords[0].size(), 10u);
    EXPECT_EQ(model.settings.eqGain.size(), 32u);
    EXPECT_EQ(model.settings.eqGain[0].size(), 31u);
    EXPECT_EQ(model.settings.sectionSettings[0].size(), 11u);
    EXPECT_EQ(model.settings.combinationSetup.size(), 27u);
    EXPECT_EQ(model.info.features.size(), 22u);
    // sizeof is used for these fields because they are checked by byte size rather than through a
    // size() call.
    EXPECT_EQ(sizeof(model.info.infoText3), 80u);
    EXPECT_EQ(sizeof(model.info.infoText4), 51u);
    EXPECT_EQ(sizeof(model.couplers[0].name), 64u);
}

TEST_F(OrganModelTest, ConstructionIsEmptyEvenInDirtyMemory)
{
    // Default-initialised in memory full of garbage: every table must still come out clear.
    auto raw = std::make_unique<unsigned char[]>(sizeof(OrganModel));
    std::memset(raw.get(), 0xAB, sizeof(OrganModel));
    // Plain new-expression without parentheses default-initialises, so only the constructor and
    // member initialisers can clear the tables here.
    auto* fresh = new (raw.get()) OrganModel;

    EXPECT_TRUE(tablesAreClear(*fresh));
    // The download bookkeeping starts with no stop cursor (-1), nothing received, not downloading,
    // firstLoad set and six retries.
    EXPECT_EQ(fresh->download.stopCursor, -1);
    EXPECT_EQ(fresh->download.stopsReceived, 0);
    EXPECT_FALSE(fresh->download.downloading);
    EXPECT_TRUE(fresh->download.firstLoad);
    EXPECT_EQ(fresh->download.downloadRetries, 6);
    EXPECT_TRUE(allZero(fresh->notes.notesSounding));
    EXPECT_TRUE(allZero(fresh->notes.notesHeld));
    // The object was built with placement new, so its destructor must be called explicitly before
    // the unique_ptr frees the raw bytes.
    fresh->~OrganModel();
}

TEST_F(OrganModelTest, ResetClearsTheTablesAndBookkeepingButKeepsRetriesAndNotes)
{
    // Values are written into the last slot of many tables, such as stop 200 params[55], voice
    // 126, section 7, pipe set 9, coupler 191, preset 127 and eqType[31][30]. This proves the
    // reset sweep reaches the far end of each table.
    auto& stop = model.stops[200];
    setText(stop.name, "Trompete 8'");
    stop.params[55] = 9;
    stop.voices[126].selected = 1;
    stop.linkedStop = 5;
    setText(model.sections[7].name, "ECHO");
    model.info.language = 3;
    model.info.feature(Feature::modelType) = 5;
    setText(model.currentPipeSetName, "Baroque");
    model.pipeSets[9].valid = 1;
    model.couplers[191].state = 1;
    model.reverbPresets[127].amount = 50;
    model.settings.outputCount = 30;
    model.settings.routingOutputCount = 26;
    model.settings.subOutputBase = 3;
    model.settings.eqType[31][30] = 8;
    model.settings.subRecords[127][4] = 1;
    // A negative value is used because userTemperaments holds signed entries, so allZero must
    // catch -250 as well.
    model.settings.userTemperaments[3][11] = -250;
    model.download.stopCursor = 71;
    model.download.stopsReceived = 71;
    model.download.downloading = true;
    model.download.firstLoad = false;
    model.download.downloadRetries = 2;
    model.notes.notesSounding[60] = 1;
    model.notes.notesHeld[61] = 1;

    resetOrganModel(model);

    EXPECT_TRUE(tablesAreClear(model));
    EXPECT_EQ(model.download.stopCursor, -1);
    EXPECT_EQ(model.download.stopsReceived, 0);
    EXPECT_FALSE(model.download.downloading);
    EXPECT_TRUE(model.download.firstLoad);
    // A reset puts the download bookkeeping back to its start values but keeps the remaining retry
    // count and the note arrays as they were.
    EXPECT_EQ(model.download.downloadRetries, 2) << "retries are never refilled";
    EXPECT_EQ(model.notes.notesSounding[60], 1);
    EXPECT_EQ(model.notes.notesHeld[61], 1);
}

TEST(StopWireBlock, StoresEachWireByteInItsField)
{
    StopWireBlock wire{};
    // Writing byte i at position i makes every stored field equal to the wire position it came
    // from, so each check below reads as a position.
    for (int i = 0; i < stopWireBlockSize; ++i)
        wire[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    auto stop = std::make_unique<StopRecord>();
    ASSERT_TRUE(storeStopWireBlock(*stop, wire.data(), wire.size()));

    for (int k = 0; k < keyCount; ++k)
    {
        // The first 144 wire bytes are the two key blocks. KeyBlockA takes positions 0 to 71 and
        // keyBlockB takes 72 to 143, so keyBlockB[k] holds 72 + k.
        EXPECT_EQ(stop->keyBlockA[static_cast<std::size_t>(k)], k);
        EXPECT_EQ(stop->keyBlockB[static_cast<std::size_t>(k)], keyCount + k);
    }
    struct Case
    {
        int wirePosition;
        int param;
    };
    // From position 144 on, the bytes map to params out of order. For example position 148 lands
    // in params[5] and position 150 in params[4].
    const Case cases[] = {
        {144, 0},  {147, 3},  {148, 5},  {149, 7},  {150, 4},  {151, 6},  {152, 8},  {153, 9},
        {154, 11}, {155, 10}, {156, 12}, {171, 27}, {172, 29}, {173, 30}, {174, 31}, {175, 43},
        {178, 46}, {179, 28}, {180, 47}, {181, 48}, {182, 32}, {192, 42}, {194, 49}, {200, 55},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stop->params[static_cast<std::size_t>(c.param)], c.wirePosition)
            << "params[" << c.param << "]";
    // localOn is not a param; it has its own wire position, 193.
    EXPECT_EQ(stop->localOn, 193);

    // stopWireBlock must write each field back to the position it was read from, giving the
    // original 0, 1, 2, … sequence.
    EXPECT_EQ(stopWireBlock(*stop), wire) << "the inverse gives back the bytes in wire order";
}

TEST(StopWireBlock, RecordSurvivesTheRoundTripAndShortInputIsRefused)
{
    auto source = std::make_unique<StopRecord>();
    // The values 100 + p keep each param distinct, so a swapped mapping in either direction would
    // show up.
    for (int p = 0; p < stopParamCount; ++p)
        source->params[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(100 + p);
    source->keyBlockA.fill(3);
    source->keyBlockB.fill(124);
    source->localOn = 1;

    const auto wire = stopWireBlock(*source);
    auto copy = std::make_unique<StopRecord>();
    ASSERT_TRUE(storeStopWireBlock(*copy, wire.data(), wire.size()));
    EXPECT_EQ(copy->params, source->params);
    EXPECT_EQ(copy->keyBlockA, source->keyBlockA);
    EXPECT_EQ(copy->keyBlockB, source->keyBlockB);
    EXPECT_EQ(copy->localOn, 1);

    auto untouched = std::make_unique<StopRecord>();
    // One byte short or a null pointer makes storeStopWireBlock return false. The final check
    // shows the record is left unchanged in that case.
    EXPECT_FALSE(storeStopWireBlock(*untouched, wire.data(), wire.size() - 1));
    EXPECT_FALSE(storeStopWireBlock(*untouched, nullptr, wire.size()));
    EXPECT_TRUE(allZero(stopWireBlock(*untouched)));
}

TEST(IndexChecks, AcceptExactlyTheSlotsOfTheirTable)
{
    struct Case
    {
        const char* table;
        bool (*isValid)(int);
        int first;
        int last;
    };
    // Each table's valid index range, inclusive at both ends. Coupler pitch is the only range that
    // starts at 1.
    const Case cases[] = {
        {"stop slot", isValidStopSlot, 0, 255},
        {"voice", isValidVoiceIndex, 0, 126},
        {"section", isValidSection, 0, 7},
        {"pipe set", isValidPipeSet, 0, 9},
        {"coupler slot", isValidCouplerSlot, 0, 191},
        {"coupler pitch", isValidCouplerPitch, 1, 4},
        {"reverb preset", isValidReverbPreset, 0, 127},
        {"key", isValidKey, 0, 71},
        {"stop param", isValidStopParam, 0, 55},
        {"tremulant", isValidTremulant, 0, 3},
        {"user temperament", isValidUserTemperament, 0, 3},
        {"internal eq band", isValidInternalEqBand, 0, 4},
        {"windchest", isValidWindchest, 0, 1},
        {"sub row", isValidSubRow, 0, 127},
        {"output row", isValidOutputRow, 0, 31},
        {"output byte", isValidOutputByte, 0, 9},
        {"eq output", isValidEqOutput, 0, 31},
        {"eq band", isValidEqBand, 0, 30},
        {"note", isValidNote, 0, 127},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.table);
        EXPECT_TRUE(c.isValid(c.first));
        EXPECT_TRUE(c.isValid(c.last));
        // Each check must reject one past either end and a large negative number, so callers can
        // pass unchecked ints.
        EXPECT_FALSE(c.isValid(c.last + 1));
        EXPECT_FALSE(c.isValid(c.first - 1));
        EXPECT_FALSE(c.isValid(-128));
    }
}

TEST(IndexChecks, SubRowsWrapAroundTheTable)
{
    // The row is (first + offset) mod 128, wrapping in both directions. For example 127 + 130 =
    // 257 gives 1, and -1 + 0 gives 127.
    EXPECT_EQ(subRecordRow(0, 0), 0);
    EXPECT_EQ(subRecordRow(5, 3), 8);
    EXPECT_EQ(subRecordRow(127, 1), 0);
    EXPECT_EQ(subRecordRow(127, 130), 1);
    EXPECT_EQ(subRecordRow(-1, 0), 127);
}

TEST(TextFields, AreCutAtTheFieldAndAlwaysTerminated)
{
    Text<32> field{};
    // Text<32> holds at most 31 characters plus the terminator, so 40 characters are cut to 31.
    setText(field, std::string(40, 'x'));
    EXPECT_EQ(textOf(field), std::string(31, 'x'));
    EXPECT_EQ(field[31], '\0');

    setText(field, "Oboe");
    EXPECT_EQ(textOf(field), "Oboe");
    // setText zero-fills the rest of the field, so a shorter text leaves no characters of the
    // previous one behind.
    EXPECT_TRUE(std::all_of(field.begin() + 4, field.end(), [](char c) { return c == '\0'; }))
        << "no stale characters of the longer text remain";

    Text<51> infoText{};
    setText(infoText, std::string(51, 'y'));
    EXPECT_EQ(textOf(infoText).size(), 50u);
    EXPECT_EQ(infoText[50], '\0');

    setText(field, "");
    EXPECT_EQ(textOf(field), "");

    Text<8> unterminated{};
    unterminated.fill('z');
    // A field with no terminator is read as its full eight characters and no further.
    EXPECT_EQ(textOf(unterminated), "zzzzzzzz") << "reading never runs past the field";
}

TEST(VoiceIds, TravelAsThreeSeptets)
{
    VoiceEntry voice{};
    // The id is split low septet first. 1100 = 8 × 128 + 76 gives {76, 8, 0}. 0x1FFFFF, 21 bits
    // all set, is the largest id that fits in three septets.
    setVoiceId(voice, 1100);
    EXPECT_EQ(voice.voiceId, (std::array<std::uint8_t, 3>{76, 8, 0}));
    EXPECT_EQ(voiceIdOf(voice), 1100);
    setVoiceId(voice, 0x1FFFFF);
    EXPECT_EQ(voice.voiceId, (std::array<std::uint8_t, 3>{0x7F, 0x7F, 0x7F}));
    EXPECT_EQ(voiceIdOf(voice), 0x1FFFFF);
}

TEST(LanguageNames, CoverTheSixLanguagesAndUnknown)
{
    // Codes 1 to 6 have names; zero, negative and any code from 7 upward give "Unknown".
    const std::pair<int, const char*> cases[] = {
        {0, "Unknown"}, {1, "English"}, {2, "German"},  {3, "Dutch"},    {4, "French"},
        {5, "Italian"}, {6, "Spanish"}, {7, "Unknown"}, {-1, "Unknown"}, {255, "Unknown"},
    };
    for (const auto& [language, name] : cases)
        EXPECT_EQ(languageName(language), name) << language;
}

// Slots 1, 3 and 7 share the same codes in section 1, and slot 2 is a copy moved to section 2.
// With five stops received, only slots below 5 are searched, so the search should find 1 and 3
// only. Each later call starts one past the previous hit.
TEST_F(OrganModelTest, StopsWithACodeAreFoundAmongTheReceivedStopsOnly)
{
    model.download.stopsReceived = 5;
    for (int slot : {1, 3, 7})
    {
        model.stops[static_cast<std::size_t>(slot)].code1 = 0x02;
        model.stops[static_cast<std::size_t>(slot)].code2 = 0x10;
        model.stops[static_cast<std::size_t>(slot)].section = 1;
    }
    model.stops[2] = model.stops[1];
    model.stops[2].section = 2;

    std::vector<int> found;
    for (int s = findStopWithCode(model, 0x02, 0x10, 1); s >= 0;
         s = findStopWithCode(model, 0x02, 0x10, 1, s + 1))
        found.push_back(s);
    EXPECT_EQ(found, (std::vector<int>{1, 3})) << "slot 2 is another section, slot 7 was not received";

    EXPECT_EQ(findStopWithCode(model, 0x02, 0x11, 1), -1);
    // An all-zero received slot does match codes 0 0 in section 0. With nothing received, no slot
    // is searched at all.
    EXPECT_EQ(findStopWithCode(model, 0, 0, 0), 0) << "received stop 0 has code 0 0 in section 0";
    model.download.stopsReceived = 0;
    EXPECT_EQ(findStopWithCode(model, 0, 0, 0), -1) << "empty slots never match";
    model.download.stopsReceived = 100000;
    // A received count above maxStops is clamped to the table, so starting at 4 reaches slot 7
    // without reading past slot 255.
    EXPECT_EQ(findStopWithCode(model, 0x02, 0x10, 1, 4), 7) << "a huge count stays inside the table";
}

TEST_F(OrganModelTest, ReceivedStopsAreTheSlotsTheDownloadFilled)
{
    // Pairs of stopsReceived and the expected received slot count. Negative counts give 0 and
    // counts beyond the table give maxStops.
    const std::pair<int, int> received[] = {{5, 5}, {0, 0}, {-3, 0}, {100000, maxStops}};
    for (const auto& [count, slots] : received)
    {
        model.download.stopsReceived = count;
        EXPECT_EQ(receivedStopCount(model), slots) << count;
        EXPECT_FALSE(isReceivedStop(model, -1)) << count;
        // The last received slot must count as received only when there is at least one received
        // slot.
        EXPECT_EQ(isReceivedStop(model, slots - 1), slots > 0) << count;
        EXPECT_FALSE(isReceivedStop(model, slots)) << count;
    }
}

TEST_F(OrganModelTest, SectionRunsFollowTheStopCounts)
{
    setSections({{"PEDAL", 16}, {"GREAT", 19}, {"SWELL", 21}, {"CHOIR", 15}});
    // Section runs are laid out back to back. With 16, 19, 21 and 15 stops, section 2 starts at 16
    // + 19 = 35 and section 4 starts at 71 with no stops. Indices outside 0 to 7 give an empty run
    // at 0.
    const std::pair<int, StopRange> cases[] = {
        {0, {0, 16}}, {1, {16, 19}}, {2, {35, 21}}, {3, {56, 15}}, {4, {71, 0}}, {8, {0, 0}}, {-1, {0, 0}},
    };
    for (const auto& [section, range] : cases)
    {
        EXPECT_EQ(sectionStops(model, section).first, range.first) << section;
        EXPECT_EQ(sectionStops(model, section).count, range.count) << section;
    }
    EXPECT_EQ(sectionStopTotal(model), 71);
    // The total adds only the first sectionCount sections, so two sections give 16 + 19 = 35. A
    // sectionCount of 200 is clamped to the eight sections, which still gives 71.
    model.info.sectionCount = 2;
    EXPECT_EQ(sectionStopTotal(model), 35) << "only the first sectionCount sections count";
    model.info.sectionCount = 200;
    EXPECT_EQ(sectionStopTotal(model), 71);
}

TEST_F(OrganModelTest, SectionRunsNeverLeaveTheStopTable)
{
    for (auto& section : model.sections)
        section.stopCount = 255;
    // With 255 stops in every section, section 1 would start at 255 and run 255 stops. It is cut
    // to the one slot left in the 256-stop table. Section 7's start is clamped to 256 with no
    // stops.
    EXPECT_EQ(sectionStops(model, 1).first, 255);
    EXPECT_EQ(sectionStops(model, 1).count, 1);
    EXPECT_EQ(sectionStops(model, 7).first, 256);
    EXPECT_EQ(sectionStops(model, 7).count, 0);
}

TEST(Couplers, SlotsAndFeetFollowPitchTargetAndSource)
{
    struct Case
    {
        int pitch, target, source, slot;
    };
    // The expected slots agree with (pitch − 1) × 48 + target × 8 + source. For example pitch 2,
    // target 1, source 2 gives 48 + 8 + 2 = 58. Pitch 4, target 6, source 0 would give 192, one
    // past the 192-slot table, so it is -1, like any pitch outside 1 to 4 or any section outside 0
    // to 7.
    const Case cases[] = {
        {1, 0, 0, 0},  {2, 0, 2, 50},  {2, 1, 2, 58},  {4, 5, 7, 191}, {3, 7, 0, 152},
        {4, 6, 0, -1}, {4, 7, 7, -1},  {0, 0, 0, -1},  {5, 0, 0, -1},  {1, 8, 0, -1},
        {1, 0, 8, -1}, {1, -1, 0, -1}, {1, 0, -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(couplerSlot(c.pitch, c.target, c.source), c.slot)
            << c.pitch << " " << c.target << " " << c.source;

    // Pitch 1 to 4 map to 16, 8, 4 and 2 feet, halving at each step. Any other pitch gives 0.
    EXPECT_EQ(couplerFeet(1), 16);
    EXPECT_EQ(couplerFeet(2), 8);
    EXPECT_EQ(couplerFeet(3), 4);
    EXPECT_EQ(couplerFeet(4), 2);
    EXPECT_EQ(couplerFeet(0), 0);
    EXPECT_EQ(couplerFeet(5), 0);
}

TEST_F(OrganModelTest, StoredCouplerGetsItsNameFromTheSections)
{
    setSections({{"PEDAL", 16}, {"GREAT", 19}, {"SWELL", 21}, {"CHOIR", 15}});

    // The arguments are pitch, target, source and state. Pitch 2, target 1, source 2 lands in slot
    // 58. Its name joins the source and target section names with ":to:" and ends with the feet of
    // the pitch.
    ASSERT_TRUE(storeCoupler(model, 2, 1, 2, 0));
    const auto& coupler = model.couplers[58];
    EXPECT_EQ(textOf(coupler.name), "SWELL:to:GREAT:8'");
    EXPECT_EQ(coupler.valid, 1);
    EXPECT_EQ(coupler.state, 0);
    EXPECT_EQ(coupler.target, 1);
    EXPECT_EQ(coupler.source, 2);
    EXPECT_EQ(coupler.pitch, 2);

    // couplerName takes source, target and pitch, an argument order different from storeCoupler's.
    // An invalid pitch gives an empty name.
    EXPECT_EQ(couplerName(model, 3, 0, 1), "CHOIR:to:PEDAL:16'");
    EXPECT_EQ(couplerName(model, 0, 3, 4), "PEDAL:to:CHOIR:2'");
    EXPECT_EQ(couplerName(model, 0, 3, 5), "");

    // An invalid pitch or section makes storeCoupler return false. The check below shows that
    // neither call, nor the earlier one with state 0, set any coupler's state.
    EXPECT_FALSE(storeCoupler(model, 5, 1, 2, 1));
    EXPECT_FALSE(storeCoupler(model, 1, 1, 9, 1));
    EXPECT_TRUE(std::none_of(model.couplers.begin(), model.couplers.end(),
                             [](const CouplerRecord& c) { return c.state != 0; }));
}

TEST_F(OrganModelTest, LongCouplerNameIsCutAtItsField)
{
    setText(model.sections[0].name, std::string(31, 'A'));
    setText(model.sections[1].name, std::string(31, 'B'));
    // Pitch 1, target 1, source 0 goes to slot 8. The full name would be 31 + 4 + 31 + 4 = 70
    // characters, cut to the 63 that fit before the terminator of the 64-byte field.
    ASSERT_TRUE(storeCoupler(model, 1, 1, 0, 1));
    const auto name = textOf(model.couplers[8].name);
    EXPECT_EQ(name.size(), 63u);
    EXPECT_EQ(name.substr(0, 35), std::string(31, 'A') + ":to:");
}
} // namespace
} // namespace orvane
