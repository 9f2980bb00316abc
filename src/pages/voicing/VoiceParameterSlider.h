#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The step slider of the voicing panels: increment and decrement buttons, dragged sideways, with
// the value box on the left half. Its value box can read "Off" (a parameter that does not apply
// to the stop now) and can follow the value with " L" or " R" (a pan position).
class VoiceParameterSlider : public juce::Slider
{
public:
    static constexpr int width = 120;
    static constexpr int height = 40;

    VoiceParameterSlider();

    // While set, the value box reads "Off" whatever the value.
    void setShowsOff(bool shouldShowOff);
    bool showsOff() const { return offShown; }

    // Pan values: " L" after a value left of centre, " R" after one right of it.
    void setShowsPanSide(bool shouldShowSide);

    juce::String getTextFromValue(double value) override;

private:
    bool offShown = false;
    bool panSideShown = false;
};
} // namespace orvane
