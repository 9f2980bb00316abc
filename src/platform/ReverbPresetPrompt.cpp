/*
 * Shows a modal alert window in which the user picks one of four preset slots and types a name,
 * and passes both to a callback on "Ok". createWindow fills the combo box with "1" to "4",
 * preselects the first, and limits the name field by the NameRule. ask keeps the window in window,
 * so a new ask destroys one still open, and the old callback, finding its SafePointer null,
 * reports nothing.
 */
#include "platform/ReverbPresetPrompt.h"

namespace orvane
{
namespace
{
constexpr int okResult = 1;
constexpr int cancelResult = 0;
constexpr int presetCount = 4;
} // namespace

AlertWindowReverbPresetPrompt::AlertWindowReverbPresetPrompt(juce::Component& ownerComponent)
    : owner(ownerComponent)
{
}

AlertWindowReverbPresetPrompt::~AlertWindowReverbPresetPrompt() = default;

std::unique_ptr<juce::AlertWindow>
AlertWindowReverbPresetPrompt::createWindow(const juce::String& suggestedName, const NameRule& rule,
                                            juce::Component* associatedComponent)
{
    auto created = std::make_unique<juce::AlertWindow>("Reverb Preset Load",
                                                       "Please select a Reverb preset to overwrite",
                                                       juce::MessageBoxIconType::NoIcon, associatedComponent);
    juce::StringArray presets;
    // Item texts start at "1" while getSelectedItemIndex counts from 0, so choosing "1" reports
    // index 0.
    for (int preset = 1; preset <= presetCount; ++preset)
        presets.add(juce::String(preset));
    created->addComboBox(presetBoxName, presets);
    created->getComboBoxComponent(presetBoxName)->setSelectedItemIndex(0, juce::dontSendNotification);
    created->addTextBlock("Please select a name for this preset");
    created->addTextEditor(nameFieldName, suggestedName);
    // With the default NameRule (maxLength 0, empty character set) JUCE applies no length or
    // character restriction.
    created->getTextEditor(nameFieldName)->setInputRestrictions(rule.maxLength, rule.allowedCharacters);
    created->addButton("Ok", okResult);
    created->addButton("Cancel", cancelResult);
    return created;
}

void AlertWindowReverbPresetPrompt::ask(const juce::String& suggestedName, const NameRule& rule,
                                        OnChosen onChosen)
{
    window = createWindow(suggestedName, rule, &owner);
    window->setLookAndFeel(&owner.getLookAndFeel());

    // The answer of a window replaced in the meantime is never reported.
    juce::Component::SafePointer<juce::AlertWindow> shown(window.get());
    window->enterModalState(true,
                            juce::ModalCallbackFunction::create(
                                [this, shown, onChosen](int result)
                                {
                                    if (shown == nullptr)
                                        return;
                                    // Preset and name are read while shown is still alive, because
                                    // resetting window next destroys the window.
                                    const int preset =
                                        shown->getComboBoxComponent(presetBoxName)->getSelectedItemIndex();
                                    const juce::String name = shown->getTextEditorContents(nameFieldName);
                                    window = nullptr;
                                    // Because window is cleared first, a call to ask from inside
                                    // onChosen finds no window to replace.
                                    if (result == okResult && onChosen)
                                        onChosen(preset, name);
                                }),
                            false);
}
} // namespace orvane
