/*
 * Finds the organ among the MIDI ports by name, opens its input and output, and keeps the link
 * alive with four timers. The link timeout waits for a first answer, the watchdog and keep-alive
 * run after it, and the upload step timer drives uploads. Input arrives on the MIDI thread, is
 * queued under incomingLock with the link generation it came in under, and reaches the dispatcher
 * on the message thread in handleAsyncUpdate. Messages from a link that has since closed are
 * dropped there. Outgoing bytes go through send under outputLock, which also logs them, and every
 * upload's end passes through uploadStepped.
 */
#include "link/OrganLink.h"

#include "protocol/MessageCatalogue.h"
#include "protocol/ReplyCodes.h"
#include "protocol/SysExFrame.h"

namespace orvane
{
namespace
{
// A device is an organ port when its name contains any of these texts.
constexpr const char* organPortNames[] = {"MIDI function", "Orvane+ MIDI", "MIDI Gadget"};

constexpr int linkTimeoutMs = 2000;
constexpr int watchdogMs = 8000;
constexpr int keepAliveMs = 500;

const char* const timeoutMessage =
    "Connection to organ Timeout.\n\nDevice does not respond, please check connection and reconnect.";

int findOrganPort(const juce::StringArray& names)
{
    for (int i = 0; i < names.size(); ++i)
        if (OrganLink::isOrganPortName(names[i]))
            return i;
    return -1;
}
} // namespace

// The upload sends through this link's send, so its packets are logged and are dropped while the
// output is closed.
OrganLink::OrganLink(MidiPorts& portsToUse, OrganModel& modelToUse, Alerts& alertsToUse)
    : ports(portsToUse), model(modelToUse), alerts(alertsToUse), sender(model, *this),
      dispatcher(model, state, *this), upload(state, [this](wire::ByteView message) { send(message); })
{
}

OrganLink::~OrganLink()
{
    // Timers and the pending async update stop before the ports close.
    stopTimers();
    cancelPendingUpdate();
    closePorts();
}

bool OrganLink::isOrganPortName(const juce::String& deviceName)
{
    for (const auto* name : organPortNames)
        if (deviceName.contains(name))
            return true;
    return false;
}

void OrganLink::connect(bool on)
{
    if (!on)
    {
        // The upload is cancelled, the audition ended and all notes sent off while the output is
        // still open. After closePorts, send drops everything.
        upload.cancel(UploadEnd::linkLost);
        uploadStepped();
        endAudition();
        sender.allNotesOff();
        state.heartbeatSeen = false;
        stopTimers();
        closePorts();
        return;
    }

    // With heartbeatSeen cleared, the keep-alive sends nothing until the organ is heard again.
    state.heartbeatSeen = false;
    const auto inputs = ports.inputNames();
    const auto outputs = ports.outputNames();
    inputDeviceCount = inputs.size();
    outputDeviceCount = outputs.size();

    // Both a matching input and a matching output are needed. When either is missing, the indices
    // from before are kept.
    if (!findOrganPorts(inputs, outputs))
    {
        // Without a match these indices name no organ port, so nothing useful opens.
        openOrganInput();
        openOrganOutput();
        report([](Listener& to) { to.organNotFound(); });
        return;
    }

    // The active-sensing message asks the organ to answer. Unless startWatchdogAndKeepAlive stops
    // the link timeout first, it fires after 2 s and reports the organ silent.
    if (openOrganInput() && openOrganOutput())
    {
        traffic.restartClock();
        report([](Listener& to) { to.organPortsOpened(); });
        startTimer(linkTimeoutTimer, linkTimeoutMs);
        send(messages::activeSensing());
        return;
    }
    // A pair that only half opened is closed again by connectionError's connect(false).
    connectionError("Connection Failed",
                    "The midi port may be in use by another\napplication. Please, close it and retry.  ");
}

bool OrganLink::findOrganPorts(const juce::StringArray& inputs, const juce::StringArray& outputs)
{
    const int foundInput = findOrganPort(inputs);
    const int foundOutput = findOrganPort(outputs);
    if (foundInput < 0 || foundOutput < 0)
        return false;
    inputIndex = foundInput;
    outputIndex = foundOutput;
    return true;
}

bool OrganLink::openOrganInput()
{
    if (inputIndex < 0)
        return false;
    // Each opened organ input gets a new generation, and its callback passes nothing on once
    // linkGeneration moves past it. Example: an input opened at 5 and then closed (6) stays
    // silent.
    const int generation = ++linkGeneration;
    input = ports.openInput(inputIndex,
                            [this, generation](const juce::String& name, const juce::MidiMessage& m)
                            {
                                if (generation == linkGeneration)
                                    receiveFromInput(name, m);
                            });
    if (input == nullptr)
        return false;
    input->start();
    return true;
}

bool OrganLink::openOrganOutput()
{
    if (outputIndex < 0)
        return false;
    auto opened = ports.openOutput(outputIndex);
    // The port opens outside the lock, so send only waits for the swap itself.
    std::lock_guard<std::mutex> lock(outputLock);
    output = std::move(opened);
    return output != nullptr;
}

void OrganLink::closePorts()
{
    // Raising the generation makes every queued message from this link stale for
    // handleAsyncUpdate.
    ++linkGeneration;
    if (input != nullptr)
    {
        input->stop();
        input = nullptr;
    }
    std::lock_guard<std::mutex> lock(outputLock);
    output = nullptr;
}

void OrganLink::reset()
{
    // Forgets the organ ports: with -1 both opens return false. It also closes the external input
    // and clears a pending voice change, but it does not close the organ ports.
    upload.cancel(UploadEnd::linkLost);
    uploadStepped();
    stopTimers();
    inputIndex = -1;
    outputIndex = -1;
    chooseExternalInput(-1);
    state.voiceChangePending = false;
}

void OrganLink::stopTimers()
{
    for (const int timer : {linkTimeoutTimer, watchdogTimer, keepAliveTimer, uploadStepTimer})
        stopTimer(timer);
}

bool OrganLink::startUpload(UploadFile file, UploadStart start)
{
    // When start refuses, nothing begins. Otherwise the first tick waits firstTickMs.
    if (!upload.start(std::move(file), start))
        return false;
    uploadRunning = true;
    startTimer(uploadStepTimer, UploadTransfer::firstTickMs);
    return true;
}

void OrganLink::cancelUpload()
{
    upload.cancel(UploadEnd::cancelledByUser);
    uploadStepped();
}

void OrganLink::uploadStepped()
{
    // Acts once per upload, only when one was running and has just stopped being active. It then
    // stops the step timer, restarts the keep-alive if a heartbeat was seen and hands the finished
    // upload to the listener.
    if (!uploadRunning || upload.isActive())
        return;
    uploadRunning = false;
    stopTimer(uploadStepTimer);
    if (state.heartbeatSeen)
        startTimer(keepAliveTimer, keepAliveMs);
    if (uploadListener != nullptr)
        uploadListener->uploadEnded(upload);
}

void OrganLink::chooseExternalInput(int index)
{
    // The old external input is dropped first, so a refused or failed choice leaves none open and
    // the index at -1. Organ ports and out-of-range indices are refused without a warning.
    externalInput = nullptr;
    state.externalInputIndex = -1;
    if (index < 0)
        return;
    const auto names = ports.inputNames();
    if (!juce::isPositiveAndBelow(index, names.size()) || isOrganPortName(names[index]))
        return;
    externalInput = ports.openInput(index, [this](const juce::String& name, const juce::MidiMessage& m)
                                    { receiveFromInput(name, m); });
    if (externalInput == nullptr)
    {
        showWarning("MIDI Input Device",
                    "The MIDI input device \"" + names[index].toStdString() +
                        "\" could not be opened.\nIt may be in use by another application.");
        return;
    }
    externalInput->start();
    state.externalInputIndex = index;
}

void OrganLink::endAudition()
{
    // The stop is restored while the audition fields still hold it; they are cleared after.
    restoreAuditionedStop(model, state, *this);
    state.auditionStop = -1;
    state.auditionValue = -1;
}

void OrganLink::connectionError(const std::string& title, const std::string& message)
{
    alerts.show({title, message, {}, juce::MessageBoxIconType::WarningIcon});
    // The link is dropped before LinkFailed is posted, so listeners hear of it with the ports
    // already closed.
    connect(false);
    post(InternalMessageType::LinkFailed, 0);
}

void OrganLink::timerCallback(int timerId)
{
    switch (timerId)
    {
    case linkTimeoutTimer:
        // Timers repeat until stopped, so each timeout stops its own timer before reporting.
        stopTimer(linkTimeoutTimer);
        timedOut("Connection Link Timeout!");
        break;
    case watchdogTimer:
        stopTimer(watchdogTimer);
        timedOut("Connection Timeout!");
        break;
    case keepAliveTimer:
        if (state.heartbeatSeen)
            send(messages::keepAlive());
        break;
    case uploadStepTimer:
        // The first tick arrives after firstTickMs and switches the timer to tickMs for every
        // later tick. After each tick, uploadStepped stops the timer once the upload has finished.
        if (getTimerInterval(uploadStepTimer) != UploadTransfer::tickMs)
            startTimer(uploadStepTimer, UploadTransfer::tickMs);
        upload.tick();
        uploadStepped();
        break;
    default:
        break;
    }
}

void OrganLink::timedOut(const std::string& title)
{
    connectionError(title, timeoutMessage);
    // organSilent follows the warning, the disconnect and LinkFailed.
    report([](Listener& to) { to.organSilent(); });
}

void OrganLink::receiveFromInput(const juce::String& deviceName, const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (size <= 0)
        return;
    const bool fromOrgan = isOrganPortName(deviceName);
    // The log takes what the organ sends as it arrives, on this thread, where the bytes are copied
    // anyway: the message thread, which decodes the organ's messages, spends nothing on the log.
    if (fromOrgan)
        traffic.record(TrafficDirection::in, wire::ByteView(data, static_cast<std::size_t>(size)));
    {
        std::lock_guard<std::mutex> lock(incomingLock);
        // Heartbeats come in bursts; one waiting in line says all that the next ones would.
        const bool heartbeat = fromOrgan && size == 1 && data[0] == wire::timingClock;
        if (heartbeat && !incoming.empty() && incoming.back().fromOrganPort &&
            incoming.back().bytes.size() == 1 && incoming.back().bytes[0] == wire::timingClock)
            return;
        // Every entry is stamped with its generation, external input included, so closePorts makes
        // everything queued before it stale.
        incoming.push_back({linkGeneration.load(), fromOrgan, std::vector<std::uint8_t>(data, data + size)});
    }
    // Several triggers before the update runs lead to one handleAsyncUpdate, which drains the
    // whole queue.
    triggerAsyncUpdate();
}

void OrganLink::handleAsyncUpdate()
{
    std::vector<Incoming> batch;
    {
        std::lock_guard<std::mutex> lock(incomingLock);
        // The swap empties the queue under the lock, so the MIDI thread can keep queuing while the
        // batch is handled without it.
        batch.swap(incoming);
    }
    for (const auto& message : batch)
    {
        const wire::ByteView bytes(message.bytes.data(), message.bytes.size());
        if (message.linkGeneration != linkGeneration.load())
            continue; // the link went down after it arrived
        if (!message.fromOrganPort)
        {
            // External input never moves an upload on.
            dispatcher.handleExternalInputMessage(bytes);
            continue;
        }
        dispatcher.handleOrganMessage(bytes);
        if (upload.isActive())
        {
            // A handshake moves the upload on at once: the next packet leaves without waiting for a tick.
            upload.organMessageHandled();
            uploadStepped();
        }
    }
}

bool OrganLink::isOutputOpen() const
{
    std::lock_guard<std::mutex> lock(outputLock);
    return output != nullptr;
}

void OrganLink::send(wire::ByteView message)
{
    // Empty messages and a closed output send and log nothing, so the log holds only bytes that
    // actually went out.
    if (message.empty())
        return;
    std::lock_guard<std::mutex> lock(outputLock);
    if (output == nullptr)
        return;
    traffic.record(TrafficDirection::out, message);
    output->sendNow(juce::MidiMessage(message.data(), static_cast<int>(message.size())));
}

void OrganLink::post(InternalMessageType type, int param)
{
    // The message reaches every listener's post through report.
    report([type, param](Listener& to) { to.post(type, param); });
}

void OrganLink::startWatchdogAndKeepAlive()
{
    // Switches from waiting for a first answer to the watchdog and the 500 ms keep-alive.
    stopTimer(linkTimeoutTimer);
    startTimer(watchdogTimer, watchdogMs);
    startTimer(keepAliveTimer, keepAliveMs);
}

void OrganLink::restartWatchdog()
{
    // Starting a running timer restarts its countdown, so each call pushes the watchdog another 8
    // s away.
    startTimer(watchdogTimer, watchdogMs);
}

void OrganLink::stopUploadTimerAndRestartKeepAlive()
{
    // Leaves uploadRunning as it is. Unlike uploadStepped, it restarts the keep-alive whether or
    // not a heartbeat was seen, though the keep-alive still sends only after one.
    stopTimer(uploadStepTimer);
    startTimer(keepAliveTimer, keepAliveMs);
}

void OrganLink::showWarning(const std::string& title, const std::string& message)
{
    // Shows the same warning as connectionError but leaves the link up.
    alerts.show({title, message, {}, juce::MessageBoxIconType::WarningIcon});
}
} // namespace orvane
