/*
 * Cuts a fuzz input into messages and passes each one on as soon as it is whole. splitStream cuts
 * at status bytes, as a MIDI input does, and splitLengthPrefixed follows length headers that also
 * pick the port.
 */
#include "FuzzInput.h"

#include "protocol/SysExFrame.h"

#include <algorithm>
#include <vector>

namespace orvane::fuzz
{
namespace
{
constexpr std::uint8_t firstStatusByte = 0x80;
constexpr std::uint8_t firstRealTimeByte = 0xF8;
} // namespace

void splitStream(wire::ByteView input, const MessageHandler& organ)
{
    std::vector<std::uint8_t> message;
    const auto flush = [&]
    {
        if (!message.empty())
            organ(wire::ByteView(message.data(), message.size()));
        message.clear();
    };
    for (const std::uint8_t byte : input)
    {
        // A real-time byte goes out alone without flushing, so a SysEx it interrupts goes on
        // afterwards.
        if (byte >= firstRealTimeByte)
        {
            organ(wire::ByteView(&byte, 1));
            continue;
        }
        // F7 ends only a message begun with F0; anywhere else it starts a new message.
        const bool inSysEx = !message.empty() && message[0] == wire::sysExStart;
        if (byte == wire::sysExEnd && inSysEx)
        {
            message.push_back(byte);
            flush();
            continue;
        }
        if (byte >= firstStatusByte)
            flush();
        message.push_back(byte);
    }
    flush();
}

void splitLengthPrefixed(wire::ByteView input, const MessageHandler& organ, const MessageHandler& external)
{
    std::size_t at = 0;
    while (at < input.size())
    {
        const std::uint8_t header = input[at++];
        std::size_t length = header & longLengthMarker;
        if (length == longLengthMarker)
        {
            // A length past the input gives a shorter message: header 0x85 then two bytes sends
            // those two bytes to the external port. Missing long-length bytes count as 0.
            const std::size_t low = at < input.size() ? input[at] : 0;
            const std::size_t high = at + 1 < input.size() ? input[at + 1] : 0;
            length = low | (high << 8);
            at = std::min(at + 2, input.size());
        }
        const wire::ByteView message = input.from(at).first(length);
        at += message.size();
        ((header & externalPortFlag) != 0 ? external : organ)(message);
    }
}
} // namespace orvane::fuzz
