/*
 * Checks the UI scale rules. nearestAllowed maps any integer to the nearest of 100, 125, 150, 175
 * and 200: 112 goes down, 113 goes up, and values outside the range are clamped. startScale picks
 * the scale at start, reporting where it came from and what it could not use.
 */
#include "model/UiScale.h"

#include <gtest/gtest.h>

namespace orvane::test
{
namespace
{
TEST(UiScale, EveryPercentageGoesToTheNearestOfferedScale)
{
    const struct
    {
        long long asked;
        int scale;
    } cases[] = {{100, 100}, {125, 125}, {150, 150}, {175, 175}, {200, 200},
                 {0, 100},   {-40, 100}, {90, 100},  {112, 100}, {113, 125},
                 {130, 125}, {162, 150}, {163, 175}, {250, 200}, {1'000'000'000'000LL, 200}};
    for (const auto& c : cases)
        EXPECT_EQ(uiscale::nearestAllowed(c.asked), c.scale) << c.asked;
}

TEST(UiScale, CommandLineWinsOverTheRememberedScaleAndExplainsWhatItCannotUse)
{
    const struct
    {
        const char* commandLine;
        int remembered;
        int scale;
        bool fromCommandLine;
        const char* messageStart; // nullptr: no message
    } cases[] = {
        {"", 150, 150, false, nullptr},
        {"--other 3", 175, 175, false, nullptr},
        {"--scale 100", 175, 100, true, nullptr},
        {"--scale 200", 100, 200, true, nullptr},
        {"--scale=175", 100, 175, true, nullptr},
        {"--scale 150%", 100, 150, true, nullptr},
        {"--scale 90", 150, 100, true,
         "--scale 90 is not offered (100, 125, 150, 175 or 200); the scale is 100 %"},
        {"--scale=130", 100, 125, true, "--scale 130 is not offered"},
        {"--scale 250", 100, 200, true, "--scale 250 is not offered"},
        {"--scale 99999999999999999999", 100, 200, true, "--scale 99999999999999999999 is not offered"},
        {"--scale abc", 150, 150, false,
         "--scale \"abc\" is not a percentage (100, 125, 150, 175 or 200); the "
         "scale stays 150 %"},
        {"--scale -50", 100, 100, false, "--scale \"-50\" is not a percentage"},
        {"--scale=", 125, 125, false, "--scale \"\" is not a percentage"},
        {"--scale %", 125, 125, false, "--scale \"%\" is not a percentage"},
        {"--scale", 125, 125, false,
         "--scale needs a percentage (100, 125, 150, 175 or 200); the scale stays 125 %"},
        {"--scale 125 --scale 175", 100, 175, true, nullptr},
        {"--scale abc --scale 125", 100, 125, true, nullptr},
        {"", 130, 125, false, nullptr}, // a remembered value from a changed file is brought into the list
    };
    for (const auto& c : cases)
    {
        const auto start = uiscale::startScale(c.commandLine, c.remembered);
        EXPECT_EQ(start.percent, c.scale) << c.commandLine;
        EXPECT_EQ(start.fromCommandLine, c.fromCommandLine) << c.commandLine;
        if (c.messageStart == nullptr)
            EXPECT_EQ(start.message, "") << c.commandLine;
        else
            EXPECT_EQ(start.message.rfind(c.messageStart, 0), 0u) << c.commandLine << ": " << start.message;
    }
}
} // namespace
} // namespace orvane::test
