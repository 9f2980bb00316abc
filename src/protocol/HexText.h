#pragma once

#include "protocol/ByteView.h"

#include <cstdint>
#include <string>

namespace orvane::wire
{
// Two upper-case hex digits.
inline void appendHexByte(std::string& text, std::uint8_t byte)
{
    constexpr const char* digits = "0123456789ABCDEF";
    text += digits[byte >> 4];
    text += digits[byte & 0x0F];
}

// The bytes as hex pairs with one blank between them: "F0 31 2F 00 00 F7".
inline std::string hexText(ByteView bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        if (i > 0)
            text += ' ';
        appendHexByte(text, bytes[i]);
    }
    return text;
}
} // namespace orvane::wire
