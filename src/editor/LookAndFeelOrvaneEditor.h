#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// Number of pictures in the knob strip, from fully left (0) to fully right (knobFrameCount - 1).
constexpr int knobFrameCount = 128;

// The strip picture that shows a knob at `value` in [minimum, maximum]: any value above the minimum
// shows at least picture 1. Out-of-range values and an empty range are clamped into the strip.
int knobFrame(double value, double minimum, double maximum);

// The editor's own look: the dark framework look with bold button and menu texts, rounded labels,
// pictured knobs and alert windows with a wider margin, inside which their icon shows whole.
class LookAndFeelOrvaneEditor : public juce::LookAndFeel_V4
{
public:
    LookAndFeelOrvaneEditor();

    // Replaces the knob pictures: a strip of knobFrameCount frames stacked top to bottom.
    // An invalid image makes knobs show "No Image".
    void setKnobStrip(juce::Image strip) { knobStrip = std::move(strip); }

    void drawButtonText(juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                        bool shouldDrawButtonAsDown) override;
    void drawToggleButton(juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                          bool shouldDrawButtonAsDown) override;

    juce::AlertWindow* createAlertWindow(const juce::String& title, const juce::String& message,
                                         const juce::String& button1, const juce::String& button2,
                                         const juce::String& button3, juce::MessageBoxIconType iconType,
                                         int numButtons, juce::Component* associatedComponent) override;
    void drawAlertBox(juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                      juce::TextLayout&) override;

    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont(juce::ComboBox&) override;

    void drawLabel(juce::Graphics&, juce::Label&) override;

    void drawRotarySlider(juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
    juce::Label* createSliderTextBox(juce::Slider&) override;

    const juce::Font boldFont{18.0f, juce::Font::bold};
    const juce::Font plainFont{20.0f, juce::Font::plain};

private:
    juce::Image knobStrip;
};
} // namespace orvane
