/*
 * Checks parseTypedMessage, which turns typed hex into exactly one SysEx message. Bytes may be
 * separated by spaces, commas, tabs or nothing, may have a 0x prefix, and may be in either case.
 * Each refusal has a fixed error text and leaves the message empty.
 */
#include "protocol/TypedMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane
{
namespace
{
using wire::Bytes;

TEST(TypedMessage, ReadsOneSysExMessageWrittenInHex)
{
    const Bytes expected{0xF0, 0x31, 0x2F, 0x00, 0x00, 0xF7};
    for (const std::string text : {"F0 31 2F 00 00 F7", "f0,31,2f,00,00,f7", "F0312F0000F7",
                                   "  F0, 31 2F0000\tF7\n", "0xF0 0x31 0x2F 0x00 0x00 0xF7"})
    {
        const TypedMessage typed = parseTypedMessage(text);
        EXPECT_TRUE(typed.isValid()) << text << ": " << typed.error;
        EXPECT_EQ(typed.message, expected) << text;
    }
    // A message with no body between F0 and F7 is still accepted.
    EXPECT_EQ(parseTypedMessage("F0 F7").message, (Bytes{0xF0, 0xF7}));
}

TEST(TypedMessage, RefusesWhatIsNotExactlyOneWellFormedMessage)
{
    struct Case
    {
        std::string text;
        std::string error;
    };
    // Byte positions in the errors count from 1, so in "F0 31 F7 F0 32 F7" the early F7 is byte 3.
    // A run of digits with no separators is quoted whole when its digit count is odd. A "0x" with
    // no digits after it reports the x.
    const std::vector<Case> cases{
        {"", "Type a SysEx message in hex, from F0 to F7."},
        {" , ", "Type a SysEx message in hex, from F0 to F7."},
        {"31 2F 00 F7", "The message must start with F0."},
        {"F0 31 2F 00", "The message must end with F7."},
        {"F0", "The message must end with F7."},
        {"F0 31 F7 F0 32 F7",
         "Only one message at a time: byte 3 (F7) starts or ends a message before the end."},
        {"F0 31 F0 32 F7",
         "Only one message at a time: byte 3 (F0) starts or ends a message before the end."},
        {"F0 31 80 F7", "Between F0 and F7 every byte must be below 80: byte 3 (80) is not."},
        {"F0 31 FE F7", "Between F0 and F7 every byte must be below 80: byte 3 (FE) is not."},
        {"F0 31 2 F7", "\"2\" has an odd number of hex digits: each byte needs two."},
        {"F0312F0F7", "\"F0312F0F7\" has an odd number of hex digits: each byte needs two."},
        {"F0 3G F7", "\"G\" is not a hex digit: use 0-9 and A-F."},
        {"F0;31 F7", "\";\" is not a hex digit: use 0-9 and A-F."},
        {"0x F7", "\"x\" is not a hex digit: use 0-9 and A-F."},
    };
    for (const Case& c : cases)
    {
        const TypedMessage typed = parseTypedMessage(c.text);
        EXPECT_FALSE(typed.isValid()) << c.text;
        EXPECT_EQ(typed.error, c.error) << c.text;
        EXPECT_TRUE(typed.message.empty()) << c.text;
    }
}
} // namespace
} // namespace orvane
