/*
 * Parses text typed by the user into exactly one SysEx message, or into an error text to show
 * them. parseTypedMessage splits the text at blanks, commas, tabs and line breaks, and readWord
 * turns each word into bytes. The bytes are then checked in order: there is at least one, the
 * first is F0, no second F0 or early F7 appears, the last is F7, and the data is below 80. The
 * first check that fails gives the message.
 */
#include "protocol/TypedMessage.h"

#include "protocol/HexText.h"
#include "protocol/SysExFrame.h"

#include <optional>

namespace orvane
{
namespace
{
constexpr std::uint8_t firstStatusByte = 0x80;

bool isSeparator(char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<int> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::string quoted(std::string_view word)
{
    return "\"" + std::string(word) + "\"";
}

TypedMessage refused(std::string error)
{
    return {{}, std::move(error)};
}

// Appends the bytes of one word of hex digits; an error text when it is not one.
std::string readWord(std::string_view word, wire::Bytes& bytes)
{
    // The size test keeps a bare "0x" as a word of its own, which is then refused on its "x".
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
        word.remove_prefix(2);
    for (char c : word)
        if (!hexDigit(c))
            return quoted(std::string_view(&c, 1)) + " is not a hex digit: use 0-9 and A-F.";
    // This is checked per word, so "F0 3 1F" is refused even though its digits pair up overall,
    // while "F0312F" reads as three bytes.
    if (word.size() % 2 != 0)
        return quoted(word) + " has an odd number of hex digits: each byte needs two.";
    for (std::size_t i = 0; i < word.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(*hexDigit(word[i]) * 16 + *hexDigit(word[i + 1])));
    return {};
}

std::string byteAtPosition(const wire::Bytes& bytes, std::size_t index)
{
    std::string text = "byte " + std::to_string(index + 1) + " (";
    wire::appendHexByte(text, bytes[index]);
    return text + ")";
}
} // namespace

TypedMessage parseTypedMessage(std::string_view text)
{
    wire::Bytes bytes;
    std::size_t position = 0;
    while (position < text.size())
    {
        if (isSeparator(text[position]))
        {
            ++position;
            continue;
        }
        std::size_t end = position;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        std::string error = readWord(text.substr(position, end - position), bytes);
        if (!error.empty())
            return refused(std::move(error));
        position = end;
    }

    if (bytes.empty())
        return refused("Type a SysEx message in hex, from F0 to F7.");
    if (bytes.front() != wire::sysExStart)
        return refused("The message must start with F0.");
    // Starts at 1 because byte 0 is already known to be F0. An F7 passes only as the last byte, so
    // "F0 01 F7 F0 02 F7" is refused at byte 3, its first F7.
    for (std::size_t i = 1; i < bytes.size(); ++i)
    {
        const bool last = i + 1 == bytes.size();
        if (bytes[i] == wire::sysExStart || (bytes[i] == wire::sysExEnd && !last))
            return refused("Only one message at a time: " + byteAtPosition(bytes, i) +
                           " starts or ends a message before the end.");
    }
    if (bytes.back() != wire::sysExEnd || bytes.size() < 2)
        return refused("The message must end with F7.");
    // Only the bytes between the first and the last are checked, since those two are already known
    // to be F0 and F7.
    for (std::size_t i = 1; i + 1 < bytes.size(); ++i)
        if (bytes[i] >= firstStatusByte)
            return refused("Between F0 and F7 every byte must be below 80: " + byteAtPosition(bytes, i) +
                           " is not.");
    return {bytes, {}};
}
} // namespace orvane
