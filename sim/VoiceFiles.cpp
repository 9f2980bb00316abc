/*
 * Loads voice files uploaded by the editor into stops. The stop is taken from the file's type tag,
 * and the voice is refused if byte 14 rules out the stop's section or the checksum word fails. On
 * success a VoiceEntry is appended, named after the file, with an id taken from the low 21 bits of
 * the last word.
 */
#include "sim/VoiceFiles.h"

#include "sim/EditParts.h"

namespace orvane::sim
{
namespace
{
constexpr std::size_t suitabilityByte = 14;
constexpr std::uint8_t pedalOnly = 0;
constexpr std::uint8_t manualsOnly = 255;
constexpr std::uint8_t highNumberMark = 0x70;
constexpr int voiceIdMask = (1 << 21) - 1;

int stopNumberOf(const ReceivedFile& file)
{
    // A tag of 0x70 with 0x05 names stop 133, because the high bit is added back.
    if (file.typeTag[2] == 'P')
        return file.typeTag[3];
    if (file.typeTag[2] == highNumberMark)
        return file.typeTag[3] | 0x80;
    return -1;
}

// index counts words, not bytes: the bytes 01 02 03 04 read as 0x04030201.
std::uint32_t word(const std::vector<std::uint8_t>& data, std::size_t index)
{
    const std::size_t first = index * 4;
    return static_cast<std::uint32_t>(data[first]) | static_cast<std::uint32_t>(data[first + 1]) << 8 |
           static_cast<std::uint32_t>(data[first + 2]) << 16 |
           static_cast<std::uint32_t>(data[first + 3]) << 24;
}

bool isWhole(const std::vector<std::uint8_t>& data)
{
    // Bytes past the last multiple of four are ignored, and the sum wraps modulo 2^32.
    const std::size_t words = data.size() / 4;
    if (words == 0)
        return false;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < words; ++i)
        sum += word(data, i);
    return sum == word(data, words - 1);
}

bool suits(const std::vector<std::uint8_t>& data, int section)
{
    // Section 0 is the pedal. The pedal refuses 255 and manuals refuse 0; any other value suits
    // both.
    const bool pedal = section == 0;
    return !(pedal && data[suitabilityByte] == manualsOnly) &&
           !(!pedal && data[suitabilityByte] == pedalOnly);
}
} // namespace

bool isVoiceFile(const ReceivedFile& file)
{
    return file.typeTag[0] == 'V' && file.typeTag[1] == 'C';
}

bool loadVoiceFile(OrganModel& organ, const ReceivedFile& file)
{
    const int slot = stopNumbered(organ, stopNumberOf(file));
    // The size test keeps byte 14 readable for suits.
    if (!file.complete || !isVoiceFile(file) || slot < 0 || file.data.size() <= suitabilityByte)
        return false;
    auto& stop = organ.stops[static_cast<std::size_t>(slot)];
    // The capacity check comes before voices[voiceCount] is written.
    if (stop.voiceCount >= maxVoicesPerStop || !suits(file.data, stop.section) || !isWhole(file.data))
        return false;
    auto& voice = stop.voices[stop.voiceCount];
    voice = VoiceEntry{};
    setText(voice.name, file.name);
    setVoiceId(voice, static_cast<int>(word(file.data, file.data.size() / 4 - 1) & voiceIdMask));
    ++stop.voiceCount;
    return true;
}
} // namespace orvane::sim
