#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/voicing/KeyRangeSelectors.h"

#include <array>

namespace orvane
{
// The advanced stop controls (page 8): the current stop's swell-box keyboard and key range, its
// console controls (reversible, cancel, appel), air pressure, ensemble link, coupler policy and VPI
// key range, and "Return" to the voicing page. Each choice is stored in the stop's params and sent
// for that stop only; loading never sends. Stops of family 5..7 offer no air pressure, swell-box
// keys, VPI, ensemble link or coupler policy; VPI needs an organ with a pipe interface; the
// console choices follow the organ's feature masks.
class AdvancedStopPage : public Page
{
public:
    explicit AdvancedStopPage(EditorContext& context);

    void buildFromModel() override;
    void refreshFromModel() override;
    void clearOrganData() override;
    // Loads every control for the stop and rebuilds its ensemble link list. While this page is
    // shown, a stop with a basic voice is left for the nearest stop without one.
    void currentStopChanged(int stop) override;

    juce::ComboBox keyboard;
    KeyRangeSelectors swellKeys;
    juce::ComboBox reversible;
    juce::ComboBox cancel;
    juce::ComboBox appel;
    juce::ComboBox airPressure;
    juce::ComboBox ensembleLink;
    juce::ComboBox couplerPolicy;
    KeyRangeSelectors vpiKeys;
    juce::Label swellTitle;
    juce::Label controlsTitle;
    juce::Label vpiTitle;
    juce::TextButton returnButton{"Return"};

    static constexpr int singleControlCount = 7;

private:
    // Loads the controls and the ensemble link list for the stop, without sending.
    void loadStop(int stop);
    void chosen(int control);
    void fillKeyboardChoices();
    void applyConsoleMasks();
    void applyStopRules(int stop);
    void buildEnsembleLinkList(int stop);
    void leaveBasicVoice(int stop, int previousStop);

    EditorContext& context;
    int lastStop = -1;
    std::array<juce::Label, singleControlCount> captions;
};
} // namespace orvane
