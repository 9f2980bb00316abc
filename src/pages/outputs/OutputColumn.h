#pragma once

#include "editor/EditorContext.h"

#include <array>
#include <functional>

namespace orvane::outputs
{
// How the columns show: the five band knobs (or the "EQ" button on an organ with output
// equalisers), or, in the advanced view, the routing rows "ANT.", "GEN.", "REV L" and "REV R".
struct ColumnView
{
    bool advanced = false;
    bool eqAvailable = false;
    bool offersMainAntiphonal = false;
};

// One output's column of the OUTPUTS page, 65 pixels wide: its title, five band knobs, the "EQ"
// button, the "ANT." and "GEN." choices, the two reverb sends and the volume bar. Each control
// edits its byte of the output's record through the edit path.
class OutputColumn : public juce::Component
{
public:
    static constexpr int titleHeight = 22;
    static constexpr int rowHeight = 65;
    static constexpr int rowCount = 5;
    static constexpr int volumeTop = titleHeight + rowHeight * rowCount + 5;
    static constexpr int volumeHeight = 170;
    static constexpr int height = volumeTop + volumeHeight;

    // The two choice boxes take `narrowLook`.
    OutputColumn(EditorContext& context, int output, juce::LookAndFeel& narrowLook);
    ~OutputColumn() override;

    // Loads every control and the title from the model, without sending.
    void refreshFromModel();
    void setView(const ColumnView& view);

    // The band knob of row r (row 0 = 10 kHz, row 4 = 100 Hz).
    juce::Slider& bandKnob(int row) { return bands[static_cast<std::size_t>(row)]; }

    std::function<void(int output)> onEqClicked;
    // The "GEN." choice changed (the title follows it).
    std::function<void(int output)> onAssignmentChanged;

    const int output;
    juce::Label title;
    std::array<juce::Slider, rowCount> bands;
    juce::TextButton eqButton{"EQ"};
    juce::ComboBox mainAntiphonal;
    juce::ComboBox assignment;
    juce::Slider reverbLeft;
    juce::Slider reverbRight;
    juce::Slider volume;

private:
    OutputRecord& record();
    void bandMoved(int row);
    void choiceMade(juce::ComboBox& box, int byte, int sub);
    void reverbMoved(int side);
    void volumeMoved();
    void storeByte(int byte, std::uint8_t value, std::function<wire::Bytes()> message);

    EditorContext& context;
};
} // namespace orvane::outputs
