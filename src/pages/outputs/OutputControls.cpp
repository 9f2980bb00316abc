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
    bar.setSliderSnapsToMousePosition(false);
}

void setUpToggle(juce::TextButton& button)
{
    button.setClickingTogglesState(true);
    button.setColour(juce::TextButton::buttonOnColourId, juce::Colour(0xffbfac60));
    button.setColour(juce::TextButton::textColourOnId, juce::Colours::black);
}

void setUpCaption(juce::Label& caption, const juce::String& text, juce::Justification justification)
{
    caption.setText(text, juce::dontSendNotification);
    caption.setFont(juce::Font(captionFontHeight, juce::Font::bold));
    caption.setJustificationType(justification);
    caption.setInterceptsMouseClicks(false, false);
    caption.setColour(juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    caption.setColour(juce::Label::outlineColourId, juce::Colours::transparentBlack);
}
} // namespace orvane::outputs
