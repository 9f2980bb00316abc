/*
 * Converts between stored bytes and displayed units with fixed linear scales; conversions toward
 * bytes clamp or round so the result stays in range.
 */
#include "model/SettingUnits.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr int highestLevel = 127;
constexpr double tenthsPerCent = 10.0;
constexpr double maxEqDecibels = 12.0;
constexpr int eqGainCentre = 64;
} // namespace

int dbToLevel(double db)
{
    // Example: -9 dB gives 0.5 x 127 + 1 = 64.5, truncated to 64. 0 dB gives 128, which is clamped
    // to 127.
    const double level = (1.0 - db / lowestVolumeDb) * highestLevel + 1.0;
    return std::clamp(static_cast<int>(level), 1, highestLevel);
}

double levelToDb(int level)
{
    return std::round(level * -lowestVolumeDb / highestLevel + lowestVolumeDb);
}

double centsOfTenths(std::int32_t tenths)
{
    return tenths / tenthsPerCent;
}

std::int32_t tenthsOfCents(double cents)
{
    return static_cast<std::int32_t>(std::lround(cents * tenthsPerCent));
}

std::uint8_t eqGainByte(double decibels)
{
    const double limited = std::clamp(decibels, -maxEqDecibels, maxEqDecibels);
    // Example: 3.5 dB gives 64 + 7 = 71. The clamp keeps the bytes within 40..88.
    return static_cast<std::uint8_t>(eqGainCentre + std::lround(limited * 2.0));
}

double eqGainDecibels(int byte)
{
    return std::clamp((byte - eqGainCentre) * 0.5, -maxEqDecibels, maxEqDecibels);
}
} // namespace orvane
