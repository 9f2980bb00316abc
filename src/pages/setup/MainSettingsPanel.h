#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace orvane
{
// The MAIN sub-tab of the SETUP page: the internal equaliser, the reverberation (preset, dry/wet
// mode common to every preset, amount, early reflections, diffusion), pitch and tuning (Cents with
// the A4 pitch, ensemble, air configuration, pressure) and the console setup (tracker touch, sub
// loudness). Each change is one edit; loading from the model never sends.
class MainSettingsPanel : public Page
{
public:
    explicit MainSettingsPanel(EditorContext& context);

    void buildFromModel() override;
    void refreshFromModel() override;
    void clearOrganData() override;
    void paint(juce::Graphics& g) override;

    std::array<juce::Slider, internalEqBandCount> eqKnobs;
    juce::ComboBox reverbType;
    juce::ComboBox dryWetMode;
    juce::Slider amount;
    juce::Slider earlyReflections;
    juce::Slider diffusion;
    juce::Slider cents;
    juce::Label a4;
    juce::Slider ensemble;
    juce::ComboBox airConfig;
    juce::Slider pressure;
    juce::ComboBox trackerTouch;
    juce::Slider subLoudness;

private:
    void createEqualiser();
    void createReverberation();
    void createTuning();
    void createConsoleSetup();
    void applyModelType();
    void fillReverbTypes();
    void loadReverbBars(int preset);
    // The preset REVERB TYPE shows, or -1.
    int shownPreset() const;

    void reverbTypeChosen();
    void dryWetModeChosen();
    void reverbBarMoved(std::uint8_t ReverbPreset::*field, const juce::Slider& bar);
    void centsChanged();
    // A step slider 0..maximum for an organ-wide byte kept as value + 64 and sent as OrganParam `command`.
    void createOrganByteSlider(juce::Slider& slider, juce::Label& caption, const char* text,
                               juce::Point<int> place, int maximum, std::uint8_t OrganSettings::*field,
                               int command);
    // A step slider or combo of an organ-wide byte stored as value + 64 and sent by `make`.
    template <typename MakeMessage> void offsetByteChanged(std::uint8_t& field, int value, MakeMessage make);

    EditorContext& context;
    std::array<juce::Label, internalEqBandCount> eqCaptions;
    std::array<juce::Label, 4> titles;
    juce::Label reverbTypeCaption;
    juce::Label dryWetModeCaption;
    juce::Label amountCaption;
    juce::Label earlyReflectionsCaption;
    juce::Label diffusionCaption;
    juce::Label centsCaption;
    juce::Label ensembleCaption;
    juce::Label airConfigCaption;
    juce::Label pressureCaption;
    juce::Label trackerTouchCaption;
    juce::Label subLoudnessCaption;
};
} // namespace orvane
