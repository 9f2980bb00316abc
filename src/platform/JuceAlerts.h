#pragma once

#include "platform/Alerts.h"

#include <memory>

namespace orvane
{
// Alerts as asynchronous modal windows, made by the given look and feel (which places and
// binds their buttons) and centred over the owner component.
class JuceAlerts : public Alerts
{
public:
    JuceAlerts(juce::LookAndFeel& lookAndFeel, juce::Component& owner);
    ~JuceAlerts() override;

    void show(const AlertRequest& request, ResultHandler onResult) override;
    void closeCurrent() override;

    void showProgress(const ProgressRequest& request, std::function<void()> onCancel) override;
    void updateProgress(double fraction, const juce::String& detail) override;
    void closeProgress() override;

private:
    juce::LookAndFeel& lookAndFeel;
    juce::Component& owner;
    std::unique_ptr<juce::AlertWindow> current;

    std::unique_ptr<juce::AlertWindow> progressWindow;
    juce::String progressText;
    double progressValue = 0.0; // the progress bar reads it
    std::function<void()> cancelProgress;
};
} // namespace orvane
