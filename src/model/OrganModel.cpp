/*
 * Implements the model's helpers: fixed-field text, 21-bit voice ids, the stop record's 201-byte
 * wire block, clearing and resetting, and index arithmetic for sub rows, stop runs and coupler
 * slots. Storing and building the wire block both go through forEachWireByte, so the two
 * directions share one layout.
 */
#include "model/OrganModel.h"

#include <algorithm>

namespace orvane
{
namespace
{
// Wire order of the bytes that follow the two key blocks in a stop record: a params index, or
// localOnByte for the stop's "Local ON" flag.
constexpr int localOnByte = -1;
// The two 72-byte key blocks fill wire positions 0..143, so the param block starts at 144 and
// holds 57 bytes: 56 params and localOn.
constexpr int paramBlockStart = 2 * keyCount;
// clang-format off
constexpr std::array<std::int8_t, stopWireBlockSize - paramBlockStart> paramWireOrder{
    0, 1, 2, 3, 5, 7, 4, 6, 8, 9, 11, 10,
    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
    29, 30, 31, 43, 44, 45, 46, 28, 47, 48,
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
    localOnByte,
    49, 50, 51, 52, 53, 54, 55,
};
// clang-format on

// Every params byte and the localOn flag appear exactly once.
constexpr bool wireOrderCoversEveryByteOnce()
{
    // seen is shifted by one, so localOnByte (-1) counts in slot 0 and params byte n counts in
    // slot n + 1. With 57 entries and 57 counters each equal to 1, the table is a permutation.
    std::array<int, stopParamCount + 1> seen{};
    for (const auto entry : paramWireOrder)
    {
        if (entry < localOnByte || entry >= stopParamCount)
            return false;
        ++seen[static_cast<std::size_t>(entry + 1)];
    }
    for (const auto count : seen)
        if (count != 1)
            return false;
    return true;
}
static_assert(wireOrderCoversEveryByteOnce());

// Calls visit(wirePosition, field) for each of the 201 bytes; Stop is StopRecord or const StopRecord.
template <typename Stop, typename Visit> void forEachWireByte(Stop& stop, Visit&& visit)
{
    for (int key = 0; key < keyCount; ++key)
    {
        visit(key, stop.keyBlockA[static_cast<std::size_t>(key)]);
        visit(keyCount + key, stop.keyBlockB[static_cast<std::size_t>(key)]);
    }
    for (std::size_t i = 0; i < paramWireOrder.size(); ++i)
    {
        const int entry = paramWireOrder[i];
        const int position = paramBlockStart + static_cast<int>(i);
        // Position = 144 + table index: entry 4 of the table puts params[5] at position 148, and
        // localOn, the 50th entry, lands at 193.
        if (entry == localOnByte)
            visit(position, stop.localOn);
        else
            visit(position, stop.params[static_cast<std::size_t>(entry)]);
    }
}

constexpr std::array<std::string_view, 7> languageNames{"Unknown", "English", "German", "Dutch",
                                                        "French",  "Italian", "Spanish"};
} // namespace

void setText(char* field, std::size_t fieldSize, std::string_view text)
{
    if (fieldSize == 0)
        return;
    // At most fieldSize - 1 characters are copied, so a 40-character text in a 32-byte field keeps
    // 31 and ends with a NUL.
    const auto length = std::min(text.size(), fieldSize - 1);
    std::copy_n(text.begin(), length, field);
    std::fill(field + length, field + fieldSize, '\0');
}

std::string_view textOf(const char* field, std::size_t fieldSize)
{
    const auto* end = std::find(field, field + fieldSize, '\0');
    return std::string_view(field, static_cast<std::size_t>(end - field));
}

int voiceIdOf(const VoiceEntry& voice)
{
    // Each byte is masked to 7 bits before weighting, so the bytes {81, 8, 0} give 81 + 8 * 128 =
    // 1105.
    return (voice.voiceId[0] & 0x7F) + 128 * (voice.voiceId[1] & 0x7F) + 16384 * (voice.voiceId[2] & 0x7F);
}

void setVoiceId(VoiceEntry& voice, int id)
{
    // The inverse of voiceIdOf: 1105 is stored as 81, 8, 0, and bits above the 21st are dropped.
    voice.voiceId[0] = static_cast<std::uint8_t>(id & 0x7F);
    voice.voiceId[1] = static_cast<std::uint8_t>((id >> 7) & 0x7F);
    voice.voiceId[2] = static_cast<std::uint8_t>((id >> 14) & 0x7F);
}

int usableVoiceCount(const StopRecord& stop)
{
    // voiceCount is one byte and can reach 255; the cap keeps loops over voices inside the
    // 127-entry table.
    return std::min<int>(stop.voiceCount, maxVoicesPerStop);
}

bool storeStopWireBlock(StopRecord& stop, const std::uint8_t* bytes, std::size_t size)
{
    if (bytes == nullptr || size < static_cast<std::size_t>(stopWireBlockSize))
        return false;
    forEachWireByte(stop, [bytes](int position, std::uint8_t& field) { field = bytes[position]; });
    return true;
}

StopWireBlock stopWireBlock(const StopRecord& stop)
{
    StopWireBlock block{};
    forEachWireByte(stop, [&block](int position, const std::uint8_t& field)
                    { block[static_cast<std::size_t>(position)] = field; });
    return block;
}

std::string_view languageName(int language)
{
    return isIndexBelow(language, static_cast<int>(languageNames.size()))
               ? languageNames[static_cast<std::size_t>(language)]
               : languageNames[0];
}

void clearOrganTables(OrganModel& model)
{
    model.stops.fill(StopRecord{});
    model.sections.fill(SectionRecord{});
    model.info = OrganInfo{};
    model.pipeSets.fill(PipeSetRecord{});
    model.currentPipeSetName = {};
    model.couplers.fill(CouplerRecord{});
    model.reverbPresets.fill(ReverbPreset{});
    model.settings = OrganSettings{};
}

void resetOrganModel(OrganModel& model)
{
    clearOrganTables(model);
    model.download.stopCursor = -1;
    model.download.stopsReceived = 0;
    model.download.downloading = false;
    model.download.firstLoad = true;
}

int subRecordRow(int index, int subOutputBase)
{
    // The sum is done in long long so a large index plus base cannot overflow, and a negative
    // remainder is shifted up: index 3 with base -5 gives -2, then row 126.
    const long long row = (static_cast<long long>(index) + subOutputBase) % subRecordRows;
    return static_cast<int>(row < 0 ? row + subRecordRows : row);
}

int receivedStopCount(const OrganModel& model)
{
    return std::clamp(model.download.stopsReceived, 0, maxStops);
}

bool isReceivedStop(const OrganModel& model, int stop)
{
    return stop >= 0 && stop < receivedStopCount(model);
}

int findStopWithCode(const OrganModel& model, int code1, int code2, int section, int from)
{
    // A negative from starts at slot 0, and the search stops at the received stops, so unfilled
    // slots never match.
    for (int slot = std::max(from, 0); slot < receivedStopCount(model); ++slot)
    {
        const auto& stop = model.stops[static_cast<std::size_t>(slot)];
        if (stop.code1 == code1 && stop.code2 == code2 && stop.section == section)
            return slot;
    }
    return -1;
}

StopRange sectionStops(const OrganModel& model, int section)
{
    if (!isValidSection(section))
        return {};
    // The section's first slot is the sum of the earlier stop counts: in the demo, SWELL (section
    // 2) starts at 16 + 19 = 35 and covers 21 slots.
    int first = 0;
    for (int s = 0; s < section; ++s)
        first += model.sections[static_cast<std::size_t>(s)].stopCount;
    // first is pinned to 256 and count is cut to the room left, so end() never passes maxStops
    // even when the counts add up to more.
    first = std::min(first, maxStops);
    const int count =
        std::min<int>(model.sections[static_cast<std::size_t>(section)].stopCount, maxStops - first);
    return {first, count};
}

int sectionStopTotal(const OrganModel& model)
{
    const int sections = std::min<int>(model.info.sectionCount, maxSections);
    int total = 0;
    for (int s = 0; s < sections; ++s)
        total += model.sections[static_cast<std::size_t>(s)].stopCount;
    return total;
}

int couplerSlot(int pitch, int target, int source)
{
    if (!isValidCouplerPitch(pitch) || !isValidSection(target) || !isValidSection(source))
        return -1;
    // For pitch 2, target 1, source 2 the slot is 48 + 8 + 2 = 58. Pitch 4, target 7, source 7
    // gives 207, past the 192 entries, so the answer is -1.
    const int slot = (pitch - 1) * couplerSlotsPerPitch + target * maxSections + source;
    return isValidCouplerSlot(slot) ? slot : -1;
}

int couplerFeet(int pitch)
{
    return isValidCouplerPitch(pitch) ? 16 >> (pitch - 1) : 0;
}

std::string couplerName(const OrganModel& model, int source, int target, int pitch)
{
    if (couplerSlot(pitch, target, source) < 0)
        return {};
    std::string name(textOf(model.sections[static_cast<std::size_t>(source)].name));
    name += ":to:";
    name += textOf(model.sections[static_cast<std::size_t>(target)].name);
    name += ':';
    name += std::to_string(couplerFeet(pitch));
    name += '\'';
    return name;
}

bool storeCoupler(OrganModel& model, int pitch, int target, int source, std::uint8_t state)
{
    const int slot = couplerSlot(pitch, target, source);
    if (slot < 0)
        return false;
    auto& coupler = model.couplers[static_cast<std::size_t>(slot)];
    coupler.state = state;
    coupler.valid = 1;
    coupler.target = static_cast<std::uint8_t>(target);
    coupler.source = static_cast<std::uint8_t>(source);
    coupler.pitch = static_cast<std::uint8_t>(pitch);
    // The name is built from the section names as they stand now and is cut to the 63 characters
    // of the field.
    setText(coupler.name, couplerName(model, source, target, pitch));
    return true;
}
} // namespace orvane
