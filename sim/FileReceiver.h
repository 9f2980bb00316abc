#pragma once

// The organ's end of a file upload: it takes the editor's file-dump header and data packets, checks
// each packet's checksum and number, answers ACK or NAK, reports progress, and keeps the files. On
// demand it misbehaves the ways a transfer can go wrong: needless NAKs, bursts of WAIT, a Cancel of
// its own, silence, and ACKs that name the wrong packet; and it can refuse uploads altogether.

#include "protocol/ByteView.h"
#include "sim/ConfigurationDump.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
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
    bool complete = false;  // the end-of-file message arrived
    bool cancelled = false; // either side cancelled the transfer
};

// How the receiver misbehaves; every fault is off by default. Packets are counted from 1 across the
// file, as they are taken in (a packet answered with NAK does not count).
struct UploadFaults
{
    double nakProbability = 0.0; // a good packet (or header) answered with NAK all the same
    int waitBurstEvery = 0;      // every n-th packet is answered first with a burst of WAITs
    int waitBurstLength = 0;
    int cancelAfterPackets = 0;          // the organ cancels instead of answering this packet
    std::uint8_t cancelCode = 0x0C;      // the reason its Cancel carries
    int silentAfterPackets = 0;          // from this packet on the receiver answers nothing
    int wrongAckAtPacket = 0;            // this packet is taken in but acknowledged with the next number
    std::optional<std::uint8_t> refusal; // refuse every upload with this reply code
    unsigned seed = 1;
};

class FileReceiver
{
public:
    explicit FileReceiver(MessageSink reply) : reply(std::move(reply)) {}

    // Takes a universal message (F0 7E ...); false when it is not part of a file transfer.
    bool receive(wire::ByteView message);

    void setFaults(const UploadFaults& faults);
    const UploadFaults& faults() const { return fault; }

    // Every file whose header arrived, the one being received last.
    const std::vector<ReceivedFile>& files() const { return received; }

private:
    void takeHeader(wire::ByteView message);
    void takePacket(wire::ByteView message);
    void stopReceiving(bool cancelled);
    // Answers NAK with the probability the faults give; true when it did.
    bool needlessNak(std::uint8_t packet);
    void handshake(std::uint8_t code, std::uint8_t packet);

    MessageSink reply;
    std::vector<ReceivedFile> received;
    bool receiving = false;
    int expectedPacket = 0;
    int packetsTaken = 0;
    UploadFaults fault;
    std::mt19937 random{1};
};
} // namespace orvane::sim
