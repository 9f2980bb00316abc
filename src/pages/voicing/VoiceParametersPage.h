#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/voicing/VoiceParameterPanel.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace orvane
{
// The upper part of the voicing page: the five voice parameter panels, of which the voicing
// refresh shows the one for the current stop's voice. Every change the user makes is stored in
// the current stop's params and sent to the organ at once; a refresh only loads.
class VoiceParametersPage : public Page
{
public:
    static constexpr int width = 1024;
    // The rows end at y = 480; the windchest panel lies below, from y = 500 of the voicing page.
    static constexpr int height = 500;
    static constexpr int fadeMs = 200;

    // The step sliders take `sliderLookAndFeel` (the editor's own look).
    VoiceParametersPage(EditorContext& context, juce::LookAndFeel& sliderLookAndFeel);

    // The voicing refresh: unlinks the stop (and pairs a stop with a basic voice with its
    // neighbour), shows the panel for the current voice loaded from params (and publishes its
    // number), applies the TUNING tab rule and the ENS. RESCALE rule, and names the stop's section
    // in the header. Sends nothing.
    void currentStopChanged(int stop) override;
    // The link went down: no panel is shown.
    void clearOrganData() override;

    // The number of the panel shown (0 standard, 1 reed, 2 ranks, 3 orchestral, 4 basic), or -1.
    // The main component paints behind it by this number, and the space bar skips the TUNING tab
    // while it is 3.
    int panelNumber() const;
    std::optional<VoicePanel> shownPanel() const { return shown; }
    // Whether the current voice may be tuned (voice types 0..4): the TUNING tab and the advanced
    // page's "Return" follow it.
    bool isTuningAllowed() const { return tuningAllowed; }

    // Loads ENS. RESCALE by the current stop's ensemble link: editable for a stop that keeps its
    // own ensemble, else disabled and reading "Off". Run by every refresh, and to be run after
    // the user chooses an ensemble link.
    void applyEnsembleRescaleRule();

    VoiceParameterPanel& getPanel(VoicePanel panel) { return *panels[static_cast<std::size_t>(panel)]; }

    // Called at the end of every voicing refresh, for the pages that follow it (advanced stop
    // controls, alternative voices).
    std::function<void(int stop)> onVoicingRefreshed;

    void resized() override;

private:
    void applyEnsembleRescaleRule(int stop);
    void hidePanels();
    void showPanel(VoiceParameterPanel& panel, const StopRecord& stop, int voiceType);
    void setTremulantItems(const StopRecord& stop);
    // Publishes whether the TUNING tab is allowed: true enables it, false disables it (for an
    // orchestral voice). Nothing is published while a voicing sub-page keeps the tabs disabled.
    void applyTuningRule(int voiceType);
    void showSectionName(const StopRecord& stop);
    void controlChanged(VoiceParameterPanel& panel, VoiceControl control);
    // Adds the byte of a control's value, and its messages, to the edit.
    static void store(EditBuilder& edit, StopRecord& stop, VoiceControl control, double value);

    EditorContext& context;
    std::array<std::unique_ptr<VoiceParameterPanel>, voicePanelCount> panels;
    std::optional<VoicePanel> shown;
    bool tuningAllowed = true;
    Subscription ensembleLinkSubscription;
};
} // namespace orvane
