/*
 * Saves the user's edits to an organ configuration as a run of SysEx bytes, reads them back, and
 * works out which of them still apply. encodeKeptChanges writes a header of 7-bit numbers and a
 * checksum, closes it with F7, and then appends the configuration snapshot. readKeptChanges checks
 * that same layout step by step and refuses, with a message, at the first mismatch. It hands out
 * the model only once every check has passed. changedFields chooses, from the fields that differ
 * since the download, those whose bytes a per-byte touched map flags; differencesInChangedFields
 * later narrows a fresh comparison to just those fields. organIdentity serialises the organ
 * information, and both isSameOrgan and the file name are derived from it.
 */
#include "protocol/KeptChanges.h"

#include "protocol/ConfigurationFields.h"
#include "protocol/SnapshotFile.h"
#include "protocol/SysExFrame.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace orvane
{
namespace
{
// The header is the editor's own message: the manufacturer byte of non-commercial use keeps any
// device from taking it for one of its own.
constexpr std::uint8_t nonCommercialManufacturer = 0x7D;
constexpr std::array<std::uint8_t, 7> magic{'O', 'R', 'V', 'K', 'E', 'P', 'T'};
constexpr std::uint8_t formatVersion = 1;

constexpr std::size_t numberBytes = 3; // a count or an index: 21 bits
constexpr std::size_t checksumBytes = 4;
// The version byte sits at index 9: F0, the manufacturer byte and the seven magic bytes come
// before it.
constexpr std::size_t versionIndex = 2 + magic.size();
constexpr std::size_t firmwareIndex = versionIndex + 1;
// Each firmware byte takes two septets, because a byte can exceed 127.
constexpr std::size_t firmwareBytes = 2 * std::tuple_size_v<decltype(OrganInfo::osVersion)>;
constexpr std::size_t countIndex = firmwareIndex + firmwareBytes;
constexpr std::size_t locationBytes = 3 * numberBytes;
// 2^28 - 1, so the checksum fits exactly into the four septets it is written as.
constexpr std::uint32_t checksumMask = (1u << (7 * checksumBytes)) - 1;

// Writes the most significant septet first. For example, 300 in three bytes is 00 02 2C (300 =
// 2·128 + 44). Bits above 7·bytes are dropped.
void appendNumber(wire::Bytes& out, std::uint32_t value, std::size_t bytes)
{
    for (std::size_t i = bytes; i-- > 0;)
        out.push_back(static_cast<std::uint8_t>((value >> (7 * i)) & 0x7F));
}

// Reverses appendNumber. It checks neither bounds nor the high bit, so the caller must already
// know that the bytes lie inside the view and are data bytes.
std::uint32_t numberAt(wire::ByteView bytes, std::size_t index, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = (value << 7) | bytes[index + i];
    return value;
}

// FNV-1a over both stretches, cut to the bits the data bytes carry.
std::uint32_t checksumOf(wire::ByteView header, wire::ByteView configuration)
{
    std::uint32_t hash = 2166136261u;
    // The header is hashed before the configuration, so the reader must pass the two parts in the
    // same order.
    for (const wire::ByteView part : {header, configuration})
        for (const std::uint8_t byte : part)
            hash = (hash ^ byte) * 16777619u;
    return hash & checksumMask;
}

// The bytes every kept changes file starts with.
std::array<std::uint8_t, versionIndex> magicStart()
{
    // The seven slots after F0 and the manufacturer byte are filled by the copy below.
    std::array<std::uint8_t, versionIndex> start{wire::sysExStart, nonCommercialManufacturer};
    std::copy(magic.begin(), magic.end(), start.begin() + 2);
    return start;
}

template <typename Field> void appendField(wire::Bytes& out, const Field& field)
{
    // Copies the field's bytes as they lie in memory, so the identity follows each type's
    // in-memory representation rather than a fixed wire layout.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&field);
    out.insert(out.end(), bytes, bytes + sizeof(Field));
}

constexpr auto damaged = "The kept changes are damaged or incomplete.";

// The slot holds the same stop of the organ in both (a pipe set chosen at the console in the meantime
// may have put other stops in it): its number, codes and section.
bool isSameStop(const OrganModel& a, const OrganModel& b, int slot)
{
    // The slot index is not range-checked; callers pass a slot that both models hold.
    const StopRecord& x = a.stops[static_cast<std::size_t>(slot)];
    const StopRecord& y = b.stops[static_cast<std::size_t>(slot)];
    return x.number == y.number && x.code1 == y.code1 && x.code2 == y.code2 &&
           x.sectionDevice == y.sectionDevice;
}
} // namespace

wire::Bytes organIdentity(const OrganModel& model)
{
    const OrganInfo& info = model.info;
    wire::Bytes identity;
    appendField(identity, info.osVersion);
    appendField(identity, info.infoByte0);
    appendField(identity, info.modelCode);
    appendField(identity, info.sectionCount);
    appendField(identity, info.keyboardCount);
    appendField(identity, info.tremulantCount);
    appendField(identity, info.features);
    // The flag becomes a single byte, 0 or 1.
    identity.push_back(info.outputEqAvailable ? 1 : 0);
    for (const std::string_view text :
         {textOf(info.modelName), textOf(info.versionText), textOf(info.infoText3), textOf(info.infoText4)})
    {
        identity.insert(identity.end(), text.begin(), text.end());
        // The terminating zero keeps the text boundaries apart: "AB" then "C" and "A" then "BC"
        // give different identities.
        identity.push_back(0);
    }
    return identity;
}

bool isSameOrgan(const OrganModel& a, const OrganModel& b)
{
    return organIdentity(a) == organIdentity(b);
}

std::string keptChangesName(const OrganModel& model)
{
    // 64-bit FNV-1a over the identity, so two organs share a file name only when their hashes
    // collide.
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : organIdentity(model))
        hash = (hash ^ byte) * 1099511628211ull;
    // 16 hex digits plus the terminator. %016llx pads with leading zeros, so the name is always 16
    // characters long.
    char name[17];
    std::snprintf(name, sizeof(name), "%016llx", static_cast<unsigned long long>(hash));
    return name;
}

wire::Bytes encodeKeptChanges(const OrganModel& configuration, const std::vector<FieldLocation>& changed)
{
    // The snapshot is encoded first because the checksum covers it, even though it is written
    // after the header.
    const wire::Bytes snapshot = encodeSnapshot(configuration);
    const auto start = magicStart();
    wire::Bytes file(start.begin(), start.end());
    file.push_back(formatVersion);
    // For example, a firmware byte of 200 is written as 01 48 (200 = 1·128 + 72).
    for (const std::uint8_t byte : configuration.info.osVersion)
        appendNumber(file, byte, 2);
    // The count and every location number carry 21 bits; larger values lose their high bits.
    appendNumber(file, static_cast<std::uint32_t>(changed.size()), numberBytes);
    for (const FieldLocation& location : changed)
        for (const int number : {location.field, location.first, location.second})
            appendNumber(file, static_cast<std::uint32_t>(number), numberBytes);
    // Taken before F7 and the snapshot are appended, so it covers the version byte through the
    // last location byte plus the snapshot, but not the magic word.
    appendNumber(file, checksumOf(wire::ByteView(file).from(versionIndex), snapshot), checksumBytes);
    // The reader ends the header at the first F7, which is why every header byte after F0 must
    // stay below 0x80.
    file.push_back(wire::sysExEnd);
    file.insert(file.end(), snapshot.begin(), snapshot.end());
    return file;
}

KeptChangesReadResult readKeptChanges(wire::ByteView fileBytes)
{
    KeptChangesReadResult result;
    if (fileBytes.empty())
    {
        result.error = "The kept changes file is empty.";
        return result;
    }
    // A file cut short within the magic word is still one of ours, damaged.
    const auto start = fileBytes.first(versionIndex);
    if (!std::equal(start.begin(), start.end(), magicStart().begin()))
    {
        result.error = "The file does not hold kept changes of this editor.";
        return result;
    }
    // Because the header holds only data bytes, the first F7 in the file is the one closing it.
    const auto headerEnd = std::find(fileBytes.begin(), fileBytes.end(), wire::sysExEnd);
    const wire::ByteView header = fileBytes.first(static_cast<std::size_t>(headerEnd - fileBytes.begin()));
    // A missing F7, or a header ending before the version byte, counts as damage.
    if (headerEnd == fileBytes.end() || header.size() <= versionIndex)
    {
        result.error = damaged;
        return result;
    }
    if (header[versionIndex] != formatVersion)
    {
        result.error = "The kept changes were written by another version of the editor.";
        return result;
    }
    // A header too short to hold the count gets a count of 0. The exact-size check below then
    // fails, since it needs the count plus the checksum.
    const std::size_t count =
        header.size() >= countIndex + numberBytes ? numberAt(header, countIndex, numberBytes) : 0;
    // The count is below 2^21, so count·9 cannot overflow.
    const std::size_t checksumIndex = countIndex + numberBytes + count * locationBytes;
    // Index 0 is F0 and is skipped. Every other byte must be a data byte, which also keeps
    // numberAt's results within their bits.
    const bool dataBytesOnly =
        std::all_of(header.begin() + 1, header.end(), [](std::uint8_t byte) { return byte < 0x80; });
    // The size must match exactly. For example, with 2 locations the header is countIndex + 3 + 18
    // + 4 bytes; any extra or missing byte is damage.
    if (!dataBytesOnly || header.size() != checksumIndex + checksumBytes)
    {
        result.error = damaged;
        return result;
    }
    // The snapshot starts just after the header's F7.
    const wire::ByteView configuration = fileBytes.from(header.size() + 1);
    // Recomputed over the same stretch the writer hashed: the version byte up to the checksum,
    // then the snapshot.
    if (numberAt(header, checksumIndex, checksumBytes) !=
        checksumOf(header.from(versionIndex).first(checksumIndex - versionIndex), configuration))
    {
        result.error = damaged;
        return result;
    }
    auto snapshot = readSnapshot(configuration);
    if (snapshot.model == nullptr)
    {
        result.error = damaged;
        return result;
    }
    // The firmware version from the header replaces whatever the snapshot set.
    for (std::size_t i = 0; i < snapshot.model->info.osVersion.size(); ++i)
        snapshot.model->info.osVersion[i] =
            static_cast<std::uint8_t>(numberAt(header, firmwareIndex + 2 * i, 2));
    // Only the field index is checked against the catalogue; first and second pass as read.
    const auto fieldCount = configurationFields().size();
    for (std::size_t k = 0; k < count; ++k)
    {
        const std::size_t at = countIndex + numberBytes + k * locationBytes;
        const FieldLocation location{static_cast<int>(numberAt(header, at, numberBytes)),
                                     static_cast<int>(numberAt(header, at + numberBytes, numberBytes)),
                                     static_cast<int>(numberAt(header, at + 2 * numberBytes, numberBytes))};
        if (static_cast<std::size_t>(location.field) >= fieldCount)
        {
            result.error = damaged;
            return result;
        }
        result.kept.changed.push_back(location);
    }
    // The configuration is moved in last, so every refusal above leaves it null, even when some
    // locations were already pushed.
    result.kept.configuration = std::move(snapshot.model);
    return result;
}

std::vector<Difference> differencesInChangedFields(const OrganModel& current, const KeptChanges& kept)
{
    std::vector<Difference> found;
    if (kept.configuration == nullptr)
        return found;
    const auto& fields = configurationFields();
    for (auto& difference : compareConfigurations(current, *kept.configuration))
    {
        const auto& location = difference.location;
        // A difference is kept only if a message can set it, the user changed it, and (for stop
        // fields, where first is the slot) the slot holds the same stop. kept.changed is searched
        // linearly for each difference.
        if (difference.settable &&
            std::find(kept.changed.begin(), kept.changed.end(), location) != kept.changed.end() &&
            (fields[static_cast<std::size_t>(location.field)].scope != FieldScope::stop ||
             isSameStop(current, *kept.configuration, location.first)))
            found.push_back(std::move(difference));
    }
    return found;
}

std::vector<FieldLocation> changedFields(const OrganModel& current, const OrganModel& downloaded,
                                         const std::vector<bool>& touched)
{
    const auto& fields = configurationFields();
    // touched is indexed by byte offset from the start of current, so each field's span is
    // measured from this address.
    const auto* base = reinterpret_cast<const std::uint8_t*>(&current);
    std::vector<FieldLocation> changed;
    for (const auto& difference : compareConfigurations(current, downloaded))
    {
        if (!difference.settable)
            continue;
        const auto& location = difference.location;
        const auto& field = fields[static_cast<std::size_t>(location.field)];
        const auto begin =
            static_cast<std::size_t>(field.bytes(current, field, location.first, location.second) - base);
        // The end is clamped to the map's size, so bytes beyond the map count as untouched.
        const auto end = std::min(begin + static_cast<std::size_t>(field.size), touched.size());
        // For example, a 4-byte field at offset 120 with touched[122] set is listed once, and the
        // loop breaks.
        for (auto at = begin; at < end; ++at)
            if (touched[at])
            {
                changed.push_back(location);
                break;
            }
    }
    return changed;
}
} // namespace orvane
