/*
 * Helpers that give the windchest and advanced stop controls one look: caption fonts by weight,
 * bold centred row titles in a fixed column, and increment/decrement sliders sized to a 40-pixel
 * row.
 */
#include "editor/ControlStyles.h"

namespace orvane
{
namespace
{
constexpr int rowTitleX = 35;
constexpr int rowTitleWidth = 120;
constexpr int rowHeight = 40;
constexpr int stepSliderWidth = 120;
} // namespace

void attachCaption(juce::Label& caption, juce::Component& control, const juce::String& text, bool bold)
{
    // Bold captions use boldCaptionHeight; plain ones use the slightly larger plainCaptionHeight.
    caption.setFont(bold ? juce::Font(boldCaptionHeight, juce::Font::bold) : juce::Font(plainCaptionHeight));
    caption.setText(text, juce::dontSendNotification);
    // true attaches the caption on the control's left side.
    caption.attachToComponent(&control, true);
}

void setUpRowTitle(juce::Label& title, const juce::String& text, int y)
{
    title.setFont(juce::Font(boldCaptionHeight, juce::Font::bold));
    title.setText(text, juce::dontSendNotification);
    title.setJustificationType(juce::Justification::centred);
    title.setBounds(rowTitleX, y, rowTitleWidth, rowHeight);
}

void setUpStepSlider(juce::Slider& slider)
{
    slider.setSliderStyle(juce::Slider::IncDecButtons);
    // The value box is 60 wide (half of 120) and 40 high; passing false keeps it editable.
    slider.setTextBoxStyle(juce::Slider::TextBoxLeft, false, stepSliderWidth / 2, rowHeight);
    slider.setIncDecButtonsMode(juce::Slider::incDecButtonsDraggable_Horizontal);
}

void setUpChoiceBox(juce::ComboBox& box)
{
    box.setTextWhenNothingSelected("---");
}
} // namespace orvane
