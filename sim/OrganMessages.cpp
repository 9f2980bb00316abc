/*
 * Builds each message the simulated organ sends as one complete byte vector. Configuration pieces
 * open through beginConfig, which starts an organ-wide message with command 01 and a sub-command.
 * Organ settings open with their own command byte. Every builder here that starts a message itself
 * closes it through finished, which adds the end byte. Names are packed through appendPackedText,
 * and stop numbers, voice ids and tuning offsets use the codecs' multi-byte encodings. Note on,
 * note off, control change and the timing clock come back bare, with no SysEx frame.
 */
#include "sim/OrganMessages.h"

#include "protocol/Codecs.h"
#include "protocol/SysExFrame.h"

#include <algorithm>

namespace orvane::sim::organMessage
{
namespace
{
// identityReply opens its universal message with these two bytes, followed by the manufacturer
// byte.
constexpr std::uint8_t identityReplySub = 0x02;
constexpr std::uint8_t generalInformation = 0x06;
// Fixed first payload byte of the 0x70 coupler message; applyCoupler in the edit code expects the
// same three-byte payload.
constexpr std::uint8_t unusedCouplerByte = 0x7F;
constexpr std::uint8_t showStopCommand = 0x2D;

// Takes the value modulo 256 with no 7-bit mask, so callers pass values already in range; 300
// would become 44.
std::uint8_t byteOf(int value)
{
    return static_cast<std::uint8_t>(value);
}

// Keeps only the low 7 bits, so the byte can never be read as a status byte; 200 becomes 72.
std::uint8_t dataByteOf(int value)
{
    return static_cast<std::uint8_t>(value & 0x7F);
}

// Every configuration piece shares command 01 and the organ-wide destination; only the sub-command
// tells the pieces apart.
wire::Bytes beginConfig(std::uint8_t sub)
{
    return wire::beginOrganMessage(wire::organWideDestination, {configCommand, sub});
}

// Takes the message by value so callers move their built vector in, and the end byte is appended
// exactly once.
wire::Bytes finished(wire::Bytes message)
{
    wire::endSysEx(message);
    return message;
}

// N is the Text type's capacity, so the field's whole fixed size is passed as the length, not a
// length found from its contents.
template <std::size_t N> void appendText(wire::Bytes& out, const Text<N>& text)
{
    wire::appendPackedText(out, text.data(), N);
}
} // namespace

wire::Bytes identityReply(const std::array<std::uint8_t, 2>& family,
                          const std::array<std::uint8_t, 2>& member,
                          const std::array<std::uint8_t, 4>& version)
{
    // After the manufacturer byte come two family bytes, two member bytes and four version bytes,
    // in that order.
    wire::Bytes message =
        wire::beginUniversalMessage({generalInformation, identityReplySub, wire::organManufacturer});
    message.insert(message.end(), family.begin(), family.end());
    message.insert(message.end(), member.begin(), member.end());
    message.insert(message.end(), version.begin(), version.end());
    return finished(std::move(message));
}

wire::Bytes handshake(std::uint8_t code, std::uint8_t packet)
{
    return wire::universalMessage({code, packet});
}

wire::Bytes timingClock()
{
    return {wire::timingClock};
}

wire::Bytes organInfo(const OrganInfo& info)
{
    // Fields go out in the order listed here, so a reader must take the arrays at their full sizes
    // in the same order; the equaliser flag is sent as 0 or 1, not as its raw value.
    wire::Bytes message = beginConfig(configSub::organInfo);
    message.push_back(info.infoByte0);
    message.insert(message.end(), info.modelCode.begin(), info.modelCode.end());
    message.push_back(info.language);
    message.push_back(info.sectionCount);
    message.push_back(info.keyboardCount);
    message.insert(message.end(), info.tremulantCount.begin(), info.tremulantCount.end());
    message.insert(message.end(), info.features.begin(), info.features.end());
    message.push_back(info.outputEqAvailable ? 1 : 0);
    message.push_back(info.outputEqMode);
    message.push_back(info.restrictedConsole);
    return finished(std::move(message));
}

wire::Bytes infoText(std::uint8_t sub, const char* field, std::size_t fieldSize)
{
    // Unlike appendText, the field size here comes from the caller, because the field is a raw
    // character pointer.
    wire::Bytes message = beginConfig(sub);
    wire::appendPackedText(message, field, fieldSize);
    return finished(std::move(message));
}

wire::Bytes section(int index, int stopCount, const SectionRecord& record)
{
    // Index and stop count go out as single plain bytes, with no 7-bit mask.
    wire::Bytes message = beginConfig(configSub::section);
    message.push_back(byteOf(index));
    message.push_back(byteOf(stopCount));
    appendText(message, record.name);
    return finished(std::move(message));
}

wire::Bytes stopRecord(const StopRecord& stop)
{
    // Layout: section, section device, two code bytes, the stop number as a byte pair (so numbers
    // above 127 fit), on flag, family, extra, name, then the wire block.
    wire::Bytes message = beginConfig(configSub::stopRecord);
    message.insert(message.end(), {stop.section, stop.sectionDevice, stop.code1, stop.code2});
    wire::appendBytePair(message, stop.number);
    message.insert(message.end(), {stop.isOn, stop.family, stop.extra});
    appendText(message, stop.name);
    const StopWireBlock block = stopWireBlock(stop);
    message.insert(message.end(), block.begin(), block.end());
    return finished(std::move(message));
}

wire::Bytes stopLabel(const StopRecord& stop)
{
    wire::Bytes message = beginConfig(configSub::stopLabel);
    wire::appendBytePair(message, stop.number); // the editor skips these two bytes
    // Any nonzero tab colour is sent as the red tab letter and zero as the black one.
    message.push_back(stop.tabColour != 0 ? redTab : blackTab);
    message.push_back(stop.voiceCount);
    appendText(message, stop.label);
    return finished(std::move(message));
}

wire::Bytes voiceEntry(const StopRecord& stop, int voice)
{
    // The clamp only guards the array read; the index byte sent below is voice itself.
    const auto& entry = stop.voices[static_cast<std::size_t>(std::clamp(voice, 0, maxVoicesPerStop - 1))];
    wire::Bytes message = beginConfig(configSub::voiceEntry);
    wire::appendBytePair(message, stop.number); // the editor skips these two bytes
    message.insert(message.end(), {byteOf(voice), entry.voiceType, entry.selected});
    appendText(message, entry.name);
    // The voice id goes out split into wire::voiceIdGroups 7-bit groups.
    wire::appendSeptets(message, static_cast<std::uint32_t>(voiceIdOf(entry)), wire::voiceIdGroups);
    return finished(std::move(message));
}

wire::Bytes pipeSet(int index, const PipeSetRecord& record)
{
    wire::Bytes message = beginConfig(configSub::pipeSet);
    message.push_back(byteOf(index));
    message.push_back(record.valid);
    appendText(message, record.name);
    return finished(std::move(message));
}

wire::Bytes config(std::uint8_t sub, std::initializer_list<std::uint8_t> payload)
{
    wire::Bytes message = beginConfig(sub);
    // With an empty payload the message is just the command 01 header, the sub-command and the end
    // byte.
    message.insert(message.end(), payload);
    return finished(std::move(message));
}

wire::Bytes organSetting(std::uint8_t command, std::initializer_list<std::uint8_t> values)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {command});
    message.insert(message.end(), values);
    return finished(std::move(message));
}

wire::Bytes coupler(const CouplerRecord& record)
{
    // Target goes in the high nibble and source in the low; pitch goes high and the state's low
    // nibble goes low. Target 2, source 3, pitch 1, state 1 give 0x23 and 0x11.
    return organSetting(0x70, {unusedCouplerByte, byteOf(record.target * 16 + record.source),
                               byteOf(record.pitch * 16 + (record.state & 0x0F))});
}

wire::Bytes reverbPreset(int index, const ReverbPreset& preset)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x68});
    // Index, dry/wet mode, selected, amount, diffusion and early reflections lead the payload, the
    // same six bytes applyReverb reads back.
    message.insert(message.end(), {byteOf(index), preset.dryWetMode, preset.selected, preset.amount,
                                   preset.diffusion, preset.earlyReflections});
    appendText(message, preset.name);
    return finished(std::move(message));
}

wire::Bytes userTemperament(int index, const std::array<std::int32_t, pitchClassCount>& deviations)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x30, byteOf(index)});
    // One offset nibble quad per pitch class follows the index byte, giving the length
    // applyTuningAndSetup checks for.
    for (const std::int32_t deviation : deviations)
        wire::appendOffsetNibbleQuad(message, deviation);
    return finished(std::move(message));
}

wire::Bytes fineTune(std::int32_t tenthsOfCent)
{
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x67});
    wire::appendOffsetNibbleQuad(message, tenthsOfCent);
    return finished(std::move(message));
}

wire::Bytes combinationSetup(const std::array<std::uint8_t, combinationSetupSize>& setup)
{
    // Sub 02 of command 0x76 carries the whole setup table, as applyTuningAndSetup expects.
    wire::Bytes message = wire::beginOrganMessage(wire::organWideDestination, {0x76, 0x02});
    message.insert(message.end(), setup.begin(), setup.end());
    return finished(std::move(message));
}

wire::Bytes replyCode(std::uint8_t code, wire::ByteView data)
{
    wire::Bytes message = beginConfig(configSub::replyCode);
    // The code and every data byte are masked to 7 bits so none can end the frame early.
    message.push_back(dataByteOf(code));
    for (const std::uint8_t byte : data)
        message.push_back(dataByteOf(byte));
    return finished(std::move(message));
}

wire::Bytes sectionParam(int section, std::uint8_t command, std::initializer_list<std::uint8_t> values)
{
    // The destination byte is derived from the section, so one command number can address each
    // section in turn.
    wire::Bytes message = wire::beginOrganMessage(wire::divisionDestination(section), {command});
    message.insert(message.end(), values);
    return finished(std::move(message));
}

wire::Bytes stopSwitch(const StopRecord& stop, bool on)
{
    // The destination carries both the section and the on or off state; the payload is just the
    // stop's two code bytes.
    return wire::organMessage(wire::stopSwitchDestination(stop.section, on), {stop.code1, stop.code2});
}

wire::Bytes showStop(const StopRecord& stop, bool voicingPage)
{
    return sectionParam(stop.section, showStopCommand, {stop.code1, stop.code2, byteOf(voicingPage ? 1 : 0)});
}

wire::Bytes noteOn(int channel, int note, int velocity)
{
    // The channel is masked to its low 4 bits, so channel 16 becomes 0; note and velocity are
    // masked to 7 bits.
    return {byteOf(0x90 | (channel & 0x0F)), dataByteOf(note), dataByteOf(velocity)};
}

wire::Bytes noteOff(int channel, int note)
{
    // Note off always sends a release velocity of 0.
    return {byteOf(0x80 | (channel & 0x0F)), dataByteOf(note), 0};
}

wire::Bytes controlChange(int channel, int controller, int value)
{
    return {byteOf(0xB0 | (channel & 0x0F)), dataByteOf(controller), dataByteOf(value)};
}
} // namespace orvane::sim::organMessage
