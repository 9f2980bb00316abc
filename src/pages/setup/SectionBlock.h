#pragma once

#include "editor/EditorContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// One section's block of the SECTION PARAMS sub-tab: expression pedals (ENC, SWS), swell steps and
// range, wind sensitivity, swell filter and volume; and, when the section carries an orchestra
// row, its velocity curve, fixed velocity, short octave and sostenuto.
class SectionBlock : public juce::Component
{
public:
    static constexpr int height = 180;

    SectionBlock(EditorContext& context, int section);

    // Items and enabled states from the organ information.
    void build();
    void refresh();
    void paint(juce::Graphics& g) override;

    // The block's orchestra row: the first keyboardCount sections carry one.
    bool hasOrchestraRow() const;

    const int section;
    juce::Label name;
    juce::ComboBox enc;
    juce::ComboBox sws;
    juce::ComboBox swellSteps;
    juce::ComboBox swellRange;
    juce::Slider windSensitivity;
    juce::Slider swellFilter;
    juce::Slider volume;
    juce::ComboBox velocityCurve;
    juce::Slider velocity;
    juce::ComboBox shortOctave;
    juce::ComboBox sostenuto;

private:
    // A step slider 0..maximum on the second row for a setting kept as value + 64.
    void createSettingSlider(juce::Slider& slider, juce::Label& caption, const char* text, int x, int maximum,
                             int byte, int subCommand);
    std::uint8_t& setting(int byte);
    // A setting sent alone: F0 31 s 69 sub byte F7.
    void settingChanged(int byte, int sub, int value);
    void pedalChanged(int byte, int pedal, const juce::ComboBox& box);
    void velocityChanged(int byte, std::uint8_t value);
    void showOrchestraRow();

    EditorContext& context;
    juce::Label encCaption;
    juce::Label swsCaption;
    juce::Label swellStepsCaption;
    juce::Label swellRangeCaption;
    juce::Label windSensitivityCaption;
    juce::Label swellFilterCaption;
    juce::Label volumeCaption;
    juce::Label velocityCurveCaption;
    juce::Label velocityCaption;
    juce::Label shortOctaveCaption;
    juce::Label sostenutoCaption;
};
} // namespace orvane
