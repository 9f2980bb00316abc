/*
 * Builds and drives the MAIN setup sub-tab. The constructor creates four titled groups of controls
 * once. Each control's callback writes one model field through setup::applyFieldEdit and supplies
 * a lambda that builds the organ message for it. buildFromModel fills the reverb preset names from
 * the organ data and shows or hides the controls that depend on the model type. refreshFromModel
 * copies model values into the controls with dontSendNotification, so loading never triggers an
 * edit. Organ-wide bytes are stored with settingOffset added and shown with it subtracted, and
 * every reverb edit addresses the preset REVERB TYPE shows.
 */
#include "pages/setup/MainSettingsPanel.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "editor/Panels.h"
#include "pages/setup/SettingsValues.h"
#include "pages/setup/SetupControls.h"
#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
using setup::byteOf;
using setup::shownInteger;

constexpr int panelX = 5;
constexpr int panelWidth = 1014;
constexpr int titleHeight = 22;
// One panel rectangle per group, in the same order as groupTitles. The constructor puts each title
// at the top of its area and paint draws them.
const std::array<juce::Rectangle<int>, 4> groupAreas{{
    {panelX, 20, panelWidth, 115},
    {panelX, 140, panelWidth, 120},
    {panelX, 265, panelWidth, 140},
    {panelX, 410, panelWidth, 120},
}};
constexpr const char* groupTitles[] = {"INTERNAL EQUALIZER", "REVERBERATION", "PITCH & TUNING",
                                       "CONSOLE SETUP"};
constexpr const char* eqBandCaptions[internalEqBandCount] = {"100 Hz", "320 Hz", "1 kHz", "3.2 kHz",
                                                             "10 kHz"};

constexpr int knobSize = 65;
constexpr int knobSpacing = 130;
// Centres a row of five knobs (four gaps) in a 1024-wide panel: (1024 - 520 - 65) / 2 = 219, so
// the knobs start at x 219, 349, 479, 609 and 739.
constexpr int firstKnobX = (1024 - 4 * knobSpacing - knobSize) / 2;
constexpr int barWidth = 170;
constexpr int barHeight = 60;
constexpr int stepWidth = 120;
constexpr int highestPercent = 100;

// Model types 0 and 1 have neither a reverb amount nor a sub loudness.
bool hasAmountAndSubLoudness(int modelType)
{
    return modelType > 1;
}
} // namespace

MainSettingsPanel::MainSettingsPanel(EditorContext& editorContext) : context(editorContext)
{
    // The panel itself ignores clicks while its child controls still receive them.
    setInterceptsMouseClicks(false, true);
    // titles and groupAreas both have four entries, so the same index pairs a title with its
    // panel.
    for (std::size_t group = 0; group < titles.size(); ++group)
    {
        const auto area = groupAreas[group];
        setup::setUpTitle(titles[group], groupTitles[group],
                          {area.getX(), area.getY() + 2, area.getWidth(), titleHeight});
        addAndMakeVisible(titles[group]);
    }
    createEqualiser();
    createReverberation();
    createTuning();
    createConsoleSetup();
}

void MainSettingsPanel::createEqualiser()
{
    for (int band = 0; band < internalEqBandCount; ++band)
    {
        auto& knob = eqKnobs[static_cast<std::size_t>(band)];
        auto& caption = eqCaptions[static_cast<std::size_t>(band)];
        const int x = firstKnobX + knobSpacing * band;
        // Each band ranges -8..8 and is stored with settingOffset added; 0 on the knob is the
        // stored value settingOffset.
        setup::setUpKnob(knob, *this, -8.0, 8.0);
        knob.setBounds(x, 68, knobSize, knobSize);
        setup::setUpCaptionAbove(caption, eqBandCaptions[band], {x - 25, 45, knobSize + 50, 22});
        addAndMakeVisible(knob);
        addAndMakeVisible(caption);
        // band is captured by value and knob by reference. The knob is an element of a member
        // array, so the reference lives as long as the panel.
        knob.onValueChange = [this, band, &knob]
        {
            auto& field = context.model.settings.internalEq[static_cast<std::size_t>(band)];
            setup::applyFieldEdit(
                context, field, byteOf(shownInteger(knob), settingOffset),
                [&field, band] { return messages::organSetting(wire::organWide::internalEq, band, field); });
        };
    }
}

void MainSettingsPanel::createReverberation()
{
    for (auto* box : {&reverbType, &dryWetMode})
        setUpChoiceBox(*box);
    // Only the dry/wet list is fixed here; reverb type names come from the organ's presets in
    // fillReverbTypes.
    fillChoiceBox(dryWetMode, vocabulary::DryWetModeNames);
    setup::placeWithCaption(*this, reverbType, reverbTypeCaption, "REVERB TYPE", {180, 172, 190, 30});
    setup::placeWithCaption(*this, dryWetMode, dryWetModeCaption, "D/W MODE", {180, 216, 190, 30});
    reverbType.onChange = [this] { reverbTypeChosen(); };
    dryWetMode.onChange = [this] { dryWetModeChosen(); };

    // Ties each bar to the ReverbPreset byte it edits through a pointer to member, so all three
    // bars share one handler. The preset itself is resolved when the bar moves.
    struct Bar
    {
        juce::Slider& bar;
        juce::Label& caption;
        const char* text;
        std::uint8_t ReverbPreset::*field;
    };
    int x = 420;
    for (const Bar& each : {Bar{amount, amountCaption, "Amount", &ReverbPreset::amount},
                            Bar{earlyReflections, earlyReflectionsCaption, "Early Reflections",
                                &ReverbPreset::earlyReflections},
                            Bar{diffusion, diffusionCaption, "Diffusion", &ReverbPreset::diffusion}})
    {
        // Bars run 0..100 percent in whole steps, and their values are stored without an offset.
        setup::setUpBar(each.bar, false, 0.0, highestPercent, 1.0, 70, 24);
        each.bar.setTextValueSuffix("%");
        each.bar.setBounds(x, 188, barWidth, barHeight);
        setup::setUpCaptionAbove(each.caption, each.text, {x, 164, barWidth, 24});
        addAndMakeVisible(each.bar);
        addAndMakeVisible(each.caption);
        each.bar.onValueChange = [this, field = each.field, &bar = each.bar] { reverbBarMoved(field, bar); };
        // The three bars sit 200 apart, at x 420, 620 and 820.
        x += 200;
    }
}

void MainSettingsPanel::createTuning()
{
    auto& settings = context.model.settings;
    // Cents run -100..100 in tenths; fineTuneOfCents converts them to the stored byte.
    setup::setUpWideStepSlider(cents, -100.0, 100.0, 0.1, 170);
    cents.setNumDecimalPlacesToDisplay(1);
    setup::placeWithCaption(*this, cents, centsCaption, "Cents", {130, 300, 170, setup::stepSliderHeight});
    cents.onValueChange = [this] { centsChanged(); };

    a4.setColour(juce::Label::backgroundColourId, juce::Colour(0xff404040));
    a4.setColour(juce::Label::textColourId, juce::Colour(0xffd0d0d0));
    a4.setColour(juce::Label::outlineColourId, juce::Colour(0xff24211a));
    a4.setFont(juce::Font(boldCaptionHeight, juce::Font::bold));
    a4.setJustificationType(juce::Justification::centred);
    // Shows the A4 text for a fineTune of 0 until refreshFromModel supplies the real value.
    a4.setText(a4Text(0), juce::dontSendNotification);
    a4.setBounds(320, 300, 190, setup::stepSliderHeight);
    addAndMakeVisible(a4);

    createOrganByteSlider(ensemble, ensembleCaption, "Ensemble", {700, 300}, 8, &OrganSettings::ensemble,
                          wire::organWide::ensemble);

    setUpChoiceBox(airConfig);
    fillChoiceBox(airConfig, vocabulary::AirConfigNames);
    setup::placeWithCaption(*this, airConfig, airConfigCaption, "Air Config", {130, 352, 220, 30});
    airConfig.onChange = [this, &settings]
    {
        // An index of -1 (no selection) sends nothing. Otherwise the index is stored with
        // settingOffset added and sent as an output-setting sub-message.
        if (selectedChoiceIndex(airConfig) >= 0)
            offsetByteChanged(settings.airConfig, selectedChoiceIndex(airConfig),
                              [&settings]
                              {
                                  return messages::organSetting(wire::organWide::outputSetting,
                                                                wire::outputSettingSub::airConfig,
                                                                settings.airConfig);
                              });
    };

    createOrganByteSlider(pressure, pressureCaption, "Pressure", {700, 350}, 8, &OrganSettings::windPressure,
                          wire::organWide::windPressure);
}

void MainSettingsPanel::createConsoleSetup()
{
    auto& settings = context.model.settings;
    setUpChoiceBox(trackerTouch);
    fillChoiceBox(trackerTouch, vocabulary::TrackerTouchNames);
    setup::placeWithCaption(*this, trackerTouch, trackerTouchCaption, "Tracker Touch", {180, 452, 200, 30});
    trackerTouch.onChange = [this, &settings]
    {
        // Same guard as air config; the tracker touch byte goes out as a console-setting
        // sub-message.
        if (selectedChoiceIndex(trackerTouch) >= 0)
            offsetByteChanged(settings.trackerTouch, selectedChoiceIndex(trackerTouch),
                              [&settings]
                              {
                                  return messages::organSetting(wire::organWide::consoleSetting,
                                                                wire::consoleSettingSub::trackerTouch,
                                                                settings.trackerTouch);
                              });
    };

    // Sub loudness is 0..3. applyModelType hides it, together with Amount, for model types 0 and
    // 1.
    createOrganByteSlider(subLoudness, subLoudnessCaption, "Sub Loud.", {700, 447}, 3,
                          &OrganSettings::subLoudness, wire::organWide::subLoudness);
}

// The pointer-to-member field lets one routine serve ensemble, pressure and sub loudness. The
// lambda looks the field up in context.model.settings each time the slider moves.
void MainSettingsPanel::createOrganByteSlider(juce::Slider& slider, juce::Label& caption, const char* text,
                                              juce::Point<int> place, int maximum,
                                              std::uint8_t OrganSettings::*field, int command)
{
    setup::setUpWideStepSlider(slider, 0.0, maximum, 1.0, stepWidth);
    setup::placeWithCaption(*this, slider, caption, text,
                            {place.x, place.y, stepWidth, setup::stepSliderHeight});
    slider.onValueChange = [this, &slider, field, command]
    {
        auto& byte = context.model.settings.*field;
        offsetByteChanged(byte, shownInteger(slider),
                          [&byte, command] { return messages::organSetting(command, byte); });
    };
}

template <typename MakeMessage>
void MainSettingsPanel::offsetByteChanged(std::uint8_t& field, int value, MakeMessage make)
{
    // The stored byte is the shown value plus settingOffset; make builds the message for that
    // field.
    setup::applyFieldEdit(context, field, byteOf(value, settingOffset), std::move(make));
}

void MainSettingsPanel::buildFromModel()
{
    // Reverb names depend on the organ's preset count, and control visibility depends on its model
    // type.
    fillReverbTypes();
    applyModelType();
}

void MainSettingsPanel::applyModelType()
{
    const bool shown = hasAmountAndSubLoudness(context.model.info.feature(Feature::modelType));
    for (juce::Component* control :
         std::initializer_list<juce::Component*>{&amount, &amountCaption, &subLoudness, &subLoudnessCaption})
        control->setVisible(shown);
}

void MainSettingsPanel::fillReverbTypes()
{
    // Clearing without notification keeps reverbTypeChosen from firing. Items use id preset + 1
    // because JUCE reserves id 0 for "no selection".
    reverbType.clear(juce::dontSendNotification);
    const int count = reverbPresetCountOf(context.model.info);
    for (int preset = 0; preset < count; ++preset)
    {
        const auto name = textOf(context.model.reverbPresets[static_cast<std::size_t>(preset)].name);
        reverbType.addItem(setup::shownText(name), preset + 1);
    }
}

void MainSettingsPanel::refreshFromModel()
{
    const auto& model = context.model;
    const auto& settings = model.settings;
    for (int band = 0; band < internalEqBandCount; ++band)
        eqKnobs[static_cast<std::size_t>(band)].setValue(
            settings.internalEq[static_cast<std::size_t>(band)] - settingOffset, juce::dontSendNotification);

    // Refilling clears the selection, so it must come before the selected preset is looked up and
    // set.
    fillReverbTypes();
    int selected = -1;
    // If several presets have selected == 1, the last one wins; with none, id 0 leaves REVERB TYPE
    // empty.
    for (int preset = 0; preset < reverbPresetCountOf(model.info); ++preset)
        if (model.reverbPresets[static_cast<std::size_t>(preset)].selected == 1)
            selected = preset;
    reverbType.setSelectedId(selected + 1, juce::dontSendNotification);
    // With no selected preset, the dry/wet box and the bars keep whatever they showed before.
    if (selected >= 0)
    {
        selectChoiceIndex(dryWetMode, model.reverbPresets[static_cast<std::size_t>(selected)].dryWetMode);
        loadReverbBars(selected);
    }

    cents.setValue(centsOfTenths(settings.fineTune), juce::dontSendNotification);
    a4.setText(a4Text(settings.fineTune), juce::dontSendNotification);
    ensemble.setValue(settings.ensemble - settingOffset, juce::dontSendNotification);
    // A stored byte equal to settingOffset selects item 0.
    selectChoiceIndex(airConfig, settings.airConfig - settingOffset);
    pressure.setValue(settings.windPressure - settingOffset, juce::dontSendNotification);
    selectChoiceIndex(trackerTouch, settings.trackerTouch - settingOffset);
    subLoudness.setValue(settings.subLoudness - settingOffset, juce::dontSendNotification);
    // Runs again because the refreshed organ data may have a different model type.
    applyModelType();
}

void MainSettingsPanel::clearOrganData()
{
    // Only the preset list is organ data held in a control; the other controls keep their values
    // until the next refresh.
    reverbType.clear(juce::dontSendNotification);
}

int MainSettingsPanel::shownPreset() const
{
    const int preset = selectedChoiceIndex(reverbType);
    // An index past the current preset count is treated like no selection (-1), so callers never
    // index a preset that is not there.
    return preset < reverbPresetCountOf(context.model.info) ? preset : -1;
}

void MainSettingsPanel::loadReverbBars(int preset)
{
    const auto& record = context.model.reverbPresets[static_cast<std::size_t>(preset)];
    amount.setValue(record.amount, juce::dontSendNotification);
    earlyReflections.setValue(record.earlyReflections, juce::dontSendNotification);
    diffusion.setValue(record.diffusion, juce::dontSendNotification);
}

void MainSettingsPanel::reverbTypeChosen()
{
    const int chosen = shownPreset();
    if (chosen < 0)
        return;
    auto& presets = context.model.reverbPresets;
    auto& record = presets[static_cast<std::size_t>(chosen)];
    // One edit marks only the chosen preset as selected and copies the current dry/wet mode into
    // it. It sends one setReverb message for that preset.
    auto edit = context.beginEdit();
    for (int preset = 0; preset < reverbPresetCountOf(context.model.info); ++preset)
        edit.set(presets[static_cast<std::size_t>(preset)].selected, setup::byteOf(preset == chosen ? 1 : 0));
    if (const int mode = selectedChoiceIndex(dryWetMode); mode >= 0)
        edit.set(record.dryWetMode, byteOf(mode));
    edit.message([&record, chosen] { return messages::setReverb(chosen, record); });
    context.edits.apply(edit);
    // Bars are loaded after the edit without notification, so showing the new preset's values
    // creates no further edits.
    loadReverbBars(chosen);
}

void MainSettingsPanel::dryWetModeChosen()
{
    const int mode = selectedChoiceIndex(dryWetMode);
    if (mode < 0)
        return;
    // The mode is common to every preset; the organ hears it with the preset in use.
    auto& presets = context.model.reverbPresets;
    const int shown = shownPreset();
    auto edit = context.beginEdit();
    // Every preset in range gets the new mode. The selected flags are rewritten so the shown
    // preset is the one marked.
    for (int preset = 0; preset < reverbPresetCountOf(context.model.info); ++preset)
    {
        auto& record = presets[static_cast<std::size_t>(preset)];
        edit.set(record.dryWetMode, byteOf(mode));
        if (shown >= 0)
            edit.set(record.selected, setup::byteOf(preset == shown ? 1 : 0));
    }
    // With no preset shown, the model still changes but the edit carries no message.
    if (shown >= 0)
    {
        auto& record = presets[static_cast<std::size_t>(shown)];
        edit.message([&record, shown] { return messages::setReverb(shown, record); });
    }
    context.edits.apply(edit);
    if (shown >= 0)
        loadReverbBars(shown);
}

void MainSettingsPanel::reverbBarMoved(std::uint8_t ReverbPreset::*field, const juce::Slider& bar)
{
    const int shown = shownPreset();
    if (shown < 0)
        return;
    auto& record = context.model.reverbPresets[static_cast<std::size_t>(shown)];
    // Bar values are stored as plain percentages without settingOffset; 40% is stored as 40.
    setup::applyFieldEdit(context, record.*field, byteOf(shownInteger(bar)),
                          [&record, shown] { return messages::setReverb(shown, record); });
}

void MainSettingsPanel::centsChanged()
{
    auto& fineTune = context.model.settings.fineTune;
    setup::applyFieldEdit(context, fineTune, fineTuneOfCents(cents.getValue()),
                          [&fineTune] { return messages::setFineTune(fineTune); });
    // The A4 text is built from the model's fineTune rather than from the slider, so it reflects
    // the byte the edit stored.
    a4.setText(a4Text(fineTune), juce::dontSendNotification);
}

void MainSettingsPanel::paint(juce::Graphics& g)
{
    for (const auto& area : groupAreas)
        panels::drawPanel(g, area);
}
} // namespace orvane
