/*
 * Turns an organ model into the configuration dump the organ itself sends, as a sequence of SysEx
 * messages. DumpWriter collects every message in one byte run and records where each one ends; the
 * write functions fill it in a fixed order through writeDump, and the end-of-dump message comes
 * last. configurationMessages cuts the run at the recorded ends, and configurationBytes returns it
 * whole. Each begin must be closed by end before the next begin, or the recorded boundaries would
 * split messages in the wrong places. Every value passes through dataByte, so nothing past 127
 * reaches the wire.
 */
#include "protocol/ConfigurationEncoder.h"

#include "protocol/Codecs.h"
#include "protocol/CommandBytes.h"
#include "protocol/SysExFrame.h"

#include <algorithm>
#include <initializer_list>

namespace orvane
{
namespace
{
namespace sub = wire::configurationSub;
namespace wide = wire::organWide;

constexpr std::uint8_t redTab = 'R';
constexpr std::uint8_t blackTab = 'B';
constexpr int maxDataByte = 0x7F;

std::uint8_t dataByte(int value)
{
    // SysEx data bytes must keep their top bit clear, so values are clamped rather than wrapped:
    // 200 goes out as 127, -3 as 0, and 64 stays 64.
    return static_cast<std::uint8_t>(std::clamp(value, 0, maxDataByte));
}

std::size_t at(int index)
{
    // Indices come from loops that start at zero, so the cast to a container subscript never sees
    // a negative value.
    return static_cast<std::size_t>(index);
}

// Writes the messages of the dump one after another into one run of bytes, and where each one ends.
class DumpWriter
{
public:
    // All messages back to back, each starting with the SysEx start byte and the manufacturer
    // byte.
    wire::Bytes bytes;
    // The offset one past the last byte of each message, in order: message i spans from
    // messageEnds[i-1] (0 for the first) up to messageEnds[i].
    std::vector<std::size_t> messageEnds;

    // F0 31 destination head... : the caller appends the fields, then ends the message.
    wire::Bytes& begin(std::uint8_t destination, std::initializer_list<std::uint8_t> head)
    {
        // Returns the whole run, so the caller's appends land at the end of the message just
        // begun.
        bytes.insert(bytes.end(), {wire::sysExStart, wire::organManufacturer, destination});
        bytes.insert(bytes.end(), head);
        return bytes;
    }
    // F0 31 2F 01 sub ...
    wire::Bytes& beginConfiguration(std::uint8_t configurationSub)
    {
        return begin(wire::organWideDestination, {wide::configuration, configurationSub});
    }
    void end()
    {
        wire::endSysEx(bytes);
        // The end is recorded only after the closing bytes are written, so each recorded boundary
        // includes them.
        messageEnds.push_back(bytes.size());
    }
    // F0 31 2F command values... F7
    void organWide(std::uint8_t command, std::initializer_list<int> values)
    {
        // Sends a complete message in one call, with each value clamped to a data byte.
        appendValues(begin(wire::organWideDestination, {command}), values);
        end();
    }
    // F0 31 (20 + section) command values... F7
    void division(int section, std::uint8_t command, std::initializer_list<int> values)
    {
        appendValues(begin(wire::divisionDestination(section), {command}), values);
        end();
    }

    static void appendValues(wire::Bytes& message, std::initializer_list<int> values)
    {
        for (const int value : values)
            message.push_back(dataByte(value));
    }
    template <std::size_t N> static void appendText(wire::Bytes& message, const Text<N>& text)
    {
        wire::appendPackedText(message, text.data(), N);
    }
};

int sectionCountOf(const OrganModel& model)
{
    // Caps the count the model reports at maxSections, so the loops over sections never index past
    // the sections array.
    return std::min<int>(model.info.sectionCount, maxSections);
}

void writeOrganInfo(const OrganInfo& info, DumpWriter& out)
{
    wire::Bytes& message = out.beginConfiguration(sub::organInfo);
    // The fixed field order of the organ-information message; the model code takes two bytes.
    DumpWriter::appendValues(message, {info.infoByte0, info.modelCode[0], info.modelCode[1], info.language,
                                       info.sectionCount, info.keyboardCount});
    for (const std::uint8_t count : info.tremulantCount)
        message.push_back(dataByte(count));
    for (const std::uint8_t feature : info.features)
        message.push_back(dataByte(feature));
    DumpWriter::appendValues(message,
                             {info.outputEqAvailable ? 1 : 0, info.outputEqMode, info.restrictedConsole});
    out.end();

    // Each information text goes in a message of its own under its own sub-command; the field is
    // generic because each text can have its own length.
    const auto text = [&out](std::uint8_t textSub, const auto& field)
    {
        wire::Bytes& textMessage = out.beginConfiguration(textSub);
        DumpWriter::appendText(textMessage, field);
        out.end();
    };
    text(sub::modelName, info.modelName);
    text(sub::versionText, info.versionText);
    text(sub::infoText3, info.infoText3);
    text(sub::infoText4, info.infoText4);
}

void writeSections(const OrganModel& model, DumpWriter& out)
{
    // One message per section: its index, its stop count and its name.
    for (int s = 0; s < sectionCountOf(model); ++s)
    {
        const auto& section = model.sections[at(s)];
        wire::Bytes& message = out.beginConfiguration(sub::section);
        DumpWriter::appendValues(message, {s, section.stopCount});
        DumpWriter::appendText(message, section.name);
        out.end();
    }
}

void writeStop(const StopRecord& stop, DumpWriter& out)
{
    wire::Bytes& record = out.beginConfiguration(sub::stopRecord);
    // Section, device and the two codes go out as single data bytes; the stop number goes out as a
    // byte pair, because it can be larger than one data byte.
    DumpWriter::appendValues(record, {stop.section, stop.sectionDevice, stop.code1, stop.code2});
    wire::appendBytePair(record, stop.number);
    DumpWriter::appendValues(record, {stop.isOn, stop.family, stop.extra});
    DumpWriter::appendText(record, stop.name);
    // The stop's parameter block, each byte clamped like every other value.
    for (const std::uint8_t byte : stopWireBlock(stop))
        record.push_back(dataByte(byte));
    out.end();

    // The label and the voice entries start with the stop's number, which the editor does not read.
    wire::Bytes& label = out.beginConfiguration(sub::stopLabel);
    wire::appendBytePair(label, stop.number);
    // A nonzero tab colour goes out as 'R', zero as 'B'.
    DumpWriter::appendValues(label, {stop.tabColour != 0 ? redTab : blackTab, stop.voiceCount});
    DumpWriter::appendText(label, stop.label);
    out.end();

    // Only the first usableVoiceCount voices are sent, each as its own entry carrying its index.
    for (int v = 0; v < usableVoiceCount(stop); ++v)
    {
        const auto& voice = stop.voices[at(v)];
        wire::Bytes& entry = out.beginConfiguration(sub::voiceEntry);
        wire::appendBytePair(entry, stop.number);
        DumpWriter::appendValues(entry, {v, voice.voiceType, voice.selected});
        DumpWriter::appendText(entry, voice.name);
        // The voice id is split into wire::voiceIdGroups septets, so a value wider than seven bits
        // survives the data-byte limit.
        wire::appendSeptets(entry, static_cast<std::uint32_t>(voiceIdOf(voice)), wire::voiceIdGroups);
        out.end();
    }
}

void writeStops(const OrganModel& model, DumpWriter& out)
{
    // The number of slots written is the sum of the sections' stop counts, capped at maxStops.
    // Slots go out in order, each as record, label and voices.
    const int stops = std::min(sectionStopTotal(model), maxStops);
    for (int slot = 0; slot < stops; ++slot)
        writeStop(model.stops[at(slot)], out);
}

void writePipeSets(const OrganModel& model, DumpWriter& out)
{
    // The number of pipe sets comes from the organ's feature byte, capped at the size of the
    // model's array.
    const int count = std::min<int>(model.info.feature(Feature::pipeSetCount), maxPipeSets);
    int selected = -1;
    for (int k = 0; k < count; ++k)
    {
        const auto& set = model.pipeSets[at(k)];
        wire::Bytes& message = out.beginConfiguration(sub::pipeSet);
        DumpWriter::appendValues(message, {k, set.valid});
        DumpWriter::appendText(message, set.name);
        out.end();
        // The first set with a nonzero flag becomes the current one. Flags 0, 1, 1 give selected =
        // 1. If no flag is set, no current-set message is sent.
        if (selected < 0 && set.selected != 0)
            selected = k;
    }
    if (selected >= 0)
        out.organWide(wide::pipeSet, {selected});
}

// Couplers with a zero valid byte are skipped. For example, target 2 and source 5 give 2*16+5 =
// 37, and pitch 1 with state 0x13 gives 16+3 = 19, because only the state's low four bits are
// kept.
void writeCouplersAndReverbs(const OrganModel& model, DumpWriter& out)
{
    // The long form: an unused byte, target and source as a nibble byte, pitch and state as another.
    for (const auto& coupler : model.couplers)
        if (coupler.valid != 0)
            out.organWide(wide::coupler, {wide::couplerSet, coupler.target * 16 + coupler.source,
                                          coupler.pitch * 16 + (coupler.state & 0x0F)});

    // Like the pipe sets, the number of reverb presets comes from a feature byte and is capped at
    // the model's array size.
    const int presets = std::min<int>(model.info.feature(Feature::reverbPresetCount), maxReverbPresets);
    for (int k = 0; k < presets; ++k)
    {
        const auto& preset = model.reverbPresets[at(k)];
        // Built by hand rather than through organWide, because the message ends with the preset's
        // name text after its values.
        wire::Bytes& message = out.begin(wire::organWideDestination, {wide::reverbPreset});
        DumpWriter::appendValues(message, {k, preset.dryWetMode, preset.selected, preset.amount,
                                           preset.diffusion, preset.earlyReflections});
        DumpWriter::appendText(message, preset.name);
        out.end();
    }
}

void writeOutputs(const OrganModel& model, DumpWriter& out)
{
    namespace output = wire::outputSettingSub;
    const auto& settings = model.settings;
    // The counts go out before the per-output messages.
    out.organWide(wide::outputCounts, {settings.outputCount, settings.subOutputCount});
    // Rows are limited to what the model's output table holds, whatever count the settings carry.
    const int outputs = std::clamp<int>(settings.outputCount, 0, outputRecordRows);
    for (int row = 0; row < outputs; ++row)
    {
        const auto& record = settings.outputRecords[at(row)];
        // For each output row: one message per internal EQ band, then its volume, the left (0) and
        // right (1) reverb sends, its assignment and main/antiphonal choice.
        for (int band = 0; band < internalEqBandCount; ++band)
            out.organWide(wide::outputByte,
                          {row, outputByte::firstBand + band, record[at(outputByte::firstBand + band)]});
        out.organWide(wide::outputVolume, {row, record[outputByte::volume]});
        out.organWide(wide::outputSetting, {output::reverbSend, row, 0, record[outputByte::reverbLeft]});
        out.organWide(wide::outputSetting, {output::reverbSend, row, 1, record[outputByte::reverbRight]});
        out.organWide(wide::outputSetting, {output::assignment, row, record[outputByte::assignment]});
        out.organWide(wide::outputSetting, {output::mainAntiphonal, row, record[outputByte::mainAntiphonal]});
    }
    // The master and sub volumes use the fixed volume indices, after all per-row volumes.
    out.organWide(wide::outputVolume, {wire::outputVolumeIndex::master, settings.masterVolume});
    out.organWide(wide::outputVolume, {wire::outputVolumeIndex::sub, settings.subVolume});

    // The organ numbers its sub outputs from 0; the model keeps them shifted by subOutputBase.
    const int subs = std::min<int>(settings.subOutputCount, subRecordRows);
    for (int index = 0; index < subs; ++index)
    {
        // The record row is found from the organ's index and subOutputBase. The message itself
        // carries the index the organ uses.
        const auto& record = settings.subRecords[at(subRecordRow(index, settings.subOutputBase))];
        out.organWide(wide::subFromTo, {index, record[subByte::from], record[subByte::to]});
        out.organWide(wide::subSlopeLowpass, {index, record[subByte::slope], record[subByte::lowpass]});
        out.organWide(wide::outputSetting, {output::subExtra, index, record[subByte::extra]});
    }

    out.organWide(wide::extReverb, {settings.extReverb});
    out.organWide(wide::speakerControlMode, {settings.speakerControlMode});
    // Four messages per windchest: orchestra left and right, external input left and right.
    for (int chest = 0; chest < windchestCount; ++chest)
    {
        out.organWide(wide::orchLeft, {chest, settings.orchLeft[at(chest)]});
        out.organWide(wide::orchRight, {chest, settings.orchRight[at(chest)]});
        out.organWide(wide::extInputLeft, {chest, settings.extInputLeft[at(chest)]});
        out.organWide(wide::extInputRight, {chest, settings.extInputRight[at(chest)]});
    }
}

void writeOutputEqualisers(const OrganModel& model, DumpWriter& out)
{
    // Without the output equaliser, no equaliser message is sent at all, not even the mode.
    if (!model.info.outputEqAvailable)
        return;
    const auto& s = model.settings;
    // The mode goes first, then one cell message per output row and band, carrying on/off, gain,
    // frequency, Q and type.
    out.organWide(wide::outputEq, {wire::outputEqSub::mode, model.info.outputEqMode});
    for (int row = 0; row < eqOutputCount; ++row)
        for (int band = 0; band < eqBandCount; ++band)
        {
            const auto r = at(row);
            const auto b = at(band);
            out.organWide(wide::outputEq, {wire::outputEqSub::cell, row, band, s.eqOn[r][b], s.eqGain[r][b],
                                           s.eqFreq[r][b], s.eqQ[r][b], s.eqType[r][b]});
        }
}

void writeTuningAndConsole(const OrganSettings& settings, DumpWriter& out)
{
    out.organWide(wide::windPressure, {settings.windPressure});
    out.organWide(wide::baseKey, {settings.baseKey});
    out.organWide(wide::temperament, {settings.temperament});
    out.organWide(wide::ensemble, {settings.ensemble});
    // One message per user temperament. It carries the temperament's index and then each deviation
    // as an offset nibble quad, which lets values outside 0..127 be carried.
    for (int t = 0; t < userTemperamentCount; ++t)
    {
        wire::Bytes& message = out.begin(wire::organWideDestination, {wide::userTemperament, dataByte(t)});
        for (const std::int32_t deviation : settings.userTemperaments[at(t)])
            wire::appendOffsetNibbleQuad(message, deviation);
        out.end();
    }
    wire::Bytes& fineTune = out.begin(wire::organWideDestination, {wide::fineTune});
    // Fine tune uses the same four-nibble form as the temperament deviations.
    wire::appendOffsetNibbleQuad(fineTune, settings.fineTune);
    out.end();

    out.organWide(wide::outputSetting, {wire::outputSettingSub::airConfig, settings.airConfig});
    out.organWide(wide::subLoudness, {settings.subLoudness});
    out.organWide(wide::orchestraVolume, {settings.orchestraVolume});
    for (int band = 0; band < internalEqBandCount; ++band)
        out.organWide(wide::internalEq, {band, settings.internalEq[at(band)]});
    out.organWide(wide::consoleSetting, {wire::consoleSettingSub::trackerTouch, settings.trackerTouch});

    // The combination setup block goes out as one message, byte by byte, each byte clamped.
    wire::Bytes& setup = out.begin(wire::organWideDestination,
                                   {wide::consoleSetting, wire::consoleSettingSub::combinationSetup});
    for (const std::uint8_t byte : settings.combinationSetup)
        setup.push_back(dataByte(byte));
    out.end();
}

void writeSectionSettings(const OrganModel& model, DumpWriter& out)
{
    namespace setting = wire::sectionSettingSub;
    using namespace sectionSettingByte;
    const auto& settings = model.settings;
    // The tables are in parameter order (depth, speed, amplitude, shape), so param picks the
    // table. The field table's tremulantByte uses the same order.
    const TremulantTable* const tremulantTables[] = {&settings.tremulantDepth, &settings.tremulantSpeed,
                                                     &settings.tremulantAmplitude, &settings.tremulantShape};
    for (int s = 0; s < sectionCountOf(model); ++s)
    {
        // Tremulants per section come from the organ information, capped at tremulantsPerSection.
        const int tremulants = std::min<int>(model.info.tremulantCount[at(s)], tremulantsPerSection);
        for (int k = 0; k < tremulants; ++k)
            for (int param = 0; param < 4; ++param)
                out.division(
                    s, wire::division::tremulant,
                    {wire::division::tremulantSub, k, param, (*tremulantTables[param])[at(s)][at(k)]});

        const auto& section = settings.sectionSettings[at(s)];
        // Every section setting goes to that section's own destination under the section-setting
        // command.
        const auto send = [&out, s](std::initializer_list<int> values)
        { out.division(s, wire::division::sectionSetting, values); };
        send({setting::expressionPedal, 0, section[encPedal]});
        // Both pedals share the expression-pedal sub-command. ENC is marked by 0 and SWS by
        // swsPedalSelector.
        send({setting::expressionPedal, setting::swsPedalSelector, section[swsPedal]});
        send({setting::swellSteps, section[swellSteps]});
        // Curve and fixed velocity travel in one message.
        send({setting::velocity, section[velocityCurve], section[fixedVelocity]});
        send({setting::shortOctave, section[shortOctave]});
        send({setting::sostenuto, section[sostenuto]});
        send({setting::windSensitivity, section[windSensitivity]});
        send({setting::swellRange, section[swellRange]});
        send({setting::swellFilter, section[swellFilter]});
    }
}

// The order of these calls is the order of the organ's own dump, and the incoming dispatcher
// expects it.
DumpWriter writeDump(const OrganModel& model)
{
    DumpWriter out;
    writeOrganInfo(model.info, out);
    writeSections(model, out);
    writeStops(model, out);
    writePipeSets(model, out);
    writeCouplersAndReverbs(model, out);
    writeOutputs(model, out);
    writeOutputEqualisers(model, out);
    writeTuningAndConsole(model.settings, out);
    writeSectionSettings(model, out);
    // The end-of-dump message carries no fields.
    out.beginConfiguration(sub::endOfDump);
    out.end();
    return out;
}
} // namespace

std::vector<wire::Bytes> configurationMessages(const OrganModel& model)
{
    // Cuts the single run back into separate messages at the recorded ends.
    const DumpWriter dump = writeDump(model);
    std::vector<wire::Bytes> messages;
    messages.reserve(dump.messageEnds.size());
    std::size_t start = 0;
    for (const std::size_t end : dump.messageEnds)
    {
        // Each message is copied from the previous end up to its own end.
        messages.emplace_back(dump.bytes.begin() + static_cast<std::ptrdiff_t>(start),
                              dump.bytes.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
    }
    return messages;
}

wire::Bytes configurationBytes(const OrganModel& model)
{
    // The same run that configurationMessages cuts up, returned whole.
    return writeDump(model).bytes;
}
} // namespace orvane
