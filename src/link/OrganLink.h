#pragma once

#include "model/OrganModel.h"
#include "platform/Alerts.h"
#include "platform/MidiPorts.h"
#include "protocol/IncomingDispatcher.h"
#include "protocol/LinkActions.h"
#include "protocol/LinkState.h"
#include "protocol/MessageSink.h"
#include "protocol/OrganSender.h"
#include "protocol/TrafficRecorder.h"
#include "protocol/UploadTransfer.h"

#include <juce_events/juce_events.h>

#include <mutex>
#include <vector>

namespace orvane
{
// The link to the organ: finds and opens its ports, runs the handshake, the keep-alive and the
// watchdog on timers of its own, hands every message from the organ to the dispatcher on the
// message thread, and sends through one serialised sender that stays silent while no output is
// open. Every message that goes out to the organ and every one that comes from it is recorded in the
// editor's traffic log. It reports what happens to its listeners; what the editor does about it is
// decided above.
class OrganLink : public juce::MultiTimer,
                  private LinkActions,
                  private MessageSink,
                  private juce::AsyncUpdater
{
public:
    // What the link reports, on the message thread.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // A note for the editor from the dispatcher or the link (LinkFailed, DownloadComplete,
        // ModelChanged...), to be handled later, in posting order.
        virtual void post(InternalMessageType type, int param) = 0;
        // The organ's ports are open and the handshake has begun.
        virtual void organPortsOpened() = 0;
        // No port carries the organ's name.
        virtual void organNotFound() = 0;
        // The organ did not answer the handshake in time, or fell silent: the link is already down
        // and the alert shown.
        virtual void organSilent() = 0;
    };

    // Hears how uploads end, on the message thread.
    class UploadListener
    {
    public:
        virtual ~UploadListener() = default;
        virtual void uploadEnded(const UploadTransfer& upload) = 0;
    };

    // Ids of the link's timers. Each stops when it fires, except the keep-alive, which repeats while
    // the link is up, and the upload's step, which repeats while an upload runs.
    enum Timer : int
    {
        linkTimeoutTimer = 0, // 2000 ms: no heartbeat after opening the ports
        watchdogTimer = 1,    // 8000 ms: the organ fell silent
        keepAliveTimer = 2,   // 500 ms, repeating: keep-alive to the organ
        uploadStepTimer = 3,  // 50 ms, then 10 ms, repeating: the upload's tick
    };

    OrganLink(MidiPorts& ports, OrganModel& model, Alerts& alerts);
    ~OrganLink() override;

    // The one listener to the link's events (the editor's link controller), or nullptr.
    void setListener(Listener* newListener) { listener = newListener; }
    void setUploadListener(UploadListener* newListener) { uploadListener = newListener; }

    // Starts uploading a file (UploadTransfer.h); false while another upload runs.
    bool startUpload(UploadFile file, UploadStart start);
    // The user's Cancel: the organ is told, the upload ends.
    void cancelUpload();
    const UploadTransfer& getUpload() const { return upload; }

    // Makes the MIDI input at this position of the current device list the external input whose
    // notes play on the organ; -1, an organ port or a device that does not open leaves none.
    void chooseExternalInput(int index);

    // The link button's wish: open the ports and start the handshake, or take the link down.
    void connect(bool on);
    void connectionError(const std::string& title, const std::string& message) override;

    void timerCallback(int timerId) override;

    // Part of the editor's reset: no timer runs, no port and no external input is chosen.
    void reset();

    bool isOutputOpen() const override;
    OrganSender& getSender() { return sender; }
    TrafficRecorder& getTraffic() { return traffic; }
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
    void stopTimers();
    // The link timeout or the watchdog fired: the link goes down with an alert, and says so.
    void timedOut(const std::string& title);
    template <typename Event> void report(Event event)
    {
        if (listener != nullptr)
            event(*listener);
    }
    // Gives an auditioned stop its own state and voice back.
    void endAudition();
    // After the upload took a step: when it has just ended, its timer stops, the keep-alive starts
    // again and the upload listener hears of it.
    void uploadStepped();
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
    Listener* listener = nullptr;

    LinkState state;
    TrafficRecorder traffic;
    OrganSender sender;
    IncomingDispatcher dispatcher;

    UploadTransfer upload;
    UploadListener* uploadListener = nullptr;
    bool uploadRunning = false;

    std::unique_ptr<MidiPorts::Input> input;
    std::unique_ptr<MidiPorts::Input> externalInput;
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
