#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "model/RoutingChecks.h"
#include "pages/outputs/CopyOutputsPrompt.h"
#include "pages/outputs/EqBandView.h"
#include "pages/outputs/OutputColumn.h"
#include "pages/outputs/OutputControls.h"
#include "pages/outputs/PositionsPanel.h"
#include "pages/outputs/SubSetupPanel.h"

#include <array>
#include <memory>
#include <vector>

namespace orvane
{
// The OUTPUTS page: on the left the "Ext.In & Orch." and "Sub Setup" sub-tabs, the speakers'
// control mode and, on organs with output equalisers, the network logo; on the right the scrolling
// view of one column per output (or the equaliser editor of one output), with the MASTER and SUB
// strips beside it. It paints its own panels, the routing warnings and the equaliser display.
class OutputsPage : public Page, private juce::Timer
{
public:
    static constexpr int eqTypeLockMs = 4000;

    OutputsPage(EditorContext& context, RoutingCheckState& routing,
                std::unique_ptr<outputs::CopyOutputsPrompt> copyPrompt = nullptr);
    ~OutputsPage() override;

    void buildFromModel() override;
    void refreshFromModel() override;
    void paint(juce::Graphics& g) override;

    // The output whose equaliser is being edited, or -1.
    int editedOutput() const { return eqOutput; }
    void openEqualiser(int output);
    void closeEqualiser();
    // Copies every control of output `source` onto output `destination` (0-based), as one edit.
    void copyOutput(int source, int destination);
    // The end of the equaliser-type lock: the editor window is enabled again.
    void timerCallback() override;

    int columnCount() const { return static_cast<int>(columns.size()); }
    outputs::OutputColumn& column(int k) { return *columns[static_cast<std::size_t>(k)]; }
    outputs::EqBandView& bandView() { return eqBands; }
    // Where the equaliser display lies on this page (the GEQ graph box and the bypass overlay).
    juce::Rectangle<int> geqGraphBox() const;

    juce::TextButton extInTab{"Ext.In & Orch."};
    juce::TextButton subTab{"Sub Setup"};
    outputs::PositionsPanel positions;
    outputs::SubSetupPanel subSetup;
    juce::ComboBox speakerMode;
    juce::TextButton advancedButton{"Adv."};
    juce::Viewport view;
    juce::Slider masterVolume;
    juce::Slider extReverb;
    juce::Slider subVolume;
    juce::Slider subReverbLeft;
    juce::Slider subReverbRight;
    juce::ComboBox eqMode;
    juce::TextButton copyButton{"Copy"};
    juce::TextButton bypassButton{"BYP."};

private:
    void createLeftColumn();
    void createStrips();
    void createViewControls();
    void layOutStrips();
    void showSubTab(bool subSetupShown);
    void rebuildColumns();
    void applyColumnView();
    void setRowCaptions();
    void refreshSpeakerMode();
    void refreshStrips();
    void advancedClicked();
    void eqModeChosen();
    void applyEqMode(int mode);
    void bypassClicked();
    void repaintEditor();

    void storeSetting(std::uint8_t& field, std::uint8_t value, std::function<wire::Bytes()> message);

    // The group panels of the page as it is laid out now, in window coordinates.
    std::vector<juce::Rectangle<int>> panelAreas() const;
    void paintPanels(juce::Graphics& g);
    void paintEqualiserDisplay(juce::Graphics& g);

    EditorContext& context;
    RoutingCheckState& routing;
    outputs::NarrowChoiceLook narrowLook; // before every control that uses it
    std::unique_ptr<outputs::CopyOutputsPrompt> copyPrompt;
    juce::Component columnsContent;
    std::vector<std::unique_ptr<outputs::OutputColumn>> columns;
    outputs::EqBandView eqBands;
    int eqOutput = -1;

    std::array<juce::Label, 5> rowCaptions;
    juce::Label titleCaption;
    juce::Label volumeCaption;
    juce::Label speakerCaption;
    juce::Label masterCaption;
    juce::Label extReverbCaption;
    juce::Label subCaption;
    juce::Image networkLogo;
    std::vector<juce::Image> panelLayers;
    std::vector<juce::Rectangle<int>> panelLayerAreas;
    float panelLayerScale = 0.0f;
};
} // namespace orvane
