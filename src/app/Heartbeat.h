#pragma once

#include <juce_events/juce_events.h>

#include <memory>

namespace orvane
{
// A sign of life for a program that drives the editor from outside: while the environment names a
// file in ORVANE_HEARTBEAT_FILE, the message thread rewrites that file every 250 ms with the number
// of beats so far. A file that stops changing tells that the editor no longer answers (a hang),
// which the X server cannot tell: it answers for a window whose program is stuck.
class Heartbeat : private juce::Timer
{
public:
    static constexpr const char* environmentVariable = "ORVANE_HEARTBEAT_FILE";
    static constexpr int intervalMs = 250;

    // A running heartbeat when the environment asks for one, otherwise none.
    static std::unique_ptr<Heartbeat> fromEnvironment();

    // Beats once at once, then every intervalMs.
    explicit Heartbeat(const juce::File& file);
    ~Heartbeat() override;

    void timerCallback() override;

private:
    juce::File file;
    juce::int64 beats = 0;
};
} // namespace orvane
