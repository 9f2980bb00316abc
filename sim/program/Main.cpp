// orvane-virtual-organ: offers virtual MIDI ports named "Orvane+ MIDI" and plays the organ's side of
// the link on them, so that the editor can be linked without the instrument. Commands typed on the
// standard input play the console and switch faults on (type "help").

#include "sim/ConsoleCommands.h"
#include "sim/OrganDescription.h"
#include "sim/VirtualOrgan.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace
{
constexpr const char* portName = "Orvane+ MIDI";
constexpr auto heartbeatPeriod = std::chrono::milliseconds(250);

std::atomic<bool> stopRequested{false};

void requestStop(int)
{
    stopRequested = true;
}

// "demo|maximal|unusual"
std::string organChoices()
{
    std::string choices;
    for (const auto name : orvane::sim::organNames())
        choices += (choices.empty() ? "" : "|") + std::string(name);
    return choices;
}

void printUsage()
{
    std::cout << "usage: orvane-virtual-organ [--organ " << organChoices() << "]\n"
              << "Offers the virtual MIDI ports \"" << portName
              << "\" and answers the editor as the organ would.\n"
              << "Commands on the standard input:\n"
              << orvane::sim::consoleHelp();
}

// The organ and its ports: the MIDI input thread and the main loop take turns under one lock, which
// also keeps two sends from overlapping.
class OrganPorts : private juce::MidiInputCallback
{
public:
    explicit OrganPorts(orvane::sim::OrganDescription description)
        : organ(std::move(description), [this](orvane::wire::ByteView message) { send(message); })
    {
        organ.setLog([](std::string_view line) { std::cout << "organ: " << line << std::endl; });
    }

    // False when the system offers no virtual MIDI ports (no ALSA sequencer).
    bool open()
    {
        output = juce::MidiOutput::createNewDevice(portName);
        input = juce::MidiInput::createNewDevice(portName, this);
        if (output == nullptr || input == nullptr)
            return false;
        input->start();
        return true;
    }

    void close()
    {
        if (input != nullptr)
            input->stop();
        const std::lock_guard<std::mutex> hold(lock);
        input.reset();
        output.reset();
    }

    void heartbeat()
    {
        const std::lock_guard<std::mutex> hold(lock);
        organ.heartbeat();
    }

    bool command(const std::string& line)
    {
        const std::lock_guard<std::mutex> hold(lock);
        const auto result = orvane::sim::runConsoleCommand(organ, line);
        if (!result.answer.empty())
            std::cout << result.answer << std::endl;
        return !result.quit;
    }

private:
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& message) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        organ.receive(
            orvane::wire::ByteView(message.getRawData(), static_cast<std::size_t>(message.getRawDataSize())));
    }

    void send(orvane::wire::ByteView message)
    {
        if (output != nullptr && !message.empty())
            output->sendMessageNow(juce::MidiMessage(message.data(), static_cast<int>(message.size())));
    }

    std::mutex lock;
    orvane::sim::VirtualOrgan organ;
    std::unique_ptr<juce::MidiOutput> output;
    std::unique_ptr<juce::MidiInput> input;
};

// Waits up to the heartbeat period for a line on the standard input; false when none came. Once the
// input is closed it only waits.
bool readLine(std::string& line, bool& inputOpen)
{
    if (!inputOpen)
    {
        std::this_thread::sleep_for(heartbeatPeriod);
        return false;
    }
    pollfd watched{STDIN_FILENO, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(heartbeatPeriod.count())) <= 0)
        return false;
    if (!std::getline(std::cin, line))
    {
        inputOpen = false;
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    std::string organName = "demo";
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--organ" && i + 1 < argc)
            organName = argv[++i];
        else
        {
            printUsage();
            return argument == "--help" || argument == "-h" ? 0 : 2;
        }
    }
    auto description = orvane::sim::organNamed(organName);
    if (!description)
    {
        std::cerr << "orvane-virtual-organ: unknown organ \"" << organName << "\" (choose " << organChoices()
                  << ")\n";
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI runtime;
    OrganPorts ports(std::move(*description));
    if (!ports.open())
    {
        std::cerr << "orvane-virtual-organ: cannot create the virtual MIDI ports \"" << portName
                  << "\": this system offers no ALSA sequencer (is /dev/snd/seq there?).\n";
        return 1;
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::cout << "Virtual organ \"" << organName << "\" on the MIDI ports \"" << portName
              << "\"; type help for commands, quit or Ctrl+C to stop." << std::endl;

    bool inputOpen = true;
    auto nextBeat = std::chrono::steady_clock::now();
    while (!stopRequested)
    {
        if (std::chrono::steady_clock::now() >= nextBeat)
        {
            ports.heartbeat();
            nextBeat += heartbeatPeriod;
        }
        std::string line;
        if (readLine(line, inputOpen) && !ports.command(line))
            break;
    }
    ports.close();
    std::cout << "Virtual organ stopped." << std::endl;
    return 0;
}
