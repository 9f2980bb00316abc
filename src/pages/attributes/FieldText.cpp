#include "pages/attributes/FieldText.h"

namespace orvane
{
namespace
{
constexpr bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}
} // namespace

std::string_view fitUtf8(std::string_view utf8, std::size_t maxBytes)
{
    if (utf8.size() <= maxBytes)
        return utf8;
    std::size_t end = maxBytes;
    // Back off to the lead byte of the character that would be cut.
    while (end > 0 && isContinuationByte(static_cast<unsigned char>(utf8[end])))
        --end;
    return utf8.substr(0, end);
}
} // namespace orvane
