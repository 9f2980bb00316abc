/*
 * Builds each outgoing message as a byte vector, in four groups: link and file-transfer messages
 * (identity, active sensing, handshakes, file dump header and packets), channel messages,
 * organ-wide SysEx, and division messages addressed by a stop's section device and its two codes.
 * Caller values pass through data(), which clamps them to 0..127 so that none can be read as a
 * status byte. Framing comes from the wire helpers: either a begin/append/endSysEx sequence or a
 * one-call organMessage or universalMessage. Builders that reject their input return an empty
 * vector, so callers check for emptiness before sending.
 */
#include "protocol/MessageCatalogue.h"

#include "model/ProductIdentity.h"
#include "model/WindchestLayout.h"
#include "protocol/Codecs.h"
#include "protocol/CommandBytes.h"
#include "protocol/FileDump.h"
#include "protocol/SysExFrame.h"

#include <algorithm>
#include <initializer_list>

namespace orvane::messages
{
namespace
{
// Caller values are clamped into a data byte.
std::uint8_t data(int value)
{
    // For example, 200 becomes 127 and -5 becomes 0.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 0x7F));
}

std::uint8_t paramByte(const StopRecord& stop, int index)
{
    return data(stop.params[static_cast<std::size_t>(index)]);
}

// Status nibble | channel nibble, then two data bytes.
wire::Bytes channelMessage(std::uint8_t status, int channel, int first, int second)
{
    // The channel is masked rather than clamped: channel 17 becomes 1.
    return {static_cast<std::uint8_t>(status | (channel & 0x0F)), data(first), data(second)};
}

wire::Bytes organWide(std::initializer_list<std::uint8_t> body)
{
    return wire::organMessage(wire::organWideDestination, body);
}

// F0 31 dd head... code1 code2: the start of a message to a stop's division.
wire::Bytes beginStopMessage(const StopRecord& stop, std::initializer_list<std::uint8_t> head)
{
    // The head bytes follow the destination; code1 and code2 then name the stop within its
    // division.
    wire::Bytes message = wire::beginOrganMessage(wire::divisionDestination(stop.sectionDevice), head);
    message.push_back(data(stop.code1));
    message.push_back(data(stop.code2));
    return message;
}

wire::Bytes stopMessage(const StopRecord& stop, std::initializer_list<std::uint8_t> head,
                        std::initializer_list<std::uint8_t> tail)
{
    wire::Bytes message = beginStopMessage(stop, head);
    message.insert(message.end(), tail);
    wire::endSysEx(message);
    return message;
}

wire::Bytes sectionMessage(int section, std::initializer_list<std::uint8_t> body)
{
    return wire::organMessage(wire::divisionDestination(section), body);
}

wire::Bytes keyBlockPart(std::uint8_t command, const StopRecord& header, const KeyBlock& keys, int first,
                         int length)
{
    // The range is clipped to the keys. The long long sum avoids int overflow in first + length.
    // For example, first -3 with length 10 covers keys 0..6, and an empty range gives an empty
    // vector.
    const int from = std::max(first, 0);
    const int to = static_cast<int>(std::min<long long>(static_cast<long long>(first) + length, keyCount));
    if (from >= to)
        return {};
    wire::Bytes message = beginStopMessage(header, {command});
    // The key count, then the first key as an offset from keyBlockStart, then one value per key.
    message.push_back(data(to - from));
    message.push_back(data(wire::division::keyBlockStart + from));
    for (int key = from; key < to; ++key)
        message.push_back(data(keys[static_cast<std::size_t>(key)]));
    wire::endSysEx(message);
    return message;
}

} // namespace

// ---- Link and transfer ---------------------------------------------------------------------------

wire::Bytes identityRequest()
{
    return wire::universalMessage({wire::universal::generalInformation, wire::universal::identityRequest});
}

wire::Bytes editorIdentity()
{
    // The organ's manufacturer, family 01 0C, member 00 00, then the editor's version and a 0.
    wire::Bytes message =
        wire::beginUniversalMessage({wire::universal::generalInformation, wire::universal::identityReply,
                                     wire::organManufacturer, 0x01, 0x0C, 0x00, 0x00});
    // Each version component is clamped to a data byte.
    for (const int component : editorVersion)
        message.push_back(data(component));
    message.push_back(0x00);
    wire::endSysEx(message);
    return message;
}

wire::Bytes activeSensing()
{
    return {wire::activeSensing};
}

wire::Bytes keepAlive()
{
    // Active sensing followed by a data byte, unlike the bare active sensing message above.
    return {wire::activeSensing, wire::keepAliveData};
}

wire::Bytes handshake(HandshakeCode code, int packet)
{
    // The packet is clamped: 130 sends 127.
    return wire::universalMessage({data(static_cast<int>(code)), data(packet)});
}

wire::Bytes endOfFile()
{
    return wire::universalMessage({wire::universal::endOfFile, 0x00});
}

wire::Bytes fileDumpHeader(const FileTypeTag& typeTag, std::uint32_t size, std::string_view name)
{
    wire::Bytes message = wire::beginUniversalMessage(
        {wire::universal::fileDump, wire::universal::dumpHeader, wire::universal::dumpFormat});
    for (const std::uint8_t byte : typeTag)
        message.push_back(data(byte));
    // The size is split into fileLengthGroups septets; if appendSeptets refuses, the whole header
    // becomes an empty vector.
    if (!wire::appendSeptets(message, size, wire::fileLengthGroups))
        return {};
    // The name is cut at the first '.' and at maxDumpNameLength characters; min also absorbs npos
    // when there is no dot. For example, "Organ.cfg" sends "Organ".
    const std::string_view stem = name.substr(0, std::min(name.find('.'), maxDumpNameLength));
    for (const char c : stem)
        message.push_back(static_cast<unsigned char>(c) <= 0x7F ? static_cast<std::uint8_t>(c) : '_');
    wire::endSysEx(message);
    return message;
}

wire::Bytes fileDumpData(int packet, wire::ByteView raw)
{
    // An empty packet, or one above maxPacketBytes, yields an empty vector.
    if (raw.empty() || raw.size() > wire::maxPacketBytes)
        return {};
    wire::Bytes message = wire::beginUniversalMessage({wire::universal::fileDump, wire::universal::dumpData});
    // The packet number is masked, not clamped: 130 sends 2.
    message.push_back(static_cast<std::uint8_t>(packet & 0x7F));
    // The encoded length minus one, low septet first, then the remaining bits.
    const std::size_t length = wire::encodedSize(raw.size()) - 1;
    message.push_back(static_cast<std::uint8_t>(length & 0x7F));
    message.push_back(static_cast<std::uint8_t>(length >> 7));
    wire::appendGroups(message, raw);
    // XOR of every byte after F0 so far: the sub-IDs, packet, length and groups.
    message.push_back(wire::xorChecksum(wire::ByteView(message).from(1)));
    wire::endSysEx(message);
    return message;
}

// ---- Channel messages ----------------------------------------------------------------------------

wire::Bytes noteOn(int channel, int note, int velocity)
{
    return channelMessage(wire::channel::noteOn, channel, note, velocity);
}

wire::Bytes noteOff(int channel, int note, int velocity)
{
    return channelMessage(wire::channel::noteOff, channel, note, velocity);
}

wire::Bytes allNotesOff(int channel)
{
    // The all-notes-off controller with a value of 0.
    return channelMessage(wire::channel::controlChange, channel, wire::channel::allNotesOffController, 0);
}

wire::Bytes sectionVolume(int channel, int value)
{
    return channelMessage(wire::channel::controlChange, channel, wire::channel::volumeController, value);
}

// ---- Organ-wide messages -------------------------------------------------------------------------

wire::Bytes requestConfiguration()
{
    return organWide({wire::organWide::request, wire::requestSub::configuration});
}

wire::Bytes transferRequest()
{
    return organWide({wire::organWide::request, wire::requestSub::transfer});
}

wire::Bytes voiceAttributesSaved()
{
    return organWide({wire::organWide::request, wire::requestSub::voiceAttributesSaved});
}

wire::Bytes stopVoiceEntry(const StopRecord& stop, int voiceIndex)
{
    // An invalid voice index yields an empty vector.
    if (!isValidVoiceIndex(voiceIndex))
        return {};
    const VoiceEntry& voice = stop.voices[static_cast<std::size_t>(voiceIndex)];
    wire::Bytes message = wire::beginOrganMessage(
        wire::organWideDestination, {wire::organWide::configuration, wire::configurationSub::voiceEntry});
    // The stop number, the voice index, its type and selection, then the voice name and the stop
    // label packed at their full array sizes, the tab colour and the voice ID septets.
    wire::appendBytePair(message, stop.number);
    message.push_back(data(voiceIndex));
    message.push_back(data(voice.voiceType));
    message.push_back(data(voice.selected));
    wire::appendPackedText(message, voice.name.data(), voice.name.size());
    wire::appendPackedText(message, stop.label.data(), stop.label.size());
    message.push_back(data(stop.tabColour));
    for (const std::uint8_t septet : voice.voiceId)
        message.push_back(data(septet));
    wire::endSysEx(message);
    return message;
}

wire::Bytes setOutputEqMode(int mode)
{
    return organWide({wire::organWide::outputEq, wire::outputEqSub::mode, data(mode)});
}

wire::Bytes setEqCell(const OrganSettings& settings, int output, int band, bool on)
{
    // An invalid output or band yields an empty vector. The gain, frequency, Q and type are read
    // from the same [output][band] cell of each table.
    if (!isValidEqOutput(output) || !isValidEqBand(band))
        return {};
    const auto cell = [output, band](const EqTable& table)
    { return data(table[static_cast<std::size_t>(output)][static_cast<std::size_t>(band)]); };
    return organWide({wire::organWide::outputEq, wire::outputEqSub::cell, data(output), data(band),
                      data(on ? 1 : 0), cell(settings.eqGain), cell(settings.eqFreq), cell(settings.eqQ),
                      cell(settings.eqType)});
}

// The command comes first, then one to three values, each clamped.
wire::Bytes organSetting(int command, int value)
{
    return organWide({data(command), data(value)});
}

wire::Bytes organSetting(int command, int x, int y)
{
    return organWide({data(command), data(x), data(y)});
}

wire::Bytes organSetting(int command, int x, int y, int z)
{
    return organWide({data(command), data(x), data(y), data(z)});
}

wire::Bytes setOutputReverbSend(int output, int side, int value)
{
    return organWide({wire::organWide::outputSetting, wire::outputSettingSub::reverbSend, data(output),
                      data(side), data(value)});
}

wire::Bytes setTemperament(int temperament, const std::array<std::int32_t, pitchClassCount>& deviations)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination,
                                                  {wire::organWide::userTemperament, data(temperament)});
    // One offset nibble quad for each pitch-class deviation, in array order.
    for (const std::int32_t deviation : deviations)
        wire::appendOffsetNibbleQuad(message, deviation);
    wire::endSysEx(message);
    return message;
}

wire::Bytes swapStops(std::uint8_t numberA, std::uint8_t numberB)
{
    wire::Bytes message = wire::beginOrganMessage(
        wire::organWideDestination, {wire::organWide::swapStops, wire::organWide::swapStopsSub});
    wire::appendBytePair(message, numberA);
    wire::appendBytePair(message, numberB);
    wire::endSysEx(message);
    return message;
}

wire::Bytes stopVoiceOperation(std::uint8_t number, int operation, int voice)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {wire::organWide::stopVoice});
    wire::appendBytePair(message, number);
    message.push_back(data(operation));
    message.push_back(data(voice));
    wire::endSysEx(message);
    return message;
}

wire::Bytes copyVoice(std::uint8_t toNumber, std::uint8_t fromNumber, int voice)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {wire::organWide::copyVoice});
    // The destination stop comes before the source stop.
    wire::appendBytePair(message, toNumber);
    wire::appendBytePair(message, fromNumber);
    message.push_back(data(voice));
    wire::endSysEx(message);
    return message;
}

wire::Bytes setFineTune(std::int32_t fineTune)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {wire::organWide::fineTune});
    wire::appendOffsetNibbleQuad(message, fineTune);
    wire::endSysEx(message);
    return message;
}

wire::Bytes setReverb(int presetIndex, const ReverbPreset& preset)
{
    // The preset index comes first, then the preset's fields, each clamped.
    return organWide({wire::organWide::reverbPreset, data(presetIndex), data(preset.dryWetMode),
                      data(preset.selected), data(preset.amount), data(preset.diffusion),
                      data(preset.earlyReflections)});
}

wire::Bytes setCoupler(const CouplerRecord& coupler)
{
    // The masks keep every value within 0..7: a target of 9 sends 1. The first value goes high and
    // the second low.
    const auto nibbles = [](int high, int low) { return *wire::encodeNibbleByte(high & 0x07, low & 0x07); };
    return organWide({wire::organWide::coupler, wire::organWide::couplerSet,
                      nibbles(coupler.target, coupler.source), nibbles(coupler.pitch, coupler.state)});
}

wire::Bytes setConsoleSetup(const std::array<std::uint8_t, combinationSetupSize>& setup)
{
    wire::Bytes message =
        wire::beginOrganMessage(wire::organWideDestination,
                                {wire::organWide::consoleSetting, wire::consoleSettingSub::combinationSetup});
    for (const std::uint8_t byte : setup)
        message.push_back(data(byte));
    wire::endSysEx(message);
    return message;
}

// ---- Division messages ---------------------------------------------------------------------------

wire::Bytes stopSwitch(const StopRecord& stop, bool on)
{
    // On or off is carried by the destination, not the body, which is just the stop's two codes.
    return wire::organMessage(wire::stopSwitchDestination(stop.sectionDevice, on),
                              {data(stop.code1), data(stop.code2)});
}

wire::Bytes setKeyRange(const StopRecord& stop)
{
    // The low and high keys are taken from the stop's parameter bytes.
    return stopMessage(stop, {wire::division::keyRange},
                       {paramByte(stop, windchestByte::lowKey), paramByte(stop, windchestByte::highKey)});
}

wire::Bytes setSwellBoxKeyRange(const StopRecord& stop)
{
    return stopMessage(
        stop, {wire::division::stopSetting, wire::stopSettingSub::swellBoxKeys},
        {paramByte(stop, windchestByte::swellLowKey), paramByte(stop, windchestByte::swellHighKey)});
}

wire::Bytes setVpiKeyRange(const StopRecord& stop)
{
    return stopMessage(
        stop, {wire::division::consoleControl, wire::consoleControlSub::vpiKeys},
        {paramByte(stop, windchestByte::vpiLowKey), paramByte(stop, windchestByte::vpiHighKey)});
}

wire::Bytes sectionStopParam(int param, const StopRecord& stop, int value)
{
    // The parameter number follows the command, and the value comes last.
    return stopMessage(stop, {wire::division::sectionStopParam, data(param)}, {data(value)});
}

wire::Bytes sectionStopParam(int param, const StopRecord& stop, int x, int y)
{
    return stopMessage(stop, {wire::division::sectionStopParam, data(param)}, {data(x), data(y)});
}

wire::Bytes setExternalWindchest(const StopRecord& stop, int windchest, int layout, int from, int to)
{
    return stopMessage(stop, {wire::division::externalWindchest},
                       {data(windchest), data(layout), data(from), data(to)});
}

wire::Bytes stopParam(int command, const StopRecord& stop, int value)
{
    return stopMessage(stop, {data(command)}, {data(value)});
}

wire::Bytes stopParamSub(int command, int sub, const StopRecord& stop, int value)
{
    return stopMessage(stop, {data(command), data(sub)}, {data(value)});
}

wire::Bytes setKeyBlockA(const StopRecord& header, const StopRecord& source)
{
    // header supplies the destination and codes and source supplies the key values, so these may
    // be two different stops. The whole block is sent.
    return keyBlockPart(wire::division::keyBlockA, header, source.keyBlockA, 0, keyCount);
}

wire::Bytes setKeyBlockB(const StopRecord& header, const StopRecord& source)
{
    return keyBlockPart(wire::division::keyBlockB, header, source.keyBlockB, 0, keyCount);
}

wire::Bytes setKeyBlockAPart(const StopRecord& header, const StopRecord& source, int first, int length)
{
    return keyBlockPart(wire::division::keyBlockA, header, source.keyBlockA, first, length);
}

wire::Bytes setKeyBlockBPart(const StopRecord& header, const StopRecord& source, int first, int length)
{
    return keyBlockPart(wire::division::keyBlockB, header, source.keyBlockB, first, length);
}

wire::Bytes setSectionParam(int section, int sub, int value)
{
    // Addressed to the section's division, with the sub-command and value after the
    // section-setting command.
    return sectionMessage(section, {wire::division::sectionSetting, data(sub), data(value)});
}

wire::Bytes setSectionParam(int section, int sub, int x, int y)
{
    return sectionMessage(section, {wire::division::sectionSetting, data(sub), data(x), data(y)});
}

wire::Bytes setTremulant(int section, int tremulant, int param, int value)
{
    // The tremulant number, then the parameter and its value.
    return sectionMessage(section, {wire::division::tremulant, wire::division::tremulantSub, data(tremulant),
                                    data(param), data(value)});
}
} // namespace orvane::messages
