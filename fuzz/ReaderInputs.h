#pragma once

// How the fuzz targets of the file readers read their input, shared with the seed writer.

#include "protocol/ByteView.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::fuzz
{
// ---- Voice files ---------------------------------------------------------------------------------
// A set-up byte, the byte that picks the stop (its slot, modulo the organ's stops), then the file.
namespace voiceSetup
{
inline constexpr std::uint8_t unusualOrgan = 0x01; // else the demo-like organ
inline constexpr std::uint8_t sealChecksum = 0x02; // the file's last word made the sum of the others
} // namespace voiceSetup
inline constexpr std::size_t voiceFileStart = 2;

// Replaces the last whole 32-bit little-endian word with the sum of the words before it, as a whole
// voice file carries; a file without a whole word stays as it is.
void sealVoiceChecksum(std::vector<std::uint8_t>& data);

// ---- File dumps from the organ -------------------------------------------------------------------
// A mode byte. With bit 0 set the rest of the input is the data of a file that the target sends as the
// organ does (a header and data packets), expecting it to arrive whole. With bit 0 clear the rest is
// records, each a message of the organ: a byte, then the payload (with its top bits cleared) that
// follows F0 7E 00 07 01|02. The record byte: bit 0 a data packet (else a dump header), bit 1 the
// last payload byte replaced by the packet's check byte, bit 2 no closing F7, bits 3..7 the payload
// length (31: the next byte adds to it).
namespace dumpInput
{
inline constexpr std::uint8_t wholeFile = 0x01;
inline constexpr std::uint8_t packet = 0x01;
inline constexpr std::uint8_t sealed = 0x02;
inline constexpr std::uint8_t unterminated = 0x04;
inline constexpr int lengthShift = 3;
inline constexpr std::size_t longLength = 31;
} // namespace dumpInput

// The most raw bytes one packet of the organ carries: its count byte is seven bits.
inline constexpr std::size_t maxOrganPacketBytes = 112;

// A data packet as the organ sends it: F0 7E 00 07 02 packet count groups checksum F7, the count the
// number of group bytes less one, the checksum the exclusive-or of the bytes from 7E to the last
// group byte. `raw` holds 1 to maxOrganPacketBytes bytes.
wire::Bytes organDumpPacket(int packet, wire::ByteView raw);

// Appends a record for the message (F0 7E dev 07 kind payload... F7) to the input.
void appendDumpRecord(std::vector<std::uint8_t>& input, wire::ByteView message);
// Calls take(message) for every record of the input (after its mode byte).
void forEachDumpRecord(wire::ByteView records, const std::function<void(wire::ByteView)>& take);
} // namespace orvane::fuzz
