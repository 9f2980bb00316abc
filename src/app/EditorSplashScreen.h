#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

namespace orvane
{
// The start-up picture above the main window. It deletes itself after a while or at the first
// click, and then has the window beneath it redrawn: without a compositing window manager
// nobody else repaints the area it covered.
class EditorSplashScreen : public juce::SplashScreen
{
public:
    EditorSplashScreen(juce::Component& windowBeneath, const juce::Image& picture)
        : juce::SplashScreen("Orvane+ The Editor", picture, true), beneath(&windowBeneath)
    {
    }

    ~EditorSplashScreen() override
    {
        if (beneath != nullptr)
            beneath->repaint();
    }

private:
    juce::Component::SafePointer<juce::Component> beneath;
};
} // namespace orvane
