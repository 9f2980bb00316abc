#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <memory>

namespace orvane
{
// The seam to the operating system's MIDI devices: list the ports, open an input with a
// callback, open an output and send at once. The desktop uses the framework's devices; tests
// and the virtual organ use an in-memory implementation.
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

    virtual ~MidiPorts() = default;
    virtual juce::StringArray inputNames() = 0;
    virtual juce::StringArray outputNames() = 0;
    // Null when the port cannot be opened (in use, gone, or no such index).
    virtual std::unique_ptr<Input> openInput(int index, InputCallback callback) = 0;
    virtual std::unique_ptr<Output> openOutput(int index) = 0;
};
} // namespace orvane
