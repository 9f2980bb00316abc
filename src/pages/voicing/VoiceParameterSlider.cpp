/*
 * A juce::Slider whose value-box text can be replaced. setShowsOff and setShowsPanSide each store
 * a flag and refresh the text. getTextFromValue reads both flags whenever the box is redrawn.
 */
#include "pages/voicing/VoiceParameterSlider.h"

#include "editor/ControlStyles.h"
#include "pages/voicing/VoicePanelLayout.h"

namespace orvane
{
VoiceParameterSlider::VoiceParameterSlider()
    : juce::Slider(juce::Slider::IncDecButtons, juce::Slider::TextBoxLeft)
{
    setIncDecButtonsMode(juce::Slider::incDecButtonsDraggable_Horizontal);
    setTextBoxStyle(juce::Slider::TextBoxLeft, false, width / 2, height);
    setSize(width, height);
}

void VoiceParameterSlider::setShowsOff(bool shouldShowOff)
{
    // An unchanged flag skips the text refresh.
    if (offShown == shouldShowOff)
        return;
    offShown = shouldShowOff;
    updateText();
}

void VoiceParameterSlider::setShowsPanSide(bool shouldShowSide)
{
    panSideShown = shouldShowSide;
    updateText();
}

juce::String VoiceParameterSlider::getTextFromValue(double value)
{
    // Off takes precedence over the pan suffix: with both flags set, the box reads only "Off".
    if (offShown)
        return "Off";
    auto text = juce::Slider::getTextFromValue(value);
    if (panSideShown)
        text << juce::String(std::string(panSuffix(value)));
    return text;
}
} // namespace orvane
