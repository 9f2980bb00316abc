/*
 * Plays the receiving side of a file upload. receive sorts universal messages into header, data
 * packet, end-of-file or cancel, and takeHeader and takePacket answer each through handshake with
 * ACK, NAK, WAIT or Cancel. A header starts a new ReceivedFile and resets the packet counters.
 * Each accepted packet is decoded from 7-bit groups and appended to the last file, then followed
 * by a progress message. UploadFaults, set through setFaults, inject refusals, needless NAKs,
 * waits, cancels, silence and wrong ACKs at fixed points along this path.
 */
#include "sim/FileReceiver.h"

#include "protocol/Codecs.h"
#include "protocol/SysExFrame.h"
#include "sim/OrganMessages.h"

#include <algorithm>

namespace orvane::sim
{
namespace
{
constexpr std::uint8_t fileDump = 0x07;
constexpr std::uint8_t headerPacket = 0x01;
constexpr std::uint8_t dataPacket = 0x02;
constexpr std::uint8_t endOfFile = 0x7B;
constexpr std::uint8_t wait = 0x7C;
constexpr std::uint8_t cancel = 0x7D;
constexpr std::uint8_t nak = 0x7E;
constexpr std::uint8_t ack = 0x7F;

// Byte positions in the header: F0 7E dev 07 01 01 tag(4) size(4) name... F7.
constexpr std::size_t headerTagIndex = 6;
constexpr std::size_t headerSizeIndex = 10;
constexpr std::size_t headerNameIndex = 14;
// In a data packet: F0 7E dev 07 02 packet Llo Lhi groups... checksum F7.
constexpr std::size_t packetNumberIndex = 5;
constexpr std::size_t packetDataIndex = 8;
constexpr int groupSize = 7;
constexpr int packetNumbers = 128;

// XOR of all the bytes; takePacket runs it from the byte after the first up to the byte before the
// checksum.
std::uint8_t checksumOf(wire::ByteView bytes)
{
    std::uint8_t sum = 0;
    for (const std::uint8_t byte : bytes)
        sum = static_cast<std::uint8_t>(sum ^ byte);
    return sum;
}

// Each group: one byte of top bits (bit 6 for the first byte), then up to seven bytes of low bits.
std::vector<std::uint8_t> decodeGroups(wire::ByteView encoded)
{
    std::vector<std::uint8_t> raw;
    // Each group spans eight encoded bytes, and a short last group yields fewer bytes: 5 encoded
    // bytes give 4 raw bytes.
    for (std::size_t group = 0; group < encoded.size(); group += groupSize + 1)
    {
        const std::uint8_t topBits = encoded[group];
        const std::size_t count = std::min<std::size_t>(groupSize, encoded.size() - group - 1);
        for (std::size_t i = 0; i < count; ++i)
            raw.push_back(
                static_cast<std::uint8_t>(encoded[group + 1 + i] | (((topBits >> (6 - i)) & 1) << 7)));
    }
    return raw;
}

// False when n is 0 or negative, which keeps a disabled fault off; with n = 3 it holds at 3, 6, 9
// and so on.
bool isNth(int count, int n)
{
    return n > 0 && count % n == 0;
}
} // namespace

void FileReceiver::setFaults(const UploadFaults& faults)
{
    fault = faults;
    // Reseeding makes the needless NAKs follow the same sequence for the same seed.
    random.seed(faults.seed);
}

bool FileReceiver::receive(wire::ByteView message)
{
    if (wire::sysExFamily(message) != wire::SysExFamily::universal || message.size() < 6)
        return false;
    const std::uint8_t kind = message[3];
    if (kind == fileDump && message[4] == headerPacket && message.size() > headerNameIndex)
        takeHeader(message);
    else if (kind == fileDump && message[4] == dataPacket && message.size() > packetDataIndex + 1)
        takePacket(message);
    else if (kind == endOfFile || kind == cancel)
    {
        // End-of-file or cancel outside a transfer is still claimed but changes nothing.
        // End-of-file marks the current file complete and not cancelled.
        if (receiving && kind == endOfFile)
            received.back().complete = true;
        if (receiving)
            stopReceiving(kind == cancel);
    }
    else
        return false;
    return true;
}

void FileReceiver::takeHeader(wire::ByteView message)
{
    ReceivedFile file;
    std::copy_n(message.begin() + headerTagIndex, file.typeTag.size(), file.typeTag.begin());
    file.declaredSize =
        wire::decodeSeptets(message.from(headerSizeIndex), wire::fileLengthGroups).value_or(0);
    const wire::ByteView name = message.from(headerNameIndex).first(message.size() - headerNameIndex - 1);
    file.name.assign(name.begin(), name.end());
    // A refused header is answered with Cancel carrying the refusal code and is not kept in
    // files(); a needless NAK also drops the header, so the sender must send it again.
    if (fault.refusal)
    {
        handshake(cancel, *fault.refusal);
        return;
    }
    if (needlessNak(0))
        return;
    received.push_back(std::move(file));
    receiving = true;
    expectedPacket = 0;
    packetsTaken = 0;
    handshake(ack, 0);
}

void FileReceiver::takePacket(wire::ByteView message)
{
    const std::uint8_t packet = message[packetNumberIndex];
    const std::size_t checksumIndex = message.size() - 2;
    const bool intact = checksumOf(message.from(1).first(checksumIndex - 1)) == message[checksumIndex];
    // A good packet with the wrong number, or any packet outside a transfer, cancels. A damaged
    // packet is only NAKed, so it can be sent again.
    if (!receiving || (intact && packet != expectedPacket))
    {
        handshake(cancel, 0);
        if (receiving)
            stopReceiving(true);
        return;
    }
    if (!intact)
    {
        handshake(nak, packet);
        return;
    }
    // Both thresholds compare packetsTaken + 1, the number this packet would get. Silence lasts
    // from that packet on because nothing more is taken; Cancel happens exactly at it.
    if (fault.silentAfterPackets > 0 && packetsTaken + 1 >= fault.silentAfterPackets)
        return;
    if (fault.cancelAfterPackets > 0 && packetsTaken + 1 >= fault.cancelAfterPackets)
    {
        handshake(cancel, fault.cancelCode);
        stopReceiving(true);
        return;
    }
    if (needlessNak(packet))
        return;

    auto& file = received.back();
    const auto raw = decodeGroups(message.from(packetDataIndex).first(checksumIndex - packetDataIndex));
    file.data.insert(file.data.end(), raw.begin(), raw.end());
    // Packet numbers wrap at 128, so after packet 127 the next one expected is 0.
    expectedPacket = (expectedPacket + 1) % packetNumbers;
    ++packetsTaken;
    if (isNth(packetsTaken, fault.waitBurstEvery))
        for (int i = 0; i < fault.waitBurstLength; ++i)
            handshake(wait, packet);
    const bool wrongAck = packetsTaken == fault.wrongAckAtPacket;
    handshake(ack, static_cast<std::uint8_t>(wrongAck ? (packet + 1) % packetNumbers : packet));
    // Example: 350 bytes against a declared 1000 report 35, and a declared size of 0 reports 100.
    const auto percent =
        file.declaredSize == 0 ? 100 : std::min<std::size_t>(100, file.data.size() * 100 / file.declaredSize);
    reply(organMessage::config(organMessage::configSub::uploadProgress,
                               {0, static_cast<std::uint8_t>(percent)}));
}

void FileReceiver::stopReceiving(bool cancelled)
{
    received.back().cancelled = cancelled;
    receiving = false;
}

bool FileReceiver::needlessNak(std::uint8_t packet)
{
    if (fault.nakProbability <= 0.0 ||
        std::uniform_real_distribution<double>(0.0, 1.0)(random) >= fault.nakProbability)
        return false;
    handshake(nak, packet);
    return true;
}

void FileReceiver::handshake(std::uint8_t code, std::uint8_t packet)
{
    reply(organMessage::handshake(code, packet));
}
} // namespace orvane::sim
