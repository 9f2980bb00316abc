#pragma once

#include "InMemoryMidiPorts.h"
#include "RecordingAlerts.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "app/MainComponent.h"

namespace orvane::testing
{
// A main component wired to test doubles: in-memory MIDI ports (no device until a test adds
// one), recorded alerts, no splash screen, and a settings folder of its own unless it is given one (to
// start again on the settings a former editor left).
struct TestEditor
{
    std::shared_ptr<InMemoryMidiPorts> ports = std::make_shared<InMemoryMidiPorts>();
    // The editor keeps its preset curves under the documents folder: a fresh one per test.
    juce::TemporaryFile documents{juce::File(), juce::TemporaryFile::useHiddenFile};
    // The editor's settings file (the UI scale) lives here, never in the user's settings folder.
    TestFolder settings;
    RecordingAlerts* alerts = nullptr;
    std::shared_ptr<ScriptedFileDialogs> fileDialogs = std::make_shared<ScriptedFileDialogs>();
    std::shared_ptr<ScriptedReverbPresetPrompt> presetPrompt = std::make_shared<ScriptedReverbPresetPrompt>();
    std::unique_ptr<MainComponent> component;

    explicit TestEditor(const juce::File& settingsFolder = {})
    {
        MainComponent::Environment environment;
        environment.ports = ports;
        environment.tuning.documentsFolder = documents.getFile();
        environment.tools.fileDialogs = fileDialogs;
        environment.tools.presetPrompt = presetPrompt;
        environment.settingsFolder = settingsFolder == juce::File() ? settings.get() : settingsFolder;
        environment.makeAlerts = [this](juce::LookAndFeel&, juce::Component&)
        {
            auto recording = std::make_unique<RecordingAlerts>();
            alerts = recording.get();
            return recording;
        };
        component = std::make_unique<MainComponent>(std::move(environment));
    }
};

// Runs the message loop until the condition holds or the time is up; answers the condition.
bool runMessageLoopUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Delivers every message posted so far and no more: the messages arrive in the order they were
// posted, so a marker posted now arrives after them.
inline bool deliverPostedMessages()
{
    auto delivered = std::make_shared<bool>(false);
    juce::MessageManager::callAsync([delivered] { *delivered = true; });
    return runMessageLoopUntil([delivered] { return *delivered; });
}
} // namespace orvane::testing
