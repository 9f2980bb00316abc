/*
 * Packs 8-bit bytes into the file dump's seven-bit groups and back, and computes the dump's check
 * byte.
 */
#include "protocol/FileDump.h"

#include <algorithm>

namespace orvane::wire
{
namespace
{
constexpr std::uint8_t lowSevenBits = 0x7F;
constexpr int topBit = 7;
constexpr int firstTopBitPosition = 6;
} // namespace

void appendGroups(Bytes& out, ByteView raw)
{
    out.reserve(out.size() + encodedSize(raw.size()));
    for (std::size_t group = 0; group < raw.size(); group += bytesPerGroup)
    {
        const std::size_t count = std::min(bytesPerGroup, raw.size() - group);
        std::uint8_t topBits = 0;
        for (std::size_t i = 0; i < count; ++i)
            topBits = static_cast<std::uint8_t>(topBits |
                                                ((raw[group + i] >> topBit) << (firstTopBitPosition - i)));
        out.push_back(topBits);
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(raw[group + i] & lowSevenBits);
    }
}

Bytes decodeGroups(ByteView encoded, std::size_t rawSize)
{
    // Checking the size up front keeps every encoded index read below within range.
    if (encoded.size() < encodedSize(rawSize))
        return {};
    Bytes raw;
    raw.reserve(rawSize);
    // Each full group takes eight encoded bytes; the last group holds only the bytes still
    // missing.
    for (std::size_t at = 0; raw.size() < rawSize; at += bytesPerGroup + 1)
    {
        const std::uint8_t topBits = encoded[at];
        const std::size_t count = std::min(bytesPerGroup, rawSize - raw.size());
        for (std::size_t i = 0; i < count; ++i)
        {
            const int top = (topBits >> (firstTopBitPosition - i)) & 1;
            raw.push_back(static_cast<std::uint8_t>((encoded[at + 1 + i] & lowSevenBits) | (top << topBit)));
        }
    }
    return raw;
}

std::uint8_t xorChecksum(ByteView bytes)
{
    std::uint8_t sum = 0;
    for (const std::uint8_t byte : bytes)
        sum = static_cast<std::uint8_t>(sum ^ byte);
    return sum;
}
} // namespace orvane::wire
