#include "pages/tuning/KeyEdit.h"

#include "model/Vocabulary.h"

#include <algorithm>

namespace orvane
{
namespace
{
constexpr int firstCompassKey = 6; // C2
constexpr int lastCompassKey = 66; // C7
constexpr int centreLineTop = 120;
constexpr int centreLineHeight = 2;
constexpr int labelTextLength = 60; // room along the rotated text

const juce::Colour sharpKeyColour{0xff332e24u};
const juce::Colour naturalKeyColour{0xff7f7966u};
const juce::Colour outsideCompassTint{0x709f2323u};
const juce::Colour labelColour{0xfffff9c6u};
const juce::Colour soundingColour{0xdbeb4334u};
const juce::Colour centreLineColour{0xfaff4800u};
const juce::Colour muteDotColour{0xffcb3234u};
const juce::Colour breakPointColour{0xffcd7b3fu};

juce::String keyName(int key)
{
    const std::string_view name = vocabulary::NoteNamesFs1ToF7[key];
    return juce::String(name.data(), name.size());
}

bool isSharp(int key)
{
    return keyName(key).containsChar('#');
}

bool isNamedC(int key)
{
    return key >= firstCompassKey && key <= lastCompassKey && (firstKeyNote + key) % 12 == 0;
}
} // namespace

void KeyView::KeyEdit::paint(juce::Graphics& g)
{
    const juce::Rectangle<int> area = g.getClipBounds();
    const int first = keycurve::keyAt(area.getX(), keyWidth);
    const int last = keycurve::keyAt(area.getRight() - 1, keyWidth);
    for (int key = first; key <= last; ++key)
        paintKey(g, key);
}

// A column is the key's colour, tinted outside the compass and reddened while the note sounds, with
// the centre line and the value bar (or the red dot of a muted key) above it. Each layer's colour is
// blended once per column and every pixel is filled once in its final colour, so that a column costs
// a few opaque fills however many layers lie on it.
void KeyView::KeyEdit::paintKey(juce::Graphics& g, int key) const
{
    const auto slot = std::size_t(key);
    const int x = key * keyWidth + 1;
    const int width = keyWidth - 2;

    juce::Colour column = isSharp(key) ? sharpKeyColour : naturalKeyColour;
    if (key < firstCompassKey || key > lastCompassKey)
        column = column.overlaidWith(outsideCompassTint);
    if (sounding[slot])
        column = column.overlaidWith(soundingColour);
    const juce::Colour centreLine = column.overlaidWith(centreLineColour);

    // Below 65 the bar hangs from the centre line, from 65 up it rises above it; either way it
    // covers the centre line.
    const int value = std::clamp(juce::roundToInt(values[slot]), lowestKeyValue, highestKeyValue);
    int barTop = value < 65 ? centreLineTop : 248 - 2 * value;
    const int barHeight = value < 65 ? 130 - 2 * value : 2 * value - 126;
    const bool isMuted = muted[slot];
    const int columnGapTop = isMuted ? centreLineTop : barTop;
    const int columnGapBottom = isMuted ? centreLineTop + centreLineHeight : barTop + barHeight;

    g.setColour(column);
    g.fillRect(x, 0, width, columnGapTop);
    g.fillRect(x, columnGapBottom, width, keycurve::editorHeight - columnGapBottom);
    if (isMuted)
    {
        g.setColour(centreLine);
        g.fillRect(x, centreLineTop, width, centreLineHeight);
        g.setColour(muteDotColour);
        g.fillEllipse(float(x - 1), float(122 - keyWidth / 2), float(keyWidth), float(keyWidth));
        barTop = 121;
    }
    else
    {
        g.setColour(column.overlaidWith(barColour));
        g.fillRect(x, barTop, width, barHeight);
        g.setColour(centreLine.overlaidWith(barColour));
        g.fillRect(x, centreLineTop, width, centreLineHeight);
    }

    if (breakPoints[slot])
    {
        const int barEnd = value > 64 ? barTop : barTop + barHeight;
        g.setColour(breakPointColour);
        g.drawEllipse(float(x - 1), float(barEnd - keyWidth / 2 + 1), float(keyWidth), float(keyWidth), 2.0f);
    }
    // The name lies above everything else of the column, as a caption would.
    if (isNamedC(key))
        paintKeyName(g, key, x, width);
}

// The C keys of the compass carry their name, reading bottom-up from the foot of the column.
void KeyView::KeyEdit::paintKeyName(juce::Graphics& g, int key, int x, int width) const
{
    const int labelTop = keycurve::editorHeight - width;
    const auto label = juce::Rectangle<int>(x, labelTop, keyWidth, keyWidth).toFloat();
    juce::Graphics::ScopedSaveState state(g);
    g.addTransform(juce::AffineTransform::rotation(-juce::MathConstants<float>::halfPi)
                       .translated(label.getX(), label.getBottom()));
    g.setColour(labelColour);
    g.setFont(labelFont);
    g.drawText(keyName(key), juce::Rectangle<float>(0.0f, 0.0f, float(labelTextLength), label.getWidth()),
               juce::Justification::centredLeft, false);
}
} // namespace orvane
