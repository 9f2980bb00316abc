#pragma once

#include "RecordingAlerts.h"
#include "app/MainComponent.h"

namespace orvane::testing
{
// A main component wired to test doubles, with no splash screen.
struct TestEditor
{
    RecordingAlerts* alerts = nullptr;
    std::unique_ptr<MainComponent> component;

    TestEditor()
    {
        MainComponent::Environment environment;
        environment.makeAlerts = [this](juce::LookAndFeel&, juce::Component&) {
            auto recording = std::make_unique<RecordingAlerts>();
            alerts = recording.get();
            return recording;
        };
        component = std::make_unique<MainComponent>(std::move(environment));
    }
};
} // namespace orvane::testing
