/*
 * Builds and drives the advanced stop page. The singleControls table ties seven combo boxes,
 * through member pointers, to their captions, positions and stop settings. A box's position in
 * that table is the index passed to chosen, which writes the choice into the stop's params byte
 * inside an edit that carries the setting's message. buildFromModel refills the keyboard list and
 * applies the console masks and visibility rules. loadStop selects each box from the params
 * without sending and rebuilds the ensemble link list.
 */
#include "pages/voicing/AdvancedStopPage.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "editor/PageMode.h"
#include "model/CurrentVoice.h"
#include "model/WindchestLayout.h"
#include "pages/voicing/AdvancedStopRules.h"
#include "pages/voicing/BasicVoicePairing.h"
#include "pages/voicing/EnsembleLink.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/StopSettingMessages.h"

namespace orvane
{
namespace
{
constexpr int pageWidth = 1024;
constexpr int pageHeight = 620;
constexpr int boxWidth = 120;
constexpr int boxHeight = 40;
constexpr int firstColumn = 300;
constexpr int secondColumn = 590;
constexpr int thirdColumn = 880;
constexpr int swellRow = 80;
constexpr int controlsRow = 140;
constexpr int secondControlsRow = 200;
constexpr int vpiRow = 260;

// A choice box that stores 64 + its index (the ensemble link: the plain item index) in one byte of
// the stop's params and sends it with the setting's command and sub-number.
struct SingleControl
{
    juce::ComboBox AdvancedStopPage::*box;
    const char* caption;
    int x;
    int y;
    StopSettingMessage setting;
};

// The order must stay in step with singleControlCount and the captions array; an entry's position
// is the index chosen receives.
const SingleControl singleControls[AdvancedStopPage::singleControlCount] = {
    {&AdvancedStopPage::keyboard, "Keyboard", firstColumn, swellRow, stopSettings::swellKeyboard},
    {&AdvancedStopPage::reversible, "Reversible", firstColumn, controlsRow, stopSettings::reversible},
    {&AdvancedStopPage::cancel, "Cancel", secondColumn, controlsRow, stopSettings::cancel},
    {&AdvancedStopPage::appel, "Appel", thirdColumn, controlsRow, stopSettings::appel},
    {&AdvancedStopPage::airPressure, "Air Pressure", firstColumn, secondControlsRow,
     stopSettings::airPressure},
    {&AdvancedStopPage::ensembleLink, "Ensemble Link", secondColumn, secondControlsRow,
     stopSettings::ensembleLink},
    {&AdvancedStopPage::couplerPolicy, "Coupler Policy", thirdColumn, secondControlsRow,
     stopSettings::couplerPolicy},
};

// The console choices and the feature byte whose bits enable their items.
struct ConsoleChoice
{
    juce::ComboBox AdvancedStopPage::*box;
    Feature mask;
};
// Only these three boxes are masked; the other controls keep all their items enabled.
const ConsoleChoice consoleChoices[] = {
    {&AdvancedStopPage::reversible, Feature::reversibleMask},
    {&AdvancedStopPage::cancel, Feature::cancelMask},
    {&AdvancedStopPage::appel, Feature::appelMask},
};

std::uint8_t paramOf(const OrganModel& model, int stop, int byte)
{
    return model.stops[static_cast<size_t>(stop)].params[static_cast<size_t>(byte)];
}
} // namespace

AdvancedStopPage::AdvancedStopPage(EditorContext& editorContext)
    : swellKeys(editorContext, windchestByte::swellLowKey, windchestByte::swellHighKey,
                messages::setSwellBoxKeyRange, false),
      vpiKeys(editorContext, windchestByte::vpiLowKey, windchestByte::vpiHighKey, messages::setVpiKeyRange,
              false),
      context(editorContext)
{
    setBounds(0, 0, pageWidth, pageHeight);
    setUpRowTitle(swellTitle, "SWELLBOX", swellRow);
    setUpRowTitle(controlsTitle, "CONTROLS", controlsRow);
    setUpRowTitle(vpiTitle, "VPI", vpiRow);
    for (auto* title : {&swellTitle, &controlsTitle, &vpiTitle})
        addAndMakeVisible(title);

    fillChoiceBox(reversible, vocabulary::ReversibleTypeNames);
    fillChoiceBox(cancel, vocabulary::CancelTypeNames);
    fillChoiceBox(appel, vocabulary::AppelTypeNames);
    fillChoiceBox(airPressure, vocabulary::AirPressureNames);
    fillChoiceBox(couplerPolicy, vocabulary::CouplerPolicyNames);
    for (int i = 0; i < singleControlCount; ++i)
    {
        const auto& control = singleControls[i];
        auto& box = this->*control.box;
        setUpChoiceBox(box);
        box.setBounds(control.x, control.y, boxWidth, boxHeight);
        attachCaption(captions[static_cast<size_t>(i)], box, control.caption, false);
        addAndMakeVisible(box);
        // The lambda captures the table index, not the box, so chosen finds the setting through
        // singleControls.
        box.onChange = [this, i] { chosen(i); };
    }
    swellKeys.addTo(*this, secondColumn, thirdColumn, swellRow);
    vpiKeys.addTo(*this, firstColumn, secondColumn, vpiRow);

    returnButton.setBounds(thirdColumn, 440, boxWidth, boxHeight);
    returnButton.onClick = [this] { context.hub.showPage(voicingPage); };
    addAndMakeVisible(returnButton);
}

void AdvancedStopPage::buildFromModel()
{
    fillKeyboardChoices();
    applyConsoleMasks();
    applyStopRules(context.currentStop());
}

void AdvancedStopPage::refreshFromModel()
{
    buildFromModel();
    const int stop = context.currentStop();
    // Loading needs a voice in the header; without one, only the lists and visibility are rebuilt.
    if (headerVoiceType(context.model, stop) >= 0)
        loadStop(stop);
}

void AdvancedStopPage::clearOrganData()
{
    keyboard.clear(juce::dontSendNotification);
    ensembleLink.clear(juce::dontSendNotification);
    swellKeys.clear();
    vpiKeys.clear();
    // With lastStop at -1, the next basic-voice redirect searches upwards first, since -1 is below
    // every stop.
    lastStop = -1;
}

void AdvancedStopPage::currentStopChanged(int stop)
{
    if (!isValidStopSlot(stop))
        return;
    // Taken before loadStop overwrites lastStop; it decides which way leaveBasicVoice searches.
    const int previous = lastStop;
    loadStop(stop);
    // The redirect happens only while this page is the one shown.
    if (context.hub.getPageMode() == advancedStopPage && hasBasicVoice(context.model, stop))
        leaveBasicVoice(stop, previous);
}

void AdvancedStopPage::loadStop(int stop)
{
    applyStopRules(stop);
    swellKeys.load(stop);
    vpiKeys.load(stop);
    // The ensemble link byte holds a plain position, not choiceByteOffset plus an index, so
    // buildEnsembleLinkList selects that box instead.
    for (const auto& control : singleControls)
        if (control.box != &AdvancedStopPage::ensembleLink)
            selectChoiceIndex(this->*control.box,
                              paramOf(context.model, stop, control.setting.paramByte) - choiceByteOffset);
    buildEnsembleLinkList(stop);
    lastStop = stop;
}

void AdvancedStopPage::chosen(int controlIndex)
{
    const auto& control = singleControls[controlIndex];
    auto& box = this->*control.box;
    const int stop = context.currentStop();
    const bool isEnsembleLink = control.box == &AdvancedStopPage::ensembleLink;
    // The ensemble link item index is stored as it is; the other boxes are read through
    // selectedChoiceIndex and offset by choiceByteOffset below.
    const int index = isEnsembleLink ? box.getSelectedItemIndex() : selectedChoiceIndex(box);
    if (!isValidStopSlot(stop) || index < 0)
        return;

    auto& record = context.model.stops[static_cast<size_t>(stop)];
    auto& byte = record.params[static_cast<size_t>(control.setting.paramByte)];
    // Example: the third Cancel item (index 2) stores choiceByteOffset + 2, while ensemble item 2
    // stores 2, the position of the section's third stop.
    const int value = isEnsembleLink ? index : choiceByteOffset + index;
    auto edit = context.beginEdit();
    edit.set(byte, static_cast<std::uint8_t>(value));
    // The lambda builds the setting's message from the record as edited.
    edit.message([&record, &control] { return stopSettingMessage(record, control.setting); });
    context.edits.apply(edit);
    if (isEnsembleLink)
        context.topics.ensembleLinkChanged.publish(); // the voicing page applies its ENS. RESCALE rule
}

void AdvancedStopPage::fillKeyboardChoices()
{
    keyboard.clear(juce::dontSendNotification);
    // ID 1 is OFF and section s gets ID s + 2, so the choice index is the stored byte minus
    // choiceByteOffset. With 3 sections, index 0 is OFF and index 3 is the third section.
    keyboard.addItem("OFF", 1);
    // At most maxSections sections are listed even when the organ reports more; unnamed sections
    // show their number counted from 1.
    const int sections = std::min<int>(context.model.info.sectionCount, maxSections);
    for (int section = 0; section < sections; ++section)
    {
        const auto name = textOf(context.model.sections[static_cast<size_t>(section)].name);
        keyboard.addItem(name.empty() ? juce::String(section + 1) : juce::String(std::string(name)),
                         section + 2);
    }
    const int stop = context.currentStop();
    if (isValidStopSlot(stop))
        selectChoiceIndex(keyboard,
                          paramOf(context.model, stop, windchestByte::swellKeyboard) - choiceByteOffset);
}

void AdvancedStopPage::applyConsoleMasks()
{
    for (const auto& choice : consoleChoices)
    {
        auto& box = this->*choice.box;
        const auto mask = context.model.info.feature(choice.mask);
        // Item IDs start at 1, so item index i follows bit i of the mask. A mask of 0b101 enables
        // only the first and third items.
        for (int index = 0; index < box.getNumItems(); ++index)
            box.setItemEnabled(index + 1, consoleChoiceOffered(mask, index));
    }
}

void AdvancedStopPage::applyStopRules(int stop)
{
    // An invalid stop counts as not orchestral, so every control but VPI shows, and VPI follows
    // the pipe-interface feature.
    const auto visibility = advancedVisibility(context.model, stop);
    airPressure.setVisible(visibility.airPressure);
    swellKeys.setVisible(visibility.swellKeys);
    vpiTitle.setVisible(visibility.vpi);
    vpiKeys.setVisible(visibility.vpi);
    ensembleLink.setVisible(visibility.ensembleLink);
    couplerPolicy.setVisible(visibility.couplerPolicy);
}

void AdvancedStopPage::buildEnsembleLinkList(int stop)
{
    const auto list = ensembleLinkList(context.model, stop);
    ensembleLink.clear(juce::dontSendNotification);
    // Item IDs are stop + 1, while the item index among real items is the stop's position in the
    // section.
    ensembleLink.addSeparator();
    if (!list.heading.empty())
        ensembleLink.addSectionHeading(juce::String(list.heading));
    ensembleLink.addSeparator();
    for (const auto& item : list.items)
    {
        ensembleLink.addItem(juce::String(item.text), item.stop + 1);
        ensembleLink.setItemEnabled(item.stop + 1, item.enabled);
    }
    // A stored byte outside the item range leaves nothing selected.
    const bool offered = list.selectedIndex >= 0 && list.selectedIndex < static_cast<int>(list.items.size());
    if (offered)
        ensembleLink.setSelectedItemIndex(list.selectedIndex, juce::dontSendNotification);

    // When another pipe stop links to this one, the box is disabled and shows ensembleLinkedText
    // instead of a choice.
    ensembleLink.setEnabled(!list.linkedTarget);
    if (list.linkedTarget)
        ensembleLink.setText(ensembleLinkedText, juce::dontSendNotification);
}

void AdvancedStopPage::leaveBasicVoice(int stop, int previousStop)
{
    std::vector<int> selectorStops;
    auto& selector = context.header.stopSelector;
    // Selector IDs are stop + 1, so this recovers stop numbers in item order.
    for (int i = 0; i < selector.getNumItems(); ++i)
        selectorStops.push_back(selector.getItemId(i) - 1);

    const int neighbour = basicVoiceNeighbour(context.model, selectorStops, stop, previousStop);
    // The selection change is notified asynchronously, after this stop change finishes. With no
    // neighbour, either every other listed stop has a basic voice or the stop is not listed, and
    // the page returns to voicing.
    if (neighbour >= 0)
        selector.setSelectedId(neighbour + 1, juce::sendNotificationAsync);
    else
        context.hub.showPage(voicingPage);
}
} // namespace orvane
