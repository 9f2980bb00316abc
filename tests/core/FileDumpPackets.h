#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvane
{
// The file dump's data written out by hand for the tests, independently of the codec: groups of
// up to seven raw bytes, each led by a byte of their top bits (bit 6 for the first), then the
// exclusive-or of the message from byte 1 on, and F7.
inline void appendGroupsByHand(std::vector<std::uint8_t>& message, const std::vector<std::uint8_t>& raw)
{
    for (std::size_t group = 0; group < raw.size(); group += 7)
    {
        std::uint8_t top = 0;
        const std::size_t count = std::min<std::size_t>(7, raw.size() - group);
        for (std::size_t i = 0; i < count; ++i)
            top = static_cast<std::uint8_t>(top | ((raw[group + i] >> 7) << (6 - i)));
        message.push_back(top);
        for (std::size_t i = 0; i < count; ++i)
            message.push_back(raw[group + i] & 0x7F);
    }
}

inline void appendChecksumAndEnd(std::vector<std::uint8_t>& message)
{
    std::uint8_t sum = 0;
    for (std::size_t i = 1; i < message.size(); ++i)
        sum ^= message[i];
    message.push_back(sum);
    message.push_back(0xF7);
}
} // namespace orvane
