#pragma once

#include "protocol/ByteView.h"
#include "protocol/LinkActions.h"
#include "protocol/MessageCatalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane
{
// A file the organ sends to the editor, as far as it has arrived. It is kept, not used further.
struct ReceivedDump
{
    messages::FileTypeTag typeTag{};
    std::string name;
    std::uint32_t announcedSize = 0;
    std::vector<std::uint8_t> data;
    bool receiving = false; // a header arrived and the transfer has not been cancelled
};

// Takes the file dump messages the organ sends (F0 7E dev 07 01 ... header, F0 7E dev 07 02 ... data)
// and answers each with a handshake. A data packet is F0 7E dev 07 02 packet b groups... checksum F7:
// b - floor(b / 8) raw bytes in the groups that start at byte 7, the checksum the exclusive-or of
// the bytes from 7E to the last group byte.
//
// A packet with a wrong checksum (or fewer group bytes than b announces) is answered with NAK, the
// fourth one in a row with Cancel; a packet out of order, one before any header and one that would
// take the file past the size its header announced are answered with Cancel. A Cancel ends the
// transfer with a message; what arrived until then is kept as it was.
class FileDumpReceiver
{
public:
    explicit FileDumpReceiver(LinkActions& actions) : actions(actions) {}

    // The whole message as received, F0 ... with or without its F7.
    void takeHeader(wire::ByteView message);
    void takePacket(wire::ByteView message);

    const ReceivedDump& dump() const { return received; }

private:
    void reply(messages::HandshakeCode code, int packet);
    void cancel(const std::string& why);

    LinkActions& actions;
    ReceivedDump received;
    int expectedPacket = 0;
    int damagedPackets = 0; // in a row
};
} // namespace orvane
