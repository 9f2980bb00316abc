#pragma once

#include "editor/EditorContext.h"
#include "model/RoutingChecks.h"
#include "pages/outputs/OutputsRules.h"

#include <functional>
#include <vector>

namespace orvane::outputs
{
// The "Sub Setup" panel: how many sub outputs there are, and for the sub chosen in the sub
// selector the outputs it takes its signal from (From, To) and its crossover (lowpass frequency
// and slope).
class SubSetupPanel : public juce::Component
{
public:
    static constexpr int width = 305;
    static constexpr int height = 310;

    SubSetupPanel(EditorContext& context, RoutingCheckState& routing);

    // Loads every control from the model without sending; keeps the chosen sub when it still exists.
    void refreshFromModel();
    // The framed sub controls, in this panel's coordinates: the number row, and the chosen sub's
    // controls while they are shown.
    juce::Rectangle<int> subControlsArea() const;
    // The code of the chosen sub (127 for "General SUB"), or -1 when there is none.
    int chosenSubCode() const;

    // The number of sub outputs changed: the output columns follow.
    std::function<void()> onSubOutputsChanged;

    juce::Slider subOutputs;
    juce::ComboBox subSelector;
    juce::Slider from;
    juce::Slider to;
    juce::ComboBox lowpassFrequency;
    juce::Slider lowpassSlope;

private:
    // Rebuilds the entries and selects the first, or the sub chosen before when `keepChoice`.
    void fillSubSelector(bool keepChoice);
    void showSubControls();
    void loadSub();
    void subOutputsMoved();
    void fromMoved();
    void toMoved();
    // Keeps the slider within the range and stores its byte (value - 1) of the chosen sub.
    void storeFromTo(juce::Slider& slider, int byte, const SubRange& range);
    void crossoverChanged();
    SubRecord* chosenRecord();

    EditorContext& context;
    RoutingCheckState& routing;
    std::vector<SubEntry> entries;
    juce::Label subOutputsCaption;
    juce::Label fromCaption;
    juce::Label toCaption;
    juce::Label lowpassFrequencyCaption;
    juce::Label lowpassSlopeCaption;
};
} // namespace orvane::outputs
