#include "InMemoryMidiPorts.h"

namespace orvane::testing
{
// Delivers the far end's messages to the editor's callback, in order, on its own thread.
class InMemoryMidiPorts::Device::Reader : public juce::Thread
{
public:
    Reader(const juce::String& deviceName, InputCallback callbackToUse)
        : juce::Thread("in-memory MIDI input " + deviceName), name(deviceName),
          callback(std::move(callbackToUse))
    {
    }

    ~Reader() override { stopThread(2000); }

    void push(const juce::MidiMessage& message)
    {
        {
            std::lock_guard<std::mutex> lock(queueLock);
            queue.push_back(message);
        }
        wakeUp.signal();
    }

    void run() override
    {
        while (!threadShouldExit())
        {
            wakeUp.wait(50);
            for (;;)
            {
                juce::MidiMessage next;
                {
                    std::lock_guard<std::mutex> lock(queueLock);
                    if (queue.empty() || !running)
                        break;
                    next = queue.front();
                    queue.pop_front();
                }
                callback(name, next);
            }
        }
    }

    void wake() { wakeUp.signal(); }

    std::atomic<bool> running{false};

private:
    const juce::String name;
    InputCallback callback;
    std::mutex queueLock;
    std::deque<juce::MidiMessage> queue;
    juce::WaitableEvent wakeUp;
};

class InMemoryMidiPorts::MemoryInput : public MidiPorts::Input
{
public:
    MemoryInput(InMemoryMidiPorts& portsToUse, Device& deviceToUse, InputCallback callback)
        : ports(portsToUse), device(deviceToUse), reader(device.name, std::move(callback))
    {
        std::lock_guard<std::mutex> lock(device.readerLock);
        device.reader = &reader;
        ++ports.openInputs;
        reader.startThread();
    }

    ~MemoryInput() override
    {
        {
            std::lock_guard<std::mutex> lock(device.readerLock);
            device.reader = nullptr;
        }
        reader.stopThread(2000);
        --ports.openInputs;
    }

    void start() override
    {
        reader.running = true;
        reader.wake(); // for anything queued before the start
    }

    void stop() override { reader.running = false; }

private:
    InMemoryMidiPorts& ports;
    Device& device;
    Device::Reader reader;
};

class InMemoryMidiPorts::MemoryOutput : public MidiPorts::Output
{
public:
    MemoryOutput(InMemoryMidiPorts& portsToUse, Device& deviceToUse) : ports(portsToUse), device(deviceToUse)
    {
        ++ports.openOutputs;
    }
    ~MemoryOutput() override { --ports.openOutputs; }

    void sendNow(const juce::MidiMessage& message) override
    {
        if (device.onEditorSent)
            device.onEditorSent(message);
    }

private:
    InMemoryMidiPorts& ports;
    Device& device;
};

void InMemoryMidiPorts::Device::play(const juce::MidiMessage& message)
{
    std::lock_guard<std::mutex> lock(readerLock);
    if (reader != nullptr)
        reader->push(message);
}

void InMemoryMidiPorts::Device::play(const std::vector<std::uint8_t>& bytes)
{
    play(juce::MidiMessage(bytes.data(), static_cast<int>(bytes.size())));
}

InMemoryMidiPorts::~InMemoryMidiPorts() = default;

InMemoryMidiPorts::Device& InMemoryMidiPorts::addDevice(const juce::String& name)
{
    devices.push_back(std::make_unique<Device>(name));
    return *devices.back();
}

juce::StringArray InMemoryMidiPorts::inputNames()
{
    juce::StringArray names;
    for (const auto& device : devices)
        names.add(device->name);
    return names;
}

juce::StringArray InMemoryMidiPorts::outputNames()
{
    return inputNames();
}

std::unique_ptr<MidiPorts::Input> InMemoryMidiPorts::openInput(int index, InputCallback callback)
{
    if (!juce::isPositiveAndBelow(index, static_cast<int>(devices.size())) ||
        !devices[(size_t)index]->inputOpens)
        return nullptr;
    return std::make_unique<MemoryInput>(*this, *devices[(size_t)index], std::move(callback));
}

std::unique_ptr<MidiPorts::Output> InMemoryMidiPorts::openOutput(int index)
{
    if (!juce::isPositiveAndBelow(index, static_cast<int>(devices.size())) ||
        !devices[(size_t)index]->outputOpens)
        return nullptr;
    return std::make_unique<MemoryOutput>(*this, *devices[(size_t)index]);
}
} // namespace orvane::testing
