/*
 * Writes snapshots as the configuration encoder's bytes and reads them back. Reading first splits
 * the file into SysEx messages and checks that each one belongs to an organ configuration, with
 * the organ information first and the end of the dump last. The messages are then replayed through
 * an IncomingDispatcher into a fresh model, as if downloaded, with link actions that send nothing.
 * Finally the model is cross-checked against counts taken from the file itself. The result takes
 * the model only when every check passes; otherwise only the first error found is reported.
 */
#include "protocol/SnapshotFile.h"

#include "protocol/CommandBytes.h"
#include "protocol/ConfigurationEncoder.h"
#include "protocol/Handshake.h"
#include "protocol/IncomingDispatcher.h"
#include "protocol/SysExFrame.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace orvane
{
namespace
{
namespace sub = wire::configurationSub;
namespace wide = wire::organWide;

// A byte with this bit set is a status byte. Inside a SysEx message only the closing F7 may have
// it, so splitSysExMessages uses it to find where each message stops.
constexpr std::uint8_t statusBit = 0x80;

bool isOneOf(std::uint8_t byte, std::initializer_list<std::uint8_t> allowed)
{
    return std::find(allowed.begin(), allowed.end(), byte) != allowed.end();
}

// The sub-number is payload byte 0 (message index 4); byteAt reads 0 when the message is shorter.
std::uint8_t configurationSubOf(wire::ByteView message)
{
    return wire::byteAt(message, wire::payloadIndex);
}

bool isConfigurationCommand(wire::ByteView message, std::uint8_t configurationSub)
{
    // Needs at least six bytes: F0 31 2F, the command, the sub-number and one more byte (the
    // closing F7 in a split message).
    return message.size() > wire::payloadIndex + 1 && message[wire::familyIndex] == wire::organManufacturer &&
           message[wire::destinationIndex] == wire::organWideDestination &&
           message[wire::commandIndex] == wide::configuration &&
           configurationSubOf(message) == configurationSub;
}

// The kinds of message an organ sends in its configuration dump, and nothing else: no stop switches,
// replies, transfer messages or requests.
bool isConfigurationMessage(wire::ByteView message)
{
    // Every accepted message must reach the payload index, so a message with no payload byte is
    // refused whatever its destination.
    if (message.size() <= wire::payloadIndex)
        return false;
    const std::uint8_t destination = message[wire::destinationIndex];
    const std::uint8_t command = message[wire::commandIndex];
    // Division destinations 0x20..0x2E accept two commands only. Stop-switch destinations
    // (0x00..0x0F, 0x40..0x4F) are not 0x2F, so they are refused below.
    if (wire::isDivisionDestination(destination))
        return isOneOf(command, {wire::division::tremulant, wire::division::sectionSetting});
    if (destination != wire::organWideDestination)
        return false;
    if (command == wide::configuration)
        return isOneOf(configurationSubOf(message),
                       {sub::organInfo, sub::modelName, sub::versionText, sub::section, sub::stopRecord,
                        sub::stopLabel, sub::voiceEntry, sub::pipeSet, sub::infoText3, sub::infoText4,
                        sub::endOfDump});
    return isOneOf(
        command, {wide::outputEq,        wide::windPressure,      wide::baseKey,       wide::userTemperament,
                  wide::temperament,     wide::ensemble,          wide::outputSetting, wide::outputVolume,
                  wide::outputByte,      wide::extReverb,         wide::subFromTo,     wide::subLoudness,
                  wide::subSlopeLowpass, wide::orchLeft,          wide::orchRight,     wide::extInputLeft,
                  wide::extInputRight,   wide::pipeSet,           wide::fineTune,      wide::reverbPreset,
                  wide::coupler,         wide::orchestraVolume,   wide::internalEq,    wide::consoleSetting,
                  wide::outputCounts,    wide::speakerControlMode});
}

// The dispatcher's link, for a file: nothing is sent or posted; a break of the organ's order is kept
// as the reason to refuse the file.
class FileReadActions : public SilentLinkActions
{
public:
    // Any alert the dispatcher raises while reading marks the file as out of order; the alert's
    // title and text are dropped.
    void connectionError(const std::string&, const std::string&) override { outOfOrder = true; }
    void showWarning(const std::string&, const std::string&) override { outOfOrder = true; }

    bool outOfOrder = false;
};

// What the messages must be before any of them is read into a model; empty when they will do.
std::string checkMessages(const std::vector<wire::ByteView>& messages)
{
    // Checks run in order and the first failure is returned, so the messages are known to be
    // non-empty before front() and back() below.
    if (messages.empty())
        return "The file holds no SysEx message.";
    for (const wire::ByteView message : messages)
    {
        // The size is checked before the family byte is read.
        if (message.size() <= wire::familyIndex || message[wire::familyIndex] != wire::organManufacturer)
            return "The file holds SysEx messages of another device, not a configuration of this organ.";
        // A message longer than the receive buffer could never be stored from the link, so the
        // file is refused rather than replayed.
        if (message.size() > wire::ReceiveBuffer::capacity)
            return "The file holds a message longer than any the organ sends.";
        if (!isConfigurationMessage(message))
            return "The file holds organ messages that are not part of a configuration.";
    }
    if (!isConfigurationCommand(messages.front(), sub::organInfo))
        return "The file does not start with the organ information: it is not a whole configuration.";
    if (!isConfigurationCommand(messages.back(), sub::endOfDump))
        return "The configuration in the file is incomplete: its end is missing.";
    const auto count = [&messages](std::uint8_t configurationSub)
    {
        return std::count_if(messages.begin(), messages.end(),
                             [configurationSub](wire::ByteView message)
                             { return isConfigurationCommand(message, configurationSub); });
    };
    // Exactly one organ information and one end of dump. For example, two dumps saved back to back
    // pass the front and back checks but count 2 of each and are refused.
    if (count(sub::organInfo) != 1 || count(sub::endOfDump) != 1)
        return "The file holds more than one configuration.";
    return {};
}

// A voice entry stored beyond its stop's voice count, where the editor would keep it unseen (and a
// snapshot written from the model would lose it).
bool holdsVoiceBeyondItsCount(const OrganModel& model)
{
    // Any stored entry whose bytes differ from a default-constructed VoiceEntry counts as a held
    // voice.
    const VoiceEntry none{};
    // Only received stop slots are checked, from usableVoiceCount up to maxVoicesPerStop. For
    // example, a stop with 3 usable voices has slots 3 onward checked.
    for (int slot = 0; slot < model.download.stopsReceived; ++slot)
    {
        const StopRecord& stop = model.stops[static_cast<std::size_t>(slot)];
        for (int voice = usableVoiceCount(stop); voice < maxVoicesPerStop; ++voice)
            if (std::memcmp(&stop.voices[static_cast<std::size_t>(voice)], &none, sizeof(VoiceEntry)) != 0)
                return true;
    }
    return false;
}

// A pipe set beyond the number the organ information announces: the editor shows none of them (and a
// snapshot written from the model leaves them out).
bool holdsPipeSetBeyondItsCount(const OrganModel& model)
{
    const PipeSetRecord none{};
    // The clamp keeps the loop inside the array. A negative announced count checks every slot; a
    // count above maxPipeSets checks none.
    const int count = std::clamp<int>(model.info.feature(Feature::pipeSetCount), 0, maxPipeSets);
    for (int k = count; k < maxPipeSets; ++k)
        if (std::memcmp(&model.pipeSets[static_cast<std::size_t>(k)], &none, sizeof(PipeSetRecord)) != 0)
            return true;
    return false;
}

// Counted from the file itself, independently of the dispatcher, so a stop record the dispatcher
// did not take shows up as a mismatch with stopsReceived.
long countStopRecords(const std::vector<wire::ByteView>& messages)
{
    return std::count_if(messages.begin(), messages.end(),
                         [](wire::ByteView message)
                         { return isConfigurationCommand(message, sub::stopRecord); });
}
} // namespace

wire::Bytes encodeSnapshot(const OrganModel& model)
{
    return configurationBytes(model);
}

SysExSplit splitSysExMessages(wire::ByteView bytes)
{
    SysExSplit split;
    std::size_t start = 0;
    // Each pass takes one message, from its F0 to the next status byte, which must be the F7.
    while (start < bytes.size())
    {
        if (bytes[start] != wire::sysExStart)
        {
            split.error = "The file is not a SysEx file: it holds bytes outside SysEx messages.";
            return split;
        }
        std::size_t end = start + 1;
        // The scan stops at the first byte with the high bit set, whether F7 or any other status
        // byte.
        while (end < bytes.size() && (bytes[end] & statusBit) == 0)
            ++end;
        // No status byte before the end of the file: for example, F0 31 2F with nothing after it.
        if (end == bytes.size())
        {
            split.error = "The file ends in the middle of a message: it is incomplete.";
            return split;
        }
        // A status byte other than F7 inside a message, such as a second F0 or a Timing Clock F8,
        // ends it without closing it.
        if (bytes[end] != wire::sysExEnd)
        {
            split.error = "The file holds a SysEx message that is cut short by another message.";
            return split;
        }
        // The view runs from F0 to F7 inclusive and points into the caller's bytes, so those bytes
        // must outlive the split and the views taken from it.
        split.messages.push_back(bytes.from(start).first(end + 1 - start));
        start = end + 1;
    }
    return split;
}

SnapshotReadResult readSnapshot(wire::ByteView fileBytes)
{
    SnapshotReadResult result;
    if (fileBytes.empty())
    {
        result.error = "The file is empty.";
        return result;
    }
    const SysExSplit split = splitSysExMessages(fileBytes);
    // A split error takes precedence; checkMessages runs only on a clean split.
    result.error = split.error.empty() ? checkMessages(split.messages) : split.error;
    if (!result.error.empty())
        return result;

    // A fresh model, moved into the result only on success; on refusal it is destroyed here.
    auto model = std::make_unique<OrganModel>();
    LinkState link;
    FileReadActions actions;
    auto dispatcher = std::make_unique<IncomingDispatcher>(*model, link, actions);
    // Resets the download state as requestConfiguration does before its request, so stopsReceived
    // starts at 0 and the dispatcher takes the messages as a download.
    beginDownload(*model);
    for (const wire::ByteView message : split.messages)
        dispatcher->handleOrganMessage(message);

    const long fileStops = countStopRecords(split.messages);
    const int announced = sectionStopTotal(*model);
    // The first failing check sets the error. For example, a file with 5 stop records whose
    // sections announce 6 passes the earlier checks and is refused with "The file holds 5 stops,
    // but its sections announce 6."
    if (fileStops > maxStops)
        result.error = "The file holds " + std::to_string(fileStops) + " stops, more than an organ can have.";
    else if (model->download.stopsReceived != fileStops)
        result.error = "The file holds a damaged stop record.";
    else if (actions.outOfOrder)
        result.error = "The configuration in the file is out of order: a stop label or voice comes before "
                       "any stop.";
    else if (holdsVoiceBeyondItsCount(*model))
        result.error = "The file holds a stop with more voices than its label announces.";
    else if (holdsPipeSetBeyondItsCount(*model))
        result.error = "The file holds more pipe sets than its organ information announces.";
    else if (fileStops != announced)
        result.error = "The file holds " + std::to_string(fileStops) + " stops, but its sections announce " +
                       std::to_string(announced) + ".";
    else if (announced == 0)
        result.error = "The configuration in the file has no stops.";
    // The model is handed over only when no check set an error.
    if (result.error.empty())
        result.model = std::move(model);
    return result;
}
} // namespace orvane
