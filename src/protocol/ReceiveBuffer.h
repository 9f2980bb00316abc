#pragma once

#include "protocol/ByteView.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvane::wire
{
// Holds the last System Exclusive message from the organ with the same byte indices as on the wire:
// index 0 holds the 0xF0, index 1 the byte after it, and so on to the closing 0xF7. Parsers read the
// fields by these indices. Not thread-safe: one thread stores and reads.
class ReceiveBuffer
{
public:
    static constexpr std::size_t capacity = 16384;

    // Stores a whole message as received, F0 ... F7. A message that is not SysEx (empty, or not
    // starting with 0xF0) or is longer than the capacity is dropped whole, never cut: the answer is
    // false and the buffer is left empty, so the previous message can never be parsed a second time
    // in its place. The caller then dispatches nothing and may report the loss.
    bool store(ByteView message);

    ByteView message() const { return ByteView(bytes.data(), length); }
    std::size_t size() const { return length; }

private:
    std::array<std::uint8_t, capacity> bytes{};
    std::size_t length = 0;
};
} // namespace orvane::wire
