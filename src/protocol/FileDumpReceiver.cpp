/*
 * Receives a file that the organ sends as a MIDI file dump. takeHeader starts a reception and
 * answers ACK. takePacket then checks each data packet's checksum, number and size, appends its
 * decoded bytes and answers ACK, NAK or Cancel. Once cancelled, reception stays off until the next
 * header, and every packet in the meantime gets only a Cancel reply. Replies and warnings go out
 * through `actions`.
 */
#include "protocol/FileDumpReceiver.h"

#include "protocol/Codecs.h"
#include "protocol/FileDump.h"
#include "protocol/SysExFrame.h"

namespace orvane
{
namespace
{
// Byte positions, byte 0 being the F0.
constexpr std::size_t tagIndex = 6;
constexpr std::size_t sizeIndex = 10;
constexpr std::size_t nameIndex = 14;
constexpr std::size_t packetIndex = 5;
constexpr std::size_t countIndex = 6;
constexpr std::size_t groupsIndex = 7;
// The smallest packet: F0 7E dev 07 02 packet count checksum.
constexpr std::size_t minimumPacketSize = 8;
// Damaged packets in a row answered with NAK; the next one is answered with Cancel.
constexpr int damagedPacketsRetried = 3;

const char* const receiveErrorTitle = "File Receive Error!";
} // namespace

void FileDumpReceiver::takeHeader(wire::ByteView message)
{
    const wire::ByteView body = wire::withoutEnd(message);
    received = {};
    for (std::size_t i = 0; i < received.typeTag.size(); ++i)
        received.typeTag[i] = wire::byteAt(body, tagIndex + i);
    std::uint8_t size[wire::fileLengthGroups]{};
    for (std::size_t i = 0; i < wire::fileLengthGroups; ++i)
        size[i] = wire::byteAt(body, sizeIndex + i);
    // A size that fails to decode counts as zero, so any packet with data then goes over it and
    // cancels the reception.
    received.announcedSize = wire::decodeSeptets(size, wire::fileLengthGroups).value_or(0);
    // The name is the rest of the body after the size bytes.
    const wire::ByteView name = body.from(nameIndex);
    received.name.assign(name.begin(), name.end());
    received.receiving = true;
    expectedPacket = 0;
    damagedPackets = 0;
    // The header is acknowledged with packet number 0, the number the first data packet must
    // carry.
    reply(messages::HandshakeCode::ack, 0);
}

void FileDumpReceiver::takePacket(wire::ByteView message)
{
    if (!received.receiving)
    {
        reply(messages::HandshakeCode::cancel, 0);
        return;
    }
    const wire::ByteView body = wire::withoutEnd(message);
    const int packet = wire::byteAt(body, packetIndex);
    const int count = wire::byteAt(body, countIndex);
    const std::size_t rawSize = static_cast<std::size_t>(count - count / 8);
    // The checksum covers the body from after the F0 up to its last byte, which holds the check
    // value.
    const bool intact = body.size() >= minimumPacketSize &&
                        wire::xorChecksum(body.first(body.size() - 1).from(1)) == body[body.size() - 1];
    const wire::Bytes raw =
        intact ? wire::decodeGroups(body.first(body.size() - 1).from(groupsIndex), rawSize) : wire::Bytes();
    if (raw.size() != rawSize || !intact)
    {
        // The first three damaged packets in a row are answered with NAK; the fourth cancels, and
        // its warning gives the count as 4.
        if (damagedPackets++ < damagedPacketsRetried)
            reply(messages::HandshakeCode::nak, packet);
        else
            cancel("The organ's file arrived damaged " + std::to_string(damagedPackets) +
                   " times in a row, so receiving it was cancelled.");
        return;
    }
    // This is checked only once a packet is intact, so a damaged packet is retried rather than
    // judged out of order.
    if (packet != expectedPacket)
    {
        cancel("The organ's file arrived out of order (packet " + std::to_string(packet) + " instead of " +
               std::to_string(expectedPacket) + "), so receiving it was cancelled.");
        return;
    }
    if (received.data.size() + rawSize > received.announcedSize)
    {
        cancel("The organ sent more than the " + std::to_string(received.announcedSize) +
               " bytes its file header announced, so receiving the file was cancelled.");
        return;
    }
    received.data.insert(received.data.end(), raw.begin(), raw.end());
    // Packet numbers wrap at 128: after 127 the next expected packet is 0.
    expectedPacket = (packet + 1) % wire::packetNumberCount;
    damagedPackets = 0;
    reply(messages::HandshakeCode::ack, packet);
}

void FileDumpReceiver::reply(messages::HandshakeCode code, int packet)
{
    actions.send(messages::handshake(code, packet));
}

void FileDumpReceiver::cancel(const std::string& why)
{
    received.receiving = false;
    reply(messages::HandshakeCode::cancel, 0);
    actions.showWarning(receiveErrorTitle, why + "\nFile: " + received.name);
}
} // namespace orvane
