#pragma once

#include "editor/EditorContext.h"
#include "pages/outputs/OutputsRules.h"

#include <array>
#include <functional>
#include <memory>

namespace orvane::outputs
{
// The equaliser editor's band view for one output: 31 gain sliders in GEQ mode, or six parametric
// bands (ON/OFF, type, frequency, Q, gain) in PEQ mode. Every change stores its cell of the
// output's equaliser and sends the whole cell (SetEqCell) through the edit path.
class EqBandView : public juce::Component
{
public:
    static constexpr int geqHeight = 400;
    static constexpr int peqHeight = 456;

    // One band's controls, 65 pixels wide.
    struct Band : juce::Component
    {
        juce::Label caption;
        juce::TextButton onOff{"OFF"};
        juce::ComboBox type;
        juce::Slider frequency;
        juce::Slider q;
        juce::Slider gain;
    };

    // The type boxes take `narrowLook`.
    EqBandView(EditorContext& context, juce::LookAndFeel& narrowLook);
    ~EqBandView() override;

    // Lays out and loads the bands of output k (0..31) in the mode the model holds, without sending.
    void showOutput(int output);
    int shownOutput() const { return output; }
    int mode() const;
    // Reloads the shown output's bands from the model, without sending.
    void refreshFromModel();

    // Bypass on: every band of the output is sent switched off and the bands are disabled; off: every
    // band is sent with its own flag again. The model keeps its flags either way.
    void setBypassed(bool bypassed);
    bool isBypassed() const { return bypassed; }

    Band& band(int b) { return *bands[static_cast<std::size_t>(b)]; }
    // A band's gain as its slider shows it, in dB (what the bar graph draws).
    double gainDecibels(int b) const { return bands[static_cast<std::size_t>(b)]->gain.getValue(); }

    // A cell changed (the response display follows it).
    std::function<void()> onCellChanged;

private:
    void setUpBand(Band& band, int b, juce::LookAndFeel& narrowLook);
    void layOutBand(Band& band, int b);
    void loadBand(Band& band, int b);
    void applyVisibility(Band& band, int b);
    void storeCell(int b, EqTable OrganSettings::*table, std::uint8_t value);
    std::uint8_t& cell(EqTable OrganSettings::*table, int b);

    EditorContext& context;
    std::array<std::unique_ptr<Band>, eqBandCount> bands;
    int output = 0;
    bool bypassed = false;
};
} // namespace orvane::outputs
