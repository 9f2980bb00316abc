#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/setup/SectionBlock.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace orvane
{
// The SECTION PARAMS sub-tab: a scrolling view with one block per section and, below them, the
// ORCHESTRA volume.
class SectionParamsPanel : public Page
{
public:
    explicit SectionParamsPanel(EditorContext& context);

    void buildFromModel() override;
    void refreshFromModel() override;
    void clearOrganData() override;

    // What the view scrolls: the section blocks and the orchestra row, each on its own panel.
    class Content : public juce::Component
    {
    public:
        void paint(juce::Graphics& g) override;
        juce::Rectangle<int> orchestraArea;
    };

    juce::Viewport view;
    Content content;
    std::vector<std::unique_ptr<SectionBlock>> blocks;
    juce::Slider orchestraVolume;

private:
    EditorContext& context;
    juce::Label title;
    juce::Label orchestraTitle;
    juce::Label orchestraVolumeCaption;
};
} // namespace orvane
