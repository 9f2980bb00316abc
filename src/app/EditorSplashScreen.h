#pragma once

#include "platform/Artwork.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace orvane
{
// The start-up picture above the main window. It deletes itself after a while or at the first
// click, and then has the window beneath it redrawn: without a compositing window manager
// nobody else repaints the area it covered.
class EditorSplashScreen : public juce::SplashScreen
{
public:
    // The picture is one from artwork(), shown at its size in units.
    EditorSplashScreen(juce::Component& windowBeneath, const juce::Image& pictureToShow)
        : juce::SplashScreen("Orvane+ The Editor", artworkBounds(pictureToShow).getWidth(),
                             artworkBounds(pictureToShow).getHeight(), true),
          beneath(&windowBeneath), picture(pictureToShow)
    {
        setOpaque(!picture.hasAlphaChannel());
    }

    ~EditorSplashScreen() override
    {
        if (beneath != nullptr)
            beneath->repaint();
    }

    void paint(juce::Graphics& g) override { g.drawImage(picture, getLocalBounds().toFloat()); }

private:
    juce::Component::SafePointer<juce::Component> beneath;
    juce::Image picture;
};
} // namespace orvane
