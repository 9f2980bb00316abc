#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace orvane
{
// Asks which of the organ's four reverb presets an uploaded preset file replaces, and its name. The
// answer comes only for "Ok"; "Cancel" or a prompt closed by another one gives none.
class ReverbPresetPrompt
{
public:
    // The preset index 0..3 and the name typed.
    using OnChosen = std::function<void(int presetIndex, const juce::String& name)>;

    // What the name field accepts.
    struct NameRule
    {
        int maxLength = 0;
        juce::String allowedCharacters;
    };

    virtual ~ReverbPresetPrompt() = default;
    virtual void ask(const juce::String& suggestedName, const NameRule& rule, OnChosen onChosen) = 0;
};

// The prompt as an asynchronous modal alert window without icon, centred over a component.
class AlertWindowReverbPresetPrompt : public ReverbPresetPrompt
{
public:
    static constexpr const char* presetBoxName = "ComboBoxSelectPreset";
    static constexpr const char* nameFieldName = "CustomTextEditor";

    explicit AlertWindowReverbPresetPrompt(juce::Component& owner);
    ~AlertWindowReverbPresetPrompt() override;

    void ask(const juce::String& suggestedName, const NameRule& rule, OnChosen onChosen) override;

    // The window the prompt shows: the title "Reverb Preset Load", the preset box with "1" to "4" (the
    // first chosen), the name field with the suggestion and the rule, and the buttons "Ok" (1) and
    // "Cancel" (0).
    static std::unique_ptr<juce::AlertWindow> createWindow(const juce::String& suggestedName,
                                                           const NameRule& rule,
                                                           juce::Component* associatedComponent);

private:
    juce::Component& owner;
    std::unique_ptr<juce::AlertWindow> window;
};
} // namespace orvane
