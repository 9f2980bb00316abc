/*
 * Formats the texts that show how a transfer is going. Byte counts come out in bytes, KB or MB,
 * with 1024 as the step. An upload shows its sent and total bytes, and adds a rate and the time
 * left once these can be measured. A download shows how many stops have arrived.
 */
#include "protocol/TransferProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane
{
namespace
{
constexpr double kilo = 1024.0;
// Too early for a rate that means anything.
constexpr double shortestMeasuredSeconds = 0.5;

std::string oneDecimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string durationText(double seconds)
{
    // Rounds up, so 0.2 s left shows as 1 s, and 61.5 s becomes 62, which is split into "1 min 2
    // s".
    const long rounded = std::lround(std::ceil(seconds));
    if (rounded < 60)
        return std::to_string(rounded) + " s";
    return std::to_string(rounded / 60) + " min " + std::to_string(rounded % 60) + " s";
}
} // namespace

std::string byteCountText(double bytes)
{
    if (bytes < kilo)
        return std::to_string(std::lround(bytes)) + " bytes";
    if (bytes < kilo * kilo)
        return oneDecimal(bytes / kilo) + " KB";
    return oneDecimal(bytes / (kilo * kilo)) + " MB";
}

std::string uploadProgressText(const UploadProgress& progress)
{
    std::string text = byteCountText(static_cast<double>(progress.sent)) + " of " +
                       byteCountText(static_cast<double>(progress.total)) + " sent";
    // Before half a second the rate is noise. With nothing acknowledged the rate is zero, and the
    // time left would divide by it. In both cases only the byte counts show.
    if (progress.seconds < shortestMeasuredSeconds || progress.sent == 0)
        return text;
    const double rate = static_cast<double>(progress.sent) / progress.seconds;
    text += "\n" + byteCountText(rate) + "/s";
    if (progress.sent < progress.total)
        text +=
            ", about " + durationText(static_cast<double>(progress.total - progress.sent) / rate) + " left";
    return text;
}

std::string downloadProgressText(int stopsReceived, int stopsAnnounced)
{
    const std::string text = "Receiving the organ's configuration";
    if (stopsAnnounced <= 0)
        return text + "...";
    return text + ": " + std::to_string(std::min(stopsReceived, stopsAnnounced)) + " of " +
           std::to_string(stopsAnnounced) + " stops";
}
} // namespace orvane
