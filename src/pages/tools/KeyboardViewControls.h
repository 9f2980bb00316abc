#pragma once

#include "editor/EditorContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The KEY VIEW row of the TOOLS page: the "Zoom" and "Extended Range" toggles of the on-screen
// keyboard, both off at start, published for the keyboard to follow. The page places the row and
// draws its caption.
class KeyboardViewControls : public juce::Component
{
public:
    static constexpr int buttonWidth = 140;
    static constexpr int buttonHeight = 40;
    // "Extended Range" lies this far right of "Zoom".
    static constexpr int buttonSpacing = 160;

    explicit KeyboardViewControls(EditorContext& context);

    void resized() override;

    juce::ToggleButton zoomButton{"Zoom"};
    juce::ToggleButton extendedRangeButton{"Extended Range"};
};
} // namespace orvane
