#pragma once

#include "editor/EditorContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The UI SCALE panel of the TOOLS page: its caption and a box of the offered scales ("100 %" ...
// "200 %"). Choosing one asks the editor to apply and remember it. The page draws the panel.
class UiScaleChoice : public juce::Component
{
public:
    // In page coordinates, right of the KEY VIEW row.
    static constexpr int left = 580;
    static constexpr int top = 477;
    static constexpr int width = 210;
    static constexpr int height = 65;

    explicit UiScaleChoice(EditorHub& hub);

    // Shows the scale in force without choosing anything.
    void showScaleInForce();

    void resized() override;

    juce::Label caption;
    juce::ComboBox box;

private:
    EditorHub& hub;
};
} // namespace orvane
