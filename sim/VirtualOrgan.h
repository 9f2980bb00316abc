#pragma once

// The organ's side of the link, without the instrument: it answers the editor's handshake, sends its
// configuration when asked, takes the editor's edits into its own tables, plays the console on
// demand and misbehaves on demand. It owns no thread and no timer: whoever runs it calls heartbeat()
// as the organ's clock would.

#include "protocol/ByteView.h"
#include "sim/EditApplier.h"
#include "sim/FileReceiver.h"
#include "sim/OrganDescription.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::sim
{
// How a message the organ sends is spoiled (see VirtualOrgan::damageMessages).
enum class Damage
{
    truncate, // cut after half its bytes and closed with F7 early
    garble    // every byte after the destination replaced by a random data byte
};

class VirtualOrgan
{
public:
    // The organ's output port: every message the organ sends, whole.
    using Send = std::function<void(wire::ByteView)>;
    // A line about what the organ did, for people watching it.
    using Log = std::function<void(std::string_view)>;

    VirtualOrgan(OrganDescription description, Send send);

    // ---- The link ----------------------------------------------------------------------------------
    // One whole message from the editor (SysEx, channel message, or active sensing).
    void receive(wire::ByteView message);
    // One Timing Clock (F8), unless the heartbeat is stopped or the organ is silent.
    void heartbeat();

    // ---- What the organ holds and has heard --------------------------------------------------------
    const OrganModel& organ() const { return *state.organ; }
    const OrganDescription& description() const { return state; }
    const std::vector<wire::Bytes>& received() const { return heard; }    // every message, in order
    const std::vector<wire::Bytes>& unhandled() const { return ignored; } // those the organ did not take
    void clearReceived();
    bool editorKnown() const { return editorVersion.has_value(); }
    std::optional<std::array<std::uint8_t, 4>> editorIdentityVersion() const { return editorVersion; }
    int configurationRequests() const { return requests; }
    int dumpsSent() const { return dumps; }
    int keepAlives() const { return keepAliveCount; }
    // (channel, note) pairs the editor has started and not yet stopped.
    const std::set<std::pair<int, int>>& notesSounding() const { return notes; }
    const std::vector<ReceivedFile>& receivedFiles() const { return files.files(); }

    // ---- Console actions ---------------------------------------------------------------------------
    // Each returns false (and sends nothing) for a stop slot or section the organ does not have.
    bool drawStop(int slot, bool on);                   // the stop switch, as when a tab is moved
    bool playNote(int section, int note, int velocity); // Note On on the section's channel
    bool releaseNote(int section, int note);
    bool setSectionVolume(int section, int value); // controller 7 on the section's channel
    bool showStop(int slot, bool voicingPage);     // command 0x2D with flag 1 (voicing) or 0
    void askForDownload();                         // 01/7C
    void sendReplyCode(std::uint8_t code, wire::ByteView data = {}); // 01/7B code data
    void sendConfiguration();                                        // the whole configuration, unasked
    // A setting changed at the console, given as the message the organ takes from the editor for it
    // (organ-wide or section setting, or a section's volume controller): the organ keeps it and
    // reports it as it reports its settings (a reverb change as every preset, with their names).
    // False, and nothing sent, for a message the organ does not take.
    bool changeSetting(wire::ByteView message);

    // ---- Behaviour and faults ----------------------------------------------------------------------
    void setLog(Log log) { logLine = std::move(log); }
    // Report the editor's stop switches back, as the console does (on at start).
    void setEchoStopSwitches(bool on) { echoSwitches = on; }
    // A silent organ sends nothing at all (it still hears and records).
    void setSilent(bool on) { silent = on; }
    void setHeartbeat(bool on) { heartbeatOn = on; }
    void setFirmwareVersion(const FirmwareVersion& version) { state.firmwareVersion = version; }
    // The next `downloads` configurations report section stop counts that disagree with the stops sent.
    void giveWrongStopCounts(int downloads) { wrongCountDownloads = downloads; }
    // Answer configuration requests with this reply code (0x3C, 0x3D or 0x3E) instead of the
    // configuration, until cleared with std::nullopt. 0x3C carries the firmware version and 1.2.0 as
    // the minimum editor version.
    void refuseDownloads(std::optional<std::uint8_t> code) { refusal = code; }
    // How the organ takes (or refuses) the editor's file uploads.
    void setUploadFaults(const UploadFaults& faults) { files.setFaults(faults); }
    const UploadFaults& uploadFaults() const { return files.faults(); }
    // Spoils `count` System Exclusive messages, starting after the next `skip` ones.
    void damageMessages(Damage kind, int count, int skip = 0);

private:
    void emit(const wire::Bytes& message);
    void log(const std::string& line) const;
    void answerConfigurationRequest();
    void takeUniversal(wire::ByteView message);
    // A voice file whose last packet just arrived is added to its stop.
    void takeVoiceFile();
    void takeNote(wire::ByteView message);
    void takeEdit(wire::ByteView message);
    bool hasStop(int slot) const;
    bool hasSection(int section) const;
    wire::Bytes spoiled(const wire::Bytes& message);

    OrganDescription state;
    Send send;
    Log logLine;
    FileReceiver files;
    std::vector<wire::Bytes> heard;
    std::vector<wire::Bytes> ignored;
    std::set<std::pair<int, int>> notes;
    std::optional<std::array<std::uint8_t, 4>> editorVersion;
    std::size_t filesTaken = 0; // received files already looked at for a voice
    int requests = 0;
    int dumps = 0;
    int keepAliveCount = 0;

    bool echoSwitches = true;
    bool silent = false;
    bool heartbeatOn = true;
    int wrongCountDownloads = 0;
    std::optional<std::uint8_t> refusal;
    Damage damage = Damage::truncate;
    int damageSkip = 0;
    int damageCount = 0;
    std::minstd_rand garbler{1};
};
} // namespace orvane::sim
