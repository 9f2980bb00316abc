/*
 * Builds the five voice panels once and keeps at most one of them visible. It turns each user
 * change into an edit of the current stop. currentStopChanged hides every panel, then, for a stop
 * with a voicing voice, picks the panel by voice type, loads it from params and fades it in. It
 * publishes the shown number, or -1, in every case. Every refresh and each ensemble link event
 * rerun the ENS. RESCALE rule on all panels, so hidden panels stay in step as well. controlChanged
 * acts only in the voicing page mode and stores one control, plus a celeste depth reset when the
 * type changes, as a single edit.
 */
#include "pages/voicing/VoiceParametersPage.h"

#include "editor/PageMode.h"
#include "model/CurrentVoice.h"
#include "pages/voicing/BasicVoicePairing.h"
#include "pages/voicing/EnsembleLink.h"
#include "pages/voicing/VoicingRules.h"

namespace orvane
{
namespace
{
constexpr int celesteDepthReset = 4; // byte 0x44
constexpr int ensRescaleParam = 28;
} // namespace

VoiceParametersPage::VoiceParametersPage(EditorContext& editorContext, juce::LookAndFeel& sliderLookAndFeel)
    : context(editorContext)
{
    // The page itself takes no clicks, so empty areas pass them to whatever lies beneath; its
    // children still receive theirs.
    setInterceptsMouseClicks(false, true);
    // Built in this order: standard, reed, ranks, orchestral, basic.
    for (int number = 0; number < voicePanelCount; ++number)
    {
        auto panel =
            std::make_unique<VoiceParameterPanel>(static_cast<VoicePanel>(number), sliderLookAndFeel);
        // The lambda keeps a reference to the panel object itself. That reference stays valid
        // after the unique_ptr is moved into the array, because only ownership moves.
        auto& built = *panel;
        panel->onChange = [this, &built](VoiceControl control) { controlChanged(built, control); };
        // Added hidden; showPanel fades one in.
        addChildComponent(*panel);
        panels[static_cast<std::size_t>(number)] = std::move(panel);
    }
    setSize(width, height);
    ensembleLinkSubscription =
        context.topics.ensembleLinkChanged.subscribe([this] { applyEnsembleRescaleRule(); });
}

void VoiceParametersPage::resized()
{
    for (auto& panel : panels)
        panel->setBounds(getLocalBounds());
}

int VoiceParametersPage::panelNumber() const
{
    // -1 when no panel is shown, which is also published after clearOrganData.
    return shown.has_value() ? static_cast<int>(*shown) : -1;
}

void VoiceParametersPage::currentStopChanged(int stop)
{
    if (!isValidStopSlot(stop))
        return;
    relinkBasicVoiceStop(context.model, stop);
    // Hiding comes before the voice check, so a stop without a voicing voice, or without a panel
    // for its type, leaves every panel hidden.
    hidePanels();

    const auto& record = context.model.stops[static_cast<std::size_t>(stop)];
    const int voice = voicingVoiceIndex(record);
    // A negative voice index skips the tremulant items, the tuning rule and the panel. The number
    // is still published, and the ENS. RESCALE rule and section name still run.
    if (voice >= 0)
    {
        const int voiceType = record.voices[static_cast<std::size_t>(voice)].voiceType;
        // Filled on all panels before showPanel loads, so a stored TREMULANT Type has its item to
        // select.
        setTremulantItems(record);
        applyTuningRule(voiceType);
        // panelForVoiceType can find no panel; shown then stays empty and -1 is published.
        if (const auto panel = panelForVoiceType(voiceType))
        {
            showPanel(getPanel(*panel), record, voiceType);
            shown = panel;
        }
    }
    context.topics.voicePanelShown.publish(panelNumber());
    applyEnsembleRescaleRule(stop);
    showSectionName(record);
    context.hub.repaintEditor();
    if (onVoicingRefreshed)
        onVoicingRefreshed(stop);
}

void VoiceParametersPage::clearOrganData()
{
    hidePanels();
    context.topics.voicePanelShown.publish(panelNumber());
}

void VoiceParametersPage::hidePanels()
{
    for (auto& panel : panels)
        panel->setVisible(false);
    shown.reset();
}

void VoiceParametersPage::showPanel(VoiceParameterPanel& panel, const StopRecord& stop, int voiceType)
{
    // Only the orchestral panel takes split keys. They are filled before load so that the stored
    // key has an item to select.
    if (panel.getKind() == VoicePanel::orchestral)
        panel.setSplitKeyItems(stop.section);
    panel.load(stop);
    // showFor runs after load, so its reset of hidden CELESTE controls replaces whatever load set
    // in them.
    panel.showFor(voiceType);
    juce::Desktop::getInstance().getAnimator().fadeIn(&panel, fadeMs);
}

void VoiceParametersPage::setTremulantItems(const StopRecord& stop)
{
    // An invalid section counts as zero tremulants, so only "Off" is offered.
    const int count = isValidSection(stop.section) ? context.model.info.tremulantCount[stop.section] : 0;
    for (auto& panel : panels)
        panel->setTremulantItems(count);
}

void VoiceParametersPage::applyTuningRule(int voiceType)
{
    // Updated on every refresh, even when applyTuningRule publishes nothing.
    tuningAllowed = isOrganVoice(voiceType);
    const auto enabled = tuningTabAfterRefresh(voiceType, isVoicingSubPage(context.hub.getPageMode()));
    if (enabled.has_value())
        context.topics.tuningTabAllowed.publish(*enabled);
}

void VoiceParametersPage::applyEnsembleRescaleRule()
{
    // The ensembleLinkChanged subscription carries no stop, so this overload uses the current one.
    applyEnsembleRescaleRule(context.currentStop());
}

void VoiceParametersPage::applyEnsembleRescaleRule(int stop)
{
    if (!isValidStopSlot(stop))
        return;
    const auto& record = context.model.stops[static_cast<std::size_t>(stop)];
    const bool editable = ensembleKeepsOwnVoice(context.model, stop);
    // Every panel gets the rule, not only the shown one, so a panel shown later already reads
    // correctly.
    for (auto& panel : panels)
        panel->setEnsembleRescaleEditable(editable, record.params[ensRescaleParam]);
}

void VoiceParametersPage::showSectionName(const StopRecord& stop)
{
    if (!isValidSection(stop.section))
        return;
    const auto name = textOf(context.model.sections[stop.section].name);
    context.header.sectionLabel.setText(juce::String::fromUTF8(name.data(), static_cast<int>(name.size())),
                                        juce::dontSendNotification);
}

void VoiceParametersPage::controlChanged(VoiceParameterPanel& panel, VoiceControl control)
{
    // A change reported in any page mode other than voicingPage is not stored.
    if (context.hub.getPageMode() != voicingPage)
        return;
    auto* stop = context.currentStopRecord();
    if (stop == nullptr)
        return;
    auto edit = context.beginEdit();
    const auto* depth = panel.findSlider(VoiceControl::celesteDepth);
    // Example: choosing a new Type while Depth reads 6 first sets Depth to 4 silently, so the edit
    // carries both bytes. With Depth already at 4, only the Type byte is stored.
    if (control == VoiceControl::celesteType && depth != nullptr && depth->getValue() != celesteDepthReset)
    {
        // A new celeste type starts from the middle depth.
        panel.setSliderValue(VoiceControl::celesteDepth, celesteDepthReset, juce::dontSendNotification);
        store(edit, *stop, VoiceControl::celesteDepth, celesteDepthReset);
    }
    // valueOf gives -1 for a choice with nothing chosen, and store skips that value.
    store(edit, *stop, control, panel.valueOf(control));
    // Both bytes and their messages go out through one apply.
    context.edits.apply(edit);
}

void VoiceParametersPage::store(EditBuilder& edit, StopRecord& stop, VoiceControl control, double value)
{
    const auto& definition = voiceControlDefinition(control);
    // Also skips a control whose param index is not valid for a stop.
    if ((definition.isChoice && value < 0.0) || !isValidStopParam(definition.paramIndex))
        return; // nothing chosen
    auto& byte = stop.params[static_cast<std::size_t>(definition.paramIndex)];
    // byteFromValue turns the shown value into the stored byte by the control's encoding.
    edit.set(byte, static_cast<std::uint8_t>(byteFromValue(definition.encoding, value)));
    // The lambda holds stop and byte by reference, so the messages are built from whatever the
    // byte holds when it runs.
    edit.messages([&stop, &byte, control] { return voiceControlMessages(stop, control, byte); });
}
} // namespace orvane
