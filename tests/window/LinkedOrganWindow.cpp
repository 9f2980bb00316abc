// The editor in a real window, linked through in-memory ports to a virtual organ named on the
// command line ("demo", "maximal" or "unusual"), for the window test's screenshots of organs the
// demo mode cannot show.

#include "InMemoryMidiPorts.h"
#include "app/MainComponent.h"
#include "platform/JuceAlerts.h"
#include "sim/OrganDescription.h"
#include "sim/VirtualOrgan.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orvane
{
namespace
{
constexpr int heartbeatMs = 200;

class LinkedOrganWindow : public juce::DocumentWindow, private juce::Timer
{
public:
    explicit LinkedOrganWindow(sim::OrganDescription description)
        : DocumentWindow("OrvanePlus Editor - " + juce::String(description.title) + " organ",
                         juce::Colours::black, DocumentWindow::closeButton),
          ports(std::make_shared<testing::InMemoryMidiPorts>()), port(ports->addDevice("Orvane+ MIDI")),
          organ(std::move(description), [this](wire::ByteView message)
                { port.play(std::vector<std::uint8_t>(message.begin(), message.end())); })
    {
        port.onEditorSent = [this](const juce::MidiMessage& message) {
            organ.receive(
                wire::ByteView(message.getRawData(), static_cast<std::size_t>(message.getRawDataSize())));
        };

        MainComponent::Environment environment;
        environment.makeAlerts = [](juce::LookAndFeel& laf, juce::Component& owner)
        { return std::make_unique<JuceAlerts>(laf, owner); };
        environment.ports = ports;
        environment.tuning.documentsFolder = documents.getFile();
        auto* editor = new MainComponent(std::move(environment));
        setUsingNativeTitleBar(true);
        setContentOwned(editor, true);
        centreWithSize(getWidth(), getHeight());
        setVisible(true);

        editor->getLinkButton().setToggleState(true, juce::sendNotificationSync);
        startTimer(heartbeatMs);
    }

    void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }

private:
    void timerCallback() override { organ.heartbeat(); }

    juce::TemporaryFile documents{juce::File(), juce::TemporaryFile::useHiddenFile};
    std::shared_ptr<testing::InMemoryMidiPorts> ports;
    testing::InMemoryMidiPorts::Device& port;
    sim::VirtualOrgan organ;
};

class LinkedOrganApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Linked organ window"; }
    const juce::String getApplicationVersion() override { return "1"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise(const juce::String& commandLine) override
    {
        auto description = sim::organNamed(commandLine.trim().toStdString());
        if (!description)
        {
            setApplicationReturnValue(1);
            quit();
            return;
        }
        window = std::make_unique<LinkedOrganWindow>(std::move(*description));
    }

    void shutdown() override { window = nullptr; }

private:
    std::unique_ptr<LinkedOrganWindow> window;
};
} // namespace
} // namespace orvane

START_JUCE_APPLICATION(orvane::LinkedOrganApplication)
