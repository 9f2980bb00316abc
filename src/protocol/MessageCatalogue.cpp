#include "protocol/MessageCatalogue.h"

#include "model/ProductIdentity.h"
#include "protocol/Codecs.h"
#include "protocol/FileDump.h"
#include "protocol/SysExFrame.h"

#include <algorithm>
#include <initializer_list>

namespace orvane::messages
{
namespace
{
constexpr std::uint8_t identityRequestSubId = 0x01;
constexpr std::uint8_t identityReplySubId = 0x02;
constexpr std::uint8_t generalInformation = 0x06;
constexpr std::uint8_t endOfFileCode = 0x7B;
constexpr std::uint8_t fileDump = 0x07;
constexpr std::uint8_t dumpHeader = 0x01;
constexpr std::uint8_t dumpData = 0x02;
constexpr std::uint8_t dumpFormat = 0x01;

constexpr std::uint8_t noteOnStatus = 0x90;
constexpr std::uint8_t noteOffStatus = 0x80;
constexpr std::uint8_t controlChangeStatus = 0xB0;
constexpr std::uint8_t volumeController = 0x07;
constexpr std::uint8_t allNotesOffController = 0x7B;

constexpr std::uint8_t keyBlockACommand = 0x31;
constexpr std::uint8_t keyBlockBCommand = 0x32;

// Caller values are clamped into a data byte.
std::uint8_t data(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 0x7F));
}

// Status nibble | channel nibble, then two data bytes.
wire::Bytes channelMessage(std::uint8_t status, int channel, int first, int second)
{
    return {static_cast<std::uint8_t>(status | (channel & 0x0F)), data(first), data(second)};
}

wire::Bytes organWide(std::initializer_list<std::uint8_t> body)
{
    return wire::organMessage(wire::organWideDestination, body);
}

// F0 31 dd head... code1 code2: the start of a message to a stop's division.
wire::Bytes beginStopMessage(const StopRecord& stop, std::initializer_list<std::uint8_t> head)
{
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

// The organ's key block starts with 30 bytes before the first key.
constexpr int keyBlockOffset = 30;

wire::Bytes keyBlockPart(std::uint8_t command, const StopRecord& header, const KeyBlock& keys, int first,
                         int length)
{
    const int from = std::max(first, 0);
    const int to = static_cast<int>(std::min<long long>(static_cast<long long>(first) + length, keyCount));
    if (from >= to)
        return {};
    wire::Bytes message = beginStopMessage(header, {command});
    message.push_back(data(to - from));
    message.push_back(data(keyBlockOffset + from));
    for (int key = from; key < to; ++key)
        message.push_back(data(keys[static_cast<std::size_t>(key)]));
    wire::endSysEx(message);
    return message;
}

} // namespace

// ---- Link and transfer ---------------------------------------------------------------------------

wire::Bytes identityRequest()
{
    return wire::universalMessage({generalInformation, identityRequestSubId});
}

wire::Bytes editorIdentity()
{
    wire::Bytes message = wire::beginUniversalMessage(
        {generalInformation, identityReplySubId, wire::organManufacturer, 0x01, 0x0C, 0x00, 0x00});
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
    return {wire::activeSensing, 0x01};
}

wire::Bytes handshake(HandshakeCode code, int packet)
{
    return wire::universalMessage({data(static_cast<int>(code)), data(packet)});
}

wire::Bytes endOfFile()
{
    return wire::universalMessage({endOfFileCode, 0x00});
}

wire::Bytes fileDumpHeader(const FileTypeTag& typeTag, std::uint32_t size, std::string_view name)
{
    wire::Bytes message = wire::beginUniversalMessage({fileDump, dumpHeader, dumpFormat});
    for (const std::uint8_t byte : typeTag)
        message.push_back(data(byte));
    if (!wire::appendSeptets(message, size, wire::fileLengthGroups))
        return {};
    const std::string_view stem = name.substr(0, std::min(name.find('.'), maxDumpNameLength));
    for (const char c : stem)
        message.push_back(static_cast<unsigned char>(c) <= 0x7F ? static_cast<std::uint8_t>(c) : '_');
    wire::endSysEx(message);
    return message;
}

wire::Bytes fileDumpData(int packet, wire::ByteView raw)
{
    if (raw.empty() || raw.size() > wire::maxPacketBytes)
        return {};
    wire::Bytes message = wire::beginUniversalMessage({fileDump, dumpData});
    message.push_back(static_cast<std::uint8_t>(packet & 0x7F));
    const std::size_t length = wire::encodedSize(raw.size()) - 1;
    message.push_back(static_cast<std::uint8_t>(length & 0x7F));
    message.push_back(static_cast<std::uint8_t>(length >> 7));
    wire::appendGroups(message, raw);
    message.push_back(wire::xorChecksum(wire::ByteView(message).from(1)));
    wire::endSysEx(message);
    return message;
}

// ---- Channel messages ----------------------------------------------------------------------------

wire::Bytes noteOn(int channel, int note, int velocity)
{
    return channelMessage(noteOnStatus, channel, note, velocity);
}

wire::Bytes noteOff(int channel, int note, int velocity)
{
    return channelMessage(noteOffStatus, channel, note, velocity);
}

wire::Bytes allNotesOff(int channel)
{
    return channelMessage(controlChangeStatus, channel, allNotesOffController, 0);
}

wire::Bytes sectionVolume(int channel, int value)
{
    return channelMessage(controlChangeStatus, channel, volumeController, value);
}

// ---- Organ-wide messages -------------------------------------------------------------------------

wire::Bytes requestConfiguration()
{
    return organWide({0x00, 0x00});
}

wire::Bytes transferRequest()
{
    return organWide({0x00, 0x7D});
}

wire::Bytes request50()
{
    return organWide({0x00, 0x50});
}

wire::Bytes stopVoiceEntry(const StopRecord& stop, int voiceIndex)
{
    if (!isValidVoiceIndex(voiceIndex))
        return {};
    const VoiceEntry& voice = stop.voices[static_cast<std::size_t>(voiceIndex)];
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x01, 0x07});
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
    return organWide({0x02, 0x01, data(mode)});
}

wire::Bytes setEqCell(const OrganSettings& settings, int output, int band, bool on)
{
    if (!isValidEqOutput(output) || !isValidEqBand(band))
        return {};
    const auto cell = [output, band](const EqTable& table)
    { return data(table[static_cast<std::size_t>(output)][static_cast<std::size_t>(band)]); };
    return organWide({0x02, 0x02, data(output), data(band), data(on ? 1 : 0), cell(settings.eqGain),
                      cell(settings.eqFreq), cell(settings.eqQ), cell(settings.eqType)});
}

wire::Bytes organParam(int command, int value)
{
    return organWide({data(command), data(value)});
}

wire::Bytes organParam2(int command, int x, int y)
{
    return organWide({data(command), data(x), data(y)});
}

wire::Bytes organParam3(int command, int x, int y, int z)
{
    return organWide({data(command), data(x), data(y), data(z)});
}

wire::Bytes setOutputReverbSend(int output, int side, int value)
{
    return organWide({0x39, 0x02, data(output), data(side), data(value)});
}

wire::Bytes setTemperament(int temperament, const std::array<std::int32_t, pitchClassCount>& deviations)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x30, data(temperament)});
    for (const std::int32_t deviation : deviations)
        wire::appendOffsetNibbleQuad(message, deviation);
    wire::endSysEx(message);
    return message;
}

wire::Bytes stopPairCommand(std::uint8_t numberA, std::uint8_t numberB)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x50, 0x01});
    wire::appendBytePair(message, numberA);
    wire::appendBytePair(message, numberB);
    wire::endSysEx(message);
    return message;
}

wire::Bytes stopVoiceParam(std::uint8_t number, int param, int value)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x51});
    wire::appendBytePair(message, number);
    message.push_back(data(param));
    message.push_back(data(value));
    wire::endSysEx(message);
    return message;
}

wire::Bytes stopPairParam(std::uint8_t numberA, std::uint8_t numberB, int value)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x52});
    wire::appendBytePair(message, numberA);
    wire::appendBytePair(message, numberB);
    message.push_back(data(value));
    wire::endSysEx(message);
    return message;
}

wire::Bytes setFineTune(std::int32_t fineTune)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x67});
    wire::appendOffsetNibbleQuad(message, fineTune);
    wire::endSysEx(message);
    return message;
}

wire::Bytes setReverb(int presetIndex, const ReverbPreset& preset)
{
    return organWide({0x68, data(presetIndex), data(preset.dryWetMode), data(preset.selected),
                      data(preset.amount), data(preset.diffusion), data(preset.earlyReflections)});
}

wire::Bytes setCoupler(const CouplerRecord& coupler)
{
    const auto nibbles = [](int high, int low) { return *wire::encodeNibbleByte(high & 0x07, low & 0x07); };
    return organWide(
        {0x70, 0x7F, nibbles(coupler.target, coupler.source), nibbles(coupler.pitch, coupler.state)});
}

wire::Bytes setConsoleSetup(const std::array<std::uint8_t, combinationSetupSize>& setup)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x76, 0x02});
    for (const std::uint8_t byte : setup)
        message.push_back(data(byte));
    wire::endSysEx(message);
    return message;
}

// ---- Division messages ---------------------------------------------------------------------------

wire::Bytes stopSwitch(const StopRecord& stop, bool on)
{
    return wire::organMessage(wire::stopSwitchDestination(stop.sectionDevice, on),
                              {data(stop.code1), data(stop.code2)});
}

wire::Bytes setKeyRange(const StopRecord& stop)
{
    return stopMessage(stop, {0x30}, {data(stop.params[0]), data(stop.params[1])});
}

wire::Bytes setStopParams21(const StopRecord& stop)
{
    return stopMessage(stop, {0x21, 0x01}, {data(stop.params[44]), data(stop.params[45])});
}

wire::Bytes setStopParams23(const StopRecord& stop)
{
    return stopMessage(stop, {0x23, 0x05}, {data(stop.params[54]), data(stop.params[55])});
}

wire::Bytes sectionStopParam(int param, const StopRecord& stop, int value)
{
    return stopMessage(stop, {0x22, data(param)}, {data(value)});
}

wire::Bytes sectionStopParam(int param, const StopRecord& stop, int x, int y)
{
    return stopMessage(stop, {0x22, data(param)}, {data(x), data(y)});
}

wire::Bytes setStopParams38(const StopRecord& stop, int a, int b, int c, int d)
{
    return stopMessage(stop, {0x38}, {data(a), data(b), data(c), data(d)});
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
    return keyBlockPart(keyBlockACommand, header, source.keyBlockA, 0, keyCount);
}

wire::Bytes setKeyBlockB(const StopRecord& header, const StopRecord& source)
{
    return keyBlockPart(keyBlockBCommand, header, source.keyBlockB, 0, keyCount);
}

wire::Bytes setKeyBlockAPart(const StopRecord& header, const StopRecord& source, int first, int length)
{
    return keyBlockPart(keyBlockACommand, header, source.keyBlockA, first, length);
}

wire::Bytes setKeyBlockBPart(const StopRecord& header, const StopRecord& source, int first, int length)
{
    return keyBlockPart(keyBlockBCommand, header, source.keyBlockB, first, length);
}

wire::Bytes setSectionParam(int section, int sub, int value)
{
    return sectionMessage(section, {0x69, data(sub), data(value)});
}

wire::Bytes setSectionParam(int section, int sub, int x, int y)
{
    return sectionMessage(section, {0x69, data(sub), data(x), data(y)});
}

wire::Bytes setTremulant(int section, int tremulant, int param, int value)
{
    return sectionMessage(section, {0x5E, 0x01, data(tremulant), data(param), data(value)});
}
} // namespace orvane::messages
