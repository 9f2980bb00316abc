#pragma once

// How the incoming-message fuzzer reads its input: a set-up byte, then the messages.
//
// Set-up byte: bit 0 chooses the framing, bit 1 lets the external input device play notes, bit 2
// starts a voice audition on the stop and value in the next two bytes, bit 3 starts after the first
// download (so that every SysEx message asks for a refresh).
//
// Stream framing (bit 0 clear) cuts the bytes as a MIDI input would: a status byte starts a message,
// F7 closes a System Exclusive message, real-time bytes (F8..FF) are messages of their own even in the
// middle of another one. Every message goes to the organ port.
//
// Length framing (bit 0 set) lets any bytes form a message: a header byte gives the length in its low
// seven bits (0x7F: the length follows in two bytes, low first) and sends the message to the external
// input device when its high bit is set.

#include "protocol/ByteView.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace orvane::fuzz
{
namespace setup
{
inline constexpr std::uint8_t lengthFraming = 0x01;
inline constexpr std::uint8_t externalInput = 0x02;
inline constexpr std::uint8_t audition = 0x04;
inline constexpr std::uint8_t afterFirstLoad = 0x08;
} // namespace setup

inline constexpr std::uint8_t externalPortFlag = 0x80;
inline constexpr std::uint8_t longLengthMarker = 0x7F;

// Calls organ(message) or external(message) for every message of the input, in order.
using MessageHandler = std::function<void(wire::ByteView)>;
void splitStream(wire::ByteView input, const MessageHandler& organ);
void splitLengthPrefixed(wire::ByteView input, const MessageHandler& organ, const MessageHandler& external);
} // namespace orvane::fuzz
