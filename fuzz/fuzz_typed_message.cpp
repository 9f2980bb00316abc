// libFuzzer target: any text in the traffic log's "Send" field. The text is either refused with a reason
// or read as exactly one SysEx message (F0, data bytes below 80, F7); an accepted message written out
// as hex reads back the same.

#include "FuzzChecks.h"

#include "protocol/HexText.h"
#include "protocol/SysExFrame.h"
#include "protocol/TypedMessage.h"

#include <algorithm>
#include <string_view>

namespace
{
using namespace orvane;
using fuzz::require;

constexpr std::uint8_t firstStatusByte = 0x80;

void requireOneSysEx(const wire::Bytes& message)
{
    require(message.size() >= 2, "an accepted message shorter than F0 F7");
    require(message.front() == wire::sysExStart, "an accepted message that does not start with F0");
    require(message.back() == wire::sysExEnd, "an accepted message that does not end with F7");
    require(std::all_of(message.begin() + 1, message.end() - 1,
                        [](std::uint8_t byte) { return byte < firstStatusByte; }),
            "an accepted message with a status byte between F0 and F7");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TypedMessage typed = parseTypedMessage(text);
    if (!typed.isValid())
    {
        require(typed.message.empty(), "a refused text that still gives bytes to send");
        return 0;
    }
    requireOneSysEx(typed.message);
    const TypedMessage again = parseTypedMessage(wire::hexText(typed.message));
    require(again.isValid() && again.message == typed.message,
            "an accepted message written as hex reads back different");
    return 0;
}
