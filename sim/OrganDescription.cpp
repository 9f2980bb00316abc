/*
 * Builds the three organs the simulator can play, chosen by name. demoLikeOrgan takes the shared
 * demo instrument and fills in what it lacks; maximalOrgan fills every table to its capacity;
 * unusualOrgan gives two divisions with out-of-order stop numbers, odd device numbers and 8-bit
 * names. The file-local helpers each fill one table of an OrganModel. The builders call
 * setNeutralSettings before writing their own values, so the bytes it covers start neutral.
 * OrganDescription owns its model through a unique pointer, and copying a description copies the
 * model.
 */
#include "sim/OrganDescription.h"

#include "model/DemoOrgan.h"

#include <algorithm>
#include <string>

namespace orvane::sim
{
namespace
{
constexpr std::uint8_t neutral = 64;
constexpr std::uint8_t reedFamily = 3;
constexpr std::uint8_t noiseFamily = 4;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// Cuts or pads text with fill to exactly length characters.
std::string padded(std::string text, std::size_t length, char fill)
{
    // resize both truncates and pads: "Hall" padded to 6 with '*' becomes "Hall**".
    text.resize(length, fill);
    return text;
}

void setVoice(VoiceEntry& voice, const std::string& name, std::uint8_t type, bool selected, int id)
{
    // Resets the whole entry first, so no field of an earlier voice in the slot survives.
    voice = VoiceEntry{};
    setText(voice.name, name);
    voice.voiceType = type;
    voice.selected = selected ? 1 : 0;
    setVoiceId(voice, id);
}

// The fields every stop needs besides its texts and voices.
struct StopPlacement
{
    int slot;
    int section;
    int sectionDevice;
    int code1;
    int code2;
    int number;
    std::uint8_t family;
};

// Only reed-family stops get tabColour 1; every placed stop starts locally on and unlinked.
void placeStop(StopRecord& stop, const StopPlacement& place)
{
    stop.index = place.slot;
    stop.indexByte = static_cast<std::uint8_t>(place.slot);
    stop.section = static_cast<std::uint8_t>(place.section);
    stop.sectionDevice = static_cast<std::uint8_t>(place.sectionDevice);
    stop.code1 = static_cast<std::uint8_t>(place.code1);
    stop.code2 = static_cast<std::uint8_t>(place.code2);
    stop.number = static_cast<std::uint8_t>(place.number);
    stop.family = place.family;
    stop.tabColour = place.family == reedFamily ? 1 : 0;
    stop.localOn = 1;
    stop.linkedStop = 0;
}

void setSection(OrganModel& organ, int s, std::string_view name, int stopCount)
{
    auto& section = organ.sections[at(s)];
    setText(section.name, name);
    section.index = static_cast<std::uint8_t>(s);
    section.stopCount = static_cast<std::uint8_t>(stopCount);
}

void setPipeSet(OrganModel& organ, int k, std::string_view name, bool selected)
{
    auto& set = organ.pipeSets[at(k)];
    set.index = static_cast<std::uint8_t>(k);
    set.valid = 1;
    set.selected = selected ? 1 : 0;
    setText(set.name, name);
    // The selected set's name is also copied as the organ's current pipe set name.
    if (selected)
        setText(organ.currentPipeSetName, name);
}

void setReverbPreset(OrganModel& organ, int k, std::string_view name, bool selected)
{
    auto& preset = organ.reverbPresets[at(k)];
    setText(preset.name, name);
    preset.selected = selected ? 1 : 0;
    // Derives distinct bytes from k: k = 7 gives dryWetMode 3, earlyReflections 65 and diffusion
    // 62.
    preset.dryWetMode = static_cast<std::uint8_t>(k % 4);
    preset.amount = neutral;
    preset.earlyReflections = static_cast<std::uint8_t>(neutral + k % 3);
    preset.diffusion = static_cast<std::uint8_t>(neutral - k % 5);
}

// Settings every instrument starts from: neutral bytes where the organ keeps value + 64.
void setNeutralSettings(OrganSettings& settings, int outputs, int subOutputs)
{
    // ensemble starts at 68 and orchestraVolume at 100 rather than neutral, and outputs sets both
    // outputCount and routingOutputCount.
    settings.internalEq.fill(neutral);
    settings.baseKey = neutral;
    settings.airConfig = neutral;
    settings.windPressure = neutral;
    settings.ensemble = 68;
    settings.subLoudness = neutral;
    settings.trackerTouch = neutral;
    settings.combinationSetup.fill(neutral);
    settings.orchestraVolume = 100;
    for (auto& section : settings.sectionSettings)
        section.fill(neutral);
    settings.outputCount = outputs;
    settings.routingOutputCount = outputs;
    settings.subOutputCount = static_cast<std::uint8_t>(subOutputs);
    for (auto& output : settings.outputRecords)
        output.fill(neutral);
    settings.outputVolumeCopy.fill(neutral);
    for (auto& sub : settings.subRecords)
        sub.fill(neutral);
    settings.masterVolume = neutral;
    settings.masterVolumeCopy = neutral;
    settings.subVolume = neutral;
    settings.extReverb = neutral;
    for (auto& row : settings.eqGain)
        row.fill(neutral);
    for (auto& row : settings.eqQ)
        row.fill(neutral);
}

void setTremulants(OrganModel& organ, int section, int count)
{
    // Each tremulant gets its own bytes: tremulant 1 has depth 5, speed 6, amplitude 1 and shape
    // 1. Slots past count are left as they were.
    organ.info.tremulantCount[at(section)] = static_cast<std::uint8_t>(count);
    for (int k = 0; k < count; ++k)
    {
        auto& settings = organ.settings;
        settings.tremulantDepth[at(section)][at(k)] = static_cast<std::uint8_t>(4 + k);
        settings.tremulantSpeed[at(section)][at(k)] = static_cast<std::uint8_t>(5 + k);
        settings.tremulantAmplitude[at(section)][at(k)] = static_cast<std::uint8_t>(k);
        settings.tremulantShape[at(section)][at(k)] = static_cast<std::uint8_t>(k % 3);
    }
}

// A gentle per-key profile that differs from stop to stop, so a key block that lands on the wrong
// stop or key shows.
void setKeyProfile(StopRecord& stop, int seed)
{
    for (int k = 0; k < keyCount; ++k)
    {
        // Block A stays within 60 to 68 and block B within 62 to 66; seed 10 gives key 0 the bytes
        // 61 and 62.
        stop.keyBlockA[at(k)] = static_cast<std::uint8_t>(60 + (seed + k) % 9);
        stop.keyBlockB[at(k)] = static_cast<std::uint8_t>(62 + (seed * 3 + k) % 5);
    }
}

// Sets the model name, texts and the feature bytes the demo-like organ offers; features not named
// here are not touched.
void setDemoLikeInfo(OrganInfo& info)
{
    setText(info.modelName, "Norvi 400 - VIRTUAL");
    setText(info.versionText, "Standard EU");
    setText(info.infoText3, "Virtual organ: the demo instrument, linked for real");
    setText(info.infoText4, "4 sections, 71 stops");
    info.infoByte0 = 1;
    info.modelCode = {0x10, 0x03};
    info.feature(Feature::encChoice) = 1;
    info.feature(Feature::swsChoice) = 1;
    info.feature(Feature::memoryFeatures) = 1;
    info.feature(Feature::speakerControl) = 1;
    info.feature(Feature::reversibleMask) = 0x0F;
    info.feature(Feature::cancelMask) = 0x0F;
    info.feature(Feature::appelMask) = 0x0F;
    info.feature(Feature::autoPedal) = 1;
    info.feature(Feature::organSolo) = 1;
    info.feature(Feature::expressionMask) = 0x1F;
    info.feature(Feature::crescendoMask) = 0x07;
    info.feature(Feature::pipeSetCount) = 2;
    info.feature(Feature::sostenuto) = 1;
}
} // namespace

OrganDescription::OrganDescription() : organ(std::make_unique<OrganModel>()) {}

// Deep copy: the new description gets its own OrganModel, so edits to one organ do not reach the
// other.
OrganDescription::OrganDescription(const OrganDescription& other)
    : title(other.title), firmwareVersion(other.firmwareVersion), identityFamily(other.identityFamily),
      organ(std::make_unique<OrganModel>(*other.organ))
{
}

OrganDescription& OrganDescription::operator=(const OrganDescription& other)
{
    if (this != &other)
        *this = OrganDescription(other);
    return *this;
}

int organStopCount(const OrganModel& organ)
{
    // Clamps the sum of the sections' stop counts to the range 0 to maxStops, so loops bounded by
    // it stay inside stops.
    return std::clamp(sectionStopTotal(organ), 0, maxStops);
}

OrganDescription demoLikeOrgan()
{
    OrganDescription description;
    description.title = "demo-like";
    auto& organ = *description.organ;
    buildDemoOrgan(organ);
    organ.download = DownloadState{};
    setDemoLikeInfo(organ.info);
    setNeutralSettings(organ.settings, 4, 1);
    // Section 0 gets no tremulants, and every later demo section gets two.
    setTremulants(organ, 0, 0);
    for (int s = 1; s < demoSectionCount; ++s)
        setTremulants(organ, s, 2);
    // Adds a second pipe set at index 1, not selected, which matches the pipeSetCount of 2 set
    // above.
    setPipeSet(organ, 1, "Romantic PS", false);

    for (int s = 0; s < demoSectionCount; ++s)
    {
        const StopRange range = sectionStops(organ, s);
        for (int slot = range.first; slot < range.end(); ++slot)
        {
            auto& stop = organ.stops[at(slot)];
            // Example: local 11 gets code1 0x03 and code2 0x13. The section index doubles as the
            // device number, the stop number equals the slot, and the family is kept from the demo
            // stop.
            const int local = slot - range.first;
            // code1 and code2 each repeat within a section; only the pair is unique.
            placeStop(stop, {slot, s, s, 0x02 + local / 8, 0x10 + local % 8, slot, stop.family});
            setKeyProfile(stop, slot);
        }
    }

    // SWELL, GREAT and CHOIR to PEDAL; SWELL and CHOIR to GREAT; SWELL to CHOIR; all at 8'.
    constexpr std::array<std::array<int, 2>, 6> couplers{{{2, 0}, {1, 0}, {3, 0}, {2, 1}, {3, 1}, {2, 3}}};
    // Each listed pair is stored at pitch 2 and disengaged.
    for (const auto& [source, target] : couplers)
        storeCoupler(organ, 2, target, source, 0);
    return description;
}

OrganDescription maximalOrgan()
{
    constexpr std::array<std::string_view, maxSections> sectionNames{"PEDAL", "GREAT", "SWELL",    "CHOIR",
                                                                     "SOLO",  "ECHO",  "BOMBARDE", "POSITIV"};
    constexpr int stopsPerSection = maxStops / maxSections;
    constexpr std::array<std::uint8_t, 8> familyCycle{0, 1, 2, 3, 5, 6, 7, 0};
    constexpr int reverbPresets = 16;

    OrganDescription description;
    description.title = "maximal";
    auto& organ = *description.organ;
    auto& info = organ.info;
    // Texts are padded so each reaches textSize - 1 characters, or the field's size less one for
    // the two info texts.
    setText(info.modelName, padded("Norvi Maximal 8 x 32 stops", textSize - 1, '*'));
    setText(info.versionText, padded("Full Capacity Test", textSize - 1, '-'));
    setText(info.infoText3,
            padded("Every table of the organ filled to its last slot", info.infoText3.size() - 1, '.'));
    setText(info.infoText4, padded("256 stops, 127 voices each", info.infoText4.size() - 1, '.'));
    info.infoByte0 = 2;
    info.modelCode = {0x7F, 0x01};
    info.language = 2;
    info.sectionCount = maxSections;
    info.keyboardCount = maxSections;
    // Every feature position is first set to 1; the lines below then raise the masks, counts and
    // types that take more than a flag.
    for (int f = firstFeaturePosition; f < firstFeaturePosition + featureCount; ++f)
        info.feature(static_cast<Feature>(f)) = 1;
    info.feature(Feature::speakerControl) = 2;
    for (const Feature mask : {Feature::reversibleMask, Feature::cancelMask, Feature::appelMask,
                               Feature::expressionMask, Feature::crescendoMask})
        info.feature(mask) = 0x7F;
    info.feature(Feature::modelType) = 4;
    info.feature(Feature::reverbPresetCount) = reverbPresets;
    info.feature(Feature::pipeSetCount) = maxPipeSets;
    info.outputEqAvailable = true;
    info.outputEqMode = 1;

    auto& settings = organ.settings;
    // Gives outputRecordRows outputs and 6 sub outputs; the sub records at the end are filled up
    // to that count.
    setNeutralSettings(settings, outputRecordRows, 6);
    for (int s = 0; s < maxSections; ++s)
    {
        setSection(organ, s, sectionNames[at(s)], stopsPerSection);
        setTremulants(organ, s, tremulantsPerSection);
    }
    for (int k = 0; k < maxPipeSets; ++k)
        setPipeSet(organ, k, padded("Pipe Set " + std::to_string(k + 1) + " ", textSize - 1, '#'), k == 3);
    for (int k = 0; k < reverbPresets; ++k)
        setReverbPreset(organ, k, "Hall " + std::to_string(k + 1), k == 5);

    // Every coupler of every pitch, every second one engaged.
    for (int pitch = 1; pitch <= couplerPitchCount; ++pitch)
        for (int target = 0; target < maxSections; ++target)
            for (int source = 0; source < maxSections; ++source)
                storeCoupler(organ, pitch, target, source, static_cast<std::uint8_t>((source + target) % 2));

    const auto params = demoStopParams();
    for (int slot = 0; slot < maxStops; ++slot)
    {
        // Slots run section by section: slot = section * stopsPerSection + local.
        const int section = slot / stopsPerSection;
        const int local = slot % stopsPerSection;
        const bool noise = local >= stopsPerSection - 2; // every section ends with a noise pair
        // Other stops cycle through familyCycle by local % 8; the cycle leaves out noiseFamily, so
        // only the final pair of each section is noise.
        const std::uint8_t family = noise ? noiseFamily : familyCycle[at(local % 8)];
        auto& stop = organ.stops[at(slot)];
        // Example: local 20 gets code1 0x02 and code2 0x14. Sixteen code2 values per code1 keep
        // every pair unique within its section.
        placeStop(stop, {slot, section, section, 0x01 + local / 16, 0x10 + local % 16, slot, family});
        const std::string tag = std::string(sectionNames[at(section)]) + " " + std::to_string(local + 1);
        setText(stop.name, padded("Stop " + tag + " ", textSize - 1, '='));
        setText(stop.label, padded("Stop:" + tag + ":", textSize - 1, 'x'));
        // Every fifth stop of a section, counting from its first, starts drawn.
        stop.isOn = local % 5 == 0 ? 1 : 0;
        stop.extra = static_cast<std::uint8_t>(slot % 3);
        stop.params = params;
        // params[0] is the first byte the key-range command 0x30 writes; here it runs from 30 to
        // 35 across the stops.
        stop.params[0] = static_cast<std::uint8_t>(30 + local % 6);
        setKeyProfile(stop, slot);
        stop.voiceCount = maxVoicesPerStop;
        // Every stop gets all maxVoicesPerStop voices, with the one at local % maxVoicesPerStop
        // selected. Ids slot * maxVoicesPerStop + v + 1 start at 1 and differ across the whole
        // organ.
        for (int v = 0; v < maxVoicesPerStop; ++v)
            setVoice(stop.voices[at(v)],
                     padded("Voice " + std::to_string(v + 1) + " of " + tag + " ", textSize - 1, '~'), family,
                     v == local % maxVoicesPerStop, slot * maxVoicesPerStop + v + 1);
    }

    settings.temperament = 17;
    settings.fineTune = -35;
    settings.airConfig = 65;
    settings.windPressure = 66;
    settings.trackerTouch = 65;
    settings.speakerControlMode = 1;
    settings.masterVolume = 70;
    settings.masterVolumeCopy = 70;
    settings.subVolume = 60;
    for (int band = 0; band < internalEqBandCount; ++band)
        settings.internalEq[at(band)] = static_cast<std::uint8_t>(neutral - 2 + band);
    // Example: pitch class 0 of temperament 0 gets -222, and pitch class 11 of temperament 1 gets
    // 190.
    for (int t = 0; t < userTemperamentCount; ++t)
        for (int pc = 0; pc < pitchClassCount; ++pc)
            settings.userTemperaments[at(t)][at(pc)] = (pc - 6) * 37 + t * 5;
    for (int i = 0; i < combinationSetupSize; ++i)
        settings.combinationSetup[at(i)] = static_cast<std::uint8_t>(neutral + i % 4);
    // Each windchest gets its own input and orchestral bytes; windchest 1 has 4, 8, 9 and 13.
    for (int w = 0; w < windchestCount; ++w)
    {
        settings.extInputLeft[at(w)] = static_cast<std::uint8_t>(4 * w);
        settings.extInputRight[at(w)] = static_cast<std::uint8_t>(4 * w + 4);
        settings.orchLeft[at(w)] = static_cast<std::uint8_t>(8 + w);
        settings.orchRight[at(w)] = static_cast<std::uint8_t>(12 + w);
    }
    for (int row = 0; row < outputRecordRows; ++row)
    {
        auto& output = settings.outputRecords[at(row)];
        output[outputByte::volume] = static_cast<std::uint8_t>(50 + row);
        // Choices travel as 64 + their index: No, L, R, L/R and Main, Ant.
        output[outputByte::assignment] = static_cast<std::uint8_t>(neutral + row % 4);
        output[outputByte::mainAntiphonal] = static_cast<std::uint8_t>(neutral + row % 2);
        // The volume copy is kept equal to the record's own volume byte.
        settings.outputVolumeCopy[at(row)] = output[outputByte::volume];
        // Gains run from 61 to 67 by band % 7, and eqOn alternates with row + band.
        for (int band = 0; band < eqBandCount; ++band)
        {
            settings.eqOn[at(row)][at(band)] = static_cast<std::uint8_t>((row + band) % 2);
            settings.eqGain[at(row)][at(band)] = static_cast<std::uint8_t>(neutral - 3 + band % 7);
            settings.eqFreq[at(row)][at(band)] = static_cast<std::uint8_t>(band * 4);
            settings.eqType[at(row)][at(band)] = static_cast<std::uint8_t>(band % 4);
        }
    }
    // Bounded by the subOutputCount set by setNeutralSettings above; each record gets five bytes,
    // e.g. sub 1 gets 4, 7, 1, 66 and 0.
    for (int sub = 0; sub < settings.subOutputCount; ++sub)
        settings.subRecords[at(sub)] = {static_cast<std::uint8_t>(4 * sub),
                                        static_cast<std::uint8_t>(4 * sub + 3),
                                        static_cast<std::uint8_t>(sub % 3), 66, 0};
    return description;
}

OrganDescription unusualOrgan()
{
    struct UnusualStop
    {
        std::string_view name;
        std::string_view label;
        std::uint8_t family;
        int number;
        int code1;
        int code2;
        int voices;
    };
    // 0x97 stands for " 2/3" and 0x99 for " 3/5"; 0xE9, 0xFB and 0xC9 are 8-bit letters.
    static const std::array<UnusualStop, 3> pedal{{
        {"Subbass 16'", "Subbass:16'", 0, 200, 0x01, 0x01, 1},
        {"Quinte 10\x97", "Quinte:10\x97", 0, 130, 0x01, 0x02, 3},
        {"Wind Noise", "Wind:Noise", noiseFamily, 131, 0x01, 0x03, 2},
    }};
    static const std::array<UnusualStop, 8> manual{{
        {"Bourdon 8'", "Bourdon:8'", 0, 5, 0x01, 0x01, 3},
        {"Fl\xFBte 4'", "Fl\xFBte:4'", 2, 6, 0x01, 0x02, 3},
        {"Nasard 2\x97", "Nasard:2\x97", 0, 7, 0x01, 0x03, 3},
        {"Terz 1\x99", "Terz:1\x99", 0, 127, 0x01, 0x04, 3},
        {"Cromorne 8'", "Cromorne:8'", reedFamily, 128, 0x02, 0x01, 3},
        {"Voix C\xE9leste d'Orchestre 8' II", "Voix:C\xE9leste:8'", 2, 129, 0x02, 0x02, 3},
        {"Baroque", "Key Down:Noise", noiseFamily, 255, 0x03, 0x01, 2},
        {"Romantic", "Key Up:Noise", noiseFamily, 254, 0x03, 0x02, 2},
    }};
    // Pedal stops sit on device 2 and manual stops on device 5, so division edits, which match
    // sectionDevice, must use 2 and 5 rather than the section indexes 0 and 1.
    constexpr std::array<int, 2> sectionDevices{2, 5};

    OrganDescription description;
    description.title = "unusual";
    description.firmwareVersion = {1, 7, 0, 3};
    auto& organ = *description.organ;
    auto& info = organ.info;
    setText(info.modelName, "Orgue de Chambre - \xC9"
                            "cole");
    setText(info.versionText, "Custom");
    setText(info.infoText3, "Two divisions, restricted console");
    info.modelCode = {0x05, 0x00};
    info.language = 0;
    info.sectionCount = 2;
    info.keyboardCount = 1;
    info.feature(Feature::speakerControl) = 1;
    info.feature(Feature::autoPedal) = 1;
    info.feature(Feature::modelType) = 7;
    info.feature(Feature::reverbPresetCount) = 2;
    info.feature(Feature::expressionMask) = 0x03;
    info.feature(Feature::crescendoMask) = 0x01;
    info.feature(Feature::pipeSetCount) = 1;
    info.restrictedConsole = 1;

    setNeutralSettings(organ.settings, 2, 0);
    organ.settings.temperament = 112;
    organ.settings.fineTune = 55;
    // Even pitch classes go negative and odd ones positive: 2 gives -118 and 3 gives 92.
    for (int pc = 0; pc < pitchClassCount; ++pc)
        organ.settings.userTemperaments[0][at(pc)] = pc % 2 == 0 ? -120 + pc : 95 - pc;
    setTremulants(organ, 0, 0);
    setTremulants(organ, 1, 1);
    setPipeSet(organ, 0, "Principal", true);
    setReverbPreset(organ, 0, "Salon", true);
    setReverbPreset(organ, 1, "\xC9glise", false);
    setSection(organ, 0, "PEDAL", static_cast<int>(pedal.size()));
    setSection(organ, 1, "MANUAL", static_cast<int>(manual.size()));
    storeCoupler(organ, 2, 0, 1, 1); // MANUAL to PEDAL 8', engaged
    storeCoupler(organ, 3, 1, 1, 0); // MANUAL to MANUAL 4'

    const auto params = demoStopParams();
    // slot runs on across both sections, so pedal stops take slots 0 to 2 and manual stops slots 3
    // to 10.
    int slot = 0;
    for (int s = 0; s < 2; ++s)
    {
        const auto* stops = s == 0 ? pedal.data() : manual.data();
        // The count is the array size that setSection stored, so stops[i] stays inside its table.
        const int count = organ.sections[at(s)].stopCount;
        for (int i = 0; i < count; ++i, ++slot)
        {
            const auto& entry = stops[i];
            auto& stop = organ.stops[at(slot)];
            placeStop(stop,
                      {slot, s, sectionDevices[at(s)], entry.code1, entry.code2, entry.number, entry.family});
            setText(stop.name, entry.name);
            setText(stop.label, entry.label);
            stop.params = params;
            // Seeded with 3 * slot, where the other organs seed with the slot itself.
            setKeyProfile(stop, 3 * slot);
            stop.voiceCount = static_cast<std::uint8_t>(entry.voices);
            // Voices take a letter suffix (A, B, C) and the first is selected. Ids are 3000 + 10 *
            // slot + v, so slot 4 voice 2 gets 3042.
            for (int v = 0; v < entry.voices; ++v)
                setVoice(stop.voices[at(v)], std::string(entry.name) + " " + static_cast<char>('A' + v),
                         entry.family, v == 0, 3000 + 10 * slot + v);
        }
    }
    // Slot 3 is the first manual stop, since the pedal takes slots 0 to 2.
    organ.stops[3].isOn = 1; // Bourdon 8' drawn
    return description;
}

std::vector<std::string_view> organNames()
{
    // The same names organNamed accepts.
    return {"demo", "maximal", "unusual"};
}

std::optional<OrganDescription> organNamed(std::string_view name)
{
    // Builds a fresh organ on each call; an unknown name gives nullopt.
    if (name == "demo")
        return demoLikeOrgan();
    if (name == "maximal")
        return maximalOrgan();
    if (name == "unusual")
        return unusualOrgan();
    return std::nullopt;
}
} // namespace orvane::sim
