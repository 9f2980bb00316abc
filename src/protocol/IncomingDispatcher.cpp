/*
 * Routes each complete message from the organ to the part of the model it describes. The timing
 * clock is the heartbeat: the first one starts the watchdog and asks the organ to identify itself,
 * and only after that does any other message restart the watchdog. SysEx messages are copied into
 * the receive buffer and sorted by family, destination and command into identity replies, reply
 * codes, universal file dumps and handshakes, division messages and organ-wide settings. Channel
 * messages carry notes and section volumes; an identity reply with a supported firmware starts the
 * configuration download.
 */
#include "protocol/IncomingDispatcher.h"

#include "protocol/CommandBytes.h"
#include "protocol/Handshake.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/ReplyCodes.h"
#include "protocol/SysExFrame.h"

#include <array>

namespace orvane
{
namespace
{
constexpr std::uint8_t statusKindMask = 0xF0;
constexpr std::uint8_t channelMask = 0x0F;
// A status byte and two data bytes; shorter channel messages are ignored, so message[1] and
// message[2] can be read without a check.
constexpr std::size_t channelMessageSize = 3;

// Fields of the identity reply.
constexpr std::size_t identityModelCodeIndex = 8;
// Counted from F0 in the layout that handleIdentityReply describes: mem1 sits at 8 and ver1 at 10.
constexpr std::size_t identityVersionIndex = 10;

// Only the upper nibble is compared, so notes on any of the 16 channels match.
bool isNoteMessage(std::uint8_t status)
{
    const auto kind = status & statusKindMask;
    return kind == wire::channel::noteOn || kind == wire::channel::noteOff;
}

bool isNoteOn(wire::ByteView message)
{
    // A note on with velocity 0 counts as a note off. The caller must already have checked that
    // the message holds three bytes.
    return (message[0] & statusKindMask) == wire::channel::noteOn && message[2] > 0;
}
} // namespace

// The file receiver answers through the same actions, so its handshakes go out on the same link.
IncomingDispatcher::IncomingDispatcher(OrganModel& model, LinkState& link, LinkActions& actions)
    : model(model), link(link), actions(actions), fileReceiver(actions)
{
}

void IncomingDispatcher::handleOrganMessage(wire::ByteView message)
{
    if (message.empty())
        return;
    // The heartbeat returns before the watchdog restart below; handleHeartbeat restarts the
    // watchdog itself.
    if (message[0] == wire::timingClock)
    {
        handleHeartbeat();
        return;
    }
    // Any other message also keeps the link alive, but only once a heartbeat has been seen.
    restartWatchdogWhileLinked();
    if (message[0] == wire::sysExStart)
        handleSysEx(message);
    else
        handleChannelMessage(message);
}

void IncomingDispatcher::handleExternalInputMessage(wire::ByteView message)
{
    // Notes from the external input are used only while an input is chosen (index not negative)
    // and note input is on.
    if (link.externalInputIndex < 0 || !link.noteInputEnabled)
        return;
    if (message.size() < channelMessageSize || !isNoteMessage(message[0]) || !isValidNote(message[1]))
        return;
    // The velocity is kept in the link state, because only the note number travels with the posted
    // message.
    link.lastInputVelocity = message[2];
    actions.post(isNoteOn(message) ? InternalMessageType::InputNoteOn : InternalMessageType::InputNoteOff,
                 message[1]);
    // External notes count as link activity, under the same heartbeat rule as the organ's
    // messages.
    restartWatchdogWhileLinked();
}

void IncomingDispatcher::restartWatchdogWhileLinked()
{
    if (link.heartbeatSeen)
        actions.restartWatchdog();
}

void IncomingDispatcher::handleHeartbeat()
{
    // heartbeatSeen is set only after the first heartbeat's work is done, so each later heartbeat
    // just restarts the watchdog.
    if (link.heartbeatSeen)
    {
        actions.restartWatchdog();
        return;
    }
    actions.startWatchdogAndKeepAlive();
    actions.send(messages::identityRequest());
    link.heartbeatSeen = true;
}

void IncomingDispatcher::handleChannelMessage(wire::ByteView message)
{
    // A truncated channel message is dropped before any byte past the status is read.
    if (message.size() < channelMessageSize)
        return;
    const std::uint8_t status = message[0];
    if (isNoteMessage(status))
    {
        // A note outside the valid range is dropped, but the return below still keeps it away from
        // the control-change check.
        if (isValidNote(message[1]))
            actions.post(isNoteOn(message) ? InternalMessageType::OrganNoteOn
                                           : InternalMessageType::OrganNoteOff,
                         message[1]);
        return;
    }
    // The low nibble is the channel, and it doubles as the section index. Only the volume
    // controller on a valid section is stored.
    const int channel = status & channelMask;
    if ((status & statusKindMask) == wire::channel::controlChange &&
        message[1] == wire::channel::volumeController && isValidSection(channel))
        model.settings.sectionSettings[static_cast<std::size_t>(channel)][sectionSettingByte::volume] =
            message[2];
}

void IncomingDispatcher::handleSysEx(wire::ByteView message)
{
    // The flag is cleared for each message, so only the handlers of this message can force
    // ModelChanged.
    refreshRequested = false;
    // A message longer than the receive buffer is dropped whole: nothing of it is dispatched.
    if (!buffer.store(message))
        return;

    // The stored view is the buffer's copy. The body drops the closing F7, so the length checks
    // count only real bytes.
    const wire::ByteView stored = buffer.message();
    const wire::ByteView body = wire::withoutEnd(stored);
    // A message no longer than the command byte dispatches nothing, but it still reaches the
    // ModelChanged post at the end.
    if (body.size() > wire::commandIndex)
    {
        const std::uint8_t family = body[wire::familyIndex];
        const std::uint8_t destination = body[wire::destinationIndex];
        const std::uint8_t command = body[wire::commandIndex];
        const bool organ = family == wire::organManufacturer;
        const bool universal = family == wire::universalNonRealTime;
        const bool organWide = destination == wire::organWideDestination;

        // The identity reply is tested first, so it never reaches handleUniversalMessage.
        if (universal && command == wire::universal::generalInformation)
            handleIdentityReply(body);
        else if (organ && organWide && command == wire::organWide::configuration &&
                 wire::byteAt(body, wire::payloadIndex) == wire::configurationSub::replyCode)
        {
            // Payload: the marker, the code, then the code's own data.
            const wire::ByteView payload = wire::organPayload(stored);
            // The code sits after the marker, so at least two payload bytes are needed.
            if (payload.size() > 1)
                handleReplyCode(payload[1], payload, model, link, actions);
        }
        else if (universal)
            handleUniversalMessage(stored);
        else if (organ && !organWide)
            handleDivisionMessage(body);
        else if (organ)
            handleOrganWideMessage(stored);
        // Any other manufacturer: stored, nothing else.
    }

    // This runs for every stored SysEx message, including those of other manufacturers and those
    // too short to dispatch.
    if (!model.download.firstLoad || refreshRequested)
        actions.post(InternalMessageType::ModelChanged);
}

void IncomingDispatcher::handleIdentityReply(wire::ByteView body)
{
    // F0 7E dev 06 02 mfr fam1 fam2 mem1 mem2 ver1 ver2 ver3 ver4: a reply cut short reads its
    // missing bytes as 0, so one without a version is refused like an old firmware.
    auto& info = model.info;
    // Missing bytes read as 0 through byteAt, so a short reply fills the model code and version
    // with zeros and does not fail.
    for (std::size_t i = 0; i < info.modelCode.size(); ++i)
        info.modelCode[i] = wire::byteAt(body, identityModelCodeIndex + i);
    for (std::size_t i = 0; i < info.osVersion.size(); ++i)
        info.osVersion[i] = wire::byteAt(body, identityVersionIndex + i);

    const wire::ByteView version(info.osVersion.data(), info.osVersion.size());
    // A refused firmware stops the handshake here: no editor identity is sent and no download is
    // requested.
    if (!isFirmwareSupported(version))
    {
        actions.connectionError(firmwareRefusedTitle, firmwareTooOldMessage(version));
        return;
    }
    // The editor identifies itself before asking for the configuration.
    actions.send(messages::editorIdentity());
    requestDownload(model, actions);
}

void IncomingDispatcher::handleUniversalMessage(wire::ByteView message)
{
    const wire::ByteView body = wire::withoutEnd(message);
    // handleSysEx has already checked that the body reaches the command byte.
    const std::uint8_t subId = body[wire::commandIndex];
    if (subId == wire::universal::fileDump)
    {
        const std::uint8_t kind = wire::byteAt(body, wire::payloadIndex);
        if (kind == wire::universal::dumpHeader)
            fileReceiver.takeHeader(message);
        else if (kind == wire::universal::dumpData)
            fileReceiver.takePacket(message);
        return;
    }
    // Other universal messages than the handshakes (the end of file among them) are not used.
    if (subId < wire::universal::wait)
        return;

    // hasPacket tells a missing packet byte apart from a packet byte of 0, which byteAt would also
    // return.
    const bool hasPacket = body.size() > wire::payloadIndex;
    const std::uint8_t packet = wire::byteAt(body, wire::payloadIndex);
    // 0 Wait, 1 Cancel, 2 NAK, 3 ACK.
    link.uploadReply = subId - wire::universal::wait;
    // These are stored before the Cancel test, so the uploader sees every Wait, NAK and ACK with
    // its packet number.
    link.uploadReplyPacket = packet;
    if (subId != wire::universal::cancel)
        return;
    // Only a Cancel ends the upload here: it is posted, the upload timer is stopped and the
    // keep-alive starts again.
    actions.post(InternalMessageType::TransferCancelled);
    actions.stopUploadTimerAndRestartKeepAlive();
    // The packet byte of a Cancel is the organ's reason; a Cancel without one still cancels.
    if (hasPacket)
        handleReplyCode(packet, {}, model, link, actions);
}

void IncomingDispatcher::handleDivisionMessage(wire::ByteView body)
{
    const std::uint8_t destination = body[wire::destinationIndex];
    // Stop switch destinations are tested before division destinations and never reach the command
    // switch.
    if (wire::isStopSwitchDestination(destination))
    {
        handleStopSwitch(body);
        return;
    }
    if (!wire::isDivisionDestination(destination))
        return;

    const int section = wire::divisionOf(destination);
    const wire::ByteView payload = body.from(wire::payloadIndex);
    switch (body[wire::commandIndex])
    {
    case wire::division::showStop:
        // The fields are the stop's code1, its code2 and the page to show; a stop not found in
        // this section posts nothing.
        if (payload.size() >= 3)
        {
            const int slot = findStopWithCode(model, payload[0], payload[1], section);
            if (slot >= 0)
                actions.post(payload[2] == wire::division::showStopVoicing
                                 ? InternalMessageType::ShowStopVoicing
                                 : InternalMessageType::ShowStopsPage,
                             slot);
        }
        break;
    case wire::division::tremulant:
        handleTremulant(section, payload);
        break;
    case wire::division::sectionSetting:
        handleSectionSetting(section, payload);
        break;
    default:
        break;
    }
}

void IncomingDispatcher::handleStopSwitch(wire::ByteView body)
{
    // F0 (section | 0x40 when drawn) code1 code2: every stop with that code in that section.
    if (body.size() < 5)
        return;
    const std::uint8_t destination = body[wire::destinationIndex];
    const int section = wire::divisionOf(destination);
    const auto type =
        wire::isStopSwitchOn(destination) ? InternalMessageType::StopOn : InternalMessageType::StopOff;
    // Each search resumes after the last match, so every stop with the code in the section posts
    // once. The loop ends when findStopWithCode gives -1.
    for (int slot = findStopWithCode(model, body[3], body[4], section); slot >= 0;
         slot = findStopWithCode(model, body[3], body[4], section, slot + 1))
        actions.post(type, slot);
}

void IncomingDispatcher::handleTremulant(int section, wire::ByteView payload)
{
    // 01 k param value; params beyond the four tables are not used.
    static constexpr std::array<TremulantTable OrganSettings::*, 4> tables{
        &OrganSettings::tremulantDepth, &OrganSettings::tremulantSpeed, &OrganSettings::tremulantAmplitude,
        &OrganSettings::tremulantShape};
    if (payload.size() < 4)
        return;
    // payload[0] is the leading 01 and is not checked.
    const int tremulant = payload[1];
    const int param = payload[2];
    // The param picks one of the four tables by member pointer; param 4 and above are dropped.
    if (!isValidSection(section) || !isValidTremulant(tremulant) || param >= static_cast<int>(tables.size()))
        return;
    (model.settings.*tables[static_cast<std::size_t>(param)])[static_cast<std::size_t>(section)]
                                                             [static_cast<std::size_t>(tremulant)] =
                                                                 payload[3];
}

void IncomingDispatcher::handleSectionSetting(int section, wire::ByteView payload)
{
    // sub x [y]; subs 2 and 4 and those from 10 on are not used.
    if (payload.size() < 2 || !isValidSection(section))
        return;
    auto& settings = model.settings.sectionSettings[static_cast<std::size_t>(section)];
    const std::uint8_t x = payload[1];
    // y is read through byteAt, so a missing y gives 0 but is only stored when hasY is true.
    const bool hasY = payload.size() >= 3;
    const std::uint8_t y = wire::byteAt(payload, 2);
    switch (payload[0])
    {
    // x picks the pedal byte: swsPedalSelector writes swsPedal, and any other x writes encPedal.
    case wire::sectionSettingSub::expressionPedal:
        if (hasY)
            settings[x != wire::sectionSettingSub::swsPedalSelector ? sectionSettingByte::encPedal
                                                                    : sectionSettingByte::swsPedal] = y;
        break;
    case wire::sectionSettingSub::swellSteps:
        // One-value subs need only sub and x, so two payload bytes are enough.
        settings[sectionSettingByte::swellSteps] = x;
        break;
    case wire::sectionSettingSub::velocity:
        if (hasY)
        {
            settings[sectionSettingByte::velocityCurve] = x;
            settings[sectionSettingByte::fixedVelocity] = y;
        }
        break;
    case wire::sectionSettingSub::shortOctave:
        settings[sectionSettingByte::shortOctave] = x;
        break;
    case wire::sectionSettingSub::sostenuto:
        settings[sectionSettingByte::sostenuto] = x;
        break;
    case wire::sectionSettingSub::windSensitivity:
        settings[sectionSettingByte::windSensitivity] = x;
        break;
    case wire::sectionSettingSub::swellRange:
        settings[sectionSettingByte::swellRange] = x;
        break;
    case wire::sectionSettingSub::swellFilter:
        settings[sectionSettingByte::swellFilter] = x;
        break;
    default:
        break;
    }
}
} // namespace orvane
