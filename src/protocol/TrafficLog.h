#pragma once

#include "protocol/ByteView.h"
#include "protocol/MessageNames.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane
{
// One message as the log holds it.
struct TrafficEntry
{
    std::int64_t millisecondsSinceLink = 0;
    TrafficDirection direction = TrafficDirection::in;
    wire::ByteView bytes;   // valid until the log records again or is cleared
    std::size_t length = 0; // the message's length on the wire
    bool isCut() const { return bytes.size() < length; }
};

// The last messages on the organ link, oldest first. Recording copies the bytes into chunks taken as
// needed up to a limit (48 MiB by default) and reused in turn as soon as their messages have dropped,
// and the entries into a ring that grows to its limit, so a message costs no allocation once the log
// has filled. When the ring or the
// chunks are full, the oldest messages make room and are counted. The log itself takes no lock: the
// editor's one log is shared through a TrafficRecorder, which does.
class TrafficLog
{
public:
    struct Limits
    {
        std::size_t maxMessages = 100'000;
        std::size_t chunkBytes = std::size_t{1} << 20;
        std::size_t maxChunks = 48;
    };

    TrafficLog();
    explicit TrafficLog(Limits limits);

    // A message longer than one chunk keeps only its first chunk of bytes (its entry is cut).
    void record(std::int64_t millisecondsSinceLink, TrafficDirection direction, wire::ByteView message);
    void clear();

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // Entry 0 is the oldest.
    TrafficEntry entry(std::size_t index) const;
    // Messages that made room for newer ones since the last clear.
    std::size_t droppedCount() const { return dropped; }
    // The bytes the log holds on to, whether in use or not.
    std::size_t reservedBytes() const;

    template <typename Visit> void forEach(Visit&& visit) const
    {
        for (std::size_t i = 0; i < count; ++i)
            visit(entry(i));
    }

private:
    struct Slot
    {
        std::int64_t millisecondsSinceLink;
        std::uint32_t offset;
        std::uint32_t storedLength;
        std::uint32_t length;
        std::uint16_t chunk;
        TrafficDirection direction;
    };

    const Slot& slotAt(std::size_t index) const { return slots[ringPosition(first + index)]; }
    // A position past the ring's end, wrapped (cheaper than a division on every message).
    std::size_t ringPosition(std::size_t position) const
    {
        return position < limits.maxMessages ? position : position - limits.maxMessages;
    }
    void dropOldest();
    // The chunk and offset where storedLength bytes fit, making room as needed.
    std::uint8_t* reserve(std::size_t storedLength, std::uint16_t& chunk, std::uint32_t& offset);

    Limits limits;
    std::vector<Slot> slots;
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks;
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t dropped = 0;
    std::size_t writeChunk = 0;
    std::size_t writeOffset = 0;
};
} // namespace orvane
