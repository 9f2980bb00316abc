#pragma once

#include <juce_graphics/juce_graphics.h>

// Drawing helpers shared by the pictures: palette, text as paths, metal pipes, the wordmark.
namespace orvane::artwork
{

namespace palette
{
constexpr juce::uint32 goldPale = 0xfffff0b8;
constexpr juce::uint32 goldBright = 0xffecc85f;
constexpr juce::uint32 gold = 0xffc9a246;
constexpr juce::uint32 goldDeep = 0xff8a6a24;
constexpr juce::uint32 cream = 0xfffffbe8;
constexpr juce::uint32 ink = 0xff050505;
constexpr juce::uint32 linkGreen = 0xff5cf07a;
} // namespace palette

juce::Font sansFont(float height, bool bold);

// The outline of a line of text, placed in area by its ink bounds.
juce::Path textPath(const juce::String& text, const juce::Font& font, float extraKerning,
                    juce::Rectangle<float> area, juce::Justification justification);

// A polished gold fill running down the given area; brightness scales every stop.
juce::ColourGradient goldFill(juce::Rectangle<float> area, float brightness);

// A soft elliptical glow that fades to nothing at the given radii.
void fillGlow(juce::Graphics& g, juce::Point<float> centre, float radiusX, float radiusY,
              juce::Colour colour);

// Pipe tops along an arch: 0 in the middle (t = 0.5), rising to 1 at both ends (t = 0 and 1).
inline float archDrop(float t)
{
    return (2.0f * t - 1.0f) * (2.0f * t - 1.0f);
}

// A metal flue pipe as seen in an organ front: body, mouth with its upper lip, conical foot.
struct Pipe
{
    float x = 0.0f;     // left edge of the body
    float width = 0.0f; // body diameter
    float top = 0.0f;   // top of the body
    float mouth = 0.0f; // lower lip (where the foot meets the body)
    float toe = 0.0f;   // tip of the foot
};
void drawPipe(juce::Graphics& g, const Pipe& pipe, float light);

// Vertical wood with fine grain, lit from the left.
void fillWood(juce::Graphics& g, juce::Rectangle<float> area, float light, juce::Random& random);

// The product wordmark "Orvane+" scaled to fit area.
void drawWordmark(juce::Graphics& g, juce::Rectangle<float> area, float brightness);

} // namespace orvane::artwork
