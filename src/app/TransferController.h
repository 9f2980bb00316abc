#pragma once

#include "link/OrganLink.h"
#include "platform/Alerts.h"
#include "protocol/UploadFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orvane
{
// Shows an upload to the user: the progress window while it runs (the organ's share on the bar;
// the bytes sent, the rate and the time left below it; "Cancel"), the editor taking no input
// meanwhile, and at the end the success or what went wrong.
class TransferController : public OrganLink::UploadListener, private juce::Timer
{
public:
    static constexpr int displayIntervalMs = 100;
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    TransferController(OrganLink& link, Alerts& alerts, juce::Component& editor, Clock clock = {});
    ~TransferController() override;

    // Starts the upload and opens its window; nothing while another upload runs.
    void startUpload(UploadFile file, UploadStart start);

    // OrganLink::UploadListener
    void uploadEnded(const UploadTransfer& upload) override;

    // Brings the window's bar and line up to date (the display timer's step).
    void timerCallback() override;

private:
    OrganLink& link;
    Alerts& alerts;
    juce::Component& editor;
    Clock clock;
    double startedAt = 0.0;

    JUCE_DECLARE_NON_COPYABLE(TransferController)
};
} // namespace orvane
