/*
 * Builds and reads the byte layouts shared by the file-reader fuzz targets and the seed writer:
 * the voice-file checksum, dump packets as the organ sends them, and records that stand for dump
 * messages. appendDumpRecord writes a record from a message, and forEachDumpRecord turns it back
 * into one.
 */
#include "ReaderInputs.h"

#include "protocol/CommandBytes.h"
#include "protocol/FileDump.h"
#include "protocol/SysExFrame.h"

#include <algorithm>

namespace orvane::fuzz
{
namespace
{
constexpr std::size_t wordSize = 4;
constexpr std::size_t dumpPayloadIndex = 5; // after F0 7E dev 07 kind
constexpr std::uint8_t dataBits = 0x7F;

std::uint32_t wordAt(const std::vector<std::uint8_t>& data, std::size_t word)
{
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < wordSize; ++byte)
        value |= std::uint32_t(data[word * wordSize + byte]) << (8 * byte);
    return value;
}

wire::Bytes dumpMessageStart(bool packet)
{
    return wire::beginUniversalMessage(
        {wire::universal::fileDump, packet ? wire::universal::dumpData : wire::universal::dumpHeader});
}
} // namespace

void sealVoiceChecksum(std::vector<std::uint8_t>& data)
{
    const std::size_t words = data.size() / wordSize;
    if (words == 0)
        return;
    std::uint32_t sum = 0;
    // The sum wraps modulo 2^32 and goes little-endian into the last whole word. With 10 bytes,
    // word 0 lands in bytes 4..7 and bytes 8..9 stay as they are.
    for (std::size_t word = 0; word + 1 < words; ++word)
        sum += wordAt(data, word);
    for (std::size_t byte = 0; byte < wordSize; ++byte)
        data[(words - 1) * wordSize + byte] = std::uint8_t(sum >> (8 * byte));
}

wire::Bytes organDumpPacket(int packet, wire::ByteView raw)
{
    wire::Bytes message = dumpMessageStart(true);
    message.push_back(std::uint8_t(packet & dataBits));
    message.push_back(std::uint8_t(wire::encodedSize(raw.size()) - 1));
    wire::appendGroups(message, raw);
    message.push_back(wire::xorChecksum(wire::ByteView(message).from(1)));
    wire::endSysEx(message);
    return message;
}

void appendDumpRecord(std::vector<std::uint8_t>& input, wire::ByteView message)
{
    const bool packet = wire::byteAt(message, dumpPayloadIndex - 1) == wire::universal::dumpData;
    const wire::ByteView payload = wire::withoutEnd(message).from(dumpPayloadIndex);
    // A record holds at most longLength + 255 payload bytes, and a longer payload is cut. 40 bytes
    // give 31 in the header and an extra byte 9; exactly 31 gives an extra 0.
    const std::size_t length = std::min(payload.size(), dumpInput::longLength + 0xFF);
    const std::size_t shortLength = std::min(length, dumpInput::longLength);
    input.push_back(std::uint8_t((shortLength << dumpInput::lengthShift) | (packet ? dumpInput::packet : 0)));
    if (shortLength == dumpInput::longLength)
        input.push_back(std::uint8_t(length - dumpInput::longLength));
    input.insert(input.end(), payload.begin(), payload.begin() + length);
}

void forEachDumpRecord(wire::ByteView records, const std::function<void(wire::ByteView)>& take)
{
    std::size_t at = 0;
    while (at < records.size())
    {
        const std::uint8_t kind = records[at++];
        std::size_t length = kind >> dumpInput::lengthShift;
        // When the extra length byte is missing the length stays 31, and first() then shortens the
        // payload to what remains.
        if (length == dumpInput::longLength && at < records.size())
            length += records[at++];
        const wire::ByteView payload = records.from(at).first(length);
        at += payload.size();

        wire::Bytes message = dumpMessageStart((kind & dumpInput::packet) != 0);
        for (const std::uint8_t byte : payload)
            message.push_back(byte & dataBits);
        if ((kind & dumpInput::sealed) != 0 && !payload.empty())
            message.back() = wire::xorChecksum(wire::ByteView(message).from(1).first(message.size() - 2));
        if ((kind & dumpInput::unterminated) == 0)
            wire::endSysEx(message);
        take(message);
    }
}
} // namespace orvane::fuzz
