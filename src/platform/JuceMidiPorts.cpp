/*
 * Wraps the framework's MIDI devices behind MidiPorts. Names come from the available-device lists,
 * and an index into those lists opens the matching device. Inputs forward each message, with the
 * source's name, to the stored callback; outputs send at once. Device changes are found by a timer
 * that compares a snapshot of both name lists every pollMs milliseconds.
 */
#include "platform/JuceMidiPorts.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace orvane
{
namespace
{
juce::StringArray namesOf(const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::StringArray names;
    for (const auto& device : devices)
        names.add(device.name);
    return names;
}

class DeviceInput : public MidiPorts::Input, private juce::MidiInputCallback
{
public:
    DeviceInput(const juce::MidiDeviceInfo& device, MidiPorts::InputCallback callbackToUse)
        : callback(std::move(callbackToUse)), input(juce::MidiInput::openDevice(device.identifier, this))
    {
    }

    bool isOpen() const { return input != nullptr; }
    // Called only on an opened device, because openInput returns null otherwise.
    void start() override { input->start(); }
    void stop() override { input->stop(); }

private:
    void handleIncomingMidiMessage(juce::MidiInput* source, const juce::MidiMessage& message) override
    {
        callback(source != nullptr ? source->getName() : juce::String(), message);
    }

    MidiPorts::InputCallback callback;
    std::unique_ptr<juce::MidiInput> input;
};

class PollingWatch : public MidiPorts::DeviceListWatch, private juce::Timer
{
public:
    static constexpr int pollMs = 2000;

    PollingWatch(MidiPorts& portsToWatch, std::function<void()> onChange)
        : ports(portsToWatch), changed(std::move(onChange)), seen(allNames())
    {
        startTimer(pollMs);
    }

private:
    juce::StringArray allNames()
    {
        juce::StringArray names = ports.inputNames();
        // Without it, inputs {A} with outputs {B} and inputs {A, B} with no outputs would give the
        // same list.
        names.add({}); // between the inputs and the outputs
        names.addArray(ports.outputNames());
        return names;
    }

    void timerCallback() override
    {
        auto now = allNames();
        // The comparison includes order, so a reordering also counts as a change.
        if (now == seen)
            return;
        seen = std::move(now);
        changed();
    }

    MidiPorts& ports;
    std::function<void()> changed;
    juce::StringArray seen;
};

class DeviceOutput : public MidiPorts::Output
{
public:
    explicit DeviceOutput(std::unique_ptr<juce::MidiOutput> outputToUse) : output(std::move(outputToUse)) {}
    void sendNow(const juce::MidiMessage& message) override { output->sendMessageNow(message); }

private:
    std::unique_ptr<juce::MidiOutput> output;
};
} // namespace

juce::StringArray JuceMidiPorts::inputNames()
{
    return namesOf(juce::MidiInput::getAvailableDevices());
}

juce::StringArray JuceMidiPorts::outputNames()
{
    return namesOf(juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<MidiPorts::Input> JuceMidiPorts::openInput(int index, InputCallback callback)
{
    const auto devices = juce::MidiInput::getAvailableDevices();
    // Rejects negative indices and any at or past the count, such as 2 with two devices.
    if (!juce::isPositiveAndBelow(index, devices.size()))
        return nullptr;
    auto input = std::make_unique<DeviceInput>(devices[index], std::move(callback));
    return input->isOpen() ? std::move(input) : nullptr;
}

std::unique_ptr<MidiPorts::Output> JuceMidiPorts::openOutput(int index)
{
    const auto devices = juce::MidiOutput::getAvailableDevices();
    if (!juce::isPositiveAndBelow(index, devices.size()))
        return nullptr;
    auto output = juce::MidiOutput::openDevice(devices[index].identifier);
    return output != nullptr ? std::make_unique<DeviceOutput>(std::move(output)) : nullptr;
}

std::unique_ptr<MidiPorts::DeviceListWatch> JuceMidiPorts::watchDeviceList(std::function<void()> changed)
{
    // The watch keeps a reference to this object, which must outlive it.
    return std::make_unique<PollingWatch>(*this, std::move(changed));
}
} // namespace orvane
