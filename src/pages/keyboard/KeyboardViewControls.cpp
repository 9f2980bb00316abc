/*
 * Holds the two toggles for the keyboard's view; each click passes the button's new state straight
 * to the keyboard's setZoom or setExtendedRange.
 */
#include "pages/keyboard/KeyboardViewControls.h"

#include "pages/keyboard/CustomMidiKeyboardComponent.h"

namespace orvane
{
KeyboardViewControls::KeyboardViewControls(CustomMidiKeyboardComponent& keyboard)
{
    zoomButton.onClick = [this, &keyboard] { keyboard.setZoom(zoomButton.getToggleState()); };
    extendedRangeButton.onClick = [this, &keyboard]
    { keyboard.setExtendedRange(extendedRangeButton.getToggleState()); };
    addAndMakeVisible(zoomButton);
    addAndMakeVisible(extendedRangeButton);
    // One box spanning both buttons: 200 + 140 = 340 wide and 40 tall.
    setBounds(x, y, buttonSpacing + buttonWidth, buttonHeight);
}

void KeyboardViewControls::resized()
{
    zoomButton.setBounds(0, 0, buttonWidth, buttonHeight);
    extendedRangeButton.setBounds(buttonSpacing, 0, buttonWidth, buttonHeight);
}
} // namespace orvane
