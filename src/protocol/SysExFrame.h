#pragma once

#include "protocol/ByteView.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// The frame of the System Exclusive messages on the organ link: the organ's own messages
// F0 31 destination command payload F7 (the stop switch has no command byte) and the universal
// non-real-time messages F0 7E device ... F7.
namespace orvane::wire
{
inline constexpr std::uint8_t sysExStart = 0xF0;
inline constexpr std::uint8_t sysExEnd = 0xF7;
inline constexpr std::uint8_t organManufacturer = 0x31;
inline constexpr std::uint8_t universalNonRealTime = 0x7E;
inline constexpr std::uint8_t editorDeviceId = 0x00;
inline constexpr std::uint8_t timingClock = 0xF8;
inline constexpr std::uint8_t activeSensing = 0xFE;
// The data byte after activeSensing in the editor's keep-alive (the two-byte FE 01).
inline constexpr std::uint8_t keepAliveData = 0x01;

// Destination byte of the organ's messages.
inline constexpr std::uint8_t organWideDestination = 0x2F;
inline constexpr std::uint8_t divisionDestinationBase = 0x20;
inline constexpr std::uint8_t stopOnFlag = 0x40;

// Byte positions in a received message (index 0 holds the 0xF0).
inline constexpr std::size_t familyIndex = 1; // 0x31 or 0x7E
inline constexpr std::size_t destinationIndex = 2;
inline constexpr std::size_t commandIndex = 3;
inline constexpr std::size_t payloadIndex = 4; // payload byte k is message byte 4 + k

// 0x20 + d: a message to division d (0..15).
constexpr std::uint8_t divisionDestination(int division)
{
    return static_cast<std::uint8_t>(divisionDestinationBase + (division & 0x0F));
}
// d, or d | 0x40 when the stop is drawn: the destination byte of a stop switch.
constexpr std::uint8_t stopSwitchDestination(int sectionDevice, bool on)
{
    return static_cast<std::uint8_t>((sectionDevice & 0x0F) | (on ? stopOnFlag : 0));
}
// 0x20..0x2E: a division message with a command byte (0x2F is organ-wide).
constexpr bool isDivisionDestination(std::uint8_t destination)
{
    return destination >= divisionDestinationBase && destination < organWideDestination;
}
// 0x00..0x0F (retired) and 0x40..0x4F (drawn): a stop switch, whose byte 3 is code1, not a command.
constexpr bool isStopSwitchDestination(std::uint8_t destination)
{
    return (destination & 0xF0) == 0x00 || (destination & 0xF0) == stopOnFlag;
}
constexpr bool isStopSwitchOn(std::uint8_t destination)
{
    return (destination & 0xF0) == stopOnFlag;
}
// The division d of a division or stop-switch destination.
constexpr int divisionOf(std::uint8_t destination)
{
    return destination & 0x0F;
}

// F0 31 destination head...; the payload is appended by the caller, then endSysEx.
Bytes beginOrganMessage(std::uint8_t destination, std::initializer_list<std::uint8_t> head);
// F0 7E 00 head...
Bytes beginUniversalMessage(std::initializer_list<std::uint8_t> head);
// Appends the closing F7.
void endSysEx(Bytes& message);
// Whole messages of fixed bytes: F0 31 destination body... F7 and F0 7E 00 body... F7.
Bytes organMessage(std::uint8_t destination, std::initializer_list<std::uint8_t> body);
Bytes universalMessage(std::initializer_list<std::uint8_t> body);

// F0, data bytes 0x00..0x7F only, F7: what the editor may put on the wire as one SysEx message.
bool isSysExFrame(ByteView message);

enum class SysExFamily
{
    organ,     // F0 31 ...
    universal, // F0 7E ...
    other      // any other byte 1, or not a SysEx message at all
};
SysExFamily sysExFamily(ByteView message);

// The payload of an organ message with a command byte: bytes 4 .. before a final F7.
ByteView organPayload(ByteView message);

// The message up to its closing F7 (the whole message when it has none): the bytes that may hold
// fields.
ByteView withoutEnd(ByteView message);
// The byte at index, or 0 when the bytes end before it: a field a short message lacks reads as 0.
constexpr std::uint8_t byteAt(ByteView bytes, std::size_t index)
{
    return index < bytes.size() ? bytes[index] : 0;
}
} // namespace orvane::wire
