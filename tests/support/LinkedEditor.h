#pragma once

#include "TestEnvironment.h"
#include "sim/VirtualOrgan.h"

namespace orvane::testing
{
// A main component wired through in-memory ports to a virtual organ named like the real one.
// The organ hears the editor on the editor's thread and plays back through the port's own
// input thread, as a real device would.
struct LinkedEditor
{
    explicit LinkedEditor(sim::OrganDescription description, const juce::File& settingsFolder = {})
        : editor(settingsFolder), port(editor.ports->addDevice("Orvane+ MIDI")),
          organ(std::move(description), organOutput())
    {
        port.onEditorSent = [this](const juce::MidiMessage& message) {
            organ.receive(
                wire::ByteView(message.getRawData(), static_cast<std::size_t>(message.getRawDataSize())));
        };
    }

    MainComponent& component() { return *editor.component; }
    OrganModel& model() { return component().getModel(); }

    void pressLink(bool on) { component().getLinkButton().setToggleState(on, juce::sendNotificationSync); }

    // The organ switched off and on again: it starts from its description, with nothing of what it
    // was told before.
    void restartOrgan(sim::OrganDescription description)
    {
        organ = sim::VirtualOrgan(std::move(description), organOutput());
    }

    // Turns the link on, gives the first heartbeat and waits until the pages are built.
    bool linkAndDownload()
    {
        pressLink(true);
        organ.heartbeat();
        return runMessageLoopUntil([this] { return component().getTabButton(0).isEnabled(); });
    }

    sim::VirtualOrgan::Send organOutput()
    {
        return [this](wire::ByteView message)
        { port.play(std::vector<std::uint8_t>(message.begin(), message.end())); };
    }

    TestEditor editor;
    InMemoryMidiPorts::Device& port;
    sim::VirtualOrgan organ;
};
} // namespace orvane::testing
