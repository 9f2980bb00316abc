/*
 * Tests a stop tab on its own: how a colon-separated label splits into a name part and a second
 * part with its own font and area, how a release waits out the double-click timeout before it
 * becomes a click, and how a double click instead reports one click with the tab dimmed and its
 * toggle state kept. Clicks reach listeners through posted messages, so each test either runs the
 * message loop until the counter moves or delivers what was posted. Drawing is checked one pixel
 * at a time from fresh snapshots.
 */
#include "StopClicks.h"
#include "pages/stops/CustomTextButtonStop.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvane
{
namespace
{
using testing::deliverPostedMessages;
using testing::mouseEventOn;
using testing::runMessageLoopUntil;

// A stop tab as the stops page sets it up, counting the clicks its listeners see.
struct ClickedButton
{
    // Every tab here gets the 91 by 120 size of a stops page tab and toggles when clicked, so each
    // delivered single click flips its state.
    ClickedButton()
    {
        button.setBounds(0, 0, 91, 120);
        button.setClickingTogglesState(true);
        // Records at the moment a listener runs whether the tab is dimmed; the double-click test
        // relies on the dimmed flag already being set by then.
        button.onClick = [this]
        {
            ++clicks;
            dimmedAtClick = button.isDimmed();
        };
    }

    // Runs the message loop until the posted click has arrived.
    void awaitClicks(int count)
    {
        // The count is compared exactly, so one click too many keeps the condition false just as
        // one too few does.
        ASSERT_TRUE(runMessageLoopUntil([this, count] { return clicks == count; }));
    }

    CustomTextButtonStop button;
    // Changed only inside onClick and read back by the tests.
    int clicks = 0;
    bool dimmedAtClick = false;
};

TEST(StopButton, SplitsTheLabelAndChoosesTheSecondPartFont)
{
    struct Case
    {
        const char* label;
        const char* namePart;
        const char* secondPart;
        bool bold;
    };
    // The parts before the last colon become lines of the name part, each ending in a newline, and
    // the last part is the second part. The table fixes which second parts are bold: 'IV' after
    // Mixture is bold while 'iv' is italic, and 'I' after Flute is italic.
    const Case cases[] = {
        {"Prinzipal-:bass:16'", "Prinzipal-\nbass\n", "16'", true},
        {"Tuba", "", "Tuba", false},
        {"Mixture:IV", "Mixture\n", "IV", true},
        {"Sesquialtera:II", "Sesquialtera\n", "II", true},
        {"Cornet:V", "Cornet\n", "V", true},
        {"Nasard:2 2/3'", "Nasard\n", "2 2/3'", true},
        {"Key Down:Noise", "Key Down\n", "Noise", false},
        {"Flute:I", "Flute\n", "I", false},
        {"Mixture:iv", "Mixture\n", "iv", false},
        {"ORC:Strings:8'", "ORC\nStrings\n", "8'", false},
        {"Orchestra:8'", "Orchestra\n", "8'", false},
    };
    CustomTextButtonStop button;
    button.setBounds(0, 0, 91, 120);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // One tab is reused for every label, so this also checks that new text replaces everything
        // derived from the previous label.
        button.setStopText(c.label);
        EXPECT_EQ(button.getNamePart(), juce::String(c.namePart));
        EXPECT_EQ(button.getSecondPart(), juce::String(c.secondPart));
        EXPECT_EQ(button.getSecondPartFont().isBold(), c.bold);
        // Bold and italic are checked as opposites: every second part here is drawn in exactly one
        // of the two.
        EXPECT_EQ(button.getSecondPartFont().isItalic(), !c.bold);
        // A one-part label sits in the upper part of the tab.
        const int top = juce::String(c.namePart).isEmpty() ? 120 / 8 : 120 / 2;
        // With the tab height of 120, a one-part label such as Tuba starts its second part at 120
        // / 8 = 15 and a split label at 120 / 2 = 60; either way the area is the full width and 60
        // high.
        EXPECT_EQ(button.getSecondPartArea(), juce::Rectangle<int>(0, top, 91, 60));
    }
}

TEST(StopButton, SingleClickArrivesOnlyWhenTheDelayHasPassed)
{
    ClickedButton tab;
    // The timer interval expected below is derived from this value: 250 plus one gives 251.
    EXPECT_EQ(juce::MouseEvent::getDoubleClickTimeout(), 250);

    tab.button.mouseDown(mouseEventOn(tab.button));
    tab.button.mouseUp(mouseEventOn(tab.button));

    // After the release the click is only pending: the state has not flipped and no listener has
    // run.
    EXPECT_TRUE(tab.button.isClickPending());
    EXPECT_EQ(tab.button.getTimerInterval(), 251);
    EXPECT_FALSE(tab.button.getToggleState());
    EXPECT_EQ(tab.clicks, 0);

    // The delay is ended by calling the timer callback directly instead of waiting; the click is
    // then posted, hence the wait for it.
    tab.button.timerCallback();
    tab.awaitClicks(1);
    EXPECT_FALSE(tab.button.isClickPending());
    EXPECT_TRUE(tab.button.getToggleState());
    EXPECT_FALSE(tab.dimmedAtClick);

    // A second click, further apart than a double click, is a click of its own.
    tab.button.mouseUp(mouseEventOn(tab.button));
    // A release alone, with no press before it, is enough to make the next click pending.
    tab.button.timerCallback();
    tab.awaitClicks(2);
    EXPECT_FALSE(tab.button.getToggleState());
}

TEST(StopButton, DoubleClickReportsOneDimmedClickAndKeepsTheState)
{
    for (const bool initiallyOn : {false, true})
    {
        SCOPED_TRACE(initiallyOn ? "drawn" : "retired");
        ClickedButton tab;
        tab.button.setToggleState(initiallyOn, juce::dontSendNotification);

        // Starts a pending single click that the double click below must cancel.
        tab.button.mouseUp(mouseEventOn(tab.button)); // the first click of the pair
        tab.button.mouseDoubleClick(mouseEventOn(tab.button));
        // Both start states are covered because a double click must leave a drawn tab drawn and a
        // retired one retired.
        tab.awaitClicks(1);
        EXPECT_TRUE(tab.dimmedAtClick);
        EXPECT_EQ(tab.button.getToggleState(), initiallyOn);

        // The second release is no single click of its own.
        tab.button.mouseUp(mouseEventOn(tab.button));
        EXPECT_FALSE(tab.button.isClickPending());

        // Until the owner clears the flag, single clicks do nothing.
        tab.button.mouseUp(mouseEventOn(tab.button));
        // The timer fires anyway; with the tab still dimmed, nothing reaches the listener, so
        // after delivering everything the count is still one.
        tab.button.timerCallback();
        ASSERT_TRUE(deliverPostedMessages());
        EXPECT_EQ(tab.clicks, 1);
        EXPECT_EQ(tab.button.getToggleState(), initiallyOn);

        // Clearing the dim is the owner's job, as the stops page does when its menu is closed;
        // afterwards a single click toggles again.
        tab.button.clearDim();
        tab.button.mouseUp(mouseEventOn(tab.button));
        tab.button.timerCallback();
        tab.awaitClicks(2);
        EXPECT_NE(tab.button.getToggleState(), initiallyOn);
    }
}

// Same colour, give or take the rounding of drawing (alpha not compared).
bool isClose(juce::Colour a, juce::Colour b, int tolerance = 8)
{
    // Compares only red, green and blue, each within the tolerance, so rounding from blending and
    // gradients is absorbed.
    return std::abs(a.getRed() - b.getRed()) <= tolerance &&
           std::abs(a.getGreen() - b.getGreen()) <= tolerance &&
           std::abs(a.getBlue() - b.getBlue()) <= tolerance;
}

juce::Colour pixelOf(CustomTextButtonStop& button, int x, int y)
{
    // A snapshot of the whole tab is painted on each call, so the pixel shows the tab's current
    // flags.
    return button.createComponentSnapshot(button.getLocalBounds()).getPixelAt(x, y);
}

TEST(StopButton, DimmedBodyIsDrawnAtFortyPercentOpacityAndTheOutlineFollowsTheFlag)
{
    ClickedButton tab;
    tab.button.setStopText("Tuba");
    const int x = 45;
    const int y = 110; // below the texts, inside the outline

    const auto normal = pixelOf(tab.button, x, y);
    tab.button.mouseDoubleClick(mouseEventOn(tab.button));
    tab.awaitClicks(1);
    const auto dimmed = pixelOf(tab.button, x, y);

    // The dimmed body keeps its colour and loses opacity: its alpha is 0.4 times the normal alpha,
    // within 0.02.
    EXPECT_NEAR(dimmed.getFloatAlpha(), normal.getFloatAlpha() * 0.4f, 0.02f);
    EXPECT_TRUE(isClose(dimmed, normal))
        << dimmed.toDisplayString(true) << " " << normal.toDisplayString(true);

    // Row 0 is the outline; forcing alpha to 1 compares only its colour, which changes once the
    // outline flag is set to 0.
    EXPECT_EQ(pixelOf(tab.button, x, 0).withAlpha(1.0f), juce::Colour(0xff272727));
    tab.button.setOutlineDark(0);
    EXPECT_EQ(pixelOf(tab.button, x, 0).withAlpha(1.0f), juce::Colour(0xffff0000));
}

TEST(StopButton, DrawnAndRetiredTabsUseTheirOwnGradient)
{
    CustomTextButtonStop button;
    button.setBounds(0, 0, 91, 120);
    button.setStopText("Tuba");
    // The paired noise palette supplies the off and on bottom colours that the two gradients are
    // expected to reach.
    button.setStopButtonColours(pairedNoiseStopColours);

    // Near the far corner the gradient has reached its second colour.
    const auto retired = pixelOf(button, 85, 110);
    button.setToggleState(true, juce::dontSendNotification);
    const auto drawn = pixelOf(button, 85, 110);
    // A looser tolerance of 12 allows for the gradient being not quite at its end at this pixel.
    EXPECT_TRUE(isClose(retired, pairedNoiseStopColours.offBottom, 12)) << retired.toDisplayString(true);
    EXPECT_TRUE(isClose(drawn, pairedNoiseStopColours.onBottom, 12)) << drawn.toDisplayString(true);
}
} // namespace
} // namespace orvane
