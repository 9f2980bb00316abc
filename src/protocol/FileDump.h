#pragma once

#include "protocol/ByteView.h"

#include <cstddef>
#include <cstdint>

// The data of the MIDI file dump (universal messages F0 7E dev 07 ...): raw 8-bit bytes travel in
// groups of up to seven, each group led by one byte that holds their top bits (bit 6 for the group's
// first byte down to bit 0 for its seventh) and followed by the bytes with their top bit cleared.
namespace orvane::wire
{
// Raw bytes in one data packet of an upload, and the packet numbers, which wrap round.
inline constexpr std::size_t maxPacketBytes = 448;
inline constexpr int packetNumberCount = 128;
inline constexpr std::size_t bytesPerGroup = 7;

// n raw bytes take n + ceil(n / 7) encoded bytes.
constexpr std::size_t encodedSize(std::size_t rawSize)
{
    return rawSize + (rawSize + bytesPerGroup - 1) / bytesPerGroup;
}

// Appends the raw bytes as groups.
void appendGroups(Bytes& out, ByteView raw);
// Decodes `rawSize` raw bytes from the groups at the start of `encoded`; empty when `encoded` is too
// short to hold them.
Bytes decodeGroups(ByteView encoded, std::size_t rawSize);

// The exclusive-or of the bytes: the check byte of a data packet.
std::uint8_t xorChecksum(ByteView bytes);
} // namespace orvane::wire
