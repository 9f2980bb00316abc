#pragma once

#include "app/Heartbeat.h"
#include "app/MainComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orvane
{
// The application object: one window, no confirmation on quit. The command line may give the
// scale of the window for this run: "--scale PERCENT" or "--scale=PERCENT".
class NewProjectApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String& commandLine) override;
    void systemRequestedQuit() override;

    // The single top-level window; its content is the main component.
    class MainWindow : public juce::DocumentWindow
    {
    public:
        MainWindow(const juce::String& name, MainComponent::Environment environment);
        void closeButtonPressed() override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainWindow)
    };

private:
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<Heartbeat> heartbeat; // only when the environment asks for one
};
} // namespace orvane
