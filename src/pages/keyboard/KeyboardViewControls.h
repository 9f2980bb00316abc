#pragma once

#include "editor/EditorContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The KEY VIEW row of the TOOLS page: the "Zoom" and "Extended Range" toggles of the on-screen
// keyboard, both off at start, published for the keyboard to follow. The page draws the row's
// caption.
class KeyboardViewControls : public juce::Component
{
public:
    // In page coordinates (the pages start 78 pixels down the window): the row at y = 490 of the
    // window, "Zoom" at x = 400 and "Extended Range" at x = 600, each 140 x 40.
    static constexpr int x = 400;
    static constexpr int y = 490 - 78;
    static constexpr int buttonWidth = 140;
    static constexpr int buttonHeight = 40;
    static constexpr int buttonSpacing = 200;

    explicit KeyboardViewControls(EditorContext& context);

    void resized() override;

    juce::ToggleButton zoomButton{"Zoom"};
    juce::ToggleButton extendedRangeButton{"Extended Range"};
};
} // namespace orvane
