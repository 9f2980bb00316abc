#include "pages/stops/CustomTextButtonStop.h"

#include <utility>

namespace orvane
{
namespace
{
constexpr float cornerSize = 8.0f;
constexpr float outlineThickness = 2.0f;
const juce::Colour darkOutline{0xff272727};
const juce::Colour redOutline{0xffff0000};

bool isRankText(const juce::String& text)
{
    return text.containsAnyOf("0123456789") || text.startsWith("II") || text.startsWith("IV") ||
           text.startsWith("V");
}
} // namespace

CustomTextButtonStop::CustomTextButtonStop()
{
    // Applies to every component of the application: a second click within this window is a
    // double click.
    juce::MouseEvent::setDoubleClickTimeout(doubleClickTimeoutMs);
    // Space and Return belong to the editor's shortcuts, not to whichever stop was clicked last.
    setWantsKeyboardFocus(false);
}

void CustomTextButtonStop::setStopText(const juce::String& text)
{
    const auto lines = text.replaceCharacter(':', '\n');
    const int lastBreak = lines.lastIndexOfChar('\n');
    namePart = lines.substring(0, lastBreak + 1);
    secondPart = lines.substring(lastBreak + 1);
    setButtonText(text);
    repaint();
}

void CustomTextButtonStop::setTextColour(juce::Colour colour)
{
    textColour = colour;
    repaint();
}

void CustomTextButtonStop::setOutlineDark(int flag)
{
    outlineDark = flag;
    repaint();
}

void CustomTextButtonStop::setStopButtonColours(const StopButtonColours& colours)
{
    stopButtonColours = colours;
    repaint();
}

void CustomTextButtonStop::clearDim()
{
    dimmed = false;
    repaint();
}

const juce::Font& CustomTextButtonStop::getSecondPartFont() const
{
    if (namePart.startsWithIgnoreCase("ORC"))
        return otherFont;
    return isRankText(secondPart) ? rankFont : otherFont;
}

juce::Rectangle<int> CustomTextButtonStop::getSecondPartArea() const
{
    const int h = getHeight();
    return {0, namePart.isEmpty() ? h / 8 : h / 2, getWidth(), h / 2};
}

// The framework's own press and release handling never runs: the button is never drawn pressed
// and every click goes through the delay below.
void CustomTextButtonStop::mouseDown(const juce::MouseEvent&) {}

void CustomTextButtonStop::mouseUp(const juce::MouseEvent&)
{
    // The release that ends a double click is no click of its own, even when the owner has
    // already cleared the dim flag (as a coupler does at once).
    if (std::exchange(releaseEndsDoubleClick, false))
        return;
    startTimer(clickDelayMs);
}

void CustomTextButtonStop::mouseDoubleClick(const juce::MouseEvent&)
{
    stopTimer();
    releaseEndsDoubleClick = true;
    dimmed = true;
    triggerClick();
    // The click above toggles the state once more when it arrives, so the state ends as it was.
    setToggleState(!getToggleState(), juce::dontSendNotification);
    repaint();
}

void CustomTextButtonStop::timerCallback()
{
    stopTimer();
    if (!dimmed)
        triggerClick();
}

void CustomTextButtonStop::paintButton(juce::Graphics& g, bool, bool)
{
    const int w = getWidth();
    const int h = getHeight();
    const auto bounds = getLocalBounds().toFloat();
    const bool on = getToggleState();

    juce::FillType fill(juce::ColourGradient(on ? stopButtonColours.onTop : stopButtonColours.offTop, 0.0f,
                                             0.0f,
                                             on ? stopButtonColours.onBottom : stopButtonColours.offBottom,
                                             static_cast<float>(w), static_cast<float>(h), true));
    fill.setOpacity(dimmed ? dimmedOpacity : 1.0f);
    g.setFillType(fill);
    g.fillRoundedRectangle(bounds, cornerSize);

    g.setColour(outlineDark != 0 ? darkOutline : redOutline);
    g.drawRoundedRectangle(bounds, cornerSize, outlineThickness);

    g.setColour(textColour);
    g.setFont(nameFont);
    g.drawFittedText(namePart, 3, h / 8, w - 3, h / 2, juce::Justification::centred, 1, 0.0f);
    g.setFont(getSecondPartFont());
    g.drawFittedText(secondPart, getSecondPartArea(), juce::Justification::centred, 1);
}
} // namespace orvane
