#pragma once

#include "platform/Alerts.h"

namespace orvane
{
// Alerts that show nothing: the benchmarks measure the editor, not its windows.
class SilentAlerts : public Alerts
{
public:
    void show(const AlertRequest&, ResultHandler) override {}
    void closeCurrent() override {}
    void showProgress(const ProgressRequest&, std::function<void()>) override {}
    void updateProgress(double, const juce::String&) override {}
    void closeProgress() override {}
};
} // namespace orvane
