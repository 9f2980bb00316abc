/*
 * Turns the link's events into editor actions on the message thread. post wraps an event as an
 * InternalMessage, and handleMessage dispatches it, merging model-change refreshes. finishDownload
 * retries incomplete downloads, fills the stop selector, builds the pages on the first load and
 * publishes configurationLoaded. Pipe set changes and swaps share one timer that waits for the
 * organ's next configuration.
 */
#include "app/LinkController.h"

#include "editor/PageMode.h"
#include "link/InternalMessage.h"
#include "model/DemoOrgan.h"
#include "protocol/MessageCatalogue.h"

#include <utility>

namespace orvane
{
namespace
{
enum OrganNotFoundButton : int
{
    retryButton = 0,
    demoButton = 1,
    cancelButton = 2,
};
} // namespace

LinkController::LinkController(OrganLink& organLink, EditorContext& editorContext,
                               CustomMidiKeyboardComponent& onScreenKeyboard, Editor& editorToServe)
    : link(organLink), context(editorContext), keyboard(onScreenKeyboard), editor(editorToServe)
{
    link.setListener(this);
    pipeSetChangeSubscription =
        context.topics.pipeSetChangeStarted.subscribe([this] { pipeSetChangeStarted(); });
    snapshotSubscription = context.topics.snapshotOpened.subscribe([this](const OrganModel& snapshot)
                                                                   { showSnapshot(snapshot); });
    restoreSubscription = context.topics.configurationRestored.subscribe([this] { editor.refreshAll(); });
    swapSubscription = context.topics.swapStarted.subscribe([this] { swapStarted(); });
}

LinkController::~LinkController()
{
    link.setListener(nullptr);
}

void LinkController::post(InternalMessageType type, int param)
{
    if (type == InternalMessageType::ModelChanged)
    {
        // The flag stays set until modelChanged runs, so a burst of posts yields one message and
        // one refresh.
        if (modelChangedPending)
            return; // one refresh covers every change made before it runs
        modelChangedPending = true;
    }
    postMessage(new InternalMessage(type, param));
}

void LinkController::handleMessage(const juce::Message& message)
{
    const auto* internal = dynamic_cast<const InternalMessage*>(&message);
    if (internal == nullptr)
        return;

    const int param = internal->param;
    switch (internal->type)
    {
    // A failed link also ends any pipe set change or swap under way, as not loaded.
    case InternalMessageType::LinkFailed:
        pipeSetChangeEnded(false);
        swapEnded(false);
        editor.showLinkDown();
        break;
    case InternalMessageType::DownloadComplete:
        // A voice change waiting on this download is sent first, as one edit of an audition and
        // then a select message for that stop.
        giveFollowerItsVoice();
        finishDownload();
        editor.enableInput();
        link.getState().noteInputEnabled = true;
        // While a download is still marked as running, the pipe set change and the swap stay
        // pending.
        if (!context.model.download.downloading)
        {
            pipeSetChangeEnded(true);
            swapEnded(true);
        }
        break;
    case InternalMessageType::ModelChanged:
        modelChanged();
        break;
    case InternalMessageType::ShowStopVoicing:
        if (isTabPageShown())
        {
            // Sync notification lets the selection handlers run before the voicing page is shown.
            context.header.stopSelector.setSelectedId(param + 1, juce::sendNotificationSync);
            context.hub.showPage(voicingPage);
        }
        break;
    case InternalMessageType::ShowStopsPage:
        if (isTabPageShown())
            context.hub.showPage(stopsPage);
        break;
    case InternalMessageType::StopOn:
    case InternalMessageType::StopOff:
        stopSwitchedOnConsole(param, internal->type == InternalMessageType::StopOn);
        break;
    case InternalMessageType::InputNoteOn:
    case InternalMessageType::InputNoteOff:
        keyboard.playInputNote(param, internal->type == InternalMessageType::InputNoteOn);
        break;
    case InternalMessageType::OrganNoteOn:
    case InternalMessageType::OrganNoteOff:
        keyboard.showNote(param, internal->type == InternalMessageType::OrganNoteOn);
        break;
    case InternalMessageType::TransferCancelled:
        // The link ended the upload as soon as it took the organ's Cancel in.
        break;
    }
}

void LinkController::finishDownload()
{
    auto& model = context.model;
    auto& download = model.download;
    // When the stop cursor differs from the sections' total, the configuration is requested again
    // while retries remain, so 2 retries allow two more requests. After that the model is used as
    // it stands.
    if (sectionStopTotal(model) != download.stopCursor && download.downloadRetries > 0)
    {
        --download.downloadRetries;
        link.getSender().requestConfiguration();
        return;
    }
    if (model.info.outputEqAvailable)
        model.settings.outputCount = outputRecordRows;

    // A later download (after a voice was chosen, copied, removed or loaded) keeps the stop the user
    // works on, when the organ still lists it; after a swap, the one chosen when the swap was made.
    if (!download.firstLoad && !swapPending && context.currentStop() >= 0)
        context.rememberedStop = context.currentStop();
    context.header.refillStopSelector(model, context.rememberedStop);
    if (download.firstLoad)
    {
        // Only the first load copies the model. Later loads keep the same object, which
        // ChangeRecovery recognises as the same download.
        context.downloadedConfiguration = std::make_shared<const OrganModel>(model);
        if (context.currentStop() >= 0)
        {
            editor.buildPages();
            editor.setTabsEnabled(true);
        }
        download.firstLoad = false;
    }
    // With no stop selected after the refill, the link is reported in error; the pages are not
    // refreshed and configurationLoaded is not published.
    if (context.currentStop() < 0)
    {
        link.connectionError("Connection Link ERROR!", "Connection Link ERROR.\n\nPlease Retry.");
        return;
    }
    editor.refreshAll();
    context.topics.configurationLoaded.publish();
}

void LinkController::giveFollowerItsVoice()
{
    auto& state = link.getState();
    // The exchange clears the pending flag even when the stop was not received, so that voice
    // change is dropped.
    if (!std::exchange(state.voiceChangePending, false) ||
        !isReceivedStop(context.model, state.voiceChangeStop))
        return;
    const auto number = context.model.stops[static_cast<size_t>(state.voiceChangeStop)].number;
    const int voice = state.voiceChangeValue;
    auto edit = context.beginEdit();
    edit.messages(
        [number, voice]
        {
            return std::vector<wire::Bytes>{
                messages::stopVoiceOperation(number, wire::voiceOperation::audition, voice),
                messages::stopVoiceOperation(number, wire::voiceOperation::select, voice)};
        });
    context.edits.apply(edit);
}

void LinkController::showSnapshot(const OrganModel& snapshot)
{
    if (context.edits.isOutputOpen())
        return;
    auto& model = context.model;
    // The snapshot replaces the model but keeps the held notes and the retry count. firstLoad is
    // set so finishDownload builds the pages afresh.
    const NoteState notes = model.notes;
    const std::int32_t retries = model.download.downloadRetries;
    model = snapshot;
    model.notes = notes;
    model.download.downloadRetries = retries;
    model.download.firstLoad = true;
    editor.clearOrganData();
    finishDownload();
}

void LinkController::modelChanged()
{
    // Cleared first, so changes posted during the refresh get a message of their own.
    modelChangedPending = false;
    // A download in progress ends with a full refresh of its own: refreshing for each of its
    // thousands of messages would only keep the message thread busy while they trickle in.
    if (!context.model.download.downloading)
        editor.refreshAll();
}

bool LinkController::isTabPageShown() const
{
    return context.hub.getPageMode() < tabCount;
}

void LinkController::stopSwitchedOnConsole(int stop, bool on)
{
    if (!isValidStopSlot(stop))
        return;
    context.model.stops[static_cast<size_t>(stop)].isOn = on ? 1 : 0;
    editor.showStopSwitched(stop);
}

void LinkController::pipeSetChangeStarted()
{
    pipeSetChangePending = true;
    context.alerts.showProgress({"Pipe Set", "Changing Pipe Set, please wait...", false, {}});
    editor.disableInput();
    startTimer(pipeSetAnswerMs);
}

void LinkController::timerCallback()
{
    // While a download runs the timer keeps firing and waiting; it acts once none is under way,
    // taking a pending swap before a pipe set change.
    if (context.model.download.downloading)
        return; // the configuration is on its way
    stopTimer();
    if (swapPending)
    {
        swapEnded(false);
        context.alerts.show({"Swapping Stops",
                             "The organ did not send its configuration after the swap.\nThe editor asks the "
                             "organ for the configuration it uses now.",
                             {},
                             juce::MessageBoxIconType::WarningIcon});
        link.getSender().requestConfiguration();
        return;
    }
    if (!pipeSetChangePending)
        return;
    pipeSetChangeEnded(false);
    context.alerts.show({"Pipe Set",
                         "The organ did not send the configuration of the chosen pipe set.\nThe editor asks "
                         "the organ for the configuration it uses now.",
                         {},
                         juce::MessageBoxIconType::WarningIcon});
    link.getSender().requestConfiguration();
}

void LinkController::pipeSetChangeEnded(bool loaded)
{
    // The exchange makes the call do nothing when no change is pending, so the shared timer and
    // progress alert are left alone.
    if (!std::exchange(pipeSetChangePending, false))
        return;
    stopTimer();
    context.alerts.closeProgress();
    editor.enableInput();
    if (loaded)
        context.alerts.show(
            {"Pipe Set",
             "New Pipe Set Loaded: " + juce::String(std::string(textOf(context.model.currentPipeSetName))),
             {},
             juce::MessageBoxIconType::InfoIcon});
}

void LinkController::swapStarted()
{
    swapPending = true;
    context.alerts.showProgress({"Swapping Stops", "Swapping Stops, please wait...", false, {}});
    editor.disableInput();
    startTimer(pipeSetAnswerMs);
}

void LinkController::swapEnded(bool loaded)
{
    if (!std::exchange(swapPending, false))
        return;
    stopTimer();
    context.alerts.closeProgress();
    editor.enableInput();
    // The stop selector and the stops view were rebuilt with the configuration; the other lists of
    // stops follow.
    if (loaded)
        context.topics.stopListChanged.publish();
}

void LinkController::organPortsOpened()
{
    context.header.voiceButton.setEnabled(true);
}

void LinkController::organNotFound()
{
    AlertRequest request;
    request.title = "Connection Failed";
    request.text = "Device not found!\nPlease, check USB connection and retry or run in DEMO mode  ";
    request.buttons = {"Retry", "Demo", "Cancel"};
    context.alerts.show(request, [this](int chosen) { organNotFoundAnswered(chosen); });
}

void LinkController::organNotFoundAnswered(int chosenButton)
{
    switch (chosenButton)
    {
    // Retry drops the link, resets the editor, then connects again.
    case retryButton:
        link.connect(false);
        editor.reset();
        link.connect(true);
        break;
    case demoButton:
        // Demo builds the demo organ into the model, finishes it like a download, then disconnects
        // the link.
        buildDemoOrgan(context.model);
        finishDownload();
        link.connect(false);
        context.header.voiceButton.setEnabled(true);
        break;
    case cancelButton:
        // Cancel posts LinkFailed, so the link is shown as down through the usual message path.
        post(InternalMessageType::LinkFailed, 0);
        link.connect(false);
        break;
    default: // dismissed without a button
        break;
    }
}

void LinkController::organSilent()
{
    // Published before the reset, so ChangeRecovery reads the model while it still holds the
    // user's changes.
    context.topics.linkLost.publish();
    editor.reset();
}
} // namespace orvane
