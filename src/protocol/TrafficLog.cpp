#include "protocol/TrafficLog.h"

#include <algorithm>
#include <cstring>

namespace orvane
{
TrafficLog::TrafficLog() : TrafficLog(Limits{}) {}

TrafficLog::TrafficLog(Limits limits) : limits(limits)
{
    this->limits.maxMessages = std::max<std::size_t>(this->limits.maxMessages, 1);
    this->limits.chunkBytes = std::max<std::size_t>(this->limits.chunkBytes, 1);
    this->limits.maxChunks = std::clamp<std::size_t>(this->limits.maxChunks, 1, UINT16_MAX);
}

void TrafficLog::record(std::int64_t millisecondsSinceLink, TrafficDirection direction,
                        wire::ByteView message)
{
    if (count == limits.maxMessages)
        dropOldest();
    const std::size_t stored = std::min(message.size(), limits.chunkBytes);
    Slot slot{millisecondsSinceLink,
              0,
              static_cast<std::uint32_t>(stored),
              static_cast<std::uint32_t>(message.size()),
              0,
              direction};
    std::uint8_t* destination = reserve(stored, slot.chunk, slot.offset);
    if (stored > 0)
        std::memcpy(destination, message.data(), stored);

    const std::size_t position = ringPosition(first + count);
    if (position == slots.size())
    {
        // Grows as the vector would, but never past the ring.
        if (slots.size() == slots.capacity())
            slots.reserve(std::min(std::max<std::size_t>(2 * slots.capacity(), 64), limits.maxMessages));
        slots.push_back(slot);
    }
    else
        slots[position] = slot;
    ++count;
}

std::uint8_t* TrafficLog::reserve(std::size_t storedLength, std::uint16_t& chunk, std::uint32_t& offset)
{
    if (chunks.empty())
        chunks.push_back(std::make_unique<std::uint8_t[]>(limits.chunkBytes));
    if (writeOffset + storedLength > limits.chunkBytes)
    {
        // The next chunk in turn when its messages have all dropped (the messages live in a run of
        // chunks that ends with the one being written, so only the oldest message's chunk can still
        // hold any). Otherwise a new chunk right after this one while there may be more, or else the
        // next one all the same, whose messages go. Reusing chunks as soon as they are free keeps the
        // memory the log writes to as small as the messages it holds.
        writeOffset = 0;
        const std::size_t next = (writeChunk + 1) % chunks.size();
        const bool nextHoldsMessages = count > 0 && slotAt(0).chunk == next;
        if (nextHoldsMessages && chunks.size() < limits.maxChunks)
        {
            writeChunk = writeChunk + 1;
            chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(writeChunk),
                          std::make_unique<std::uint8_t[]>(limits.chunkBytes));
            for (std::size_t i = 0; i < count; ++i)
                if (Slot& moved = slots[ringPosition(first + i)]; moved.chunk >= writeChunk)
                    ++moved.chunk;
        }
        else
        {
            writeChunk = next;
            while (count > 0 && slotAt(0).chunk == writeChunk)
                dropOldest();
        }
    }
    chunk = static_cast<std::uint16_t>(writeChunk);
    offset = static_cast<std::uint32_t>(writeOffset);
    writeOffset += storedLength;
    return chunks[writeChunk].get() + offset;
}

void TrafficLog::dropOldest()
{
    first = ringPosition(first + 1);
    --count;
    ++dropped;
}

void TrafficLog::clear()
{
    first = 0;
    count = 0;
    dropped = 0;
    writeChunk = 0;
    writeOffset = 0;
}

TrafficEntry TrafficLog::entry(std::size_t index) const
{
    const Slot& slot = slotAt(index);
    return {slot.millisecondsSinceLink, slot.direction,
            wire::ByteView(chunks[slot.chunk].get() + slot.offset, slot.storedLength), slot.length};
}

std::size_t TrafficLog::reservedBytes() const
{
    return sizeof(*this) + slots.capacity() * sizeof(Slot) + chunks.capacity() * sizeof(chunks[0]) +
           chunks.size() * limits.chunkBytes;
}
} // namespace orvane
