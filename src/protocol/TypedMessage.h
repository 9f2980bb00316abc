#pragma once

#include "protocol/ByteView.h"

#include <string>
#include <string_view>

namespace orvane
{
// A message typed by the user, to be sent to the organ as it is.
struct TypedMessage
{
    wire::Bytes message; // one whole SysEx message when error is empty
    std::string error;   // what is wrong with the text, for the user
    bool isValid() const { return error.empty(); }
};

// Reads hex text, bytes apart or together ("F0 31 2F 00 00 F7", "F0,31,2F", "F0312F0000F7"; each
// may start with 0x), as exactly one SysEx message: F0, data bytes below 80, F7.
TypedMessage parseTypedMessage(std::string_view text);
} // namespace orvane
