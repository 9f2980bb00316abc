#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "model/RoutingChecks.h"
#include "pages/voicing/KeyRangeSelectors.h"
#include "pages/voicing/PositionSliders.h"

#include <array>

namespace orvane
{
// The lower part of the voicing page: the current stop's key range, internal windchest layout and
// its two external windchests (layout and From/To, or Position, or From/Width), the routing warning
// and the "Advanced" button that opens the advanced stop controls.
//
// It covers the whole voicing page but lets clicks through where it has no control: the windchest
// controls sit in a 1024 x 258 container at (0, 500), shown for voice types 0..4; the "Advanced"
// button at (880, 440), hidden for basic voices. Every edit is stored in the stop's params, then
// sent for the stop and for its linked stop; loading never sends.
class WindchestPanel : public Page
{
public:
    static constexpr int containerY = 500;

    explicit WindchestPanel(EditorContext& context);

    void buildFromModel() override;
    void refreshFromModel() override;
    void clearOrganData() override;
    // The two panels behind the windchest controls: the internal windchest with the key range, and
    // the external windchest.
    void paint(juce::Graphics& g) override;
    // Reloads the key range for the stop's section, then, for voice types 0..4, every windchest
    // control.
    void currentStopChanged(int stop) override;

    // Shows or hides the routing warning from the model (the outputs page's edits can change it).
    void updateRoutingWarning();

    juce::Component container;
    juce::ComboBox internalLayout;
    juce::ComboBox externalLayout;
    juce::ComboBox windchestSelector;
    KeyRangeSelectors keyRange;
    juce::Slider from;
    juce::Slider to;
    juce::Label fromCaption;
    juce::Label toCaption;
    juce::ImageComponent routingWarning;
    juce::TextButton advancedButton{"Advanced"};

private:
    int windchest() const { return routing.voicingWindchest; }
    void fillWindchestSelector();
    void showWindchest(int stop);
    void applySliders(const PositionSliders& sliders);
    void setPositions(Positions positions);
    Positions positions() const;

    void internalLayoutChosen();
    void externalLayoutChosen();
    void windchestChosen();
    void fromMoved();
    void toMoved();
    struct WindchestByte
    {
        int byte;
        std::uint8_t value;
    };
    // The byte of a From/To slider's position.
    static WindchestByte positionByte(int byte, const juce::Slider& slider);
    // Stores windchest bytes of the stop and its linked stop and sends both, as one edit.
    void storeWindchest(int stop, std::initializer_list<WindchestByte> changes);

    EditorContext& context;
    RoutingCheckState& routing;
    std::array<int, windchestCount> lastLayout{};
    juce::Label internalCaption;
    juce::Label externalCaption;
};
} // namespace orvane
