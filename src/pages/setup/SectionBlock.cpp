/*
 * Shows and edits one section's settings: its name, the ENC and SWS pedal assignments, swell, wind
 * sensitivity, volume and the orchestra row (velocity curve, fixed velocity, short octave,
 * sostenuto). The constructor lays out the controls and routes each to settingChanged,
 * pedalChanged, velocityChanged or the volume lambda. These write one byte of this section's
 * sectionSettings entry and attach a per-section message. build fills the organ-dependent item
 * lists and enabled states, and refresh loads the stored bytes without notifications. Both end in
 * showOrchestraRow, which also runs after each velocity edit so the fixed-velocity slider follows
 * the curve.
 */
#include "pages/setup/SectionBlock.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "editor/Panels.h"
#include "pages/setup/SettingsValues.h"
#include "pages/setup/SetupControls.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
namespace sub
{
// Sub-command numbers passed to messages::setSectionParam. They are separate from the
// sectionSettingByte positions where the values are stored.
constexpr int pedal = 0;
constexpr int swellSteps = 1;
constexpr int velocity = 3;
constexpr int shortOctave = 5;
constexpr int sostenuto = 6;
constexpr int windSensitivity = 7;
constexpr int swellRange = 8;
constexpr int swellFilter = 9;
} // namespace sub

// Offsets added to a choice index to get the stored byte: pedal index 0 is stored as 63 and curve
// index 0 as 61.
constexpr int encOffset = 63;
constexpr int velocityCurveOffset = 61;
// Curve index that shows the fixed-velocity slider; in the first row the curves below it are
// disabled.
constexpr int fixedCurve = 3;
// After the first row, only the first two short-octave names are offered.
constexpr int shortOctaveChoicesAfterFirstRow = 2;
// On a restricted console, rows from this index on hide the curve, velocity and short-octave
// controls.
constexpr int restrictedFromRow = 2;

const juce::Rectangle<int> panelArea{10, 0, 989, 175};
constexpr int comboWidth = 120;
constexpr int stepWidth = 110;
constexpr int volumeWidth = 160;
constexpr int column1 = 120;
constexpr int column2 = 370;
constexpr int column3 = 630;
constexpr int column4 = 865;
constexpr float captionHeight = 19.0f;
constexpr int row1 = 45;
constexpr int row2 = 85;
constexpr int row3 = 132;

constexpr std::string_view noYes[] = {"No", "Yes"};
} // namespace

SectionBlock::SectionBlock(EditorContext& editorContext, int sectionIndex)
    : section(sectionIndex), context(editorContext)
{
    setInterceptsMouseClicks(false, true);
    name.setFont(juce::Font(20.0f, juce::Font::bold));
    name.setBounds(25, 8, 300, 30);
    addAndMakeVisible(name);

    using namespace sectionSettingByte;
    const auto placeBox =
        [this](juce::ComboBox& box, juce::Label& caption, const char* text, int x, int y, int width)
    {
        setUpChoiceBox(box);
        setup::placeWithCaption(*this, box, caption, text, {x, y, width, setup::choiceBoxHeight},
                                captionHeight);
    };
    placeBox(enc, encCaption, "ENC", column1, row1, comboWidth);
    placeBox(sws, swsCaption, "SWS", column2, row1, comboWidth);
    placeBox(swellSteps, swellStepsCaption, "Swell Steps", column3, row1, comboWidth);
    placeBox(swellRange, swellRangeCaption, "Swell Range", column4, row1, comboWidth);
    fillChoiceBox(swellSteps, vocabulary::SwellStepNames);
    fillChoiceBox(swellRange, vocabulary::SwellRangeNames);
    // The second argument is the pedal number carried in the message: 0 for ENC, 1 for SWS.
    enc.onChange = [this] { pedalChanged(encPedal, 0, enc); };
    sws.onChange = [this] { pedalChanged(swsPedal, 1, sws); };
    swellSteps.onChange = [this]
    {
        // No selection gives -1 + settingOffset, which settingChanged ignores because it is below
        // the offset.
        settingChanged(sectionSettingByte::swellSteps, sub::swellSteps,
                       selectedChoiceIndex(swellSteps) + settingOffset);
    };
    swellRange.onChange = [this]
    {
        settingChanged(sectionSettingByte::swellRange, sub::swellRange,
                       selectedChoiceIndex(swellRange) + settingOffset);
    };

    createSettingSlider(windSensitivity, windSensitivityCaption, "Wind Sens.", column1, 8,
                        sectionSettingByte::windSensitivity, sub::windSensitivity);
    createSettingSlider(swellFilter, swellFilterCaption, "Swell Filter", column2, 5,
                        sectionSettingByte::swellFilter, sub::swellFilter);
    // Volume runs from lowestVolumeDb up to 0 dB and is stored as the level dbToLevel returns, not
    // as dB.
    setup::setUpWideStepSlider(volume, lowestVolumeDb, 0, 1, volumeWidth);
    volume.setTextValueSuffix(" dB");
    volume.setNumDecimalPlacesToDisplay(1);
    setup::placeWithCaption(*this, volume, volumeCaption, "Volume",
                            {column3, row2, volumeWidth, setup::stepSliderHeight}, captionHeight);
    volume.onValueChange = [this]
    {
        auto& level = setting(sectionSettingByte::volume);
        setup::applyFieldEdit(context, level, static_cast<std::uint8_t>(dbToLevel(volume.getValue())),
                              [&level, s = section] { return messages::sectionVolume(s, level); });
    };

    placeBox(velocityCurve, velocityCurveCaption, "Vel. Curve", column1, row3, comboWidth);
    fillChoiceBox(velocityCurve, vocabulary::VelocityCurveNames);
    velocityCurve.onChange = [this]
    {
        // The curve byte is the index plus velocityCurveOffset; an index of -1 sends nothing.
        if (selectedChoiceIndex(velocityCurve) >= 0)
            velocityChanged(sectionSettingByte::velocityCurve,
                            setup::byteOf(selectedChoiceIndex(velocityCurve), velocityCurveOffset));
    };
    // Fixed velocity is 0..127 and stored raw, without an offset.
    setup::setUpWideStepSlider(velocity, 0, 127, 1, stepWidth);
    setup::placeWithCaption(*this, velocity, velocityCaption, "Vel.",
                            {column2, row3 - 5, stepWidth, setup::stepSliderHeight}, captionHeight);
    velocity.onValueChange = [this]
    { velocityChanged(sectionSettingByte::fixedVelocity, setup::byteOf(setup::shownInteger(velocity))); };
    placeBox(shortOctave, shortOctaveCaption, "Short Oct.", column3, row3, comboWidth);
    shortOctave.onChange = [this]
    {
        settingChanged(sectionSettingByte::shortOctave, sub::shortOctave,
                       selectedChoiceIndex(shortOctave) + settingOffset);
    };
    placeBox(sostenuto, sostenutoCaption, "Sostenuto", column4, row3, comboWidth);
    // Sostenuto offers No/Yes with ids 1 and 2, so index 0 means No.
    for (int item = 0; item < 2; ++item)
        sostenuto.addItem(juce::String(std::string(noYes[item])), item + 1);
    sostenuto.onChange = [this]
    {
        settingChanged(sectionSettingByte::sostenuto, sub::sostenuto,
                       selectedChoiceIndex(sostenuto) + settingOffset);
    };
}

// A 0..maximum step slider on the second row whose value is stored with settingOffset added.
void SectionBlock::createSettingSlider(juce::Slider& slider, juce::Label& caption, const char* text, int x,
                                       int maximum, int byte, int subCommand)
{
    setup::setUpWideStepSlider(slider, 0, maximum, 1, stepWidth);
    setup::placeWithCaption(*this, slider, caption, text, {x, row2, stepWidth, setup::stepSliderHeight},
                            captionHeight);
    slider.onValueChange = [this, &slider, byte, subCommand]
    { settingChanged(byte, subCommand, setup::shownInteger(slider) + settingOffset); };
}

bool SectionBlock::hasOrchestraRow() const
{
    // Only sections below the organ's orchestra row count show the orchestra row.
    return section < orchestraRowCount(context.model.info);
}

// Returns a reference into the model, so edits write this section's byte directly.
std::uint8_t& SectionBlock::setting(int byte)
{
    return context.model.settings
        .sectionSettings[static_cast<std::size_t>(section)][static_cast<std::size_t>(byte)];
}

void SectionBlock::build()
{
    const auto& info = context.model.info;
    const auto sectionName = textOf(context.model.sections[static_cast<std::size_t>(section)].name);
    name.setText(setup::shownText(sectionName), juce::dontSendNotification);

    for (auto* pedal : {&enc, &sws})
    {
        // Pedal lists are cut to the shown section count, and expressionChoiceAllowed can disable
        // single items.
        fillChoiceBox(*pedal, vocabulary::ExpressionPedalNames, shownSectionCount(info));
        for (int choice = 0; choice < pedal->getNumItems(); ++choice)
            pedal->setItemEnabled(choice + 1, expressionChoiceAllowed(info, choice));
    }
    enc.setEnabled(info.feature(Feature::encChoice) != 0);
    sws.setEnabled(info.feature(Feature::swsChoice) != 0);

    // Only FIXED can be chosen in the first row; SHORT CDE is offered only there.
    for (int curve = 0; curve < fixedCurve; ++curve)
        velocityCurve.setItemEnabled(curve + 1, section != 0);
    // Refilled on each build so the number of items follows the section index.
    fillChoiceBox(shortOctave, vocabulary::ShortOctaveNames,
                  section == 0 ? vocabulary::ShortOctaveNames.size() : shortOctaveChoicesAfterFirstRow);
    sostenuto.setEnabled(info.feature(Feature::sostenuto) != 0);
    showOrchestraRow();
}

void SectionBlock::showOrchestraRow()
{
    // The restriction applies only from restrictedFromRow on. Sostenuto stays visible whenever the
    // row exists, even on a restricted console. The velocity slider also needs the FIXED curve.
    const bool row = hasOrchestraRow();
    const bool restricted = context.model.info.restrictedConsole != 0 && section >= restrictedFromRow;
    const bool fixed = selectedChoiceIndex(velocityCurve) == fixedCurve;
    velocityCurve.setVisible(row && !restricted);
    velocity.setVisible(row && !restricted && fixed);
    shortOctave.setVisible(row && !restricted);
    sostenuto.setVisible(row);
}

void SectionBlock::refresh()
{
    using namespace sectionSettingByte;
    const auto& settings = context.model.settings.sectionSettings[static_cast<std::size_t>(section)];
    const auto at = [&settings](int byte)
    { return static_cast<int>(settings[static_cast<std::size_t>(byte)]); };
    // Stored bytes minus each control's offset give back the choice index.
    selectChoiceIndex(enc, at(encPedal) - encOffset);
    selectChoiceIndex(sws, at(swsPedal) - encOffset);
    selectChoiceIndex(swellSteps, at(sectionSettingByte::swellSteps) - settingOffset);
    selectChoiceIndex(swellRange, at(sectionSettingByte::swellRange) - settingOffset);
    windSensitivity.setValue(at(sectionSettingByte::windSensitivity) - settingOffset,
                             juce::dontSendNotification);
    swellFilter.setValue(at(sectionSettingByte::swellFilter) - settingOffset, juce::dontSendNotification);
    // The stored volume level is converted back to dB for display.
    volume.setValue(levelToDb(at(sectionSettingByte::volume)), juce::dontSendNotification);
    selectChoiceIndex(velocityCurve, at(sectionSettingByte::velocityCurve) - velocityCurveOffset);
    velocity.setValue(at(fixedVelocity), juce::dontSendNotification);
    selectChoiceIndex(shortOctave, at(sectionSettingByte::shortOctave) - settingOffset);
    selectChoiceIndex(sostenuto, at(sectionSettingByte::sostenuto) - settingOffset);
    showOrchestraRow();
}

void SectionBlock::settingChanged(int byte, int subCommand, int value)
{
    // A box with nothing selected reports -1, so its value falls just below settingOffset.
    if (value < settingOffset)
        return; // nothing chosen
    auto& field = setting(byte);
    setup::applyFieldEdit(context, field, setup::byteOf(value),
                          [&field, s = section, subCommand]
                          { return messages::setSectionParam(s, subCommand, field); });
}

void SectionBlock::pedalChanged(int byte, int pedal, const juce::ComboBox& box)
{
    const int choice = selectedChoiceIndex(box);
    if (choice < 0)
        return;
    auto& field = setting(byte);
    // The pedal number (0 ENC, 1 SWS) and the stored byte travel with the pedal sub-command.
    setup::applyFieldEdit(context, field, setup::byteOf(choice, encOffset),
                          [&field, s = section, pedal]
                          { return messages::setSectionParam(s, sub::pedal, pedal, field); });
}

void SectionBlock::velocityChanged(int byte, std::uint8_t value)
{
    // The curve and the fixed velocity travel together.
    auto& curve = setting(sectionSettingByte::velocityCurve);
    auto& velocityByte = setting(sectionSettingByte::fixedVelocity);
    // byte is either the curve or the fixed velocity. The message carries both current bytes, and
    // showOrchestraRow then reveals or hides the velocity slider for the new curve.
    setup::applyFieldEdit(context, setting(byte), value,
                          [&curve, &velocityByte, s = section]
                          { return messages::setSectionParam(s, sub::velocity, curve, velocityByte); });
    showOrchestraRow();
}

void SectionBlock::paint(juce::Graphics& g)
{
    panels::drawPanel(g, panelArea);
}
} // namespace orvane
