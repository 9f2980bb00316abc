/*
 * A test double for Alerts that keeps every alert request in order, each with its result handler
 * and an open flag. It also tracks the state of a single progress window. Tests read shown and the
 * progress fields, then answer through choose or cancelProgress in place of a user.
 */
#pragma once

#include "platform/Alerts.h"

#include <utility>
#include <vector>

namespace orvane::testing
{
// Alerts that record what the editor asked and answer when the test says so.
class RecordingAlerts : public Alerts
{
public:
    struct Shown
    {
        AlertRequest request;
        ResultHandler onResult;
        bool open = true;
    };

    void show(const AlertRequest& request, ResultHandler onResult) override
    {
        // Showing a new alert marks the previous one closed, so only the last entry can ever be
        // open.
        closeCurrent();
        shown.push_back({request, std::move(onResult), true});
    }

    void closeCurrent() override
    {
        if (!shown.empty())
            shown.back().open = false;
    }

    void showProgress(const ProgressRequest& request, std::function<void()> onCancel) override
    {
        progress = request;
        progressCancel = std::move(onCancel);
        progressOpen = true;
        progressFraction = 0.0;
        progressDetail.clear();
        ++progressShown;
    }

    void updateProgress(double fraction, const juce::String& detail) override
    {
        progressFraction = fraction;
        progressDetail = detail;
    }

    void closeProgress() override
    {
        progressOpen = false;
        // Dropping the handler means a later cancelProgress calls nothing.
        progressCancel = nullptr;
    }

    // The user presses the progress window's cancel button.
    void cancelProgress()
    {
        progressOpen = false;
        // The handler is cleared before it runs, so it runs at most once even if it calls back in
        // here.
        if (auto onCancel = std::exchange(progressCancel, nullptr))
            onCancel();
    }

    bool hasOpenAlert() const { return !shown.empty() && shown.back().open; }
    const AlertRequest& last() const { return shown.back().request; }

    // Answers the open alert as if the user chose the button with that text.
    void choose(const juce::String& buttonText)
    {
        // This expects at least one alert to have been shown.
        auto& alert = shown.back();
        // With no buttons the answer is 0; text that matches no button gives indexOf's -1.
        const int index = alert.request.buttons.isEmpty() ? 0 : alert.request.buttons.indexOf(buttonText);
        alert.open = false;
        if (alert.onResult)
            alert.onResult(index);
    }

    std::vector<Shown> shown;

    ProgressRequest progress;
    std::function<void()> progressCancel;
    bool progressOpen = false;
    int progressShown = 0;
    double progressFraction = 0.0;
    juce::String progressDetail;
};
} // namespace orvane::testing
