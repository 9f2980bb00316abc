/*
 * Writes the seed corpora: each writer builds a few inputs in the layout its fuzz target reads,
 * using the editor's own encoders and the virtual organs. Writes are chained with &&, so the first
 * file that fails skips the rest and the writer answers false.
 */
#include "ReaderSeeds.h"

#include "ReaderInputs.h"

#include "pages/tuning/PresetCurveFile.h"
#include "pages/voices/VoicesRules.h"
#include "protocol/CommandBytes.h"
#include "protocol/HexText.h"
#include "protocol/KeptChanges.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/SnapshotFile.h"
#include "sim/OrganDescription.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace orvane::fuzz
{
namespace
{
// The largest organ's snapshot (megabytes) would slow every run of the target; the two others cover
// its messages.
constexpr const char* snapshotOrgans[] = {"demo", "unusual"};
constexpr std::size_t seedFileSize = 300; // a few packets of a file dump
constexpr std::size_t voiceFileSize = 64;
constexpr std::uint8_t pedalSlot = 0;     // the first stop of both organs is in the pedal
constexpr std::uint8_t manualSlot = 20;   // a stop of the demo organ's first manual
constexpr std::uint8_t anySection = 0x80; // a section byte that suits every stop

// A fixed byte pattern that wraps modulo 256 and is the same on every run.
std::vector<std::uint8_t> pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * 37 + 11);
    return bytes;
}

std::vector<std::uint8_t> dumpRecords(const std::vector<std::uint8_t>& file)
{
    // The leading 0 is the mode byte with wholeFile clear, so the target reads the rest as
    // records: the header, then one record per packet.
    std::vector<std::uint8_t> input{0};
    appendDumpRecord(input,
                     messages::fileDumpHeader({'M', 'I', 'D', ' '}, std::uint32_t(file.size()), "001_SONG"));
    int packet = 0;
    // The last packet holds the remainder: 300 bytes give packets 0 and 1 of 112 bytes and packet
    // 2 of 76.
    for (std::size_t at = 0; at < file.size(); at += maxOrganPacketBytes)
        appendDumpRecord(input,
                         organDumpPacket(packet++, wire::ByteView(file).from(at).first(maxOrganPacketBytes)));
    return input;
}

std::vector<std::uint8_t> voiceSeed(std::uint8_t setup, std::uint8_t slot, std::uint8_t section)
{
    std::vector<std::uint8_t> file = pattern(voiceFileSize);
    file[voiceFileSectionByte] = section;
    // Sealing after the section byte is set makes the last word the sum of the words as stored.
    sealVoiceChecksum(file);
    std::vector<std::uint8_t> input{setup, slot};
    input.insert(input.end(), file.begin(), file.end());
    return input;
}

PresetCurves presetsNamed(int count)
{
    PresetCurves presets;
    for (int index = 0; index < count; ++index)
    {
        KeyBlock curve{};
        for (int key = 0; key < keyCount; ++key)
            curve[std::size_t(key)] =
                std::uint8_t(key % 7 == index % 7 ? mutedKeyValue : lowestKeyValue + key + index % 40);
        // Every third name, starting from the first, carries non-ASCII characters.
        presets.add("Preset " + std::to_string(index + 1) + (index % 3 == 0 ? " ½ Füße" : ""), curve);
    }
    return presets;
}
} // namespace

bool writeSeed(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write tells whether both opening and writing succeeded.
    return static_cast<bool>(out);
}

bool writeSnapshotSeeds(const std::filesystem::path& folder)
{
    bool ok = true;
    for (const char* name : snapshotOrgans)
        ok = ok && writeSeed(folder / name, encodeSnapshot(*sim::organNamed(name)->organ));
    return ok;
}

bool writeFileDumpSeeds(const std::filesystem::path& folder)
{
    // The mode byte with wholeFile set, then the raw file; the target cuts it into packets itself.
    std::vector<std::uint8_t> wholeFile{dumpInput::wholeFile};
    const std::vector<std::uint8_t> file = pattern(seedFileSize);
    wholeFile.insert(wholeFile.end(), file.begin(), file.end());
    // one-packet is a file of exactly maxOrganPacketBytes, which gives a header and one full
    // packet.
    return writeSeed(folder / "whole-file", wholeFile) && writeSeed(folder / "records", dumpRecords(file)) &&
           writeSeed(folder / "one-packet", dumpRecords(pattern(maxOrganPacketBytes)));
}

bool writeVoiceFileSeeds(const std::filesystem::path& folder)
{
    // The last seed sets sealChecksum, so the target reseals the file itself, even though
    // voiceSeed has already sealed it here.
    return writeSeed(folder / "demo-pedal", voiceSeed(0, pedalSlot, pedalOnlyVoice)) &&
           writeSeed(folder / "demo-manual", voiceSeed(0, manualSlot, manualsOnlyVoice)) &&
           writeSeed(folder / "unusual-any", voiceSeed(voiceSetup::unusualOrgan, manualSlot, anySection)) &&
           writeSeed(folder / "sealed-by-target",
                     voiceSeed(voiceSetup::sealChecksum | voiceSetup::unusualOrgan, pedalSlot, anySection));
}

bool writePresetCurveSeeds(const std::filesystem::path& folder)
{
    // No preset, three presets, and as many as maxPresetCurves, so both ends of the range are
    // covered.
    return writeSeed(folder / "none", encodePresetFile(presetsNamed(0))) &&
           writeSeed(folder / "three", encodePresetFile(presetsNamed(3))) &&
           writeSeed(folder / "full", encodePresetFile(presetsNamed(maxPresetCurves)));
}

bool writeKeptChangesSeeds(const std::filesystem::path& folder)
{
    const auto organ = sim::organNamed("demo");
    const std::vector<FieldLocation> changed{{0, 0, 0}, {10, 3, 0}, {20, 1, 2}};
    return writeSeed(folder / "demo", encodeKeptChanges(*organ->organ, changed)) &&
           writeSeed(folder / "demo-unchanged", encodeKeptChanges(*organ->organ, {}));
}

// What a user types in the traffic log's "Send" field: catalogue messages as the log shows them, run
// together, with 0x prefixes and commas, and a few refused ones.
bool writeTypedMessageSeeds(const std::filesystem::path& folder)
{
    const std::string setting = wire::hexText(messages::organSetting(wire::organWide::temperament, 3));
    std::string together = wire::hexText(messages::requestConfiguration());
    // With the spaces removed, the bytes run together as one string of digits.
    together.erase(std::remove(together.begin(), together.end(), ' '), together.end());
    // Hand-written texts join the catalogue ones: a 0x-prefixed comma list, two messages on one
    // line, a status byte inside a SysEx, and an odd count of digits.
    const std::pair<const char*, std::string> seeds[] = {
        {"setting", setting},
        {"identity", wire::hexText(messages::identityRequest())},
        {"together", together},
        {"prefixed", "0xF0, 0x31, 0x2F, 0x00, 0x7D, 0xF7"},
        {"two-messages", setting + " " + setting},
        {"status-byte", "F0 31 90 F7"},
        {"odd-digits", "F0 3 F7"},
    };
    bool ok = true;
    for (const auto& [name, text] : seeds)
        ok = ok && writeSeed(folder / name, std::vector<std::uint8_t>(text.begin(), text.end()));
    return ok;
}
} // namespace orvane::fuzz
