#pragma once

#include "platform/MidiPorts.h"

#include <juce_core/juce_core.h>

#include <deque>
#include <map>
#include <mutex>

namespace orvane::testing
{
// MIDI devices that live in memory. Each device is both an input and an output of the editor.
// What its far end plays reaches the editor's input callback on the input's own thread, like a
// real MIDI input; what the editor sends reaches the far end on the sending thread.
class InMemoryMidiPorts : public MidiPorts
{
public:
    class Device
    {
    public:
        explicit Device(juce::String deviceName) : name(std::move(deviceName)) {}

        // The far end plays a message to the editor.
        void play(const juce::MidiMessage& message);
        void play(const std::vector<std::uint8_t>& bytes);

        // The far end hears what the editor sends.
        std::function<void(const juce::MidiMessage&)> onEditorSent;

        const juce::String name;
        bool inputOpens = true;
        bool outputOpens = true;
        bool plugged = true; // an unplugged device is not listed

    private:
        friend class InMemoryMidiPorts;
        class Reader;
        Reader* reader = nullptr;
        std::mutex readerLock;
    };

    ~InMemoryMidiPorts() override;

    // Plugs a device in (the device-list watches hear of it).
    Device& addDevice(const juce::String& name);
    // Unplugs a device: it is no longer listed, and the watches hear of it.
    void unplug(Device& device);

    juce::StringArray inputNames() override;
    juce::StringArray outputNames() override;
    std::unique_ptr<Input> openInput(int index, InputCallback callback) override;
    std::unique_ptr<Output> openOutput(int index) override;
    std::unique_ptr<DeviceListWatch> watchDeviceList(std::function<void()> changed) override;

    int openInputCount() const { return openInputs; }
    int openOutputCount() const { return openOutputs; }

private:
    class MemoryInput;
    class MemoryOutput;
    class Watch;

    Device* pluggedDevice(int index);
    void devicesChanged();

    std::vector<std::unique_ptr<Device>> devices;
    std::vector<Watch*> watches;
    std::atomic<int> openInputs{0};
    std::atomic<int> openOutputs{0};
};
} // namespace orvane::testing
