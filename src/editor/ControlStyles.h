#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The shared look of the windchest and advanced stop controls: captions attached on the left of
// their control, bold row titles and the small increment/decrement step sliders.
namespace orvane
{
inline constexpr float boldCaptionHeight = 20.0f;
inline constexpr float plainCaptionHeight = 22.0f;

// Shows `text` on the left of the control; it follows the control's place and visibility.
void attachCaption(juce::Label& caption, juce::Component& control, const juce::String& text, bool bold);

// A bold, centred row title (120 x 40) at x = 35.
void setUpRowTitle(juce::Label& title, const juce::String& text, int y);

// The step slider: value box on the left half, increment and decrement buttons, draggable sideways.
void setUpStepSlider(juce::Slider& slider);

// A choice box that shows "---" while nothing is selected.
void setUpChoiceBox(juce::ComboBox& box);
} // namespace orvane
