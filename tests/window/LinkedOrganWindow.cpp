// The editor in a real window, linked through in-memory ports to a virtual organ named on the
// command line ("demo", "maximal" or "unusual"), for the window test's screenshots of organs the
// demo mode cannot show. A second word slows the organ down for the screenshots of long transfers:
// "slow-download" paces its configuration, "slow-upload" uploads a 1 MB song once the
// configuration is in and paces the organ's answers. "lost-link" changes a few settings once the
// configuration is in, lets the organ fall silent until the link is lost, switches it off and on and
// links again, so that the editor offers the changes back.

#include "InMemoryMidiPorts.h"
#include "TestFolder.h"
#include "app/MainComponent.h"
#include "editor/PageMode.h"
#include "platform/JuceAlerts.h"
#include "protocol/ConfigurationRestore.h"
#include "sim/OrganDescription.h"
#include "sim/VirtualOrgan.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>
#include <memory>

namespace orvane
{
namespace
{
constexpr int heartbeatMs = 200;
constexpr int paceMs = 20;

enum class Pace
{
    none,
    download, // 40 organ messages every 20 ms
    upload,   // one organ message every 20 ms once the upload has started
    lostLink, // no pacing: the link is lost after a few edits and made again
};

class LinkedOrganWindow : public juce::DocumentWindow, private juce::MultiTimer
{
public:
    LinkedOrganWindow(sim::OrganDescription description, Pace paceToUse)
        : DocumentWindow("OrvanePlus Editor - " + juce::String(description.title) + " organ",
                         juce::Colours::black, DocumentWindow::closeButton),
          pace(paceToUse), ports(std::make_shared<testing::InMemoryMidiPorts>()),
          port(ports->addDevice("Orvane+ MIDI")),
          organ(description, [this](wire::ByteView message) { organSends(message); }),
          organAtStart(std::move(description))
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
        environment.settingsFolder = settings.get();
        editor = new MainComponent(std::move(environment));
        setUsingNativeTitleBar(true);
        setContentOwned(editor, true);
        centreWithSize(getWidth(), getHeight());
        setVisible(true);

        editor->getLinkButton().setToggleState(true, juce::sendNotificationSync);
        startTimer(heartbeatTimer, heartbeatMs);
        if (pace == Pace::download || pace == Pace::upload)
            startTimer(paceTimer, paceMs);
    }

    void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }

private:
    enum TimerId
    {
        heartbeatTimer,
        paceTimer
    };

    void timerCallback(int timerId) override
    {
        if (timerId == heartbeatTimer)
        {
            organ.heartbeat();
            if (pace == Pace::lostLink)
                loseTheLinkOnce();
            return;
        }
        if (pace == Pace::upload && !uploading && editor->getTabButton(0).isEnabled())
            startUpload();
        const bool pacing = pace == Pace::download || uploading;
        for (int released = 0; !held.empty() && (!pacing || released < (pace == Pace::download ? 40 : 1));
             ++released)
        {
            port.play(held.front());
            held.pop_front();
        }
    }

    // After the download: three settings changed, the link lost to the organ's silence; a heartbeat
    // later the organ is back as it was switched on, and the link is made again.
    void loseTheLinkOnce()
    {
        if (lostLinkStep == 0 && editor->getTabButton(0).isEnabled())
        {
            auto& model = editor->getModel();
            OrganModel changed = model;
            changed.settings.fineTune += 25;
            changed.stops[2].params[9] ^= 6;
            changed.stops[5].params[9] ^= 6;
            editor->getEdits().apply(makeRestoreEdit(model, changed, compareConfigurations(model, changed)));
            organ.setSilent(true);
            editor->getLink().timerCallback(OrganLink::watchdogTimer);
            lostLinkStep = 1;
        }
        else if (lostLinkStep == 1)
        {
            organ = sim::VirtualOrgan(organAtStart, [this](wire::ByteView message) { organSends(message); });
            editor->getLinkButton().setToggleState(true, juce::sendNotificationSync);
            lostLinkStep = 2;
        }
    }

    void organSends(wire::ByteView message)
    {
        std::vector<std::uint8_t> bytes(message.begin(), message.end());
        if (pace != Pace::download && pace != Pace::upload)
            port.play(bytes);
        else
            held.push_back(std::move(bytes));
    }

    void startUpload()
    {
        uploading = true;
        editor->showPage(toolsPage);
        std::vector<std::uint8_t> song(1 << 20);
        for (std::size_t i = 0; i < song.size(); ++i)
            song[i] = static_cast<std::uint8_t>(i * 7);
        editor->getTransfers().startUpload({"001_Toccata.mid", {'M', 'I', 'D', ' '}, std::move(song)},
                                           UploadStart::immediately);
    }

    juce::TemporaryFile documents{juce::File(), juce::TemporaryFile::useHiddenFile};
    testing::TestFolder settings;
    Pace pace;
    int lostLinkStep = 0;
    bool uploading = false;
    std::deque<std::vector<std::uint8_t>> held;
    std::shared_ptr<testing::InMemoryMidiPorts> ports;
    testing::InMemoryMidiPorts::Device& port;
    sim::VirtualOrgan organ;
    sim::OrganDescription organAtStart;
    MainComponent* editor = nullptr; // owned by the window
};

class LinkedOrganApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Linked organ window"; }
    const juce::String getApplicationVersion() override { return "1"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise(const juce::String& commandLine) override
    {
        const auto words = juce::StringArray::fromTokens(commandLine, false);
        auto description = sim::organNamed(words[0].toStdString());
        const auto pace = words[1] == "slow-download" ? Pace::download
                          : words[1] == "slow-upload" ? Pace::upload
                          : words[1] == "lost-link"   ? Pace::lostLink
                                                      : Pace::none;
        if (!description || (words.size() > 1 && pace == Pace::none))
        {
            setApplicationReturnValue(1);
            quit();
            return;
        }
        window = std::make_unique<LinkedOrganWindow>(std::move(*description), pace);
    }

    void shutdown() override { window = nullptr; }

private:
    std::unique_ptr<LinkedOrganWindow> window;
};
} // namespace
} // namespace orvane

START_JUCE_APPLICATION(orvane::LinkedOrganApplication)
