#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The editor's pictures are drawn at this many pixels per unit of its windows, so that they stay
// sharp up to the largest UI scale; drawn into their size in units they are sharp at every scale.
inline constexpr int artworkDensity = 2;

// Looks up a compiled-in picture by its name ("BG1.png", "logo_on.png", ...): the one drawn at
// artworkDensity ("BG1@2x.png") where there is one, else the one of that name (the application
// icons come in pixel sizes of their own). Each picture is decoded once and then served from the
// framework's image cache. A name that is not compiled in yields an invalid (null) image.
juce::Image artwork(const char* resourceName);

// The size of a picture from artwork() in units of the editor's windows.
juce::Rectangle<int> artworkBounds(const juce::Image& picture);

// Draws a picture from artwork() at its size in units, its top-left corner at the point.
void drawArtworkAt(juce::Graphics& g, const juce::Image& picture, int x, int y);
} // namespace orvane
