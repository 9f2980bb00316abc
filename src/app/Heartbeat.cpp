/*
 * Beats once on construction and then every intervalMs, writing the raised count as the file's
 * whole text. fromEnvironment creates one only for an absolute path.
 */
#include "app/Heartbeat.h"

#include <cstdlib>

namespace orvane
{
std::unique_ptr<Heartbeat> Heartbeat::fromEnvironment()
{
    const char* path = std::getenv(environmentVariable);
    if (path == nullptr || !juce::File::isAbsolutePath(path))
        return nullptr;
    return std::make_unique<Heartbeat>(juce::File(path));
}

Heartbeat::Heartbeat(const juce::File& heartbeatFile) : file(heartbeatFile)
{
    timerCallback();
    startTimer(intervalMs);
}

Heartbeat::~Heartbeat()
{
    stopTimer();
}

void Heartbeat::timerCallback()
{
    file.replaceWithText(juce::String(++beats));
}
} // namespace orvane
