/*
 * Simulates the organ end of the editor link. receive sorts each incoming message by its first
 * byte and SysEx family, then hands it to a handler. The handlers count keep-alives, track
 * sounding notes, answer identity and configuration requests, pass file packets to the
 * FileReceiver, or apply edits to the organ model held in state. Console actions check the slot or
 * section before they change the model and send. All output goes through emit, which drops
 * everything while silent and can spoil a counted run of SysEx messages after a number of skipped
 * ones.
 */
#include "sim/VirtualOrgan.h"

#include "protocol/Codecs.h"
#include "protocol/SysExFrame.h"
#include "sim/ConfigurationDump.h"
#include "sim/OrganMessages.h"
#include "sim/VoiceFiles.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace orvane::sim
{
namespace
{
namespace msg = organMessage;

constexpr std::uint8_t generalInformation = 0x06;
constexpr std::uint8_t identityRequestSub = 0x01;
constexpr std::uint8_t identityReplySub = 0x02;
// Version bytes v1 to v4 sit at indices 10 to 13, so a complete reply has at least 15 bytes;
// takeUniversal checks for that length before copying.
constexpr std::size_t editorVersionIndex = 10; // F0 7E 00 06 02 31 f1 f2 m1 m2 v1 v2 v3 v4 F7
constexpr std::uint8_t noteOffStatus = 0x80;
constexpr std::uint8_t noteOnStatus = 0x90;
// The one refusal code whose reply carries data: the firmware version followed by
// minimumEditorVersion.
constexpr std::uint8_t editorTooOld = 0x3C;
constexpr std::array<std::uint8_t, 3> minimumEditorVersion{1, 2, 0};
// hexOf prints at most this many bytes of a message.
constexpr std::size_t loggedBytes = 16;

// A negative int would wrap to a huge size_t, so the console actions check the index with hasStop
// or hasSection before converting it.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

std::string hexOf(wire::ByteView bytes)
{
    std::string text;
    // A 20-byte message gives 16 "XX " groups followed by "... (20 bytes)".
    for (std::size_t i = 0; i < std::min(bytes.size(), loggedBytes); ++i)
    {
        // Room for two hex digits, a space and the terminating null.
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X ", bytes[i]);
        text += digits;
    }
    if (bytes.size() > loggedBytes)
        text += "... (" + std::to_string(bytes.size()) + " bytes)";
    return text;
}

// Exactly six bytes in the organ family, with the organ-wide destination, command 0 and the
// request sub-code; any near miss falls through to takeEdit.
bool isConfigurationRequest(wire::ByteView message)
{
    return message.size() == 6 && wire::sysExFamily(message) == wire::SysExFamily::organ &&
           message[wire::destinationIndex] == wire::organWideDestination &&
           message[wire::commandIndex] == 0x00 && message[wire::payloadIndex] == msg::configSub::request;
}

// Same shape as a configuration request but with the transfer sub-code; takeEdit tests for it
// before the edit applier sees the message.
bool isTransferRequest(wire::ByteView message)
{
    return message.size() == 6 && wire::sysExFamily(message) == wire::SysExFamily::organ &&
           message[wire::destinationIndex] == wire::organWideDestination &&
           message[wire::commandIndex] == 0x00 &&
           message[wire::payloadIndex] == msg::configSub::transferRequest;
}
} // namespace

// Members are declared with state and send ahead of files, so both exist before the receiver is
// built; its replies go through emit, so silence and damage apply to them too.
VirtualOrgan::VirtualOrgan(OrganDescription description, Send sendMessage)
    : state(std::move(description)), send(std::move(sendMessage)),
      files([this](const wire::Bytes& reply) { emit(reply); })
{
}

void VirtualOrgan::receive(wire::ByteView message)
{
    // Every message is recorded, empty ones included, before it is dispatched.
    heard.emplace_back(message.begin(), message.end());
    if (message.empty())
        return;
    const std::uint8_t status = message[0];
    // Active sensing is tested first. The 0xE0 mask then catches 0x80 to 0x9F (0x93 & 0xE0 =
    // 0x80), while a controller such as 0xB0 gives 0xA0 and falls through to takeEdit.
    if (status == wire::activeSensing)
        ++keepAliveCount;
    else if ((status & 0xE0) == noteOffStatus) // 0x8n and 0x9n
        takeNote(message);
    else if (wire::sysExFamily(message) == wire::SysExFamily::universal)
        takeUniversal(message);
    else if (isConfigurationRequest(message))
        answerConfigurationRequest();
    else
        takeEdit(message);
}

void VirtualOrgan::heartbeat()
{
    // Timing Clock is not SysEx, so emit never spoils it, but a silent organ still drops it.
    if (heartbeatOn)
        emit(msg::timingClock());
}

void VirtualOrgan::clearReceived()
{
    // Only the logs are cleared; the counters, sounding notes and editor version stay.
    heard.clear();
    ignored.clear();
}

bool VirtualOrgan::drawStop(int slot, bool on)
{
    if (!hasStop(slot))
        return false;
    auto& stop = state.organ->stops[at(slot)];
    // The model changes first, so the emitted switch message reflects the new state.
    stop.isOn = on ? 1 : 0;
    log(std::string("console: stop ") + std::to_string(slot) + " \"" + std::string(textOf(stop.name)) +
        "\" " + (on ? "drawn" : "retired"));
    emit(msg::stopSwitch(stop, on));
    return true;
}

bool VirtualOrgan::playNote(int section, int note, int velocity)
{
    if (!hasSection(section) || !isValidNote(note))
        return false;
    // Clamping to 1 stops a velocity of 0 from acting as Note Off; 200 becomes 127.
    emit(msg::noteOn(section, note, std::clamp(velocity, 1, 127)));
    return true;
}

bool VirtualOrgan::releaseNote(int section, int note)
{
    if (!hasSection(section) || !isValidNote(note))
        return false;
    emit(msg::noteOff(section, note));
    return true;
}

bool VirtualOrgan::setSectionVolume(int section, int value)
{
    if (!hasSection(section))
        return false;
    // -5 becomes 0 and 300 becomes 127; the value is stored in the section settings and then sent
    // as controller 7.
    const auto volume = static_cast<std::uint8_t>(std::clamp(value, 0, 127));
    state.organ->settings.sectionSettings[at(section)][sectionSettingByte::volume] = volume;
    emit(msg::controlChange(section, 7, volume));
    return true;
}

bool VirtualOrgan::showStop(int slot, bool voicingPage)
{
    if (!hasStop(slot))
        return false;
    emit(msg::showStop(state.organ->stops[at(slot)], voicingPage));
    return true;
}

void VirtualOrgan::askForDownload()
{
    log("asks the editor for a new download");
    emit(msg::config(msg::configSub::askForDownload));
}

void VirtualOrgan::sendReplyCode(std::uint8_t code, wire::ByteView data)
{
    log("reply code " + std::to_string(code));
    emit(msg::replyCode(code, data));
}

void VirtualOrgan::sendConfiguration()
{
    DumpOptions options;
    options.wrongStopCount = wrongCountDownloads > 0;
    // Counts down one per dump and never goes below zero: a value of 2 makes this dump wrong and
    // leaves 1, and 0 stays 0.
    wrongCountDownloads = std::max(0, wrongCountDownloads - 1);
    // Counts the messages handed to emit, even those a silent organ then drops.
    int messages = 0;
    writeConfigurationDump(*state.organ, options,
                           [this, &messages](const wire::Bytes& message)
                           {
                               emit(message);
                               ++messages;
                           });
    // Counted even when silence or damage stops the dump from arriving whole.
    ++dumps;
    log("configuration sent: " + std::to_string(organStopCount(*state.organ)) + " stops in " +
        std::to_string(messages) + " messages" +
        (options.wrongStopCount ? " (stop counts wrong on purpose)" : ""));
}

void VirtualOrgan::damageMessages(Damage kind, int count, int skip)
{
    damage = kind;
    // Negative values become 0, and a count of 0 switches damage off.
    damageCount = std::max(0, count);
    damageSkip = std::max(0, skip);
}

void VirtualOrgan::emit(const wire::Bytes& message)
{
    if (silent)
        return;
    // Messages that are not SysEx pass untouched and use up neither skip nor count.
    const bool sysEx = !message.empty() && message[0] == wire::sysExStart;
    if (!sysEx || damageCount == 0)
    {
        send(message);
        return;
    }
    // With count 2 and skip 1, the next SysEx goes out whole, the two after it are spoiled, and
    // later ones go out whole again.
    if (damageSkip > 0)
    {
        --damageSkip;
        send(message);
        return;
    }
    --damageCount;
    send(spoiled(message));
}

wire::Bytes VirtualOrgan::spoiled(const wire::Bytes& message)
{
    // Keeps max(size/2, 2) bytes and then closes with F7, so a 12-byte message goes out as 7
    // bytes.
    if (damage == Damage::truncate)
    {
        wire::Bytes cut(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(
                                                               std::max<std::size_t>(message.size() / 2, 2)));
        cut.push_back(wire::sysExEnd);
        return cut;
    }
    wire::Bytes garbled = message;
    // Leaves the header before commandIndex and the final F7, and masks each random byte to 7 bits
    // so it stays a data byte; the fixed seed gives the same sequence on every run.
    for (std::size_t i = wire::commandIndex; i + 1 < garbled.size(); ++i)
        garbled[i] = static_cast<std::uint8_t>(garbler() & 0x7F);
    return garbled;
}

void VirtualOrgan::log(const std::string& line) const
{
    // Logging does nothing until setLog supplies a sink.
    if (logLine)
        logLine(line);
}

void VirtualOrgan::answerConfigurationRequest()
{
    // Counted whether the request is answered or refused.
    ++requests;
    if (!refusal)
    {
        log("editor asks for the configuration");
        sendConfiguration();
        return;
    }
    wire::Bytes data;
    // Other refusal codes are sent with no data.
    if (*refusal == editorTooOld)
    {
        data.assign(state.firmwareVersion.begin(), state.firmwareVersion.end());
        data.insert(data.end(), minimumEditorVersion.begin(), minimumEditorVersion.end());
    }
    log("refuses the configuration request");
    sendReplyCode(*refusal, data);
}

void VirtualOrgan::takeUniversal(wire::ByteView message)
{
    // Six bytes are needed before indices 3 and 4 can be read; index 3 is the general-information
    // ID and index 4 is the sub-ID.
    const bool identity = message.size() >= 6 && message[3] == generalInformation;
    if (identity && message[4] == identityRequestSub)
    {
        const auto& version = state.firmwareVersion;
        log("identity request: answers firmware " +
            wire::formatVersion(wire::ByteView(version.data(), version.size())));
        emit(msg::identityReply(state.identityFamily, state.organ->info.modelCode, version));
    }
    else if (identity && message[4] == identityReplySub && message.size() >= editorVersionIndex + 5)
    {
        // The latest identity reply overwrites any earlier one; all four version bytes are stored,
        // but only the first three are logged.
        std::array<std::uint8_t, 4> version{};
        std::copy_n(message.begin() + editorVersionIndex, version.size(), version.begin());
        editorVersion = version;
        log("editor " + wire::formatVersion(message.from(editorVersionIndex).first(3)) +
            " introduced itself");
    }
    else if (files.receive(message))
    {
        // Any other universal message is offered to the file receiver; true means it took the
        // packet.
        log("file transfer: " + hexOf(message));
        takeVoiceFile();
    }
    else
        ignored.emplace_back(message.begin(), message.end());
}

void VirtualOrgan::takeVoiceFile()
{
    const auto& received = files.files();
    // Returns before back() is read when no file has arrived (size equals filesTaken at 0), and
    // waits while the newest file is incomplete.
    if (received.size() == filesTaken || !received.back().complete)
        return;
    // Advanced before the type test, so a completed non-voice file is not looked at again.
    filesTaken = received.size();
    if (!isVoiceFile(received.back()))
        return;
    if (loadVoiceFile(*state.organ, received.back()))
    {
        log("voice file loaded: " + received.back().name);
        // A new voice changes the configuration, so the editor is asked to download again.
        askForDownload();
    }
    else
        log("voice file refused: " + received.back().name);
}

void VirtualOrgan::takeNote(wire::ByteView message)
{
    // A note message must be exactly three bytes, with both data bytes below 0x80.
    if (message.size() != 3 || message[1] >= 0x80 || message[2] >= 0x80)
    {
        ignored.emplace_back(message.begin(), message.end());
        return;
    }
    // The key is (channel, note). Note On with velocity 0 counts as off, just as 0x8n does, and
    // erasing a key that is not present does nothing.
    const auto key = std::make_pair(message[0] & 0x0F, static_cast<int>(message[1]));
    if ((message[0] & 0xF0) == noteOnStatus && message[2] > 0)
        notes.insert(key);
    else
        notes.erase(key);
}

void VirtualOrgan::takeEdit(wire::ByteView message)
{
    if (isTransferRequest(message))
    {
        if (const auto refusal = files.faults().refusal)
        {
            log("editor asks to upload a file: refused");
            // The refusal comes from the upload faults set through setUploadFaults.
            sendReplyCode(*refusal);
            return;
        }
        log("editor asks to upload a file: allowed");
        emit(msg::config(msg::configSub::uploadAllowed));
        return;
    }
    // applyEdit changes the organ model directly; an edit it does not understand is only logged
    // and recorded.
    EditOutcome outcome = applyEdit(*state.organ, message);
    if (!outcome.understood)
    {
        log("not understood: " + hexOf(message));
        ignored.emplace_back(message.begin(), message.end());
        return;
    }
    log("edit: " + hexOf(message));
    if (echoSwitches)
    {
        // One report per section: stops that share a code in one section share the message.
        std::vector<wire::Bytes> reports;
        // Stops in one section that share a code build identical reports, and the find keeps just
        // one of each.
        for (const int slot : outcome.switchedStops)
        {
            const auto& stop = state.organ->stops[at(slot)];
            auto report = msg::stopSwitch(stop, stop.isOn != 0);
            if (std::find(reports.begin(), reports.end(), report) == reports.end())
                reports.push_back(std::move(report));
        }
        for (const auto& report : reports)
            emit(report);
    }
    // A refusal takes priority over a configuration change, so a refused edit never asks for a
    // download; any echo reports have already gone out.
    if (outcome.refusal)
        sendReplyCode(*outcome.refusal);
    else if (outcome.configurationChanged)
        askForDownload();
}

bool VirtualOrgan::hasStop(int slot) const
{
    return slot >= 0 && slot < organStopCount(*state.organ);
}

bool VirtualOrgan::hasSection(int section) const
{
    // Capped at maxSections, so a sectionCount larger than the tables can hold cannot index past
    // them.
    return section >= 0 && section < std::min<int>(state.organ->info.sectionCount, maxSections);
}
} // namespace orvane::sim
