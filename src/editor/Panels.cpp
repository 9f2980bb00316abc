/*
 * Paints the editor's rounded panels: the fill goes first and the shared dark outline over it,
 * both with the same corner size. The gradients span a fixed window-sized area from its top-left
 * corner. Panels therefore share one continuous fill only when they are painted with the window's
 * origin, which useWindowCoordinates sets.
 */
#include "editor/Panels.h"

namespace orvane::panels
{
namespace
{
constexpr float cornerSize = 8.0f;
constexpr float outlineWidth = 2.0f;
// Each gradient runs from (0, 0) to (1024, 698), so every panel shows its own slice of the same
// fill.
constexpr float windowWidth = 1024.0f;
constexpr float windowHeight = 698.0f;

void drawOutline(juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour(juce::Colour(0xff272727));
    g.drawRoundedRectangle(area.toFloat(), cornerSize, outlineWidth);
}
} // namespace

juce::ColourGradient standardFill()
{
    return {juce::Colour(0xc0848585), 0.0f, 0.0f, juce::Colour(0xc0807f76), windowWidth, windowHeight, false};
}

juce::ColourGradient lightFill()
{
    return {juce::Colour(0x60cfcdcc), 0.0f, 0.0f, juce::Colour(0x80ada7a1), windowWidth, windowHeight, false};
}

void drawPanel(juce::Graphics& g, juce::Rectangle<int> area, const juce::ColourGradient& fill)
{
    g.setGradientFill(fill);
    g.fillRoundedRectangle(area.toFloat(), cornerSize);
    drawOutline(g, area);
}

void drawPanel(juce::Graphics& g, juce::Rectangle<int> area, juce::Colour fill)
{
    g.setColour(fill);
    g.fillRoundedRectangle(area.toFloat(), cornerSize);
    drawOutline(g, area);
}
juce::Point<int> useWindowCoordinates(juce::Graphics& g, const juce::Component& component)
{
    // A component with no parent is its own top-level component, which gives place (0, 0).
    const auto* window = component.getTopLevelComponent();
    // Example: a component at (30, 120) in its window gives place (30, 120). The origin then moves
    // to (-30, -120), so an area given in window coordinates lands where it lies in the window.
    const auto place = window->getLocalPoint(&component, juce::Point<int>());
    g.setOrigin(-place);
    return place;
}
} // namespace orvane::panels
