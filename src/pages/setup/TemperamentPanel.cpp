/*
 * Runs the TEMPERAMENT tab. Choosing a temperament sends its code and redraws the twelve
 * pitch-class bars. A built-in temperament shows its fixed offsets on disabled bars, and a user
 * temperament shows its offsets from the model on editable bars. Moving a bar writes one pitch
 * class of the selected user temperament and sends that whole temperament. Copy keeps the twelve
 * bar values; Paste writes them into the selected user temperament as one edit. The base key is
 * sent as an index plus the setting offset.
 */
#include "pages/setup/TemperamentPanel.h"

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
// Codes from 112 up name user temperaments: code 113 is user index 1 if isValidUserTemperament
// accepts it.
constexpr int firstUserCode = 112;

const juce::Rectangle<int> panelArea{20, 10, 984, 518};
constexpr int sliderX = 45;
constexpr int sliderSpacing = 80;
constexpr int sliderWidth = 75;
constexpr int valueBoxHeight = 40;
constexpr int sliderTop = 150;
constexpr int sliderHeight = 360;
constexpr float pitchCaptionHeight = 28.0f;

bool isSharp(int pitchClass)
{
    // A pitch-class name of more than one character counts as a sharp here; sharps get the darker
    // bar colour.
    return vocabulary::PitchClassNames[pitchClass].size() > 1;
}
} // namespace

TemperamentPanel::TemperamentPanel(EditorContext& editorContext) : context(editorContext)
{
    setInterceptsMouseClicks(false, true);
    setup::setUpTitle(title, "SELECT TEMPERAMENT", {panelArea.getX(), 18, panelArea.getWidth(), 26});
    addAndMakeVisible(title);

    setUpChoiceBox(temperament);
    fillTemperamentBox(temperament);
    setup::placeWithCaption(*this, temperament, temperamentCaption, "Temperament", {190, 62, 230, 30});
    temperament.onChange = [this] { temperamentChosen(); };

    setUpChoiceBox(baseKey);
    fillChoiceBox(baseKey, vocabulary::PitchClassNames);
    setup::placeWithCaption(*this, baseKey, baseKeyCaption, "Base Key", {560, 62, 90, 30});
    baseKey.onChange = [this]
    {
        const int index = selectedChoiceIndex(baseKey);
        auto& field = context.model.settings.baseKey;
        // A negative index means nothing is selected, so no edit is made; otherwise index 3 is
        // stored as 67.
        if (index >= 0)
            setup::applyFieldEdit(context, field, setup::byteOf(index, settingOffset),
                                  [&field]
                                  { return messages::organSetting(wire::organWide::baseKey, field); });
    };

    copyButton.setBounds(720, 62, 110, 30);
    pasteButton.setBounds(850, 62, 110, 30);
    copyButton.onClick = [this] { copyOffsets(); };
    pasteButton.onClick = [this] { pasteOffsets(); };
    addAndMakeVisible(copyButton);
    addAndMakeVisible(pasteButton);

    for (int pc = 0; pc < pitchClassCount; ++pc)
    {
        auto& slider = offsets[static_cast<std::size_t>(pc)];
        auto& caption = offsetCaptions[static_cast<std::size_t>(pc)];
        const int x = sliderX + sliderSpacing * pc;
        setup::setUpBar(slider, true, -50.0, 50.0, 0.1, sliderWidth, valueBoxHeight);
        slider.setNumDecimalPlacesToDisplay(1);
        // The newline puts the unit on its own line in the value box under the bar.
        slider.setTextValueSuffix("\ncents");
        const juce::Colour colour(isSharp(pc) ? 0xff332e24 : 0xffa39f91);
        slider.setColour(juce::Slider::trackColourId, colour);
        slider.setColour(juce::Slider::textBoxOutlineColourId, colour);
        slider.setBounds(x, sliderTop, sliderWidth, sliderHeight);
        setup::setUpCaptionAbove(caption, juce::String(std::string(vocabulary::PitchClassNames[pc])),
                                 {x, sliderTop - 40, sliderWidth, 36});
        caption.setFont(juce::Font(pitchCaptionHeight, juce::Font::bold));
        addAndMakeVisible(slider);
        addAndMakeVisible(caption);
        slider.onValueChange = [this, pc] { offsetMoved(pc); };
    }
    // Until the first refresh the bars show code 0.
    showOffsets(0);
}

int TemperamentPanel::userIndexOf(int code)
{
    const int user = code - firstUserCode;
    return isValidUserTemperament(user) ? user : -1;
}

void TemperamentPanel::showOffsets(int code)
{
    const int user = userIndexOf(code);
    // builtIn holds nothing for codes without a fixed table; zeros are shown then.
    const auto builtIn = vocabulary::temperamentOffsets(vocabulary::temperamentIndexOfCode(code));
    for (int pc = 0; pc < pitchClassCount; ++pc)
    {
        const auto k = static_cast<std::size_t>(pc);
        std::int32_t tenths = 0;
        if (user >= 0)
            tenths = context.model.settings.userTemperaments[static_cast<std::size_t>(user)][k];
        else if (builtIn)
            tenths = (*builtIn)[k];
        offsets[k].setValue(centsOfTenths(tenths), juce::dontSendNotification);
        // Only user temperaments can be edited; built-in offsets are shown but locked.
        offsets[k].setEnabled(user >= 0);
    }
}

void TemperamentPanel::refreshFromModel()
{
    const auto& settings = context.model.settings;
    selectTemperamentCode(temperament, settings.temperament);
    showOffsets(settings.temperament);
    // The base key is stored as index + 64, so the offset is taken off to pick the entry.
    selectChoiceIndex(baseKey, settings.baseKey - settingOffset);
}

void TemperamentPanel::temperamentChosen()
{
    const int code = selectedTemperamentCode(temperament);
    // If no temperament is selected, nothing is sent.
    if (code < 0)
        return;
    auto& field = context.model.settings.temperament;
    setup::applyFieldEdit(context, field, static_cast<std::uint8_t>(code),
                          [&field] { return messages::organSetting(wire::organWide::temperament, field); });
    // The bars are redrawn for the new code after the edit is applied.
    showOffsets(code);
}

void TemperamentPanel::offsetMoved(int pitchClass)
{
    // Bar moves count only while a user temperament is selected.
    const int user = userIndexOf(selectedTemperamentCode(temperament));
    if (user < 0)
        return;
    auto& deviations = context.model.settings.userTemperaments[static_cast<std::size_t>(user)];
    // The message carries the whole user temperament, read when the edit applies, so it includes
    // the new offset.
    setup::applyFieldEdit(context, deviations[static_cast<std::size_t>(pitchClass)],
                          tenthsOfCents(offsets[static_cast<std::size_t>(pitchClass)].getValue()),
                          [&deviations, user] { return messages::setTemperament(user, deviations); });
}

void TemperamentPanel::copyOffsets()
{
    for (int pc = 0; pc < pitchClassCount; ++pc)
        temperamentClipboard[static_cast<std::size_t>(pc)] =
            tenthsOfCents(offsets[static_cast<std::size_t>(pc)].getValue());
}

void TemperamentPanel::pasteOffsets()
{
    const int user = userIndexOf(selectedTemperamentCode(temperament));
    if (user < 0)
        return;
    // One edit that pastes the pitch classes one after the other: the organ hears the temperament
    // after each of them, C first.
    auto& deviations = context.model.settings.userTemperaments[static_cast<std::size_t>(user)];
    // before is captured by value, so the message steps can rebuild the temperament as it was
    // before the paste.
    const auto before = deviations;
    auto edit = context.beginEdit();
    for (int pc = 0; pc < pitchClassCount; ++pc)
    {
        auto& slider = offsets[static_cast<std::size_t>(pc)];
        // No notification, so offsetMoved does not send a message per bar; the value is read back
        // from the slider, so it is already fitted to the bar's range and step.
        slider.setValue(centsOfTenths(temperamentClipboard[static_cast<std::size_t>(pc)]),
                        juce::dontSendNotification);
        edit.set(deviations[static_cast<std::size_t>(pc)], tenthsOfCents(slider.getValue()));
    }
    edit.messages(
        [&deviations, before, user]
        {
            // Step k holds pitch classes 0..k pasted and the rest as before, which gives twelve
            // setTemperament messages, the last holding the whole paste.
            std::vector<wire::Bytes> steps;
            auto pasted = before;
            for (std::size_t pc = 0; pc < pasted.size(); ++pc)
            {
                pasted[pc] = deviations[pc];
                steps.push_back(messages::setTemperament(user, pasted));
            }
            return steps;
        });
    // Applied after all twelve fields are set, so the message lambda sees every pasted value.
    context.edits.apply(edit);
}

void TemperamentPanel::paint(juce::Graphics& g)
{
    panels::drawPanel(g, panelArea);
}
} // namespace orvane
