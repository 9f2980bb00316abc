/*
 * Names each message in the traffic log by matching its first bytes against a compile-time table.
 * Each table entry pairs a byte pattern with the direction it travels, a display name and a
 * traffic kind. describeMessage scans the whole table, keeps the entries that fit the given
 * direction and the message, and picks the longest pattern, so a narrower entry overrides the
 * general one it extends. Patterns are built from ByteRange lists, and `then` chains them so
 * related entries share a prefix. A message no entry matches is logged as "unknown" plus its
 * command byte in hex, with kind other.
 */
#include "protocol/MessageNames.h"

#include "model/OrganModel.h"
#include "protocol/CommandBytes.h"
#include "protocol/HexText.h"
#include "protocol/SysExFrame.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace orvane
{
namespace
{
using namespace wire;

// A byte that matches when it lies in low..high.
struct ByteRange
{
    // Both bounds are inclusive; is() sets them equal to match one exact byte.
    std::uint8_t low = 0;
    std::uint8_t high = 0;
};

// highestDataByte bounds a data byte and channelBits is the low nibble of a channel status that
// carries the channel.
constexpr std::uint8_t highestDataByte = 0x7F;
constexpr std::uint8_t channelBits = 0x0F;
constexpr std::uint8_t silentVelocity = 0; // a note on with it ends the note
// Capacity of a pattern. The longest entries, the whole-block key messages from stopMessage, use
// all eight: four division bytes, two code bytes and two fixed bytes.
constexpr std::size_t maxPatternBytes = 8;
// The key count as one byte: the count that a whole-block key message carries right after the stop
// code.
constexpr auto wholeKeyBlock = static_cast<std::uint8_t>(keyCount);

// The first bytes of a message; a message matches when it is at least as long and each of its first
// bytes lies in the range at its position.
struct MessagePattern
{
    // Only the first `length` ranges are used; the rest stay at their zero default.
    std::array<ByteRange, maxPatternBytes> bytes{};
    std::size_t length = 0;

    // Copies the ranges in order, so the pattern's length is the number of ranges given.
    constexpr MessagePattern(std::initializer_list<ByteRange> ranges)
    {
        for (const ByteRange& range : ranges)
            bytes[length++] = range;
    }
    // Returns an extended copy and leaves this pattern unchanged, so a short pattern can be both a
    // table entry and the prefix of a longer one.
    constexpr MessagePattern then(std::initializer_list<ByteRange> ranges) const
    {
        MessagePattern longer = *this;
        for (const ByteRange& range : ranges)
            longer.bytes[longer.length++] = range;
        return longer;
    }
    // A prefix test: bytes past `length` are never looked at. For example, realTime(activeSensing)
    // matches both FE and FE 01, and describeMessage leaves FE 01 to the two-byte KeepAlive entry.
    bool matches(ByteView message) const
    {
        if (message.size() < length)
            return false;
        for (std::size_t i = 0; i < length; ++i)
            if (message[i] < bytes[i].low || message[i] > bytes[i].high)
                return false;
        return true;
    }
};

constexpr ByteRange is(std::uint8_t byte)
{
    return {byte, byte};
}
constexpr ByteRange anyData{0, highestDataByte};
// Spans a status and the same status with every channel bit set. For a status whose low nibble is
// zero, 0x90 gives 0x90..0x9F, which covers all sixteen channels.
constexpr ByteRange anyChannel(std::uint8_t status)
{
    return {status, static_cast<std::uint8_t>(status | channelBits)};
}

constexpr MessagePattern realTime(std::uint8_t status)
{
    return {is(status)};
}
constexpr MessagePattern channelMessage(std::uint8_t status)
{
    return {anyChannel(status)};
}
// Two bytes: a control change on any channel, then the controller number, so each controller gets
// its own entry.
constexpr MessagePattern controller(std::uint8_t number)
{
    return {anyChannel(channel::controlChange), is(number)};
}
// F0 7E device sub-id ...: the device byte is the sender's own.
constexpr MessagePattern universalMessage(std::uint8_t subId)
{
    return {is(sysExStart), is(universalNonRealTime), anyData, is(subId)};
}
constexpr MessagePattern organWideMessage(std::uint8_t command)
{
    // Four fixed bytes: start, manufacturer, the organ-wide destination and the command.
    return {is(sysExStart), is(organManufacturer), is(organWideDestination), is(command)};
}
// F0 31 (20 + d) command ...; 0x2F is organ-wide, not a division.
constexpr MessagePattern divisionMessage(std::uint8_t command)
{
    // The destination range stops one below organWideDestination, so an organ-wide message never
    // matches a division pattern with the same command byte.
    return {is(sysExStart),
            is(organManufacturer),
            {divisionDestination(0), static_cast<std::uint8_t>(organWideDestination - 1)},
            is(command)};
}
constexpr MessagePattern organWideMessage(std::uint8_t command, std::uint8_t sub)
{
    // One more fixed byte after the command, which makes the pattern longer than the command-only
    // one and lets it win when both match.
    return organWideMessage(command).then({is(sub)});
}
constexpr MessagePattern universalMessage(std::uint8_t subId, std::uint8_t second)
{
    return universalMessage(subId).then({is(second)});
}
constexpr MessagePattern divisionMessage(std::uint8_t command, std::uint8_t sub)
{
    return divisionMessage(command).then({is(sub)});
}
constexpr MessagePattern stopSwitchMessage(bool on)
{
    // Only three bytes are checked: the third byte must be a switch destination for any of the
    // sixteen divisions, in the on or off form. The on and off entries therefore match disjoint
    // messages only if the two forms' ranges do not overlap.
    return {is(sysExStart),
            is(organManufacturer),
            {stopSwitchDestination(0, on), stopSwitchDestination(channelBits, on)}};
}
// A division message whose stop code (two bytes) comes before the fixed bytes given.
constexpr MessagePattern stopMessage(std::uint8_t command, std::initializer_list<ByteRange> afterCode)
{
    // The two code bytes may hold anything, and the fixed bytes come after them. For example, the
    // SetKeyBlockA entry is eight bytes long, against four for SetKeyBlockAPart, so a whole-block
    // message takes the longer name.
    return divisionMessage(command).then({anyData, anyData}).then(afterCode);
}

// Which side an entry describes. An entry counts for a logged message only when this agrees with
// the message's direction.
enum class Sent : std::uint8_t
{
    byOrgan,
    byEditor,
    eitherWay
};

// One table row. `kind` groups the message in the log, and `name` need not be unique: several rows
// share a name for different commands.
struct NamedMessage
{
    Sent sent;
    MessagePattern pattern;
    std::string_view name;
    TrafficKind kind;
};

using K = TrafficKind;
// Short aliases that keep each table row on one line.
constexpr std::uint8_t configuration = organWide::configuration;
constexpr Sent in = Sent::byOrgan;
constexpr Sent out = Sent::byEditor;
constexpr Sent both = Sent::eitherWay;

// Every message the editor knows. The most specific pattern that matches names the message: of two
// that match, the longer one wins.
// clang-format off
constexpr NamedMessage namedMessages[] = {
    // Heartbeat and keep-alive.
    {in, realTime(timingClock), "Heartbeat", K::heartbeat},
    {out, realTime(activeSensing), "ActiveSensing", K::heartbeat},
    {out, realTime(activeSensing).then({is(keepAliveData)}), "KeepAlive", K::heartbeat},

    // Channel messages.
    {both, channelMessage(channel::noteOn), "NoteOn", K::note},
    {both, channelMessage(channel::noteOff), "NoteOff", K::note},
    {both, channelMessage(channel::noteOn).then({anyData, is(silentVelocity)}), "NoteOff", K::note},
    {both, controller(channel::allNotesOffController), "AllNotesOff", K::note},
    {both, controller(channel::volumeController), "SectionVolume", K::setting},

    // Universal messages: the identity exchange and file transfers.
    {out, universalMessage(universal::generalInformation, universal::identityRequest), "IdentityRequest", K::reply},
    {in, universalMessage(universal::generalInformation, universal::identityReply), "IdentityReply", K::reply},
    {out, universalMessage(universal::generalInformation, universal::identityReply), "EditorIdentity", K::reply},
    {both, universalMessage(universal::fileDump, universal::dumpHeader), "FileDumpHeader", K::transfer},
    {both, universalMessage(universal::fileDump, universal::dumpData), "FileDumpData", K::transfer},
    {both, universalMessage(universal::endOfFile), "EndOfFile", K::transfer},
    {both, universalMessage(universal::wait), "Handshake Wait", K::transfer},
    {both, universalMessage(universal::cancel), "Handshake Cancel", K::transfer},
    {both, universalMessage(universal::nak), "Handshake NAK", K::transfer},
    {both, universalMessage(universal::ack), "Handshake ACK", K::transfer},

    // Requests of the editor.
    {out, organWideMessage(organWide::request, requestSub::configuration), "RequestConfiguration", K::configuration},
    {out, organWideMessage(organWide::request, requestSub::transfer), "TransferRequest", K::transfer},
    {out, organWideMessage(organWide::request, requestSub::voiceAttributesSaved), "Request50", K::configuration},

    // The configuration download and the organ's answers.
    {in, organWideMessage(configuration, configurationSub::organInfo), "OrganInfo", K::configuration},
    {in, organWideMessage(configuration, configurationSub::modelName), "ModelName", K::configuration},
    {in, organWideMessage(configuration, configurationSub::versionText), "VersionText", K::configuration},
    {in, organWideMessage(configuration, configurationSub::infoText3), "InfoText3", K::configuration},
    {in, organWideMessage(configuration, configurationSub::infoText4), "InfoText4", K::configuration},
    {in, organWideMessage(configuration, configurationSub::section), "Section", K::configuration},
    {in, organWideMessage(configuration, configurationSub::stopRecord), "StopRecord", K::configuration},
    {in, organWideMessage(configuration, configurationSub::stopLabel), "StopLabel", K::configuration},
    {in, organWideMessage(configuration, configurationSub::voiceEntry), "VoiceEntry", K::configuration},
    {out, organWideMessage(configuration, configurationSub::voiceEntry), "StopVoiceEntry", K::stop},
    {in, organWideMessage(configuration, configurationSub::pipeSet), "PipeSet", K::configuration},
    {in, organWideMessage(configuration, configurationSub::replyCode), "ReplyCode", K::reply},
    {in, organWideMessage(configuration, configurationSub::downloadRequest), "DownloadRequest", K::configuration},
    {in, organWideMessage(configuration, configurationSub::transferReady), "TransferReady", K::transfer},
    {in, organWideMessage(configuration, configurationSub::transferProgress), "TransferProgress", K::transfer},
    {in, organWideMessage(configuration, configurationSub::endOfDump), "EndOfDump", K::configuration},

    // Organ-wide settings, the same bytes both ways.
    {both, organWideMessage(organWide::outputEq, outputEqSub::mode), "SetOutputEqMode", K::setting},
    {both, organWideMessage(organWide::outputEq, outputEqSub::cell), "SetEqCell", K::setting},
    {both, organWideMessage(organWide::windPressure), "OrganParam windPressure", K::setting},
    {both, organWideMessage(organWide::baseKey), "OrganParam baseKey", K::setting},
    {both, organWideMessage(organWide::temperament), "OrganParam temperament", K::setting},
    {both, organWideMessage(organWide::ensemble), "OrganParam ensemble", K::setting},
    {both, organWideMessage(organWide::extReverb), "OrganParam extReverb", K::setting},
    {both, organWideMessage(organWide::subLoudness), "OrganParam subLoudness", K::setting},
    {both, organWideMessage(organWide::orchestraVolume), "OrganParam orchestraVolume", K::setting},
    {both, organWideMessage(organWide::speakerControlMode), "OrganParam speakerControlMode", K::setting},
    {both, organWideMessage(organWide::pipeSet), "OrganParam pipeSet", K::configuration},
    {both, organWideMessage(organWide::outputSetting, outputSettingSub::mainAntiphonal), "OrganParam3 outputRecords", K::setting},
    {both, organWideMessage(organWide::outputSetting, outputSettingSub::assignment), "OrganParam3 outputRecords", K::setting},
    {both, organWideMessage(organWide::outputSetting, outputSettingSub::reverbSend), "SetOutputReverbSend", K::setting},
    {both, organWideMessage(organWide::outputSetting, outputSettingSub::subExtra), "OrganParam3 subRecords", K::setting},
    {both, organWideMessage(organWide::outputSetting, outputSettingSub::airConfig), "OrganParam2 airConfig", K::setting},
    {both, organWideMessage(organWide::outputVolume), "OrganParam2 outputRecords", K::setting},
    {both, organWideMessage(organWide::outputVolume, outputVolumeIndex::master), "OrganParam2 masterVolume", K::setting},
    {both, organWideMessage(organWide::outputVolume, outputVolumeIndex::sub), "OrganParam2 subVolume", K::setting},
    {both, organWideMessage(organWide::outputByte), "OrganParam3 outputRecords", K::setting},
    {both, organWideMessage(organWide::subFromTo), "OrganParam3 subRecords", K::setting},
    {both, organWideMessage(organWide::subSlopeLowpass), "OrganParam3 subRecords", K::setting},
    {both, organWideMessage(organWide::orchLeft), "OrganParam2 orchLeft", K::setting},
    {both, organWideMessage(organWide::orchRight), "OrganParam2 orchRight", K::setting},
    {both, organWideMessage(organWide::extInputLeft), "OrganParam2 extInputLeft", K::setting},
    {both, organWideMessage(organWide::extInputRight), "OrganParam2 extInputRight", K::setting},
    {both, organWideMessage(organWide::internalEq), "OrganParam2 internalEq", K::setting},
    {both, organWideMessage(organWide::consoleSetting, consoleSettingSub::trackerTouch), "OrganParam2 trackerTouch", K::setting},
    {both, organWideMessage(organWide::consoleSetting, consoleSettingSub::combinationSetup), "SetConsoleSetup", K::setting},
    {both, organWideMessage(organWide::outputCounts), "OrganParam2 outputCount", K::setting},
    {both, organWideMessage(organWide::userTemperament), "SetTemperament", K::setting},
    {both, organWideMessage(organWide::fineTune), "SetFineTune", K::setting},
    {both, organWideMessage(organWide::reverbPreset), "SetReverb", K::setting},
    {both, organWideMessage(organWide::coupler), "SetCoupler", K::setting},

    // Stops addressed by their number.
    {out, organWideMessage(organWide::swapStops, organWide::swapStopsSub), "StopPairCommand", K::stop},
    {out, organWideMessage(organWide::stopVoice), "StopVoiceParam", K::stop},
    {out, organWideMessage(organWide::copyVoice), "StopPairParam", K::stop},

    // Stops and sections addressed by their division.
    {both, stopSwitchMessage(true), "StopSwitch on", K::stop},
    {both, stopSwitchMessage(false), "StopSwitch off", K::stop},
    {in, divisionMessage(division::showStop), "ShowStop", K::stop},
    {both, divisionMessage(division::sectionStopParam), "SectionStopParam", K::setting},
    {both, divisionMessage(division::sectionStopParam, sectionStopParamNumber::pairedNoiseSwitch), "SectionStopParam noise stop switch", K::stop},
    {both, divisionMessage(division::stopSetting), "StopParamSub", K::setting},
    {both, divisionMessage(division::stopSetting, stopSettingSub::swellBoxKeys), "SetStopParams21", K::setting},
    {both, divisionMessage(division::consoleControl), "StopParamSub", K::setting},
    {both, divisionMessage(division::consoleControl, consoleControlSub::vpiKeys), "SetStopParams23", K::setting},
    {both, divisionMessage(division::keyRange), "SetKeyRange", K::setting},
    {both, divisionMessage(division::keyBlockA), "SetKeyBlockAPart", K::setting},
    {both, stopMessage(division::keyBlockA, {is(wholeKeyBlock), is(division::keyBlockStart)}), "SetKeyBlockA", K::setting},
    {both, divisionMessage(division::keyBlockB), "SetKeyBlockBPart", K::setting},
    {both, stopMessage(division::keyBlockB, {is(wholeKeyBlock), is(division::keyBlockStart)}), "SetKeyBlockB", K::setting},
    {both, divisionMessage(division::externalWindchest), "SetStopParams38", K::setting},
    {both, divisionMessage(division::ensRescale), "StopParam ensRescale", K::setting},
    {both, divisionMessage(division::localOn), "StopParam localOn", K::setting},
    {both, divisionMessage(division::tremulantType), "StopParam tremulantType", K::setting},
    {both, divisionMessage(division::tremulantSensitivity), "StopParam tremulantSensitivity", K::setting},
    {both, divisionMessage(division::internalLayout), "StopParam internalLayout", K::setting},
    {both, divisionMessage(division::volume1), "StopParam volume1", K::setting},
    {both, divisionMessage(division::volume2), "StopParam volume2", K::setting},
    {both, divisionMessage(division::brilliance1), "StopParam brilliance1", K::setting},
    {both, divisionMessage(division::brilliance2), "StopParam brilliance2", K::setting},
    {both, divisionMessage(division::octave1), "StopParam octave1", K::setting},
    {both, divisionMessage(division::octave2), "StopParam octave2", K::setting},
    {both, divisionMessage(division::sustain1), "StopParam sustain1", K::setting},
    {both, divisionMessage(division::sustain2), "StopParam sustain2", K::setting},
    {both, divisionMessage(division::splitKey), "StopParam splitKey", K::setting},
    {both, divisionMessage(division::pan1), "StopParam pan1", K::setting},
    {both, divisionMessage(division::pan2), "StopParam pan2", K::setting},
    {both, divisionMessage(division::tremulant, division::tremulantSub), "SetTremulant", K::setting},
    {both, divisionMessage(division::sectionSetting), "SetSectionParam", K::setting},
};
// clang-format on

bool sentThatWay(Sent sent, TrafficDirection direction)
{
    // Entries sent either way always qualify. Otherwise byOrgan qualifies only for incoming
    // traffic, and byEditor for any other direction. For example, the out-only EditorIdentity row
    // fails for an incoming reply because false does not equal true, which leaves the in-only
    // IdentityReply row with the same bytes to name it.
    return sent == Sent::eitherWay || (sent == Sent::byOrgan) == (direction == TrafficDirection::in);
}

// The byte that says what a message is: the command (or sub-id) of a SysEx message, else its status.
std::uint8_t commandByte(ByteView message)
{
    // Used only for non-empty messages. A SysEx message too short to hold a command falls back to
    // its first byte, F0.
    return message[0] == sysExStart && message.size() > commandIndex ? message[commandIndex] : message[0];
}
} // namespace

MessageDescription describeMessage(wire::ByteView message, TrafficDirection direction)
{
    // Holds the longest matching entry seen so far; it stays null when nothing matches.
    const NamedMessage* best = nullptr;
    // Every entry is tried, and only a strictly longer match replaces `best`, so of two equally
    // long matches the earlier table row wins. For example, 90 3C 00 matches the one-byte NoteOn
    // row and the three-byte velocity-zero row, and is named NoteOff.
    for (const NamedMessage& named : namedMessages)
        if (sentThatWay(named.sent, direction) && named.pattern.matches(message) &&
            (best == nullptr || named.pattern.length > best->pattern.length))
            best = &named;
    // The name is copied into the description because the table's string_views are not owned by
    // the caller.
    if (best != nullptr)
        return {std::string(best->name), best->kind};

    // An empty message stays plain "unknown" with no hex byte, since commandByte would read past
    // its end.
    std::string name = "unknown";
    if (!message.empty())
    {
        name += ' ';
        appendHexByte(name, commandByte(message));
    }
    return {name, TrafficKind::other};
}
} // namespace orvane
