#pragma once

#include "model/OrganModel.h"

#include <cstddef>
#include <string_view>

namespace orvane
{
// A stop label or voice name keeps at most this many bytes of UTF-8 (its field ends in a NUL).
inline constexpr std::size_t fieldTextBytes = textSize - 1;

// The longest start of `utf8` that takes at most `maxBytes` bytes and ends on a whole character: a
// multi-byte character that does not fit is left out entirely, never cut.
std::string_view fitUtf8(std::string_view utf8, std::size_t maxBytes);

// What a text field of the organ stores of `utf8`.
inline std::string_view fitField(std::string_view utf8)
{
    return fitUtf8(utf8, fieldTextBytes);
}
} // namespace orvane
