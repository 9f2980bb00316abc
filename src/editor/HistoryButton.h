#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// A small round-arrow button of the header that steps through the edit history: the arrow turns
// back for undo and forward for redo, and fades while there is nothing to step to.
class HistoryButton : public juce::Button
{
public:
    enum class Direction
    {
        back,
        forward,
    };

    // `name` is also the tooltip.
    HistoryButton(const juce::String& name, Direction direction);

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Path arrow() const;

    Direction direction;
};
} // namespace orvane
