#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// The output equaliser's display above the band view: the bar graph of the 31 GEQ bands, the
// filter icons of the six PEQ bands and the bypass overlay. It shows the stored band settings as
// they are; no response is computed.
namespace orvane::outputs::eqdisplay
{
inline constexpr int graphWidth = 509;

// The graph box: a dark panel with the zero line, the +6/-6 dB grid lines, a vertical grid line at
// every third band, and one bar per band from the zero line (the box's height stands for 24 dB).
// A box narrower than 509 pixels packs the bars closer.
void drawGeqGraph(juce::Graphics& g, juce::Rectangle<int> box, const std::array<double, 31>& gains);

// The icon of each band that is on, at (left + 65 b, top); a type outside the table draws nothing.
struct PeqBand
{
    bool on = false;
    int type = 0;
};
void drawPeqIcons(juce::Graphics& g, juce::Point<int> topLeft, const std::array<PeqBand, 6>& bands);

// Darkens `area` and writes "EQ Bypassed!!" in `textArea`.
void drawBypassOverlay(juce::Graphics& g, juce::Rectangle<int> area, juce::Rectangle<int> textArea);
} // namespace orvane::outputs::eqdisplay
