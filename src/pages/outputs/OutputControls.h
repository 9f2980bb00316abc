#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The controls of the OUTPUTS page: pictured knobs, vertical volume bars and small captions.
namespace orvane::outputs
{
inline constexpr int knobSize = 65; // one picture of the knob strip
inline constexpr int valueBoxHeight = 20;

// A knob min..max in whole steps; with a value box below it when `valueBox`, else the value pops up
// while it turns.
void setUpKnob(juce::Slider& knob, double minimum, double maximum, double step, bool valueBox);

// A vertical bar with its value (and suffix) in a box below it.
void setUpBar(juce::Slider& bar, double minimum, double maximum, double step, const juce::String& suffix);

// A text button that stays down while on (sub-tabs, "Adv.", "BYP.", a band's ON/OFF).
void setUpToggle(juce::TextButton& button);

// A small bold caption, centred or right-aligned.
void setUpCaption(juce::Label& caption, const juce::String& text,
                  juce::Justification justification = juce::Justification::centred);
} // namespace orvane::outputs
