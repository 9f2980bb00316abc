/*
 * Checks an OrganModel and the editor's outgoing messages against rules that hold whatever the
 * organ sent, and answers a fixed text for the first broken rule or nullptr. brokenModelRule runs
 * the download bookkeeping first, then stop texts, then tables and organ texts, so the first
 * failure in that order is the one reported. brokenWireRule looks at one message alone.
 */
#include "ModelInvariants.h"

#include "protocol/SysExFrame.h"

namespace orvane::fuzz
{
namespace
{
constexpr std::uint8_t firstStatusByte = 0x80;

// Every writer of a text field keeps its last byte a NUL (a longer text is cut), so checking that byte
// is both stronger and cheaper than looking for a NUL anywhere.
template <std::size_t N> bool terminated(const Text<N>& field)
{
    // Only the last byte is read, so a field with an earlier NUL but a non-NUL last byte still
    // fails.
    return field[N - 1] == '\0';
}

const char* brokenStopRule(const OrganModel& model)
{
    for (const StopRecord& stop : model.stops)
    {
        if (!terminated(stop.name) || !terminated(stop.label))
            return "stop name or label without its final NUL";
        for (const VoiceEntry& voice : stop.voices)
            if (!terminated(voice.name))
                return "voice name without its final NUL";
    }
    return nullptr;
}

const char* brokenTableRule(const OrganModel& model)
{
    for (const SectionRecord& section : model.sections)
        if (!terminated(section.name))
            return "section name without its final NUL";
    for (std::size_t i = 0; i < model.pipeSets.size(); ++i)
    {
        const PipeSetRecord& pipeSet = model.pipeSets[i];
        if (!terminated(pipeSet.name))
            return "pipe-set name without its final NUL";
        // A valid pipe set must carry its own slot as index, so the one in slot 3 has index 3.
        // Invalid slots are not checked for place.
        if (pipeSet.valid != 0 && pipeSet.index != i)
            return "valid pipe set in another slot";
    }
    for (std::size_t slot = 0; slot < model.couplers.size(); ++slot)
    {
        const CouplerRecord& coupler = model.couplers[slot];
        if (!terminated(coupler.name))
            return "coupler name without its final NUL";
        // A valid coupler must sit in the slot couplerSlot computes from its pitch, target and
        // source; one found in any other slot fails.
        if (coupler.valid != 0 &&
            couplerSlot(coupler.pitch, coupler.target, coupler.source) != static_cast<int>(slot))
            return "valid coupler in another slot";
    }
    for (const ReverbPreset& preset : model.reverbPresets)
        if (!terminated(preset.name))
            return "reverb preset name without its final NUL";
    const OrganInfo& info = model.info;
    if (!terminated(info.modelName) || !terminated(info.versionText) || !terminated(info.infoText3) ||
        !terminated(info.infoText4) || !terminated(model.currentPipeSetName))
        return "organ text without its final NUL";
    return nullptr;
}
} // namespace

const char* brokenDownloadRule(const OrganModel& model)
{
    const DownloadState& download = model.download;
    if (download.stopCursor < -1 || download.stopCursor > maxStops)
        return "stopCursor outside -1..256";
    if (download.stopsReceived < 0 || download.stopsReceived > maxStops)
        return "stopsReceived outside 0..256";
    // The cursor is on the last stored stop, or one past it once the dump has ended.
    const int behind = download.stopCursor + 1 - download.stopsReceived;
    // Cursor 4 with 5 stops received gives 0 (mid-dump), cursor 5 with 5 gives 1 (ended), and
    // cursor -1 with 0 gives 0 before any stop is stored.
    if (behind != 0 && behind != 1)
        return "stopCursor does not follow the stored stops";
    return nullptr;
}

const char* brokenModelRule(const OrganModel& model)
{
    if (const char* broken = brokenDownloadRule(model))
        return broken;
    if (const char* broken = brokenStopRule(model))
        return broken;
    return brokenTableRule(model);
}

const char* brokenWireRule(wire::ByteView message)
{
    // An empty message or one that opens with a data byte fails before any other test.
    if (message.empty() || message[0] < firstStatusByte)
        return "sent message without a status byte";
    if (message[0] == wire::sysExStart)
        return wire::isSysExFrame(message) ? nullptr : "sent SysEx message is not a whole frame";
    // Outside SysEx, every byte after the status must be a data byte: 90 3C 80 fails on its third
    // byte.
    for (std::size_t i = 1; i < message.size(); ++i)
        if (message[i] >= firstStatusByte)
            return "sent channel message with a status byte inside";
    return nullptr;
}
} // namespace orvane::fuzz
