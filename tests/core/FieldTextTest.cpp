/*
 * Checks that fitUtf8 cuts text to a byte budget without splitting a UTF-8 character, and that
 * fitField cuts to fieldTextBytes.
 */
#include "pages/attributes/FieldText.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane
{
namespace
{
TEST(FieldText, KeepsWholeCharactersWithinTheBytes)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::size_t maxBytes;
        std::string kept;
    };
    const std::string e = "\xC3\xA9";            // é, two bytes
    const std::string euro = "\xE2\x82\xAC";     // €, three bytes
    const std::string clef = "\xF0\x9D\x84\x9E"; // a four-byte character
    // A cut that would land inside a multi-byte character drops that whole character. With a
    // budget of 31, 29 a's plus the two bytes of é fit exactly, but 30 a's plus é would need 32,
    // so only the a's are kept.
    const Case cases[] = {
        {"short text", "Gamba", 31, "Gamba"},
        {"exactly the field", std::string(31, 'a'), 31, std::string(31, 'a')},
        {"one byte too long", std::string(32, 'a'), 31, std::string(31, 'a')},
        {"two-byte character across the end", std::string(30, 'a') + e, 31, std::string(30, 'a')},
        {"two-byte character at the end", std::string(29, 'a') + e + "b", 31, std::string(29, 'a') + e},
        {"three-byte character cut after one byte", std::string(30, 'a') + euro, 31, std::string(30, 'a')},
        {"three-byte character cut after two bytes", std::string(29, 'a') + euro, 31, std::string(29, 'a')},
        {"four-byte character", "ab" + clef, 5, "ab"},
        {"only multi-byte characters", e + e + e, 5, e + e},
        {"no room", e, 0, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(std::string(fitUtf8(c.text, c.maxBytes)), c.kept);
    }
    // With only single-byte characters the cut is exact, so the result is exactly fieldTextBytes
    // long.
    EXPECT_EQ(fitField(std::string(40, 'x')).size(), fieldTextBytes);
}
} // namespace
} // namespace orvane
