#pragma once

// The organ's end of a file upload: it takes the editor's file-dump header and data packets, checks
// each packet's checksum and number, answers ACK or NAK, reports progress, and keeps the files.

#include "protocol/ByteView.h"
#include "sim/ConfigurationDump.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::sim
{
struct ReceivedFile
{
    std::array<std::uint8_t, 4> typeTag{}; // "MID ", "PRV" + preset index, or a voice tag
    std::string name;
    std::uint32_t declaredSize = 0;
    std::vector<std::uint8_t> data;
    bool complete = false; // the end-of-file message arrived
};

class FileReceiver
{
public:
    explicit FileReceiver(MessageSink reply) : reply(std::move(reply)) {}

    // Takes a universal message (F0 7E ...); false when it is not part of a file transfer.
    bool receive(wire::ByteView message);

    // Every file whose header arrived, the one being received last.
    const std::vector<ReceivedFile>& files() const { return received; }

private:
    void takeHeader(wire::ByteView message);
    void takePacket(wire::ByteView message);

    MessageSink reply;
    std::vector<ReceivedFile> received;
    bool receiving = false;
    int expectedPacket = 0;
};
} // namespace orvane::sim
