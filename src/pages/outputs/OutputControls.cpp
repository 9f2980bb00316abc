/*
 * Shared styling helpers for the OUTPUTS page's knobs, bars, toggles and captions, plus the narrow
 * combo-box look. Each helper only sets properties on a control the caller owns.
 */
#include "pages/outputs/OutputControls.h"

namespace orvane::outputs
{
namespace
{
constexpr int valueBoxWidth = 60;
constexpr float captionFontHeight = 15.0f;
} // namespace

void setUpKnob(juce::Slider& knob, double minimum, double maximum, double step, bool valueBox)
{
    knob.setSliderStyle(juce::Slider::RotaryVerticalDrag);
    knob.setRange(minimum, maximum, step);
    // The value box is 60 by 20 pixels. Without it, the popup shows the value while the knob is
    // dragged, but not on hover.
    knob.setTextBoxStyle(valueBox ? juce::Slider::TextBoxBelow : juce::Slider::NoTextBox, false,
                         valueBoxWidth, valueBoxHeight);
    knob.setPopupDisplayEnabled(!valueBox, false, nullptr);
}

void setUpBar(juce::Slider& bar, double minimum, double maximum, double step, const juce::String& suffix)
{
    bar.setSliderStyle(juce::Slider::LinearBarVertical);
    bar.setRange(minimum, maximum, step);
    bar.setTextBoxStyle(juce::Slider::TextBoxBelow, false, valueBoxWidth, valueBoxHeight);
    bar.setTextValueSuffix(suffix);
    // A click on the bar does not jump the value to the click point; only a drag moves it.
    bar.setSliderSnapsToMousePosition(false);
}

void setUpToggle(juce::TextButton& button)
{
    button.setClickingTogglesState(true);
    button.setColour(juce::TextButton::buttonOnColourId, juce::Colour(0xffbfac60));
    button.setColour(juce::TextButton::textColourOnId, juce::Colours::black);
}

void NarrowChoiceLook::positionComboBoxText(juce::ComboBox& box, juce::Label& label)
{
    // The text label stops 14 pixels short of the right edge, clear of the arrow drawn from width
    // - 11 to width - 3. The text may squeeze to 80% of its width before it is truncated.
    label.setBounds(1, 1, box.getWidth() - 14, box.getHeight() - 2);
    label.setFont(getComboBoxFont(box));
    label.setMinimumHorizontalScale(0.8f);
}

void NarrowChoiceLook::drawComboBox(juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                    juce::ComboBox& box)
{
    // The box is inset by half a pixel so the one-pixel outline falls on pixel centres inside it.
    const auto bounds = juce::Rectangle<int>(width, height).toFloat().reduced(0.5f);
    g.setColour(box.findColour(juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle(bounds, 4.0f);
    g.setColour(box.findColour(juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle(bounds, 4.0f, 1.0f);

    juce::Path arrow;
    const float x = static_cast<float>(width) - 11.0f;
    const float y = static_cast<float>(height) * 0.5f;
    arrow.startNewSubPath(x, y - 2.0f);
    arrow.lineTo(x + 4.0f, y + 2.0f);
    arrow.lineTo(x + 8.0f, y - 2.0f);
    // The arrow fades to alpha 0.2 when the box is disabled.
    g.setColour(box.findColour(juce::ComboBox::arrowColourId).withAlpha(box.isEnabled() ? 0.9f : 0.2f));
    g.strokePath(arrow, juce::PathStrokeType(1.5f));
}

void setUpCaption(juce::Label& caption, const juce::String& text, juce::Justification justification)
{
    caption.setText(text, juce::dontSendNotification);
    caption.setFont(juce::Font(captionFontHeight, juce::Font::bold));
    caption.setJustificationType(justification);
    // Captions let clicks pass through to whatever lies beneath them.
    caption.setInterceptsMouseClicks(false, false);
    caption.setColour(juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    caption.setColour(juce::Label::outlineColourId, juce::Colours::transparentBlack);
}
} // namespace orvane::outputs
