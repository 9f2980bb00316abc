/*
 * Runs the user's side of an organ upload. startUpload asks the link to begin, opens a cancellable
 * progress window, disables the editor and starts a 100 ms timer that refreshes the bar and text.
 * When the link reports the end through uploadEnded, the controller stops the timer, closes the
 * window, enables the editor again and shows the end notice if it has one. The controller is the
 * link's upload listener from construction until destruction.
 */
#include "app/TransferController.h"

#include "protocol/TransferProgress.h"

namespace orvane
{
TransferController::TransferController(OrganLink& organLink, Alerts& editorAlerts,
                                       juce::Component& editorWindow, Clock steadyClock)
    : link(organLink), alerts(editorAlerts), editor(editorWindow), clock(std::move(steadyClock))
{
    // Without an injected clock, the high-resolution millisecond counter is used, divided into
    // seconds.
    if (!clock)
        clock = [] { return juce::Time::getMillisecondCounterHiRes() / 1000.0; };
    link.setUploadListener(this);
}

TransferController::~TransferController()
{
    link.setUploadListener(nullptr);
}

void TransferController::startUpload(UploadFile file, UploadStart start)
{
    const juce::String name(file.name);
    // A start the link refuses opens no window and leaves the editor enabled.
    if (!link.startUpload(std::move(file), start))
        return;
    // The elapsed time behind the rate and the time left is counted from here.
    startedAt = clock();
    ProgressRequest request;
    request.title = "Loading File to Organ";
    request.text = "Loading File to Organ, please wait...\nLoading File: " + name;
    request.showsBar = true;
    request.cancelButton = "Cancel";
    alerts.showProgress(request, [this] { link.cancelUpload(); });
    editor.setEnabled(false);
    // Fills the window at once instead of waiting for the first 100 ms tick.
    timerCallback();
    startTimer(displayIntervalMs);
}

void TransferController::timerCallback()
{
    const UploadTransfer& upload = link.getUpload();
    UploadProgress progress;
    progress.sent = upload.bytesAcknowledged();
    progress.total = upload.size();
    progress.seconds = clock() - startedAt;
    // The bar follows the link state's uploadProgress, while the text is built from the bytes
    // acknowledged and the elapsed seconds.
    alerts.updateProgress(link.getState().uploadProgress, uploadProgressText(progress));
}

void TransferController::uploadEnded(const UploadTransfer& upload)
{
    // Stopping the timer first means no later tick updates a window that has already been closed.
    stopTimer();
    alerts.closeProgress();
    editor.setEnabled(true);
    const UploadEndNotice notice = upload.endNotice();
    if (notice.shown)
        alerts.show(
            {notice.title,
             notice.message,
             {},
             notice.success ? juce::MessageBoxIconType::InfoIcon : juce::MessageBoxIconType::WarningIcon});
}
} // namespace orvane
