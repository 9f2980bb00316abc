/*
 * Draws the undo and redo buttons as a vector arrow scaled to the button's bounds, so no picture
 * is needed. The arrow is built once as an undo arrow and mirrored for redo. The button's
 * background shows only while it is enabled and hovered or pressed. While it is disabled, the
 * arrow is drawn at 30% alpha.
 */
#include "editor/HistoryButton.h"

namespace orvane
{
namespace
{
const juce::Colour arrowColour{0xffdfb003};
const juce::Colour highlightColour{0xff3a3a3a};
constexpr float disabledAlpha = 0.3f;
} // namespace

HistoryButton::HistoryButton(const juce::String& name, Direction arrowDirection)
    : juce::Button(name), direction(arrowDirection)
{
    setTooltip(name);
    setTitle(name);
}

juce::Path HistoryButton::arrow() const
{
    // Drawn turning back (an arc over the top from right to left, the head at the left end), then
    // mirrored for the forward arrow.
    const auto area = getLocalBounds().toFloat().reduced(4.0f);
    // For example, a 32-pixel-wide button leaves a 24-wide area, giving a radius of 7.68 and a
    // head of 4.608, with the arc's centre 2.688 below the area's centre.
    const float radius = area.getWidth() * 0.32f;
    const float centreX = area.getCentreX();
    const float centreY = area.getCentreY() + radius * 0.35f;
    const float head = radius * 0.6f;

    juce::Path arc;
    arc.addCentredArc(centreX, centreY, radius, radius, 0.0f, juce::MathConstants<float>::halfPi,
                      -juce::MathConstants<float>::halfPi * 0.95f, true);
    juce::Path shape;
    // The arc is stroked into a filled outline, so the shaft and the head are both filled by the
    // single fillPath in paintButton.
    juce::PathStrokeType(radius * 0.32f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath(shape, arc);
    const float tipX = centreX - radius;
    // The head's base is centred on the arc's left end at tipX, and its point lies 1.2 head
    // lengths below.
    shape.addTriangle(tipX - head, centreY - 1.0f, tipX + head, centreY - 1.0f, tipX, centreY + head * 1.2f);

    if (direction == Direction::forward)
        shape.applyTransform(juce::AffineTransform::scale(-1.0f, 1.0f, centreX, centreY));
    return shape;
}

void HistoryButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const auto bounds = getLocalBounds().toFloat().reduced(0.5f);
    // A pressed button gets a brightened background; a disabled one gets none.
    if (isEnabled() && (highlighted || down))
    {
        g.setColour(down ? highlightColour.brighter(0.2f) : highlightColour);
        g.fillRoundedRectangle(bounds, 4.0f);
    }
    g.setColour(isEnabled() ? arrowColour : arrowColour.withAlpha(disabledAlpha));
    g.fillPath(arrow());
}
} // namespace orvane
