#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

namespace orvane::artwork
{

// One picture of resources/: its file name, its size in pixels and how to draw it.
struct Picture
{
    juce::String name;
    int width = 0;
    int height = 0;
    bool opaque = false; // opaque pictures are written without an alpha channel
    std::function<void(juce::Graphics&, float width, float height)> draw;
};

using Pictures = std::vector<Picture>;

Pictures backgroundPictures(); // BG1, SplashScreen
Pictures buttonPictures();     // tab buttons, link button, keyboard toggle
Pictures knobPictures();       // the knob film strip
Pictures keyboardPictures();   // keyboard strips, key bar strips, key lists
Pictures iconPictures();       // filter icons, warning, arrows, network logo
Pictures appIconPictures();    // application icons

} // namespace orvane::artwork
