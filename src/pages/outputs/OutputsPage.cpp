/*
 * Runs the OUTPUTS page. Two sub-tabs on the left switch between the positions and subSetup
 * panels. A horizontally scrolling viewport shows either the row of OutputColumns or, for one
 * output, the EqBandView. Strips on the right carry master, sub and external reverb. eqOutput,
 * which is -1 while no equaliser is open, decides the viewport's content and top, the row
 * captions, the Adv./Vol. label and the bypass button. Each control change becomes one edit: set
 * the model field or fields, attach a message read from the stored value, apply. buildFromModel is
 * the full reset for a new model, while refreshFromModel reloads the controls and rebuilds the
 * columns only when their count changes.
 */
#include "pages/outputs/OutputsPage.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "editor/RoutingAlerts.h"
#include "model/Vocabulary.h"
#include "pages/outputs/OutputControls.h"
#include "pages/outputs/OutputsLayout.h"
#include "pages/outputs/OutputsRules.h"
#include "platform/Artwork.h"
#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
using namespace outputs;

namespace
{
// Both sub-tabs share this radio group, so turning one on turns the other off.
constexpr int subTabRadioGroup = 4201;
constexpr int fadeMs = 200;
constexpr double masterLowest = -60.0;
constexpr double volumeLimit = 18.0;
constexpr int masterOffByte = 4; // -60 dB

constexpr std::string_view eqModeEntries[] = {"GEQ", "PEQ"};
constexpr vocabulary::Table EqModeNames(eqModeEntries);

void setUpSubTab(juce::TextButton& tab)
{
    setUpToggle(tab);
    tab.setRadioGroupId(subTabRadioGroup);
}
} // namespace

OutputsPage::OutputsPage(EditorContext& editorContext, RoutingCheckState& routingState,
                         std::unique_ptr<CopyOutputsPrompt> prompt)
    : positions(editorContext, routingState), subSetup(editorContext, routingState), context(editorContext),
      routing(routingState), copyPrompt(std::move(prompt)), eqBands(editorContext, narrowLook),
      networkLogo(artwork("dante_logo.png"))
{
    // Without an injected prompt, the copy question falls back to an alert window tied to this
    // page.
    if (copyPrompt == nullptr)
        copyPrompt = std::make_unique<AlertWindowCopyPrompt>(*this);
    // The page ignores clicks on its own empty area but lets its children receive them.
    setInterceptsMouseClicks(false, true);
    createLeftColumn();
    createViewControls();
    createStrips();
}

OutputsPage::~OutputsPage()
{
    stopTimer();
    eqMode.setLookAndFeel(nullptr);
}

void OutputsPage::createLeftColumn()
{
    setUpSubTab(extInTab);
    setUpSubTab(subTab);
    extInTab.setBounds(layout::extInTab);
    subTab.setBounds(layout::subTab);
    extInTab.onClick = [this] { showSubTab(false); };
    subTab.onClick = [this] { showSubTab(true); };
    addAndMakeVisible(extInTab);
    addAndMakeVisible(subTab);

    // Both panels sit at the same spot, and showSubTab keeps only one of them visible.
    positions.setTopLeftPosition(layout::leftX, layout::subTabPanelY);
    subSetup.setTopLeftPosition(layout::leftX, layout::subTabPanelY);
    positions.onPositionsChanged = [this] { repaintEditor(); };
    subSetup.onSubOutputsChanged = [this]
    {
        for (auto& column : columns)
            column->refreshFromModel();
        applyColumnView();
        repaintEditor();
    };
    addAndMakeVisible(positions);
    addChildComponent(subSetup);

    setUpCaption(speakerCaption, "Speakers Controls Mode");
    speakerCaption.setBounds(layout::speakerCaption);
    addAndMakeVisible(speakerCaption);
    setUpChoiceBox(speakerMode);
    speakerMode.setBounds(layout::speakerMode);
    speakerMode.onChange = [this]
    {
        const int id = speakerMode.getSelectedId();
        // Item ids are entry + 1 because id 0 means no selection, so id 3 stores mode 2.
        if (id <= 0)
            return;
        auto& mode = context.model.settings.speakerControlMode;
        storeSetting(mode, static_cast<std::uint8_t>(id - 1),
                     [&mode] { return messages::organSetting(wire::organWide::speakerControlMode, mode); });
    };
    addAndMakeVisible(speakerMode);
}

void OutputsPage::createViewControls()
{
    setUpToggle(advancedButton);
    advancedButton.setBounds(layout::advancedButton);
    advancedButton.onClick = [this] { advancedClicked(); };
    addAndMakeVisible(advancedButton);

    setUpCaption(titleCaption, {}, juce::Justification::centredRight);
    addAndMakeVisible(titleCaption);
    for (auto& caption : rowCaptions)
    {
        setUpCaption(caption, {}, juce::Justification::centredRight);
        addAndMakeVisible(caption);
    }
    setUpCaption(volumeCaption, "Volume", juce::Justification::centredRight);
    volumeCaption.setBounds(layout::captionX - 6, layout::columnViewTop + OutputColumn::volumeTop,
                            layout::captionWidth + 6, 22);
    addAndMakeVisible(volumeCaption);

    // The columns scroll sideways only; there is no vertical scroll bar.
    view.setScrollBarsShown(false, true);
    // The viewport does not own its content; openEqualiser and closeEqualiser swap it between
    // columnsContent and eqBands.
    view.setViewedComponent(&columnsContent, false);
    addAndMakeVisible(view);
    eqBands.onCellChanged = [this] { repaintEditor(); };

    setUpChoiceBox(eqMode);
    fillChoiceBox(eqMode, EqModeNames);
    eqMode.setLookAndFeel(&narrowLook);
    eqMode.setBounds(layout::eqModeBox);
    eqMode.onChange = [this] { eqModeChosen(); };
    addChildComponent(eqMode);

    copyButton.setBounds(layout::copyButton);
    copyButton.onClick = [this] {
        // The prompt reports zero-based output indices, and copyOutput checks them as one-based
        // entries.
        copyPrompt->ask(context.model,
                        [this](int source, int destination) { copyOutput(source, destination); });
    };
    addAndMakeVisible(copyButton);

    setUpToggle(bypassButton);
    bypassButton.setBounds(layout::bypassButton);
    bypassButton.onClick = [this] { bypassClicked(); };
    addChildComponent(bypassButton);
}

void OutputsPage::createStrips()
{
    setUpCaption(masterCaption, "MASTER");
    setUpCaption(subCaption, "SUB");
    setUpCaption(extReverbCaption, "Ext. Rev.");
    setUpBar(masterVolume, masterLowest, 0.0, 1.0, {});
    masterVolume.textFromValueFunction = [](double value)
    { return value <= masterLowest ? juce::String("Off") : juce::String(juce::roundToInt(value)) + " dB"; };
    setUpBar(subVolume, -volumeLimit, volumeLimit, 1.0, " dB");
    setUpKnob(extReverb, 0.0, 100.0, 1.0, false);
    setUpKnob(subReverbLeft, 0.0, 100.0, 1.0, false);
    setUpKnob(subReverbRight, 0.0, 100.0, 1.0, false);
    for (auto* control : std::initializer_list<juce::Component*>{&masterCaption, &masterVolume,
                                                                 &extReverbCaption, &extReverb})
        addAndMakeVisible(control);
    for (auto* control :
         std::initializer_list<juce::Component*>{&subCaption, &subVolume, &subReverbLeft, &subReverbRight})
        addChildComponent(control);

    auto& settings = context.model.settings;
    masterVolume.onValueChange = [this, &settings]
    {
        // The master byte is choiceOffset plus the rounded dB value. It is written to both master
        // fields in one edit, with a single message on the master volume index.
        const auto value =
            static_cast<std::uint8_t>(choiceOffset + juce::roundToInt(masterVolume.getValue()));
        auto edit = context.beginEdit();
        edit.set(settings.masterVolume, value);
        edit.set(settings.masterVolumeCopy, value);
        edit.message(
            [&settings]
            {
                return messages::organSetting(wire::organWide::outputVolume, wire::outputVolumeIndex::master,
                                              settings.masterVolume);
            });
        context.edits.apply(edit);
    };
    subVolume.onValueChange = [this, &settings]
    {
        storeSetting(settings.subVolume,
                     static_cast<std::uint8_t>(choiceOffset + juce::roundToInt(subVolume.getValue())),
                     [&settings]
                     {
                         return messages::organSetting(wire::organWide::outputVolume,
                                                       wire::outputVolumeIndex::sub, settings.subVolume);
                     });
    };
    extReverb.onValueChange = [this, &settings]
    {
        storeSetting(settings.extReverb, static_cast<std::uint8_t>(juce::roundToInt(extReverb.getValue())),
                     [&settings]
                     { return messages::organSetting(wire::organWide::extReverb, settings.extReverb); });
    };
    for (int side = 0; side < 2; ++side)
    {
        auto& knob = side == 0 ? subReverbLeft : subReverbRight;
        auto& field = side == 0 ? settings.subRevLeft : settings.subRevRight;
        // The knob and the model field are captured by reference, and side picks which reverb send
        // of the sub output the message addresses.
        knob.onValueChange = [this, &knob, &field, side]
        {
            storeSetting(field, static_cast<std::uint8_t>(juce::roundToInt(knob.getValue())),
                         [&field, side] {
                             return messages::setOutputReverbSend(wire::outputVolumeIndex::sub, side, field);
                         });
        };
    }
    layOutStrips();
}

void OutputsPage::layOutStrips()
{
    const bool withSub = hasGeneralSub(context.model);
    // With a sub strip, the master strip moves right from x 917 to x 932.
    const int masterX = withSub ? layout::masterBarXWithSub : layout::masterBarX;
    const int barTop = layout::columnViewTop + OutputColumn::volumeTop;
    // Knobs are 65 pixels square and start 2 pixels left of their 60-pixel bar.
    const auto knobArea = [](int barX, int y)
    { return juce::Rectangle<int>(barX - 2, y, knobSize, knobSize); };
    // Rows follow OutputColumn's rows below columnViewTop, so the sub reverb knobs line up with
    // the columns' REV L and REV R rows; row 3 is at 52 + 22 + 195 = 269.
    const auto rowY = [](int row)
    { return layout::columnViewTop + OutputColumn::titleHeight + OutputColumn::rowHeight * row; };

    masterCaption.setBounds(masterX - 5, layout::stripCaptionY, layout::barWidth + 10, 22);
    extReverbCaption.setBounds(masterX - 5, layout::extReverbCaptionY, layout::barWidth + 10, 18);
    extReverb.setBounds(knobArea(masterX, layout::extReverbKnobY));
    masterVolume.setBounds(masterX, barTop, layout::barWidth, OutputColumn::volumeHeight);
    subCaption.setBounds(layout::subBarX - 5, layout::stripCaptionY, layout::barWidth + 10, 22);
    subVolume.setBounds(layout::subBarX, barTop, layout::barWidth, OutputColumn::volumeHeight);
    subReverbLeft.setBounds(knobArea(layout::subBarX, rowY(3)));
    subReverbRight.setBounds(knobArea(layout::subBarX, rowY(4)));
    subCaption.setVisible(withSub);
    subVolume.setVisible(withSub);
}

void OutputsPage::showSubTab(bool subSetupShown)
{
    (subSetupShown ? subTab : extInTab).setToggleState(true, juce::dontSendNotification);
    auto& shown = subSetupShown ? static_cast<juce::Component&>(subSetup) : positions;
    auto& hidden = subSetupShown ? static_cast<juce::Component&>(positions) : subSetup;
    hidden.setVisible(false);
    // Only a hidden panel fades in, so clicking the tab already shown just repaints.
    if (!shown.isVisible())
        juce::Desktop::getInstance().getAnimator().fadeIn(&shown, fadeMs);
    repaintEditor();
}

void OutputsPage::buildFromModel()
{
    routing.outputsWindchest = 0;
    // The equaliser closes before the columns are rebuilt so the viewport returns to
    // columnsContent. If the equaliser is bypassed, it is un-bypassed first, which sends its bands
    // again.
    closeEqualiser();
    rebuildColumns();
    showSubTab(false);
    refreshFromModel();
}

void OutputsPage::rebuildColumns()
{
    columns.clear();
    const int count = outputs::columnCount(context.model.settings);
    for (int k = 0; k < count; ++k)
    {
        auto column = std::make_unique<OutputColumn>(context, k, narrowLook);
        column->setTopLeftPosition(k * columnWidth, 0);
        column->onEqClicked = [this](int output) { openEqualiser(output); };
        column->onAssignmentChanged = [this](int output)
        {
            // The overlap check runs only when the changed output is a general one.
            if (isGeneralOutput(context.model.settings, output))
                checkGeneralOutputOverlap(context.model, output, context.alerts);
            repaintEditor();
        };
        columnsContent.addAndMakeVisible(*column);
        columns.push_back(std::move(column));
    }
    columnsContent.setSize(std::max(count, 1) * columnWidth, OutputColumn::height);
}

void OutputsPage::refreshFromModel()
{
    // Columns are rebuilt only when their count changes; otherwise the existing ones are reloaded
    // in place.
    if (static_cast<int>(columns.size()) != outputs::columnCount(context.model.settings))
        rebuildColumns();
    positions.refreshFromModel();
    subSetup.refreshFromModel();
    refreshSpeakerMode();
    refreshStrips();
    for (auto& column : columns)
        column->refreshFromModel();

    const bool eqAvailable = context.model.info.outputEqAvailable;
    eqMode.setVisible(eqAvailable);
    selectChoiceIndex(eqMode, eqBands.mode());
    // Losing output equalisers closes an open editor. An editor that stays open reloads its
    // output's bands, possibly in a changed mode.
    if (!eqAvailable)
        closeEqualiser();
    if (eqOutput >= 0)
        eqBands.showOutput(eqOutput);
    applyColumnView();
    repaintEditor();
}

void OutputsPage::refreshSpeakerMode()
{
    // speakerModeEntries gives an inclusive first..last range of name indices, and an empty range
    // leaves the box disabled.
    const auto entries = speakerModeEntries(context.model.info.feature(Feature::speakerControl));
    speakerMode.clear(juce::dontSendNotification);
    for (int entry = entries.first; entry <= entries.last; ++entry)
        speakerMode.addItem(juce::String(std::string(vocabulary::SpeakerControlModeNames[entry])), entry + 1);
    speakerMode.setEnabled(!entries.isEmpty());
    speakerMode.setSelectedId(context.model.settings.speakerControlMode + 1, juce::dontSendNotification);
}

void OutputsPage::refreshStrips()
{
    const auto& settings = context.model.settings;
    layOutStrips();
    // The value is loaded first, then replaced by the bottom of the bar when the stored byte is at
    // or below masterOffByte, so every such byte shows "Off".
    masterVolume.setValue(settings.masterVolume - choiceOffset, juce::dontSendNotification);
    if (settings.masterVolume <= masterOffByte)
        masterVolume.setValue(masterLowest, juce::dontSendNotification);
    subVolume.setValue(settings.subVolume - choiceOffset, juce::dontSendNotification);
    extReverb.setValue(settings.extReverb, juce::dontSendNotification);
    subReverbLeft.setValue(settings.subRevLeft, juce::dontSendNotification);
    subReverbRight.setValue(settings.subRevRight, juce::dontSendNotification);
    masterVolume.updateText(); // "Off" at the bottom, even for an unchanged value
}

void OutputsPage::applyColumnView()
{
    const bool editing = eqOutput >= 0;
    const bool advanced = advancedButton.getToggleState();
    const ColumnView columnView{advanced, context.model.info.outputEqAvailable,
                                offersMainAntiphonal(context.model)};
    for (auto& column : columns)
        column->setView(columnView);

    // The sub reverb knobs show only in the advanced column view of an organ with a general sub,
    // and never while an equaliser is open.
    const bool subKnobs = !editing && advanced && hasGeneralSub(context.model);
    subReverbLeft.setVisible(subKnobs);
    subReverbRight.setVisible(subKnobs);
    // While an equaliser is open, this button is the way back to the columns, so it reads "Vol.".
    advancedButton.setButtonText(editing ? "Vol." : "Adv.");
    bypassButton.setVisible(editing);
    volumeCaption.setVisible(!editing);

    // The view starts at y 52 for columns, 125 for PEQ bands and 200 for GEQ bands, and always
    // ends at 615.
    const int top = !editing ? layout::columnViewTop
                             : (eqBands.mode() == peqMode ? layout::peqViewTop : layout::geqViewTop);
    // The view ends 4 pixels inside the right panel: at x 838 with a sub strip and 903 without, so
    // it is 446 or 511 pixels wide from x 392.
    const int right =
        layout::rightPanelX +
        (hasGeneralSub(context.model) ? layout::rightPanelWidthWithSub : layout::rightPanelWidth) - 4;
    view.setBounds(layout::viewX, top, right - layout::viewX, layout::viewBottom - top);
    // Captions are placed last because they read the view's new y.
    setRowCaptions();
}

void OutputsPage::setRowCaptions()
{
    for (auto& caption : rowCaptions)
        caption.setText({}, juce::dontSendNotification);
    titleCaption.setText({}, juce::dontSendNotification);
    const auto placeCaption = [](juce::Label& caption, int y, int height)
    { caption.setBounds(layout::captionX - 6, y, layout::captionWidth + 6, height); };

    if (eqOutput >= 0)
    {
        titleCaption.setText("OUT. " + juce::String(eqOutput + 1), juce::dontSendNotification);
        placeCaption(titleCaption, view.getY(), 28);
        if (eqBands.mode() == peqMode)
        {
            const char* names[] = {"Type", "Freq", "Q"};
            for (int r = 0; r < 3; ++r)
            {
                auto& caption = rowCaptions[static_cast<std::size_t>(r)];
                caption.setText(names[r], juce::dontSendNotification);
                // Each PEQ caption lines up with band 0's matching control, at the view's top plus
                // that control's y. The bands must already be laid out, which openEqualiser does
                // before calling applyColumnView.
                const auto& control = r == 0
                                          ? static_cast<juce::Component&>(eqBands.band(0).type)
                                          : (r == 1 ? static_cast<juce::Component&>(eqBands.band(0).frequency)
                                                    : eqBands.band(0).q);
                placeCaption(caption, view.getY() + control.getY(), control.getHeight());
            }
        }
        return;
    }

    const bool advanced = advancedButton.getToggleState();
    const char* advancedNames[] = {"", "ANT.", "GEN.", "REV L", "REV R"};
    for (int r = 0; r < OutputColumn::rowCount; ++r)
    {
        auto& caption = rowCaptions[static_cast<std::size_t>(r)];
        // ANT. is dropped when the model does not offer it, matching the columns that hide that
        // box.
        const bool antHidden = r == 1 && !offersMainAntiphonal(context.model);
        if (advanced)
            caption.setText(antHidden ? "" : advancedNames[r], juce::dontSendNotification);
        else if (!context.model.info.outputEqAvailable)
            caption.setText(juce::String(std::string(vocabulary::EqBandLabels[r])),
                            juce::dontSendNotification);
        placeCaption(caption, layout::columnViewTop + OutputColumn::titleHeight + OutputColumn::rowHeight * r,
                     OutputColumn::rowHeight);
    }
}

void OutputsPage::advancedClicked()
{
    if (eqOutput >= 0)
    {
        // While an equaliser is open, the button only closes it. Its toggle is reset so the
        // columns come back in the plain view.
        advancedButton.setToggleState(false, juce::dontSendNotification);
        closeEqualiser();
        return;
    }
    applyColumnView();
    repaintEditor();
}

void OutputsPage::openEqualiser(int output)
{
    // The call is ignored unless the model has output equalisers and this output has one.
    if (!context.model.info.outputEqAvailable || !isValidEqOutput(output))
        return;
    eqOutput = output;
    // The advanced view is turned off and the bands are laid out before applyColumnView, which
    // sizes the view and places the captions from them.
    advancedButton.setToggleState(false, juce::dontSendNotification);
    eqBands.showOutput(output);
    view.setViewedComponent(&eqBands, false);
    applyColumnView();
    // Starting at alpha 0 and animating to the same bounds with a final alpha of 1 gives a 200 ms
    // fade-in without movement.
    view.setAlpha(0.0f);
    juce::Desktop::getInstance().getAnimator().animateComponent(&view, view.getBounds(), 1.0f, fadeMs, false,
                                                                1.0, 1.0);
    repaintEditor();
}

void OutputsPage::closeEqualiser()
{
    if (eqBands.isBypassed())
    {
        // The bypass is undone on close so the equaliser is not left bypassed for the next output
        // opened; setBypassed(false) sends each band with its own flag.
        bypassButton.setToggleState(false, juce::dontSendNotification);
        eqBands.setBypassed(false);
    }
    advancedButton.setEnabled(true);
    eqOutput = -1;
    view.setViewedComponent(&columnsContent, false);
    applyColumnView();
    repaintEditor();
}

void OutputsPage::bypassClicked()
{
    // The toggle has already flipped by the time onClick runs, so its state is the new bypass
    // setting.
    const bool bypassed = bypassButton.getToggleState();
    eqBands.setBypassed(bypassed);
    // The Adv./Vol. button is locked while the equaliser is bypassed, and closeEqualiser unlocks
    // it.
    advancedButton.setEnabled(!bypassed);
    repaintEditor();
}

void OutputsPage::eqModeChosen()
{
    const int chosen = selectedChoiceIndex(eqMode);
    const int current = eqBands.mode();
    if (chosen < 0 || chosen == current)
        return;
    // The change asks first. Button 0 ("Ok") applies the new mode; any other answer puts the box
    // back to the current mode.
    context.alerts.show({"Change EQ type", "This will reset all EQs in DANTE interface", {"Ok", "Cancel"}},
                        [this, chosen, current](int button)
                        {
                            if (button == 0)
                                applyEqMode(chosen);
                            else
                                selectChoiceIndex(eqMode, current);
                        });
}

void OutputsPage::applyEqMode(int mode)
{
    auto& info = context.model.info;
    // The mode lives in the model's info, not its settings. refreshFromModel then reloads the page
    // so the bands and the view's top follow the new mode.
    storeSetting(info.outputEqMode, static_cast<std::uint8_t>(mode),
                 [&info] { return messages::setOutputEqMode(info.outputEqMode); });
    refreshFromModel();
    // The whole window is disabled for eqTypeLockMs, and timerCallback enables it again.
    if (auto* window = getTopLevelComponent())
        window->setEnabled(false);
    startTimer(eqTypeLockMs);
}

void OutputsPage::timerCallback()
{
    stopTimer();
    if (auto* window = getTopLevelComponent())
        window->setEnabled(true);
}

void OutputsPage::copyOutput(int source, int destination)
{
    const auto& model = context.model;
    // Copying onto itself, or from or to a disabled entry, does nothing. Entries are one-based, so
    // output 0 is entry 1.
    if (source == destination || !copyEntryEnabled(model, source + 1) ||
        !copyEntryEnabled(model, destination + 1))
        return;
    auto& settings = context.model.settings;
    const auto& from = settings.outputRecords[static_cast<std::size_t>(source)];
    auto& to = settings.outputRecords[static_cast<std::size_t>(destination)];
    const auto d = static_cast<std::size_t>(destination);

    auto edit = context.beginEdit();
    // The whole record is copied, and the destination's separate volume copy is kept equal to its
    // record's volume byte.
    edit.set(to, from);
    edit.set(settings.outputVolumeCopy[d], from[outputByte::volume]);
    edit.messages(
        [&to, k = destination]
        {
            // Ten messages go to the destination, read from its record when the lambda runs:
            // volume, the ANT. and GEN. settings (sub-commands 0 and 1), both reverb sends, then
            // the five band bytes.
            std::vector<wire::Bytes> sent{
                messages::organSetting(wire::organWide::outputVolume, k, to[outputByte::volume]),
                messages::organSetting(wire::organWide::outputSetting, 0, k, to[outputByte::mainAntiphonal]),
                messages::organSetting(wire::organWide::outputSetting, 1, k, to[outputByte::assignment]),
                messages::setOutputReverbSend(k, 0, to[outputByte::reverbLeft]),
                messages::setOutputReverbSend(k, 1, to[outputByte::reverbRight])};
            for (int band = 0; band < OutputColumn::rowCount; ++band)
                sent.push_back(messages::organSetting(wire::organWide::outputByte, k, band,
                                                      to[static_cast<std::size_t>(band)]));
            return sent;
        });
    // The EQ tables are copied only when both outputs have equalisers, and each table's whole row
    // for the source replaces the destination's row.
    if (model.info.outputEqAvailable && isValidEqOutput(source) && isValidEqOutput(destination))
    {
        for (auto* table :
             {&settings.eqOn, &settings.eqGain, &settings.eqFreq, &settings.eqQ, &settings.eqType})
            edit.set((*table)[d], (*table)[static_cast<std::size_t>(source)]);
        edit.messages(
            [&settings, k = destination]
            {
                std::vector<wire::Bytes> cells;
                for (int band = 0; band < eqBandCount; ++band)
                    cells.push_back(messages::setEqCell(
                        settings, k, band,
                        settings.eqOn[static_cast<std::size_t>(k)][static_cast<std::size_t>(band)] != 0));
                return cells;
            });
    }
    // The record, the volume copy and the EQ rows all go in one edit and one apply.
    context.edits.apply(edit);

    // The overlap check runs after apply so it sees the copied assignment.
    if (isGeneralOutput(settings, destination))
        checkGeneralOutputOverlap(context.model, destination, context.alerts);
    // The columns are reloaded because the edit changed the model without going through their
    // controls.
    for (auto& column : columns)
        column->refreshFromModel();
    repaintEditor();
}

void OutputsPage::storeSetting(std::uint8_t& field, std::uint8_t value, std::function<wire::Bytes()> message)
{
    auto edit = context.beginEdit();
    edit.set(field, value);
    edit.message(std::move(message));
    context.edits.apply(edit);
}

void OutputsPage::repaintEditor()
{
    repaint();
    context.hub.repaintEditor();
}
} // namespace orvane
