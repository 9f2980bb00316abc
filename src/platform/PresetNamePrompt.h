#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace orvane
{
// Asks the user for the name of a new preset curve. The answer comes only for "Ok"; "Cancel" or a
// prompt closed by another one gives none.
class PresetNamePrompt
{
public:
    using OnName = std::function<void(const juce::String& name)>;

    virtual ~PresetNamePrompt() = default;
    virtual void ask(OnName onName) = 0;
};

// The prompt as an asynchronous modal alert window without icon, centred over a component.
class AlertWindowNamePrompt : public PresetNamePrompt
{
public:
    explicit AlertWindowNamePrompt(juce::Component& owner);
    ~AlertWindowNamePrompt() override;

    void ask(OnName onName) override;

    // The window the prompt shows: title, message, a text field "text" labelled "Name:" with its
    // initial text, and the buttons "Ok" (1) and "Cancel" (0).
    static std::unique_ptr<juce::AlertWindow> createWindow(juce::Component* associatedComponent);

private:
    juce::Component& owner;
    std::unique_ptr<juce::AlertWindow> window;
};
} // namespace orvane
