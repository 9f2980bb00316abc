/*
 * Converts From/To slider positions to stored bytes and derives slider and selector limits from
 * the organ settings.
 */
#include "model/WindchestLayout.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr int maxDataByte = 127;
constexpr int fourOutputs = 4;
} // namespace

int byteOfPosition(double position)
{
    // For example, position 2.6: (2.6 - 1) / 0.25 = 6.4, truncated to 6. A position below 1 gives
    // a negative result and clamps to 0.
    const double byte = std::trunc((position - 1.0) / positionStep);
    return static_cast<int>(std::clamp(byte, 0.0, static_cast<double>(maxDataByte)));
}

int highestPosition(const OrganSettings& settings)
{
    return std::max(static_cast<int>(settings.routingOutputCount), 2);
}

int windchestChoiceCount(int outputCount)
{
    return outputCount == fourOutputs ? 1 : windchestCount;
}
} // namespace orvane
