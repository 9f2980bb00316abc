/*
 * Fills an OrganModel with a fixed demo instrument. The two tables list four sections and their
 * stops in slot order. buildDemoOrgan clears the model and writes the info, one pipe set, the
 * reverb presets and the settings. It then walks the sections, handing consecutive slots to
 * setDemoStop, and every stop gets the same parameter block from demoStopParams and two voices.
 * The download counters are set last, so the stop count the model reports covers exactly the slots
 * written.
 */
#include "model/DemoOrgan.h"

#include "model/Vocabulary.h"

#include <algorithm>
#include <string>

namespace orvane
{
// The stop counts must add up to demoStopCount: 16 + 19 + 21 + 15 = 71, which is how many slots
// buildDemoOrgan walks through demoStops.
const std::array<DemoSection, demoSectionCount> demoSections{{
    {"PEDAL", 16},
    {"GREAT", 19},
    {"SWELL", 21},
    {"CHOIR", 15},
}};

// Entries are in slot order, grouped by section in the order of demoSections. The third field
// becomes both the stop's family and its voices' voiceType, and the value 3 makes the tab red.
const std::array<DemoStop, demoStopCount> demoStops{{
    // PEDAL
    {"Untersatz:32'", "Untersatz 32'", 0},
    {"Prinzipal-:bass:16'", "Prinzipalbass 16'", 0},
    {"Subbass:16'", "Subbass 16'", 0},
    {"Bourdon:16'", "Bourdon 16'", 0},
    {"Violon-:bass:16'", "Violonbass:16'", 0},
    {"Octav-:bass:8'", "Octavbass 8'", 0},
    {"Gedackt:8'", "Gedackt 8'", 0},
    {"Choral-:bass:4'", "Choralbass 4'", 0},
    {"Mixture:IV", "Mixture IV", 1},
    {"Contra:Bombarde:32'", "Contra Bombarde 32'", 3},
    {"Posaune:16'", "Posaune 16'", 3},
    {"Trompete:8'", "Trompete 8'", 3},
    {"Cello", "Cello", 5},
    {"Tuba", "Tuba", 5},
    {"Key Down:Noise", "Baroque", 4},
    {"Key Up:Noise", "Romantic", 4},
    // GREAT
    {"Principal:16'", "Principal 16'", 0},
    {"Principal:8'", "Principal 8'", 0},
    {"Flute:Harmonique:8'", "Flute Harmonique 8'", 0},
    {"Gedackt:8'", "Gedackt 8'", 0},
    {"Gamba:8'", "Gamba 8'", 0},
    {"Unda:Maris:8'", "Unda Maris 8'", 2},
    {"Octave:4'", "Octave 4'", 0},
    {"Spitz-:flote:4'", "Spitzflote 4'", 0},
    {"Quinte:2 2/3'", "Quinte 2 2/3'", 0},
    {"Super-:octave:2'", "Superoctave 2'", 0},
    {"Mixtur:V", "Mixtur V", 1},
    {"Kornett:IV", "Kornett IV", 1},
    {"Contra:Trompete:16'", "Contra Trompete 16'", 3},
    {"Trompete:8'", "Trompete 8'", 3},
    {"Klarine:4'", "Klarine 4'", 3},
    {"Harp", "Harp", 5},
    {"String", "String", 5},
    {"Key Down:Noise", "Baroque", 4},
    {"Key Up:Noise", "Romantic", 4},
    // SWELL
    {"Bourdon:16'", "Bourdon 16'", 0},
    {"Geigen:Prinzipal:8'", "Geigen Prinzipal 8'", 0},
    {"Rohr-:gedackt:8'", "Rohrgedackt 8'", 0},
    {"Viola:di:Gamba:8'", "Viola di Gamba 8'", 0},
    {"Vox:Celeste:8'", "Vox Celeste 8'", 0},
    {"Oktave:4'", "Oktave 4'", 0},
    {"Rohr-:flote:4'", "Rohrflote 4'", 0},
    {"Salicet:4", "Salicet 4", 0},
    {"Nasard:2 2/3'", "Nasard 2 2/3'", 2},
    {"Block:Flote:2'", "Block Flote 2'", 0},
    {"Terz:1 3/5'", "Terz 1 3/5'", 0},
    {"Plein:Jeu:IV", "Plein Jeu IV", 1},
    {"Fagott:16'", "Fagott 16'", 3},
    {"Trompete:8'", "Trompete 8'", 3},
    {"Oboe:8'", "Oboe 8'", 3},
    {"Voce:Umana:8'", "Voce Umana 8'", 3},
    {"Clairon:4'", "Clairon 4'", 3},
    {"Chimes", "Chimes", 5},
    {"Oboe", "Oboe", 5},
    {"Key Down:Noise", "Baroque", 4},
    {"Key Up:Noise", "Romantic", 4},
    // CHOIR
    {"Rohr-:gedackt:8'", "Rohrgedackt 8'", 0},
    {"Quintadena:8'", "Quintadena 8'", 0},
    {"Principal:4'", "Principal 4'", 0},
    {"Gedackt-:flote:4'", "Gedacktflote 4'", 0},
    {"Octave:2'", "Octave 2'", 0},
    {"Sesquialtera:II", "Sesquialtera II", 1},
    {"Quinte:1 1/3'", "Quinte 1 1/3'", 0},
    {"Sifflote:1'", "Sifflote 1'", 0},
    {"Sharff:III", "Sharff III", 1},
    {"Dulzian:16'", "Dulzian 16'", 3},
    {"Cromorne:8", "Cromorne 8", 3},
    {"Piano", "Piano", 5},
    {"Harpsicord", "Harpsicord", 5},
    {"Key Down:Noise", "Baroque", 4},
    {"Key Up:Noise", "Romantic", 4},
}};

namespace
{
// The neutral wire value, the same 64 as neutralKeyValue; most demo settings and key blocks start
// here.
constexpr std::uint8_t neutral = 64;
constexpr std::uint8_t reedFamily = 3;
// Voice ids are these bases plus the stop slot, so voices A and B of slot 5 get 1105 and 1605. The
// ranges 1100..1170 and 1600..1670 never overlap, so no two demo voices share an id.
constexpr int firstVoiceIdA = 1100;
constexpr int firstVoiceIdB = 1600;

// Both ends are inclusive: first 9 and last 23 write the 15 bytes 9..23.
void fillRange(std::array<std::uint8_t, stopParamCount>& params, int first, int last, std::uint8_t value)
{
    std::fill(params.begin() + first, params.begin() + last + 1, value);
}

void setDemoInfo(OrganInfo& info)
{
    setText(info.modelName, "Norvi 400 - DEMO");
    setText(info.versionText, "Standard EU");
    info.sectionCount = static_cast<std::uint8_t>(demoSectionCount);
    info.keyboardCount = static_cast<std::uint8_t>(demoSectionCount);
    info.language = 1; // English
    // Index 0 (PEDAL) has no tremulant; the other three demo sections have two each.
    info.tremulantCount = {0, 2, 2, 2};
    info.feature(Feature::modelType) = 3;
    info.feature(Feature::pipeSetCount) = 1;
    info.outputEqAvailable = false;
}

void setDemoReverbPresets(OrganModel& model)
{
    // Each preset takes a name from the vocabulary's reverb type list, capped at the table size;
    // the count then goes into the feature byte that reports how many presets exist.
    const int count = std::min(vocabulary::ReverbTypeNames.size(), maxReverbPresets);
    for (int i = 0; i < count; ++i)
    {
        auto& preset = model.reverbPresets[static_cast<std::size_t>(i)];
        setText(preset.name, vocabulary::ReverbTypeNames[i]);
        // Only the first preset is marked selected.
        preset.selected = i == 0 ? 1 : 0;
        preset.dryWetMode = 0;
        preset.amount = neutral;
        preset.earlyReflections = neutral;
        preset.diffusion = neutral;
    }
    model.info.feature(Feature::reverbPresetCount) = static_cast<std::uint8_t>(count);
}

void setDemoSettings(OrganSettings& settings)
{
    settings.internalEq.fill(neutral);
    // Section 0 is skipped, matching the PEDAL section's tremulant count of 0 in setDemoInfo.
    for (int section = 1; section < maxSections; ++section)
    {
        settings.tremulantDepth[static_cast<std::size_t>(section)].fill(4);
        settings.tremulantSpeed[static_cast<std::size_t>(section)].fill(4);
        settings.tremulantAmplitude[static_cast<std::size_t>(section)].fill(0);
        settings.tremulantShape[static_cast<std::size_t>(section)].fill(0);
    }
    settings.userTemperaments = {};
    settings.temperament = 0; // Equal
    settings.baseKey = neutral;
    settings.fineTune = 0;
    settings.airConfig = neutral;
    settings.windPressure = neutral;
    settings.ensemble = 68;
    settings.trackerTouch = neutral;
    for (auto& output : settings.outputRecords)
        output.fill(neutral);
    settings.masterVolume = neutral;
    settings.subVolume = neutral;
    for (auto& section : settings.sectionSettings)
        section.fill(neutral);
    // outputCount is back at its start value of 4 after clearOrganTables, so four EQ rows get
    // neutral gain; the clamp keeps any other count inside the 32-row table.
    const int eqRows = std::clamp(static_cast<int>(settings.outputCount), 0, eqOutputCount);
    for (int row = 0; row < eqRows; ++row)
        settings.eqGain[static_cast<std::size_t>(row)].fill(neutral);
    settings.subOutputCount = static_cast<std::uint8_t>(settings.subOutputBase & 0xFF);
}

void setDemoVoice(VoiceEntry& voice, const DemoStop& demo, std::string_view suffix, bool selected, int id)
{
    // The voice name is the stop name plus the suffix, e.g. "Gamba 8' A", and setText cuts it to
    // 31 characters.
    setText(voice.name, std::string(demo.name) + std::string(suffix));
    voice.voiceType = demo.family;
    voice.selected = selected ? 1 : 0;
    setVoiceId(voice, id);
}

void setDemoStop(StopRecord& stop, int slot, int section,
                 const std::array<std::uint8_t, stopParamCount>& params)
{
    const auto& demo = demoStops[static_cast<std::size_t>(slot)];
    setText(stop.label, demo.label);
    setText(stop.name, demo.name);
    stop.index = slot;
    stop.indexByte = static_cast<std::uint8_t>(slot);
    stop.code1 = 0x02;
    stop.code2 = 0x10;
    stop.number = 0;
    stop.section = static_cast<std::uint8_t>(section);
    stop.sectionDevice = static_cast<std::uint8_t>(section);
    stop.isOn = 0;
    stop.family = demo.family;
    stop.tabColour = demo.family == reedFamily ? 1 : 0;
    stop.localOn = 1;
    stop.keyBlockA.fill(neutral);
    stop.keyBlockB.fill(neutral);
    stop.params = params;
    // Every demo stop has two voices and only voice A is marked, so headerVoiceIndex and
    // voicingVoiceIndex both answer 0.
    stop.voiceCount = 2;
    setDemoVoice(stop.voices[0], demo, " A", true, firstVoiceIdA + slot);
    setDemoVoice(stop.voices[1], demo, " B", false, firstVoiceIdB + slot);
}
} // namespace

std::array<std::uint8_t, stopParamCount> demoStopParams()
{
    // Bytes not set below stay 0 from the value-initialisation.
    std::array<std::uint8_t, stopParamCount> params{};
    params[0] = 30; // lowest key F#1
    params[1] = 96; // highest key C7
    params[7] = 8;
    fillRange(params, 9, 23, neutral);
    params[24] = 65;
    fillRange(params, 25, 39, neutral);
    params[40] = 12;
    fillRange(params, 41, 42, neutral);
    params[47] = 0;
    params[49] = 65;
    return params;
}

void buildDemoOrgan(OrganModel& model)
{
    // Clearing first removes any stops, couplers or names left from an earlier download, since the
    // demo only writes the slots and tables it uses.
    clearOrganTables(model);

    setDemoInfo(model.info);
    auto& pipeSet = model.pipeSets[0];
    pipeSet.selected = 1;
    pipeSet.valid = 1;
    pipeSet.index = 0;
    setText(pipeSet.name, "Demo PS");
    setText(model.currentPipeSetName, "Demo PS");
    setDemoReverbPresets(model);
    setDemoSettings(model.settings);

    // One parameter block is built once and copied into every stop.
    const auto params = demoStopParams();
    // slot runs on across sections, so GREAT's stops take slots 16..34 and SWELL starts at 35, the
    // same run that sectionStops computes from the stop counts.
    int slot = 0;
    for (int section = 0; section < demoSectionCount; ++section)
    {
        const auto& demoSection = demoSections[static_cast<std::size_t>(section)];
        auto& record = model.sections[static_cast<std::size_t>(section)];
        setText(record.name, demoSection.name);
        record.index = static_cast<std::uint8_t>(section);
        record.stopCount = static_cast<std::uint8_t>(demoSection.stopCount);
        for (int i = 0; i < demoSection.stopCount; ++i, ++slot)
            setDemoStop(model.stops[static_cast<std::size_t>(slot)], slot, section, params);
    }

    // With both counters at 71, receivedStopCount covers every demo slot and matches
    // sectionStopTotal over the four sections.
    model.download.stopsReceived = demoStopCount;
    model.download.stopCursor = demoStopCount;
}
} // namespace orvane
