/*
 * Publishes each toggle's new state when it is clicked, for the keyboard to follow, and lays the
 * two buttons side by side.
 */
#include "pages/tools/KeyboardViewControls.h"

namespace orvane
{
KeyboardViewControls::KeyboardViewControls(EditorContext& context)
{
    zoomButton.onClick = [this, &context]
    { context.topics.keyboardZoomChosen.publish(zoomButton.getToggleState()); };
    extendedRangeButton.onClick = [this, &context]
    { context.topics.keyboardExtendedRangeChosen.publish(extendedRangeButton.getToggleState()); };
    addAndMakeVisible(zoomButton);
    addAndMakeVisible(extendedRangeButton);
    // Wide enough for both: 160 + 140 = 300 pixels, with the second button starting 160 right of
    // the first.
    setSize(buttonSpacing + buttonWidth, buttonHeight);
}

void KeyboardViewControls::resized()
{
    zoomButton.setBounds(0, 0, buttonWidth, buttonHeight);
    extendedRangeButton.setBounds(buttonSpacing, 0, buttonWidth, buttonHeight);
}
} // namespace orvane
