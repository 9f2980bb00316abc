/*
 * Stands in for real MIDI ports in tests. Devices live in a list, and each plugged device offers
 * one input and one output under the same name. Opening an input starts a Reader thread registered
 * on the device, so Device::play queues messages that the thread hands to the editor's callback in
 * order, but only between start() and stop(). Editor sends go to the device's onEditorSent hook.
 * Adding or unplugging a device calls every current watch, and open counters track live ports.
 */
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
            // The timeout lets the loop see threadShouldExit within 50 ms even when nothing
            // signals.
            wakeUp.wait(50);
            for (;;)
            {
                juce::MidiMessage next;
                {
                    std::lock_guard<std::mutex> lock(queueLock);
                    // While not running, messages stay queued until start() wakes the thread; the
                    // callback runs after the lock is released, so a callback that queues more
                    // messages does not block on it.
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
    // reader is built from device.name, which works because device is declared before reader;
    // setting the pointer under readerLock keeps play from racing the registration.
    MemoryInput(InMemoryMidiPorts& portsToUse, Device& deviceToUse, InputCallback callback)
        : ports(portsToUse), device(deviceToUse), reader(device.name, std::move(callback))
    {
        std::lock_guard<std::mutex> lock(device.readerLock);
        device.reader = &reader;
        ++ports.openInputs;
        reader.startThread();
    }

    // Unregistering before stopping the thread keeps play from pushing into a reader that is being
    // torn down.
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
        // With no hook set, the editor's messages are dropped.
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

class InMemoryMidiPorts::Watch : public MidiPorts::DeviceListWatch
{
public:
    Watch(InMemoryMidiPorts& portsToWatch, std::function<void()> onChange)
        : ports(portsToWatch), changed(std::move(onChange))
    {
        ports.watches.push_back(this);
    }
    ~Watch() override { ports.watches.erase(std::find(ports.watches.begin(), ports.watches.end(), this)); }

    InMemoryMidiPorts& ports;
    std::function<void()> changed;
};

InMemoryMidiPorts::~InMemoryMidiPorts() = default;

InMemoryMidiPorts::Device& InMemoryMidiPorts::addDevice(const juce::String& name)
{
    devices.push_back(std::make_unique<Device>(name));
    devicesChanged();
    return *devices.back();
}

void InMemoryMidiPorts::unplug(Device& device)
{
    device.plugged = false;
    devicesChanged();
}

// Iterating over a copy keeps the loop valid if a callback destroys a Watch, whose destructor
// erases it from watches.
void InMemoryMidiPorts::devicesChanged()
{
    const auto hearing = watches;
    for (auto* watch : hearing)
        watch->changed();
}

// index counts plugged devices only; unplugged devices stay in the list, so references handed out
// earlier stay valid. With [A plugged, B unplugged, C plugged], index 1 passes A (index becomes
// 0), skips B and returns C.
InMemoryMidiPorts::Device* InMemoryMidiPorts::pluggedDevice(int index)
{
    for (const auto& device : devices)
        if (device->plugged && index-- == 0)
            return device.get();
    return nullptr;
}

juce::StringArray InMemoryMidiPorts::inputNames()
{
    juce::StringArray names;
    for (const auto& device : devices)
        if (device->plugged)
            names.add(device->name);
    return names;
}

juce::StringArray InMemoryMidiPorts::outputNames()
{
    // Each device is both an input and an output, so the two lists match.
    return inputNames();
}

std::unique_ptr<MidiPorts::Input> InMemoryMidiPorts::openInput(int index, InputCallback callback)
{
    Device* device = pluggedDevice(index);
    // inputOpens lets a test make opening fail; the caller then gets nullptr, as for an index past
    // the plugged devices.
    if (device == nullptr || !device->inputOpens)
        return nullptr;
    return std::make_unique<MemoryInput>(*this, *device, std::move(callback));
}

std::unique_ptr<MidiPorts::Output> InMemoryMidiPorts::openOutput(int index)
{
    Device* device = pluggedDevice(index);
    if (device == nullptr || !device->outputOpens)
        return nullptr;
    return std::make_unique<MemoryOutput>(*this, *device);
}

std::unique_ptr<MidiPorts::DeviceListWatch> InMemoryMidiPorts::watchDeviceList(std::function<void()> changed)
{
    return std::make_unique<Watch>(*this, std::move(changed));
}
} // namespace orvane::testing
