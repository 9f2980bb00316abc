#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/setup/CombinationSetupRules.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace orvane
{
// The CONTROLS sub-tab: the combination setup and the programmable functions, 27 choice boxes
// that make one record. Any change stores and sends the whole record as the boxes show it (a box
// without a selection, as every disabled one, counts as its first item).
class CombinationSetupPanel : public Page
{
public:
    explicit CombinationSetupPanel(EditorContext& context);

    // The boxes' items and enabled states from the organ information.
    void buildFromModel() override;
    void refreshFromModel() override;
    void paint(juce::Graphics& g) override;

    juce::ComboBox& box(int byte) { return boxes[static_cast<std::size_t>(byte)]; }

private:
    void boxChanged(int byte);
    void storeRecord();
    // Each Organ Solo box disables the item the other one shows.
    void applyOrganSoloExclusion();

    EditorContext& context;
    std::array<juce::ComboBox, combination::boxCount> boxes;
    std::array<juce::Label, combination::boxCount> captions;
    juce::Label combinationTitle;
    juce::Label functionsTitle;
};
} // namespace orvane
