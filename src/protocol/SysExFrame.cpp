/*
 * Builds SysEx messages for the organ link: a fixed three-byte header (organ or universal), the
 * caller's head bytes, and the closing F7. The begin functions leave the message open, so the
 * caller can append the payload before calling endSysEx. Reading helpers check a whole frame, tell
 * the family by byte 1, and return views of the payload or of the bytes before F7.
 */
#include "protocol/SysExFrame.h"

#include <algorithm>

namespace orvane::wire
{
namespace
{
Bytes beginSysEx(std::initializer_list<std::uint8_t> header, std::initializer_list<std::uint8_t> head)
{
    Bytes message;
    // Room for the header, the head and the closing F7, so endSysEx adds no reallocation when no
    // payload is appended.
    message.reserve(header.size() + head.size() + 1);
    message.insert(message.end(), header);
    message.insert(message.end(), head);
    return message;
}
} // namespace

Bytes beginOrganMessage(std::uint8_t destination, std::initializer_list<std::uint8_t> head)
{
    return beginSysEx({sysExStart, organManufacturer, destination}, head);
}

Bytes beginUniversalMessage(std::initializer_list<std::uint8_t> head)
{
    return beginSysEx({sysExStart, universalNonRealTime, editorDeviceId}, head);
}

void endSysEx(Bytes& message)
{
    message.push_back(sysExEnd);
}

Bytes organMessage(std::uint8_t destination, std::initializer_list<std::uint8_t> body)
{
    Bytes message = beginOrganMessage(destination, body);
    endSysEx(message);
    return message;
}

Bytes universalMessage(std::initializer_list<std::uint8_t> body)
{
    Bytes message = beginUniversalMessage(body);
    endSysEx(message);
    return message;
}

bool isSysExFrame(ByteView message)
{
    if (message.size() < 2 || message[0] != sysExStart || message[message.size() - 1] != sysExEnd)
        return false;
    // The bytes strictly between F0 and F7. F0 F7 alone gives an empty view and counts as a frame.
    const ByteView data = message.from(1).first(message.size() - 2);
    return std::all_of(data.begin(), data.end(), [](std::uint8_t byte) { return byte < 0x80; });
}

SysExFamily sysExFamily(ByteView message)
{
    if (message.size() <= familyIndex || message[0] != sysExStart)
        return SysExFamily::other;
    switch (message[familyIndex])
    {
    case organManufacturer:
        return SysExFamily::organ;
    case universalNonRealTime:
        return SysExFamily::universal;
    default:
        return SysExFamily::other;
    }
}

ByteView organPayload(ByteView message)
{
    const bool closed = !message.empty() && message[message.size() - 1] == sysExEnd;
    // For example, F0 31 2F 10 05 F7 gives the payload {05}. A message without F7 keeps every byte
    // from index 4 on.
    const ByteView body = closed ? message.first(message.size() - 1) : message;
    return body.from(payloadIndex);
}
ByteView withoutEnd(ByteView message)
{
    const bool closed = !message.empty() && message[message.size() - 1] == sysExEnd;
    return closed ? message.first(message.size() - 1) : message;
}
} // namespace orvane::wire
