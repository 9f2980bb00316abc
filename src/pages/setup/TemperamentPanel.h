#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace orvane
{
// The TEMPERAMENT sub-tab: the temperament (built-in ones show their fixed offsets on disabled
// sliders, USER 1..4 make the twelve sliders editable), the base key, and Copy/Paste of the twelve
// offsets into a user temperament.
class TemperamentPanel : public Page
{
public:
    explicit TemperamentPanel(EditorContext& context);

    void refreshFromModel() override;
    void paint(juce::Graphics& g) override;

    // Copied offsets in tenths of a cent, C first; all zero until the first Copy.
    const std::array<std::int32_t, pitchClassCount>& clipboard() const { return temperamentClipboard; }

    juce::ComboBox temperament;
    juce::ComboBox baseKey;
    juce::TextButton copyButton{"Copy"};
    juce::TextButton pasteButton{"Paste"};
    std::array<juce::Slider, pitchClassCount> offsets;

private:
    // Shows the offsets of the temperament with this code: fixed ones, a user temperament's, or
    // zeros for a code without a temperament.
    void showOffsets(int code);
    // The user temperament (0..3) the code names, or -1.
    static int userIndexOf(int code);

    void temperamentChosen();
    void offsetMoved(int pitchClass);
    void copyOffsets();
    void pasteOffsets();

    EditorContext& context;
    std::array<std::int32_t, pitchClassCount> temperamentClipboard{};
    juce::Label title;
    juce::Label temperamentCaption;
    juce::Label baseKeyCaption;
    std::array<juce::Label, pitchClassCount> offsetCaptions;
};
} // namespace orvane
