#pragma once

#include "editor/EditorContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <cstdint>
#include <string_view>

// The building blocks of the SETUP page's panels: titles, captions, knobs, bars and step sliders
// laid out the same way everywhere, and the one-field edit most of its controls make.
namespace orvane::setup
{
inline constexpr int stepSliderHeight = 40;
inline constexpr int choiceBoxHeight = 30;

// A bold 20-point title centred in `area`.
void setUpTitle(juce::Label& title, const juce::String& text, juce::Rectangle<int> area);
// A plain caption centred in `area` (above a knob or a bar).
void setUpCaptionAbove(juce::Label& caption, const juce::String& text, juce::Rectangle<int> area,
                       float height = 20.0f);

// A rotary knob without text box, dragged up and down, that shows its value in a pop-up while it
// is dragged and while the mouse rests on it.
void setUpKnob(juce::Slider& knob, juce::Component& popupParent, double minimum, double maximum);
// A bar with its value box below.
void setUpBar(juce::Slider& bar, bool vertical, double minimum, double maximum, double step,
              int valueBoxWidth, int valueBoxHeight);
// A step slider whose value box takes the left half of `width`.
void setUpWideStepSlider(juce::Slider& slider, double minimum, double maximum, double step, int width);

// A control with its caption attached on the left (plain, `captionHeight` points), placed at `area`.
void placeWithCaption(juce::Component& parent, juce::Component& control, juce::Label& caption,
                      const juce::String& text, juce::Rectangle<int> area, float captionHeight = 22.0f);

// A text of the model or the vocabulary as a control shows it.
inline juce::String shownText(std::string_view text)
{
    return juce::String::fromUTF8(text.data(), static_cast<int>(text.size()));
}

// The whole number a step slider shows.
inline int shownInteger(const juce::Slider& slider)
{
    return static_cast<int>(std::lround(slider.getValue()));
}

// A byte of the model set from a control: value + offset, kept to a data byte.
inline std::uint8_t byteOf(int value, int offset = 0)
{
    return static_cast<std::uint8_t>(juce::jlimit(0, 127, value + offset));
}

// The edit most controls make: one field of the model and the message that carries it.
template <typename Field, typename MakeMessage>
void applyFieldEdit(EditorContext& context, Field& field, Field value, MakeMessage make)
{
    auto edit = context.beginEdit();
    edit.set(field, value);
    edit.message(std::move(make));
    context.edits.apply(edit);
}
} // namespace orvane::setup
