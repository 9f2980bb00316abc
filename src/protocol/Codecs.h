#pragma once

#include "protocol/ByteView.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// How values wider than seven bits, version numbers and texts travel in the 7-bit data bytes of the
// organ link. Encoders append to a message under construction; decoders read from the start of a
// view, never past its end, and answer std::nullopt when the view is too short.
namespace orvane::wire
{
// Byte pair: a value 0..255 as (value & 0x7F, value >> 7). Stop numbers travel this way.
inline constexpr std::size_t bytePairSize = 2;
void appendBytePair(Bytes& out, std::uint8_t value);
std::optional<std::uint8_t> decodeBytePair(ByteView in);

// Nibble byte: two small quantities in one data byte, high * 16 + low (couplers).
struct NibblePair
{
    std::uint8_t high = 0;
    std::uint8_t low = 0;
};
// std::nullopt unless both are 0..7, which keeps the byte a data byte.
std::optional<std::uint8_t> encodeNibbleByte(int high, int low);
constexpr NibblePair decodeNibbleByte(std::uint8_t byte)
{
    return {static_cast<std::uint8_t>(byte >> 4), static_cast<std::uint8_t>(byte & 0x0F)};
}

// Offset nibble quad: value + 1024 as four 4-bit groups, most significant first (fine tuning,
// temperament deviations). Values outside the range travel as the nearest end of it.
inline constexpr std::int32_t offsetNibbleQuadMin = -1024;
inline constexpr std::int32_t offsetNibbleQuadMax = 64511;
inline constexpr std::size_t offsetNibbleQuadSize = 4;
void appendOffsetNibbleQuad(Bytes& out, std::int32_t value);
// Takes the low four bits of each byte.
std::optional<std::int32_t> decodeOffsetNibbleQuad(ByteView in);

// Septet groups: an unsigned value in 7-bit groups, least significant first.
inline constexpr std::size_t voiceIdGroups = 3;
inline constexpr std::size_t fileLengthGroups = 4;
inline constexpr std::size_t maxSeptetGroups = 4;
// False, and nothing appended, when groups is not 1..4 or the value needs more groups.
bool appendSeptets(Bytes& out, std::uint32_t value, std::size_t groups);
std::optional<std::uint32_t> decodeSeptets(ByteView in, std::size_t groups);

// Version bytes: one plain byte per component.
// "1.6.0" for 01 06 00; every byte of the view is a component, so pass just the version bytes.
std::string formatVersion(ByteView components);
// (major * 256 + minor) * 256 + patch from the first three bytes, for comparing versions.
std::optional<std::uint32_t> versionValue(ByteView components);

// Packed text: a count byte n, then per character c the bytes c & 0x7F and c >> 7.
// Appends the characters of field up to its first NUL (at most fieldSize, at most 127).
void appendPackedText(Bytes& out, const char* field, std::size_t fieldSize);
// Decodes a packed text into field, up to its first NUL, and fills the rest of the field with NULs. A
// text longer than the field is cut to fieldSize - 1 characters. Answers the number of input bytes the text
// occupies (1 + 2n, whatever was cut), so the next field starts there. On std::nullopt the field is left
// unchanged.
std::optional<std::size_t> decodePackedText(ByteView in, char* field, std::size_t fieldSize);

// Fraction markers: in names from the organ, a byte 0x90 + j stands for entry j of
// vocabulary::FractionNames (" 1/2" ... " 1/5"). The text overwrites the marker and the characters after it
// (nothing is moved), and is cut so that the last byte of the field stays a NUL. A text that runs past the
// old end is terminated.
inline constexpr std::uint8_t firstFractionMarker = 0x90;
void expandFractionMarkers(char* field, std::size_t fieldSize);
// decodePackedText, then expandFractionMarkers: for stop, label, voice, section and pipe-set names.
std::optional<std::size_t> decodePackedName(ByteView in, char* field, std::size_t fieldSize);
} // namespace orvane::wire
