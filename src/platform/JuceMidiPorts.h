#pragma once

#include "platform/MidiPorts.h"

namespace orvane
{
// The operating system's MIDI devices, through the framework.
class JuceMidiPorts : public MidiPorts
{
public:
    juce::StringArray inputNames() override;
    juce::StringArray outputNames() override;
    std::unique_ptr<Input> openInput(int index, InputCallback callback) override;
    std::unique_ptr<Output> openOutput(int index) override;
    // The framework of this version has no notification for MIDI devices, so the watch reads the
    // device lists every two seconds and reports when they differ.
    std::unique_ptr<DeviceListWatch> watchDeviceList(std::function<void()> changed) override;
};
} // namespace orvane
