#pragma once

#include <string>
#include <string_view>

namespace orvane
{
// The one-line text of a console label ("Prinzipal-:bass:16'" -> "Prinzipalbass 16'"): hyphenated
// breaks are joined, the other breaks become blanks, and any other hyphen is dropped.
std::string selectorTextForLabel(std::string_view label);
} // namespace orvane
