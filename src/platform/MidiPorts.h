#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <memory>

namespace orvane
{
// The seam to the operating system's MIDI devices: list the ports, open an input with a
// callback, open an output and send at once, hear of devices plugged in or out. The desktop uses the
// framework's devices; tests and the virtual organ use an in-memory implementation.
class MidiPorts
{
public:
    // Runs on the input's own thread, once per complete message, in arrival order.
    using InputCallback =
        std::function<void(const juce::String& deviceName, const juce::MidiMessage& message)>;

    class Input
    {
    public:
        virtual ~Input() = default;
        virtual void start() = 0;
        virtual void stop() = 0;
    };

    class Output
    {
    public:
        virtual ~Output() = default;
        virtual void sendNow(const juce::MidiMessage& message) = 0;
    };

    // Holds a watch on the device list (see watchDeviceList); the watch ends when it is destroyed.
    class DeviceListWatch
    {
    public:
        virtual ~DeviceListWatch() = default;
    };

    virtual ~MidiPorts() = default;
    virtual juce::StringArray inputNames() = 0;
    virtual juce::StringArray outputNames() = 0;
    // Null when the port cannot be opened (in use, gone, or no such index).
    virtual std::unique_ptr<Input> openInput(int index, InputCallback callback) = 0;
    virtual std::unique_ptr<Output> openOutput(int index) = 0;
    // `changed` runs on the message thread after a device was plugged in or out, as long as the
    // returned watch lives.
    virtual std::unique_ptr<DeviceListWatch> watchDeviceList(std::function<void()> changed) = 0;
};
} // namespace orvane
