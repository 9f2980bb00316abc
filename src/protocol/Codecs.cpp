/*
 * Encodes and decodes the wire forms declared in Codecs.h: byte pairs, nibble bytes, offset nibble
 * quads, septet groups, version bytes and packed texts. Encoders append to the caller's Bytes, and
 * the decoders that index a view check its length first. decodePackedName chains decodePackedText
 * with expandFractionMarkers, which rewrites marker bytes in place from vocabulary::FractionNames.
 */
#include "protocol/Codecs.h"

#include "model/Vocabulary.h"

#include <algorithm>
#include <cstring>

namespace orvane::wire
{
namespace
{
constexpr std::size_t maxTextCount = 0x7F;

std::uint8_t dataByte(std::uint32_t value)
{
    // Keeps the low seven bits so the byte stays below 0x80, the range of a data byte.
    return static_cast<std::uint8_t>(value & 0x7F);
}

std::size_t textLength(const char* field, std::size_t fieldSize)
{
    if (fieldSize == 0)
        return 0;
    const void* nul = std::memchr(field, '\0', fieldSize);
    // No NUL within fieldSize means the whole field is text, so an unterminated field yields
    // fieldSize.
    return nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : fieldSize;
}
} // namespace

void appendBytePair(Bytes& out, std::uint8_t value)
{
    out.push_back(dataByte(value));
    // Example: 200 goes out as 0x48, then 1.
    out.push_back(static_cast<std::uint8_t>(value >> 7));
}

std::optional<std::uint8_t> decodeBytePair(ByteView in)
{
    if (in.size() < bytePairSize)
        return std::nullopt;
    // Inverse of appendBytePair: 0x48 + 128 * 1 gives 200.
    return static_cast<std::uint8_t>(in[0] + 128 * in[1]);
}

std::optional<std::uint8_t> encodeNibbleByte(int high, int low)
{
    const auto fits = [](int nibble) { return nibble >= 0 && nibble <= 7; };
    if (!fits(high) || !fits(low))
        return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

void appendOffsetNibbleQuad(Bytes& out, std::int32_t value)
{
    const auto offset =
        static_cast<std::uint32_t>(std::clamp(value, offsetNibbleQuadMin, offsetNibbleQuadMax) + 1024);
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(static_cast<std::uint8_t>((offset >> shift) & 0x0F));
}

std::optional<std::int32_t> decodeOffsetNibbleQuad(ByteView in)
{
    if (in.size() < offsetNibbleQuadSize)
        return std::nullopt;
    std::int32_t offset = 0;
    for (std::size_t i = 0; i < offsetNibbleQuadSize; ++i)
        offset = offset * 16 + (in[i] & 0x0F);
    // Reading 0, 3, 14, 8 builds 1000, which gives -24.
    return offset - 1024;
}

bool appendSeptets(Bytes& out, std::uint32_t value, std::size_t groups)
{
    // value >> (7 * groups) must be zero: 300 fits two groups (300 >> 14 is 0), but one group is
    // refused because 300 >> 7 is 2.
    if (groups == 0 || groups > maxSeptetGroups || value >> (7 * groups) != 0)
        return false;
    for (std::size_t i = 0; i < groups; ++i)
        out.push_back(dataByte(value >> (7 * i)));
    return true;
}

std::optional<std::uint32_t> decodeSeptets(ByteView in, std::size_t groups)
{
    if (groups == 0 || groups > maxSeptetGroups || in.size() < groups)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < groups; ++i)
        value |= static_cast<std::uint32_t>(in[i] & 0x7F) << (7 * i);
    return value;
}

std::string formatVersion(ByteView components)
{
    std::string text;
    for (const std::uint8_t component : components)
    {
        if (!text.empty())
            text += '.';
        text += std::to_string(component);
    }
    return text;
}

std::optional<std::uint32_t> versionValue(ByteView components)
{
    if (components.size() < 3)
        return std::nullopt;
    // 1.6.0 gives 0x010600, so later versions compare as larger numbers.
    return (static_cast<std::uint32_t>(components[0]) << 16) | (components[1] << 8) | components[2];
}

void appendPackedText(Bytes& out, const char* field, std::size_t fieldSize)
{
    // The count is capped at 127 so it fits in one data byte; longer texts are cut.
    const std::size_t count = std::min(textLength(field, fieldSize), maxTextCount);
    out.push_back(static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto character = static_cast<std::uint8_t>(field[i]);
        out.push_back(dataByte(character));
        out.push_back(static_cast<std::uint8_t>(character >> 7));
    }
}

std::optional<std::size_t> decodePackedText(ByteView in, char* field, std::size_t fieldSize)
{
    if (in.empty())
        return std::nullopt;
    const std::size_t count = in[0];
    const std::size_t occupied = 1 + 2 * count;
    if (in.size() < occupied)
        return std::nullopt;
    if (fieldSize == 0)
        return occupied;

    // One byte is held back for a terminator: a count of 10 into a 5-byte field keeps 4
    // characters, yet occupied stays 21.
    const std::size_t kept = std::min(count, fieldSize - 1);
    std::size_t length = 0;
    for (; length < kept; ++length)
    {
        const std::uint8_t low = in[1 + 2 * length] & 0x7F;
        const std::uint8_t high = in[2 + 2 * length];
        const auto character = static_cast<std::uint8_t>((high << 7) | low);
        if (character == 0)
            break;
        field[length] = static_cast<char>(character);
    }
    // Nothing stays behind the text's end: no character after a NUL inside it, nothing of an older text.
    std::fill(field + length, field + fieldSize, '\0');
    return occupied;
}

void expandFractionMarkers(char* field, std::size_t fieldSize)
{
    if (fieldSize == 0)
        return;
    const std::size_t limit = fieldSize - 1; // the last byte stays free for the terminator
    // Only the first limit bytes count as text, so a field without a NUL is treated as limit
    // characters long.
    const std::size_t length = textLength(field, limit);
    const auto& fractions = vocabulary::FractionNames;

    for (std::size_t i = 0; i < length; ++i)
    {
        const int entry = static_cast<std::uint8_t>(field[i]) - firstFractionMarker;
        if (!fractions.contains(entry))
            continue;
        std::size_t end = i;
        for (const char character : fractions[entry])
        {
            // Writing stops at limit, so field[limit] is never overwritten and a long fraction
            // text is cut short.
            if (end == limit)
                break;
            field[end++] = character;
        }
        // Positions up to end now hold fraction text and never match again; a fraction that ran past
        // the old end of the text becomes the new end.
        if (end > length)
            field[end] = '\0';
    }
}

std::optional<std::size_t> decodePackedName(ByteView in, char* field, std::size_t fieldSize)
{
    const auto occupied = decodePackedText(in, field, fieldSize);
    if (occupied)
        expandFractionMarkers(field, fieldSize);
    return occupied;
}
} // namespace orvane::wire
