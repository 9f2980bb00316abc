#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

namespace orvane::artwork
{

// One picture of resources/: its name, its size in the editor's units and how to draw it there.
struct Picture
{
    juce::String name;
    int width = 0;
    int height = 0;
    bool opaque = false; // opaque pictures are written without an alpha channel
    std::function<void(juce::Graphics&, float width, float height)> draw;
    // Pixels per unit. The editor's pictures are drawn at twice their size, so that they stay sharp
    // when the windows are scaled up (name@2x.png); application icons come in sizes of their own.
    int density = 2;
};

using Pictures = std::vector<Picture>;

Pictures backgroundPictures(); // BG1, SplashScreen
Pictures buttonPictures();     // tab buttons, link button, keyboard toggle
Pictures knobPictures();       // the knob film strip
Pictures keyboardPictures();   // keyboard strips, key bar strips, key lists
Pictures iconPictures();       // filter icons, warning, arrows, network logo
Pictures appIconPictures();    // application icons

} // namespace orvane::artwork
