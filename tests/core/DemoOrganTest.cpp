/*
 * Checks that buildDemoOrgan fills an OrganModel with a full demo console: four contiguous
 * sections of stops, two voices per stop, the shared stop parameters, the information record, the
 * pipe sets, the reverb presets and the settings. The fixture builds a fresh heap-held model
 * before each test and reads stops through a slot accessor. The last test shows that building over
 * an already filled model clears the previous organ but keeps the download bookkeeping fields.
 */
#include "model/DemoOrgan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orvane
{
namespace
{
class DemoOrganTest : public ::testing::Test
{
protected:
    // owned keeps the model alive, and model is declared after it so the reference binds to an
    // object that already exists.
    std::unique_ptr<OrganModel> owned = std::make_unique<OrganModel>();
    OrganModel& model = *owned;

    void SetUp() override { buildDemoOrgan(model); }

    const StopRecord& stop(int slot) const { return model.stops[static_cast<std::size_t>(slot)]; }
};

// 16 + 19 + 21 + 15 = 71, so the sections cover slots 0..70 with no gaps. Slot 71 and section 4
// stay empty. Each stop's section and sectionDevice both equal its section index.
TEST_F(DemoOrganTest, HasFourContiguousSectionsOf71StopsThatPassTheStopCountCheck)
{
    EXPECT_EQ(model.download.stopsReceived, 71);
    EXPECT_EQ(model.download.stopCursor, 71);
    EXPECT_EQ(receivedStopCount(model), 71);
    EXPECT_EQ(sectionStopTotal(model), model.download.stopCursor);

    struct Expected
    {
        const char* name;
        int first;
        int count;
    };
    const Expected sections[] = {{"PEDAL", 0, 16}, {"GREAT", 16, 19}, {"SWELL", 35, 21}, {"CHOIR", 56, 15}};
    for (int s = 0; s < 4; ++s)
    {
        SCOPED_TRACE(sections[s].name);
        const auto& record = model.sections[static_cast<std::size_t>(s)];
        EXPECT_EQ(textOf(record.name), sections[s].name);
        EXPECT_EQ(record.index, s);
        const auto range = sectionStops(model, s);
        EXPECT_EQ(range.first, sections[s].first);
        EXPECT_EQ(range.count, sections[s].count);
        for (int i = range.first; i < range.end(); ++i)
        {
            EXPECT_EQ(stop(i).section, s) << "stop " << i;
            EXPECT_EQ(stop(i).sectionDevice, s) << "stop " << i;
        }
    }
    EXPECT_TRUE(textOf(stop(71).name).empty());
    EXPECT_TRUE(textOf(model.sections[4].name).empty());
}

// One digit per stop gives each stop's family in slot order, and each string's length matches its
// section's stop count. Tab colour 1 appears exactly on the stops whose family is 3.
TEST_F(DemoOrganTest, FamiliesAndRedTabsFollowTheFamilyList)
{
    const char* families[] = {"0000000013335544", "0000020000113335544", "000000002001333335544",
                              "000001001335544"};
    for (int s = 0; s < 4; ++s)
    {
        std::string actual;
        const auto range = sectionStops(model, s);
        for (int i = range.first; i < range.end(); ++i)
            actual += static_cast<char>('0' + stop(i).family);
        EXPECT_EQ(actual, families[s]) << "section " << s;

        // Every section ends with the key-down and key-up noise pair.
        EXPECT_EQ(textOf(stop(range.end() - 2).label), "Key Down:Noise");
        EXPECT_EQ(textOf(stop(range.end() - 2).name), "Baroque");
        EXPECT_EQ(textOf(stop(range.end() - 1).label), "Key Up:Noise");
        EXPECT_EQ(textOf(stop(range.end() - 1).name), "Romantic");
    }
    for (int i = 0; i < demoStopCount; ++i)
        EXPECT_EQ(stop(i).tabColour, stop(i).family == 3 ? 1 : 0) << "stop " << i;
    EXPECT_EQ(stop(9).tabColour, 1) << "Contra Bombarde is a reed";
}

// Spot checks that a label and a name can differ: the label "Prinzipal-:bass:16'" goes with the
// name "Prinzipalbass 16'", while slot 4's name keeps a colon.
TEST_F(DemoOrganTest, LabelsAndNamesAreTheConsoleTexts)
{
    struct Case
    {
        int slot;
        const char* label;
        const char* name;
    };
    const Case cases[] = {
        {0, "Untersatz:32'", "Untersatz 32'"},
        {1, "Prinzipal-:bass:16'", "Prinzipalbass 16'"},
        {4, "Violon-:bass:16'", "Violonbass:16'"},
        {9, "Contra:Bombarde:32'", "Contra Bombarde 32'"},
        {16, "Principal:16'", "Principal 16'"},
        {24, "Quinte:2 2/3'", "Quinte 2 2/3'"},
        {32, "String", "String"},
        {35, "Bourdon:16'", "Bourdon 16'"},
        {45, "Terz:1 3/5'", "Terz 1 3/5'"},
        {53, "Oboe", "Oboe"},
        {56, "Rohr-:gedackt:8'", "Rohrgedackt 8'"},
        {66, "Cromorne:8", "Cromorne 8"},
        {68, "Harpsicord", "Harpsicord"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(textOf(stop(c.slot).label), c.label) << "stop " << c.slot;
        EXPECT_EQ(textOf(stop(c.slot).name), c.name) << "stop " << c.slot;
    }
}

// Voice ids are 1100 + slot for the first voice and 1600 + slot for the second. Only the first
// voice is marked, and a voice's type copies the stop's family. Voice slot 2 onward stays unnamed.
TEST_F(DemoOrganTest, EveryStopHasTheDemoFieldsAndTwoVoices)
{
    for (int i = 0; i < demoStopCount; ++i)
    {
        SCOPED_TRACE(i);
        const auto& s = stop(i);
        EXPECT_EQ(s.index, i);
        EXPECT_EQ(s.indexByte, i);
        EXPECT_EQ(s.code1, 0x02);
        EXPECT_EQ(s.code2, 0x10);
        EXPECT_EQ(s.number, 0);
        EXPECT_EQ(s.isOn, 0);
        EXPECT_EQ(s.localOn, 1);
        EXPECT_TRUE(std::all_of(s.keyBlockA.begin(), s.keyBlockA.end(), [](auto b) { return b == 64; }));
        EXPECT_TRUE(std::all_of(s.keyBlockB.begin(), s.keyBlockB.end(), [](auto b) { return b == 64; }));
        EXPECT_EQ(s.params, demoStopParams());

        EXPECT_EQ(s.voiceCount, 2);
        const std::string name(textOf(s.name));
        EXPECT_EQ(textOf(s.voices[0].name), name + " A");
        EXPECT_EQ(textOf(s.voices[1].name), name + " B");
        EXPECT_EQ(s.voices[0].voiceType, s.family);
        EXPECT_EQ(s.voices[1].voiceType, s.family);
        EXPECT_EQ(s.voices[0].selected, 1);
        EXPECT_EQ(s.voices[1].selected, 0);
        EXPECT_EQ(voiceIdOf(s.voices[0]), 1100 + i);
        EXPECT_EQ(voiceIdOf(s.voices[1]), 1600 + i);
        EXPECT_TRUE(textOf(s.voices[2].name).empty());
    }
}

// Pairs of parameter index and expected value, checked against the shared demoStopParams set.
TEST(DemoStopParams, AreTheDefaultSetWithLocalOverrides)
{
    const auto params = demoStopParams();
    const std::pair<int, int> cases[] = {
        {0, 30},  {1, 96},  {2, 0},   {6, 0},   {7, 8},  {8, 0},  {9, 64}, {23, 64}, {24, 65}, {25, 64},
        {39, 64}, {40, 12}, {41, 64}, {42, 64}, {43, 0}, {47, 0}, {48, 0}, {49, 65}, {50, 0},  {55, 0},
    };
    for (const auto& [index, value] : cases)
        EXPECT_EQ(params[static_cast<std::size_t>(index)], value) << "params[" << index << "]";
}

// Only pipe set 0 is valid and selected, and its name is also the current pipe set name. All eight
// reverb presets share the same default levels, preset 0 is the only one selected, and slot 8
// stays empty.
TEST_F(DemoOrganTest, InformationPipeSetAndReverbPresets)
{
    const auto& info = model.info;
    EXPECT_EQ(textOf(info.modelName), "Norvi 400 - DEMO");
    EXPECT_EQ(textOf(info.versionText), "Standard EU");
    EXPECT_EQ(languageName(info.language), "English");
    EXPECT_EQ(info.sectionCount, 4);
    EXPECT_EQ(info.keyboardCount, 4);
    EXPECT_EQ(info.tremulantCount, (std::array<std::uint8_t, 8>{0, 2, 2, 2, 0, 0, 0, 0}));
    EXPECT_EQ(info.feature(Feature::modelType), 3);
    EXPECT_EQ(info.feature(Feature::pipeSetCount), 1);
    EXPECT_EQ(info.feature(Feature::reverbPresetCount), 8);
    EXPECT_FALSE(info.outputEqAvailable);

    EXPECT_EQ(model.pipeSets[0].selected, 1);
    EXPECT_EQ(model.pipeSets[0].valid, 1);
    EXPECT_EQ(model.pipeSets[0].index, 0);
    EXPECT_EQ(textOf(model.pipeSets[0].name), "Demo PS");
    EXPECT_EQ(model.pipeSets[1].valid, 0);
    EXPECT_EQ(textOf(model.currentPipeSetName), "Demo PS");

    const char* presetNames[] = {"Basilica",   "Cathedral",     "Small Church", "Basilica2",
                                 "Cathedral2", "Small Church2", "Basilica3",    "Cathedral3"};
    for (int p = 0; p < 8; ++p)
    {
        const auto& preset = model.reverbPresets[static_cast<std::size_t>(p)];
        EXPECT_EQ(textOf(preset.name), presetNames[p]);
        EXPECT_EQ(preset.selected, p == 0 ? 1 : 0);
        EXPECT_EQ(preset.dryWetMode, 0);
        EXPECT_EQ(preset.amount, 64);
        EXPECT_EQ(preset.earlyReflections, 64);
        EXPECT_EQ(preset.diffusion, 64);
    }
    EXPECT_TRUE(textOf(model.reverbPresets[8].name).empty());
}

// Section 0 gets tremulant depth and speed 0 and every other section gets 4. EQ rows 0..3 hold 64
// and later rows hold 0, matching the outputCount of 4.
TEST_F(DemoOrganTest, SettingsHoldTheDemoValues)
{
    const auto& s = model.settings;
    for (auto band : s.internalEq)
        EXPECT_EQ(band, 64);
    for (int section = 0; section < maxSections; ++section)
        for (int t = 0; t < tremulantsPerSection; ++t)
        {
            const auto sec = static_cast<std::size_t>(section);
            const auto trem = static_cast<std::size_t>(t);
            const int expected = section == 0 ? 0 : 4;
            EXPECT_EQ(s.tremulantDepth[sec][trem], expected) << section;
            EXPECT_EQ(s.tremulantSpeed[sec][trem], expected) << section;
            EXPECT_EQ(s.tremulantAmplitude[sec][trem], 0);
            EXPECT_EQ(s.tremulantShape[sec][trem], 0);
        }
    EXPECT_EQ(s.temperament, 0);
    EXPECT_EQ(s.baseKey, 64);
    EXPECT_EQ(s.fineTune, 0);
    EXPECT_EQ(s.airConfig, 64);
    EXPECT_EQ(s.windPressure, 64);
    EXPECT_EQ(s.ensemble, 68);
    EXPECT_EQ(s.trackerTouch, 64);
    EXPECT_EQ(s.masterVolume, 64);
    EXPECT_EQ(s.subVolume, 64);
    EXPECT_EQ(s.subOutputCount, 0);
    EXPECT_EQ(s.outputCount, 4);
    for (const auto& output : s.outputRecords)
        EXPECT_TRUE(std::all_of(output.begin(), output.end(), [](auto b) { return b == 64; }));
    for (const auto& section : s.sectionSettings)
        EXPECT_TRUE(std::all_of(section.begin(), section.end(), [](auto b) { return b == 64; }));
    for (int row = 0; row < eqOutputCount; ++row)
    {
        const auto& gains = s.eqGain[static_cast<std::size_t>(row)];
        const int expected = row < 4 ? 64 : 0;
        EXPECT_TRUE(std::all_of(gains.begin(), gains.end(), [&](auto b) { return b == expected; })) << row;
    }
}

// Each search starts one past the previous hit and stops on a negative result. Every demo stop
// carries code bytes 0x02 and 0x10, yet only the 16 pedal stops, slots 0..15, match here.
TEST_F(DemoOrganTest, SharedCodeSwitchesEveryStopOfTheSection)
{
    std::vector<int> pedal;
    for (int s = findStopWithCode(model, 0x02, 0x10, 0); s >= 0;
         s = findStopWithCode(model, 0x02, 0x10, 0, s + 1))
        pedal.push_back(s);
    ASSERT_EQ(pedal.size(), 16u);
    EXPECT_EQ(pedal.front(), 0);
    EXPECT_EQ(pedal.back(), 15);
}

// Leftovers from an earlier organ in a stop name, a voice mark, a coupler state and the output
// count are all cleared, while firstLoad and downloadRetries keep their earlier values.
TEST(DemoOrgan, ReplacesAPreviousOrganButKeepsTheLinkBookkeeping)
{
    auto model = std::make_unique<OrganModel>();
    setText(model->stops[100].name, "Left over");
    model->stops[3].voices[5].selected = 1;
    model->couplers[58].state = 1;
    model->settings.outputCount = 30;
    model->download.firstLoad = false;
    model->download.downloadRetries = 1;

    buildDemoOrgan(*model);

    EXPECT_TRUE(textOf(model->stops[100].name).empty());
    EXPECT_EQ(model->stops[3].voices[5].selected, 0);
    EXPECT_EQ(model->couplers[58].state, 0);
    EXPECT_EQ(model->settings.outputCount, 4);
    EXPECT_FALSE(model->download.firstLoad);
    EXPECT_EQ(model->download.downloadRetries, 1);
}
} // namespace
} // namespace orvane
