#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The rounded group panels that frame a page's controls on the organ façade.
namespace panels
{
// The usual fill of a panel: a translucent grey running across the whole window.
juce::ColourGradient standardFill();
// The lighter fill of the value half of a voicing row.
juce::ColourGradient lightFill();

// Fills the rounded rectangle with `fill` (corner 8) and strokes its outline, 2 pixels wide.
void drawPanel(juce::Graphics& g, juce::Rectangle<int> area,
               const juce::ColourGradient& fill = standardFill());
// The same with a solid fill (much faster to paint than a gradient of one colour).
void drawPanel(juce::Graphics& g, juce::Rectangle<int> area, juce::Colour fill);

// Moves the origin of `g`, which paints `component`, to the top-left corner of the component's
// window, so that panels are placed and filled in window coordinates. Answers where the component
// lies in its window.
juce::Point<int> useWindowCoordinates(juce::Graphics& g, const juce::Component& component);
} // namespace panels
} // namespace orvane
