// The knob film strip: 128 frames of 65 x 65 stacked from fully left to fully right.
#include "Painting.h"
#include "Picture.h"

#include <cmath>

namespace orvane::artwork
{
namespace
{

// Frames are stacked vertically, so the strip is 128 × 65 = 8320 units tall.
constexpr int frameCount = 128;
constexpr float frameSize = 65.0f;
constexpr float pi = juce::MathConstants<float>::pi;
// Angles follow JUCE's convention: zero at twelve o'clock, increasing clockwise. The sweep is
// symmetric and covers 270 degrees.
constexpr float sweepStart = -pi * 0.75f; // 135 degrees left of twelve o'clock
constexpr float sweepEnd = pi * 0.75f;
// The track lies outside the 22.5-unit body. With its 4-unit stroke it reaches radius 30.5, inside
// the 32.5 half-frame.
constexpr float trackRadius = 28.5f;
constexpr float bodyRadius = 22.5f;
constexpr float capRadius = 18.0f;
constexpr juce::uint32 valueBlue = 0xff74a5ed;

juce::Point<float> onCircle(juce::Point<float> centre, float radius, float angle)
{
    return centre.getPointOnCircumference(radius, angle);
}

void drawTrack(juce::Graphics& g, juce::Point<float> centre, float angle)
{
    juce::Path track;
    // The empty background arc always spans the full sweep; the value arc is drawn over it.
    track.addCentredArc(centre.x, centre.y, trackRadius, trackRadius, 0.0f, sweepStart, sweepEnd, true);
    g.setColour(juce::Colour(0xff161616).withAlpha(0.85f));
    g.strokePath(track,
                 juce::PathStrokeType(4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour(juce::Colours::white.withAlpha(0.06f));
    g.strokePath(track, juce::PathStrokeType(1.0f));

    // Frame 0 computes exactly sweepStart, so the fully-left frame shows no value arc.
    if (angle <= sweepStart)
        return;
    juce::Path value;
    value.addCentredArc(centre.x, centre.y, trackRadius, trackRadius, 0.0f, sweepStart, angle, true);
    // A wide translucent stroke under a narrower solid one gives the value arc a soft glow.
    g.setColour(juce::Colour(valueBlue).withAlpha(0.28f));
    g.strokePath(value,
                 juce::PathStrokeType(5.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour(juce::Colour(valueBlue));
    g.strokePath(value,
                 juce::PathStrokeType(2.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// Shadow, a dark skirt with knurled grip that turns with the knob, and a satin cap lit from the upper left.
void drawBody(juce::Graphics& g, juce::Point<float> centre, float angle)
{
    // A radial shadow offset down and slightly right, reaching bodyRadius + 4 = 26.5. It stays at
    // 0.5 alpha up to 80% of that radius, then fades.
    juce::ColourGradient shadow(juce::Colours::black.withAlpha(0.65f), centre.translated(0.8f, 2.0f),
                                juce::Colours::transparentBlack,
                                centre.translated(0.8f + bodyRadius + 4.0f, 2.0f), true);
    shadow.addColour(0.8, juce::Colours::black.withAlpha(0.5f));
    g.setGradientFill(shadow);
    g.fillEllipse(juce::Rectangle<float>(2.0f * (bodyRadius + 4.0f), 2.0f * (bodyRadius + 4.0f))
                      .withCentre(centre.translated(0.8f, 2.0f)));

    const auto body = juce::Rectangle<float>(2.0f * bodyRadius, 2.0f * bodyRadius).withCentre(centre);
    juce::ColourGradient skirt(juce::Colour(0xff5e5f63), body.getTopLeft(), juce::Colour(0xff0d0d0e),
                               body.getBottomRight(), false);
    g.setGradientFill(skirt);
    g.fillEllipse(body);

    // Ridge angles start from the knob angle, so the grip turns with the knob. Each light ridge
    // has a dark groove half a step (4.5 degrees) after it.
    constexpr int ridges = 40;
    for (int i = 0; i < ridges; ++i)
    {
        const float a = angle + 2.0f * pi * static_cast<float>(i) / ridges;
        // cos(a + π/4) peaks when a = -π/4, toward the upper left, so ridges there reach alpha
        // 0.22 while ones facing away drop to 0.05.
        const float facing = 0.5f + 0.5f * std::cos(a + pi * 0.25f); // ridges facing the light catch it
        g.setColour(juce::Colours::white.withAlpha(0.05f + 0.17f * facing));
        g.drawLine({onCircle(centre, capRadius + 1.2f, a), onCircle(centre, bodyRadius - 0.8f, a)}, 1.0f);
        const float b = a + pi / ridges;
        g.setColour(juce::Colours::black.withAlpha(0.35f));
        g.drawLine({onCircle(centre, capRadius + 1.2f, b), onCircle(centre, bodyRadius - 0.8f, b)}, 1.0f);
    }
    g.setColour(juce::Colours::black.withAlpha(0.9f));
    g.drawEllipse(body, 1.0f);

    // Cap: a brushed finish whose sheen stays with the light while the knob turns.
    const auto cap = juce::Rectangle<float>(2.0f * capRadius, 2.0f * capRadius).withCentre(centre);
    juce::ColourGradient capFill(juce::Colour(0xff505156), cap.getTopLeft(), juce::Colour(0xff1c1d20),
                                 cap.getBottomRight(), false);
    g.setGradientFill(capFill);
    g.fillEllipse(cap);
    // Wedge angles ignore the knob angle, so the sheen stays fixed as the knob turns. The absolute
    // cosine to the sixth power lights narrow bands at the upper left and lower right. Each wedge
    // spans 1.2 × 3.75 degrees, so neighbouring wedges overlap and leave no seams.
    constexpr int wedges = 96;
    for (int i = 0; i < wedges; ++i)
    {
        const float a0 = 2.0f * pi * static_cast<float>(i) / wedges;
        const float sheen = std::pow(std::abs(std::cos(a0 + pi * 0.25f)), 6.0f);
        juce::Path wedge;
        wedge.startNewSubPath(centre);
        // The arc continues from the centre point added just before it, so closing the path gives
        // a pie slice.
        wedge.addCentredArc(centre.x, centre.y, capRadius, capRadius, 0.0f, a0,
                            a0 + 2.0f * pi / wedges * 1.2f);
        wedge.closeSubPath();
        g.setColour(juce::Colours::white.withAlpha(0.16f * sheen));
        g.fillPath(wedge);
    }
    juce::ColourGradient rim(juce::Colours::white.withAlpha(0.35f), cap.getTopLeft(),
                             juce::Colours::black.withAlpha(0.6f), cap.getBottomRight(), false);
    g.setGradientFill(rim);
    g.drawEllipse(cap.reduced(0.5f), 1.0f);
}

void drawPointer(juce::Graphics& g, juce::Point<float> centre, float angle)
{
    // The pointer runs from radius 6.5 to 16.5, inside the cap.
    const juce::Line<float> pointer(onCircle(centre, 6.5f, angle), onCircle(centre, capRadius - 1.5f, angle));
    const juce::PathStrokeType stroke(2.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    juce::Path line;
    line.addLineSegment(pointer, 0.0f);
    g.setColour(juce::Colours::black.withAlpha(0.6f));
    // A dark copy offset by (0.4, 0.9) is drawn first as a drop shadow under the cream line.
    g.strokePath(line, stroke, juce::AffineTransform::translation(0.4f, 0.9f));
    g.setColour(juce::Colour(palette::cream));
    g.strokePath(line, stroke);
    // The grip carries a matching notch.
    g.setColour(juce::Colour(palette::cream).withAlpha(0.85f));
    // The notch runs across the grip ring, from radius 19.5 to 21.5.
    g.drawLine({onCircle(centre, capRadius + 1.5f, angle), onCircle(centre, bodyRadius - 1.0f, angle)}, 1.6f);
}

// Ignores the size it is given and lays out every frame from frameSize.
void drawStrip(juce::Graphics& g, float, float)
{
    for (int frame = 0; frame < frameCount; ++frame)
    {
        // The angle steps from sweepStart at frame 0 to sweepEnd at frame 127, about 2.13 degrees
        // per frame; frame 64 sits about 1 degree right of twelve o'clock.
        const float angle = sweepStart + (sweepEnd - sweepStart) * static_cast<float>(frame) /
                                             static_cast<float>(frameCount - 1);
        const juce::Point<float> centre(frameSize * 0.5f, frameSize * (static_cast<float>(frame) + 0.5f));
        // Clipping to this frame's 65-unit band keeps shadows and glow from bleeding into
        // neighbouring frames. The saved state restores the clip at the end of each iteration.
        juce::Graphics::ScopedSaveState saved(g);
        g.reduceClipRegion(0, juce::roundToInt(frameSize) * frame, juce::roundToInt(frameSize),
                           juce::roundToInt(frameSize));
        drawTrack(g, centre, angle);
        drawBody(g, centre, angle);
        drawPointer(g, centre, angle);
    }
}

} // namespace

Pictures knobPictures()
{
    return {{"rotarySliderImage_1749.png", 65, 65 * frameCount, false, drawStrip}};
}

} // namespace orvane::artwork
