/*
 * Shared helpers that style and place the SETUP page's controls, so each title, caption, knob, bar
 * and step slider is set up in one call. Each helper sets a control's font or style, text, range
 * and bounds. placeWithCaption also adds both the control and its caption to the given parent.
 */
#include "pages/setup/SetupControls.h"

#include "editor/ControlStyles.h"

namespace orvane::setup
{
namespace
{
constexpr int knobHoverMs = 1000;
} // namespace

void setUpTitle(juce::Label& title, const juce::String& text, juce::Rectangle<int> area)
{
    title.setFont(juce::Font(boldCaptionHeight, juce::Font::bold));
    title.setText(text, juce::dontSendNotification);
    title.setJustificationType(juce::Justification::centred);
    title.setBounds(area);
    // Titles and captions take no clicks, so clicks reach whatever lies under them.
    title.setInterceptsMouseClicks(false, false);
}

void setUpCaptionAbove(juce::Label& caption, const juce::String& text, juce::Rectangle<int> area,
                       float height)
{
    caption.setFont(juce::Font(height));
    caption.setText(text, juce::dontSendNotification);
    caption.setJustificationType(juce::Justification::centred);
    caption.setBounds(area);
    caption.setInterceptsMouseClicks(false, false);
}

void setUpKnob(juce::Slider& knob, juce::Component& popupParent, double minimum, double maximum)
{
    knob.setSliderStyle(juce::Slider::RotaryVerticalDrag);
    knob.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    // A step of 1 keeps knob values whole.
    knob.setRange(minimum, maximum, 1.0);
    // The pop-up shows while dragging and after the mouse has rested 1000 ms; it is drawn inside
    // popupParent.
    knob.setPopupDisplayEnabled(true, true, &popupParent, knobHoverMs);
}

void setUpBar(juce::Slider& bar, bool vertical, double minimum, double maximum, double step,
              int valueBoxWidth, int valueBoxHeight)
{
    bar.setSliderStyle(vertical ? juce::Slider::LinearVertical : juce::Slider::LinearHorizontal);
    // The value box is editable, so a value can also be typed.
    bar.setTextBoxStyle(juce::Slider::TextBoxBelow, false, valueBoxWidth, valueBoxHeight);
    bar.setRange(minimum, maximum, step);
}

void setUpWideStepSlider(juce::Slider& slider, double minimum, double maximum, double step, int width)
{
    // The plain step-slider setup runs first; the text box and range set after it override what it
    // set.
    setUpStepSlider(slider);
    // A width of 160 gives an 80-pixel value box.
    slider.setTextBoxStyle(juce::Slider::TextBoxLeft, false, width / 2, stepSliderHeight);
    slider.setRange(minimum, maximum, step);
}

void placeWithCaption(juce::Component& parent, juce::Component& control, juce::Label& caption,
                      const juce::String& text, juce::Rectangle<int> area, float captionHeight)
{
    attachCaption(caption, control, text, false);
    // The caption's font is set after attachCaption, so this height wins over whatever
    // attachCaption sets.
    caption.setFont(juce::Font(captionHeight));
    control.setBounds(area); // the caption takes its place from the control
    parent.addAndMakeVisible(control);
    parent.addAndMakeVisible(caption);
}
} // namespace orvane::setup
