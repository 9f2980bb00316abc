#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The gradient of a stop tab: from the top-left corner to the bottom-right one, one pair of
// colours for a drawn stop and one for a retired stop.
struct StopButtonColours
{
    juce::Colour onTop;
    juce::Colour onBottom;
    juce::Colour offTop;
    juce::Colour offBottom;
};

inline const StopButtonColours ordinaryStopColours{juce::Colour(0xd0fbc604), juce::Colour(0xffdfb003),
                                                   juce::Colour(0xd0a8a8a8), juce::Colour(0xff9b9684)};
inline const StopButtonColours pairedNoiseStopColours{juce::Colour(0xd0ce6964), juce::Colour(0xffc0433d),
                                                      juce::Colour(0xd0ba9f91), juce::Colour(0xff9e7764)};

// A console stop tab (also used for couplers). Its label has two parts: the name lines and the
// pitch or rank on the last line. A single click reaches the listeners only `clickDelayMs` after
// the mouse is released; a double click reaches them at once with the dim flag set and the toggle
// state as it was, so that the owner can open a menu instead of switching the stop; it never
// also produces a single click. The owner clears the dim flag once it has handled the double
// click; while the flag is set, single clicks do nothing.
class CustomTextButtonStop : public juce::TextButton, public juce::Timer
{
public:
    static constexpr int clickDelayMs = 251;
    static constexpr int doubleClickTimeoutMs = 250;
    static constexpr float dimmedOpacity = 0.4f;

    CustomTextButtonStop();

    // ':' breaks the label into lines; the last line is the second part, the lines before it
    // (each ending with its break) the name part. A hyphen before a break stays at the line end.
    void setStopText(const juce::String& text);
    const juce::String& getNamePart() const { return namePart; }
    const juce::String& getSecondPart() const { return secondPart; }

    void setTextColour(juce::Colour colour);
    // Non-zero: dark outline; zero: red outline (the stop is not sounding on the console).
    void setOutlineDark(int flag);
    int getOutlineDark() const { return outlineDark; }
    void setStopButtonColours(const StopButtonColours& colours);
    const StopButtonColours& getStopButtonColours() const { return stopButtonColours; }

    bool isDimmed() const { return dimmed; }
    void clearDim();
    bool isClickPending() const { return isTimerRunning(); }

    // The font of the second part: italic for "ORC" names, bold for a pitch or rank, else italic.
    const juce::Font& getSecondPartFont() const;
    // Where the second part is drawn: the lower half, or the upper part for a one-part label.
    juce::Rectangle<int> getSecondPartArea() const;

    void mouseDown(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void mouseDoubleClick(const juce::MouseEvent&) override;
    // The delayed single click.
    void timerCallback() override;

protected:
    void paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                     bool shouldDrawButtonAsDown) override;

private:
    bool dimmed = false;
    bool releaseEndsDoubleClick = false;
    int outlineDark = 1;
    StopButtonColours stopButtonColours = ordinaryStopColours;
    juce::Colour textColour{0xff000000};
    juce::Font nameFont{18.0f, juce::Font::plain};
    juce::Font rankFont{20.0f, juce::Font::bold};
    juce::Font otherFont{20.0f, juce::Font::italic};
    juce::String namePart{"StopButton"};
    juce::String secondPart{"\n8'"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CustomTextButtonStop)
};
} // namespace orvane
