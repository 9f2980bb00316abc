#pragma once

#include "model/OrganModel.h"
#include "platform/Alerts.h"
#include "platform/MidiPorts.h"
#include "protocol/IncomingDispatcher.h"
#include "protocol/LinkActions.h"
#include "protocol/LinkState.h"
#include "protocol/MessageSink.h"
#include "protocol/OrganSender.h"

#include <juce_events/juce_events.h>

#include <mutex>
#include <vector>

namespace orvane
{
// The link to the organ: finds and opens its ports, runs the handshake, the keep-alive and the
// watchdog, hands every message from the organ to the dispatcher on the message thread, and
// sends through one serialised sender that stays silent while no output is open.
class OrganLink : private LinkActions, private MessageSink, private juce::AsyncUpdater
{
public:
    // What the link needs from the component that owns it.
    class Owner
    {
    public:
        virtual ~Owner() = default;
        virtual void postInternalMessage(InternalMessageType type, int param) = 0;
        virtual void startLinkTimer(int timerId, int milliseconds) = 0;
        virtual void stopLinkTimer(int timerId) = 0;
        // The common step back to the unlinked state.
        virtual void resetEditor() = 0;
        // "Demo": fill the model with the demo organ and run the end of the download.
        virtual void loadDemoOrgan() = 0;
        virtual void setVoiceButtonEnabled(bool shouldBeEnabled) = 0;
    };

    OrganLink(MidiPorts& ports, OrganModel& model, Alerts& alerts, Owner& owner);
    ~OrganLink() override;

    // The link button's wish: open the ports and start the handshake, or take the link down.
    void connect(bool on);
    void connectionError(const std::string& title, const std::string& message) override;

    // Timer actions of the link (the owner's multi-timer calls them).
    void linkTimeoutExpired();
    void watchdogExpired();
    void keepAliveDue();

    // Forgets the chosen ports (part of the editor's reset).
    void forgetPorts();

    bool isOutputOpen() const override;
    OrganSender& getSender() { return sender; }
    LinkState& getState() { return state; }
    int getInputDeviceCount() const { return inputDeviceCount; }
    int getOutputDeviceCount() const { return outputDeviceCount; }

    // Names that identify the organ's ports (contained in the device name).
    static bool isOrganPortName(const juce::String& deviceName);

private:
    struct Incoming
    {
        int linkGeneration;
        bool fromOrganPort;
        std::vector<std::uint8_t> bytes;
    };

    bool findOrganPorts(const juce::StringArray& inputs, const juce::StringArray& outputs);
    bool openOrganInput();
    bool openOrganOutput();
    void closePorts();
    void showDeviceNotFound();
    // Gives an auditioned stop its own state and voice back.
    void endAudition();
    void receiveFromInput(const juce::String& deviceName, const juce::MidiMessage& message);
    void handleAsyncUpdate() override;

    // LinkActions
    void send(wire::ByteView message) override;
    void post(InternalMessageType type, int param) override;
    void startWatchdogAndKeepAlive() override;
    void restartWatchdog() override;
    void stopUploadTimerAndRestartKeepAlive() override;
    void showWarning(const std::string& title, const std::string& message) override;

    MidiPorts& ports;
    OrganModel& model;
    Alerts& alerts;
    Owner& owner;

    LinkState state;
    OrganSender sender;
    IncomingDispatcher dispatcher;

    std::unique_ptr<MidiPorts::Input> input;
    std::unique_ptr<MidiPorts::Output> output;
    mutable std::mutex outputLock;

    int inputIndex = -1;
    int outputIndex = -1;
    int inputDeviceCount = 0;
    int outputDeviceCount = 0;

    std::mutex incomingLock;
    std::vector<Incoming> incoming;
    std::atomic<int> linkGeneration{0};

    JUCE_DECLARE_NON_COPYABLE(OrganLink)
};
} // namespace orvane
