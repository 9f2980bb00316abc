/*
 * Turns an OrganModel into the ordered run of messages of a configuration dump and hands each
 * message to the caller's sink as soon as it is built. writeConfigurationDump calls the writers in
 * a fixed order: information, sections, stops, pipe sets with couplers and reverbs, outputs,
 * tuning, section settings, and the end-of-dump message. Nearly every count read from the model is
 * capped at the size of the array it indexes, so a model holding an oversized count still emits
 * only entries that exist. No state is kept between calls.
 */
#include "sim/ConfigurationDump.h"

#include "sim/OrganDescription.h"
#include "sim/OrganMessages.h"

#include <algorithm>

namespace orvane::sim
{
namespace
{
namespace msg = organMessage;

// Row values of the 0x3A volume message that address the master and sub volume rather than an
// output row.
constexpr std::uint8_t masterVolumeIndex = 0x40;
constexpr std::uint8_t subVolumeIndex = 0x7F;
// The largest value a MIDI data byte can carry; counts sent as single bytes are kept at or below
// it.
constexpr int maxDataByte = 0x7F;

// Converts a loop index for array subscripts without any range check, so callers bound their loops
// first.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// Keeps only the low eight bits; callers pass small indices that already fit in a data byte.
std::uint8_t byteOf(int value)
{
    return static_cast<std::uint8_t>(value);
}

int sectionCountOf(const OrganModel& organ)
{
    // Capping at maxSections keeps sections[s] in bounds even when the organ information reports
    // more sections.
    return std::min<int>(organ.info.sectionCount, maxSections);
}

void writeInfo(const OrganModel& organ, const MessageSink& emit)
{
    const auto& info = organ.info;
    emit(msg::organInfo(info));
    emit(msg::infoText(msg::configSub::modelName, info.modelName.data(), info.modelName.size()));
    emit(msg::infoText(msg::configSub::versionText, info.versionText.data(), info.versionText.size()));
    emit(msg::infoText(msg::configSub::infoText3, info.infoText3.data(), info.infoText3.size()));
    emit(msg::infoText(msg::configSub::infoText4, info.infoText4.data(), info.infoText4.size()));
}

void writeSections(const OrganModel& organ, const DumpOptions& options, const MessageSink& emit)
{
    for (int s = 0; s < sectionCountOf(organ); ++s)
    {
        const auto& section = organ.sections[at(s)];
        int count = section.stopCount;
        // The reported count is off by one while the stop records stay as they are: a count of 5
        // is sent as 6, but 127 is sent as 126 so that it remains a data byte.
        if (options.wrongStopCount && s == 0)
            count = count < maxDataByte ? count + 1 : count - 1;
        emit(msg::section(s, count, section));
    }
}

void writeStops(const OrganModel& organ, const MessageSink& emit)
{
    for (int slot = 0; slot < organStopCount(organ); ++slot)
    {
        const auto& stop = organ.stops[at(slot)];
        emit(msg::stopRecord(stop));
        emit(msg::stopLabel(stop));
        // A voiceCount above maxVoicesPerStop sends only maxVoicesPerStop entries; each stop's
        // label and voices follow its record directly, which the seed writer relies on when it
        // never splits such a run from its stop.
        const int voices = std::min<int>(stop.voiceCount, maxVoicesPerStop);
        for (int v = 0; v < voices; ++v)
            emit(msg::voiceEntry(stop, v));
    }
}

void writePipeSetsCouplersReverbs(const OrganModel& organ, const MessageSink& emit)
{
    // The pipe set count comes from the feature table, capped to the array, and the same bound
    // limits the search for the selected set.
    const int pipeSets = std::min<int>(organ.info.feature(Feature::pipeSetCount), maxPipeSets);
    for (int k = 0; k < pipeSets; ++k)
        emit(msg::pipeSet(k, organ.pipeSets[at(k)]));
    const auto selected = std::find_if(organ.pipeSets.begin(), organ.pipeSets.begin() + pipeSets,
                                       [](const PipeSetRecord& set) { return set.selected != 0; });
    // Only the first selected set among those sent is reported, by its index; when none is
    // selected, no 0x47 setting is sent.
    if (selected != organ.pipeSets.begin() + pipeSets)
        emit(msg::organSetting(0x47, {byteOf(static_cast<int>(selected - organ.pipeSets.begin()))}));

    // Every coupler slot is scanned regardless of any count, and only those marked valid are sent.
    for (const auto& coupler : organ.couplers)
        if (coupler.valid != 0)
            emit(msg::coupler(coupler));

    // Reverb presets are limited to the feature's count, capped at maxReverbPresets.
    const int presets = std::min<int>(organ.info.feature(Feature::reverbPresetCount), maxReverbPresets);
    for (int k = 0; k < presets; ++k)
        emit(msg::reverbPreset(k, organ.reverbPresets[at(k)]));
}

void writeTuning(const OrganSettings& settings, const MessageSink& emit)
{
    emit(msg::organSetting(0x2E, {settings.windPressure}));
    emit(msg::organSetting(0x2F, {settings.baseKey}));
    emit(msg::organSetting(0x31, {settings.temperament}));
    emit(msg::organSetting(0x32, {settings.ensemble}));
    // All userTemperamentCount user temperaments are sent whatever temperament is selected.
    for (int t = 0; t < userTemperamentCount; ++t)
        emit(msg::userTemperament(t, settings.userTemperaments[at(t)]));
    emit(msg::fineTune(settings.fineTune));
    // The first data byte of 0x39 selects the field; here 0x04 is the air setting, while 0x00 to
    // 0x03 carry the per-output and sub fields below.
    emit(msg::organSetting(0x39, {0x04, settings.airConfig}));
    emit(msg::organSetting(0x3E, {settings.subLoudness}));
    emit(msg::organSetting(0x72, {settings.orchestraVolume}));
    for (int band = 0; band < internalEqBandCount; ++band)
        emit(msg::organSetting(0x75, {byteOf(band), settings.internalEq[at(band)]}));
    emit(msg::organSetting(0x76, {0x01, settings.trackerTouch}));
    emit(msg::combinationSetup(settings.combinationSetup));
}

void writeOutputs(const OrganModel& organ, const MessageSink& emit)
{
    const auto& settings = organ.settings;
    // The count byte and the loop bound are clamped separately: an outputCount of 200 is sent as
    // 127, but only outputRecordRows rows follow.
    emit(msg::organSetting(
        0x77, {byteOf(std::clamp<int>(settings.outputCount, 0, maxDataByte)), settings.subOutputCount}));
    const int outputs = std::clamp<int>(settings.outputCount, 0, outputRecordRows);
    for (int i = 0; i < outputs; ++i)
    {
        const auto& output = settings.outputRecords[at(i)];
        const auto row = byteOf(i);
        for (int band = 0; band < internalEqBandCount; ++band)
            emit(msg::organSetting(
                0x3B, {row, byteOf(outputByte::firstBand + band), output[at(outputByte::firstBand + band)]}));
        emit(msg::organSetting(0x3A, {row, output[outputByte::volume]}));
        emit(msg::organSetting(0x39, {0x02, row, 0, output[outputByte::reverbLeft]}));
        emit(msg::organSetting(0x39, {0x02, row, 1, output[outputByte::reverbRight]}));
        emit(msg::organSetting(0x39, {0x01, row, output[outputByte::assignment]}));
        emit(msg::organSetting(0x39, {0x00, row, output[outputByte::mainAntiphonal]}));
    }
    emit(msg::organSetting(0x3A, {masterVolumeIndex, settings.masterVolume}));
    emit(msg::organSetting(0x3A, {subVolumeIndex, settings.subVolume}));

    // Sub rows are limited by the sub output count, capped at subRecordRows.
    const int subs = std::min<int>(settings.subOutputCount, subRecordRows);
    for (int i = 0; i < subs; ++i)
    {
        const auto& sub = settings.subRecords[at(i)];
        const auto row = byteOf(i);
        emit(msg::organSetting(0x3D, {row, sub[subByte::from], sub[subByte::to]}));
        emit(msg::organSetting(0x3F, {row, sub[subByte::slope], sub[subByte::lowpass]}));
        emit(msg::organSetting(0x39, {0x03, row, sub[subByte::extra]}));
    }

    emit(msg::organSetting(0x3C, {settings.extReverb}));
    emit(msg::organSetting(0x7A, {settings.speakerControlMode}));
    for (int w = 0; w < windchestCount; ++w)
    {
        const auto chest = byteOf(w);
        emit(msg::organSetting(0x41, {chest, settings.orchLeft[at(w)]}));
        emit(msg::organSetting(0x42, {chest, settings.orchRight[at(w)]}));
        emit(msg::organSetting(0x45, {chest, settings.extInputLeft[at(w)]}));
        emit(msg::organSetting(0x46, {chest, settings.extInputRight[at(w)]}));
    }

    // Output EQ is sent only when available, and then always for every eqOutputCount row and
    // eqBandCount band, independent of the output count above.
    if (!organ.info.outputEqAvailable)
        return;
    emit(msg::organSetting(0x02, {0x01, organ.info.outputEqMode}));
    for (int row = 0; row < eqOutputCount; ++row)
        for (int band = 0; band < eqBandCount; ++band)
            emit(msg::organSetting(0x02,
                                   {0x02, byteOf(row), byteOf(band), settings.eqOn[at(row)][at(band)],
                                    settings.eqGain[at(row)][at(band)], settings.eqFreq[at(row)][at(band)],
                                    settings.eqQ[at(row)][at(band)], settings.eqType[at(row)][at(band)]}));
}

void writeSectionSettings(const OrganModel& organ, const MessageSink& emit)
{
    const auto& settings = organ.settings;
    // The table's position in this array is sent as the parameter byte, so depth is 0, speed 1,
    // amplitude 2 and shape 3.
    const std::array<const TremulantTable*, 4> tremulantTables{
        &settings.tremulantDepth, &settings.tremulantSpeed, &settings.tremulantAmplitude,
        &settings.tremulantShape};
    for (int s = 0; s < sectionCountOf(organ); ++s)
    {
        // Each section's tremulant count is capped at tremulantsPerSection before it indexes the
        // tables.
        const int tremulants = std::min<int>(organ.info.tremulantCount[at(s)], tremulantsPerSection);
        for (int k = 0; k < tremulants; ++k)
            for (int p = 0; p < static_cast<int>(tremulantTables.size()); ++p)
                emit(msg::sectionParam(
                    s, 0x5E, {0x01, byteOf(k), byteOf(p), (*tremulantTables[at(p)])[at(s)][at(k)]}));

        const auto& section = settings.sectionSettings[at(s)];
        using namespace sectionSettingByte;
        // The second byte of 0x69 selects the section setting; pedal assignments add a third byte
        // that selects which pedal.
        emit(msg::sectionParam(s, 0x69, {0x00, 0x00, section[encPedal]}));
        emit(msg::sectionParam(s, 0x69, {0x00, 0x01, section[swsPedal]}));
        emit(msg::sectionParam(s, 0x69, {0x01, section[swellSteps]}));
        emit(msg::sectionParam(s, 0x69, {0x03, section[velocityCurve], section[fixedVelocity]}));
        emit(msg::sectionParam(s, 0x69, {0x05, section[shortOctave]}));
        emit(msg::sectionParam(s, 0x69, {0x06, section[sostenuto]}));
        emit(msg::sectionParam(s, 0x69, {0x07, section[windSensitivity]}));
        emit(msg::sectionParam(s, 0x69, {0x08, section[swellRange]}));
        emit(msg::sectionParam(s, 0x69, {0x09, section[swellFilter]}));
    }
}
} // namespace

// The receiver sees the section records before any stop and the outputs before the tuning, exactly
// in this call order.
void writeConfigurationDump(const OrganModel& organ, const DumpOptions& options, const MessageSink& emit)
{
    writeInfo(organ, emit);
    writeSections(organ, options, emit);
    writeStops(organ, emit);
    writePipeSetsCouplersReverbs(organ, emit);
    writeOutputs(organ, emit);
    writeTuning(organ.settings, emit);
    writeSectionSettings(organ, emit);
    // Sent after every other message, so each dump ends with it whatever the model holds.
    emit(msg::config(msg::configSub::endOfDump));
}
} // namespace orvane::sim
