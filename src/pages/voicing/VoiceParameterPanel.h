#pragma once

#include "model/OrganModel.h"
#include "pages/voicing/VoicePanelLayout.h"
#include "pages/voicing/VoiceParameterSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace orvane
{
// One voice parameter panel (standard, reed, ranks, orchestral or basic), built from its rows.
// It holds no state of its own: load() sets every control from a stop's params without
// notification, and a change by the user is reported through onChange.
class VoiceParameterPanel : public juce::Component
{
public:
    VoiceParameterPanel(VoicePanel kind, juce::LookAndFeel& sliderLookAndFeel);
    ~VoiceParameterPanel() override;

    VoicePanel getKind() const { return kind; }

    // Captions and visibility for the current voice's type; hidden CELESTE controls are set to
    // Depth 0 and the first Type without notification.
    void showFor(int voiceType);
    // Offers "Off" and two items per tremulant of the stop's section in the TREMULANT Type choice.
    void setTremulantItems(int tremulantCount);
    // Offers the split keys for a stop of `section`.
    void setSplitKeyItems(int section);
    // Sets every shown control from the stop's params, without notification.
    void load(const StopRecord& stop);
    // ENS. RESCALE follows the stop's ensemble link: editable, or disabled and reading "Off".
    void setEnsembleRescaleEditable(bool editable, int storedByte);

    // A slider's value, or a choice's item index (-1 when nothing is chosen).
    double valueOf(VoiceControl control) const;
    // Sets a slider (with a synchronous notification when asked) and enables it.
    void setSliderValue(VoiceControl control, double value, juce::NotificationType notification);

    // The panel's controls (nullptr when it has none for that parameter).
    VoiceParameterSlider* findSlider(VoiceControl control) const;
    juce::ComboBox* findChoice(VoiceControl control) const;
    juce::Label* findCaption(VoiceControl control) const;
    // The title of the row at y, or nullptr.
    juce::Label* findRowTitle(int y) const;

    std::function<void(VoiceControl)> onChange;

    // A panel behind each shown row; the first rows of a non-orchestral panel (Main, Lo Keys,
    // Hi Keys) take the lighter fill behind their value half.
    void paint(juce::Graphics& g) override;

private:
    struct PlacedControl
    {
        ControlPlace place;
        std::unique_ptr<VoiceParameterSlider> slider;
        std::unique_ptr<juce::ComboBox> choice;
        std::unique_ptr<juce::Label> caption;
        int y = 0;
    };
    struct RowTitle
    {
        std::unique_ptr<juce::Label> label;
        int y = 0;
        ShownWhen shown = ShownWhen::always;
    };

    void addRow(const PanelRow& row);
    void addControl(const ControlPlace& place, int y);
    const PlacedControl* find(VoiceControl control) const;
    juce::Component& componentOf(const PlacedControl& placed) const;

    VoicePanel kind;
    juce::LookAndFeel& sliderLookAndFeel;
    std::vector<RowTitle> titles;
    std::vector<PlacedControl> controls;
};
} // namespace orvane
