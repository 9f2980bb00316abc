#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

namespace orvane
{
// One section's tremulants: a selector of the tremulant the row edits, then its Depth, Speed,
// Ampl and Shape. A section without tremulants keeps its row with an empty selector and disabled
// controls.
class TremulantRow : public juce::Component
{
public:
    TremulantRow(EditorContext& context, int section);

    // The selector's items from the section's tremulant count; shows the first tremulant.
    void build();
    // Shows the selected tremulant from the model (the first after a build), sending nothing.
    void refresh();

    const int section;
    juce::Label name;
    juce::ComboBox selector;
    juce::Slider depth;
    juce::Slider speed;
    juce::Slider amplitude;
    juce::ComboBox shape;

private:
    int tremulant() const { return selector.getSelectedId() - 1; }
    void changed(int param, TremulantTable OrganSettings::*table, int value);

    EditorContext& context;
    juce::Label depthCaption;
    juce::Label speedCaption;
    juce::Label amplitudeCaption;
    juce::Label shapeCaption;
};

// The TREMULANT sub-tab: one row per section except the first of the section list.
class TremulantPanel : public Page
{
public:
    static constexpr int firstRowY = 71;
    static constexpr int rowSpacing = 60;

    explicit TremulantPanel(EditorContext& context);

    void buildFromModel() override;
    void refreshFromModel() override;
    void clearOrganData() override;
    void paint(juce::Graphics& g) override;

    std::vector<std::unique_ptr<TremulantRow>> rows;

private:
    EditorContext& context;
    juce::Label title;
};
} // namespace orvane
