#pragma once

#include "editor/LookAndFeelOrvaneEditor.h"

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

// The narrow choice boxes of the 65-pixel columns: a smaller font and a slimmer arrow, so that
// "Main", "L/R" or "HSF2" fit. The page owns one and gives it to those boxes.
class NarrowChoiceLook : public LookAndFeelOrvaneEditor
{
public:
    juce::Font getComboBoxFont(juce::ComboBox&) override { return {14.0f, juce::Font::bold}; }
    void positionComboBoxText(juce::ComboBox& box, juce::Label& label) override;
    void drawComboBox(juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                      int buttonW, int buttonH, juce::ComboBox& box) override;
};

// A small bold caption, centred or right-aligned.
void setUpCaption(juce::Label& caption, const juce::String& text,
                  juce::Justification justification = juce::Justification::centred);
} // namespace orvane::outputs
