#pragma once

#include "model/OrganModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace orvane::outputs
{
// Asks which output to copy onto which: "Copy External Outs". The answer comes only for "Ok", as
// two 0-based outputs; "Cancel" or a prompt closed by another gives none.
class CopyOutputsPrompt
{
public:
    using OnChosen = std::function<void(int source, int destination)>;

    virtual ~CopyOutputsPrompt() = default;
    virtual void ask(const OrganModel& model, OnChosen onChosen) = 0;
};

// The prompt as an asynchronous modal alert window over a component.
class AlertWindowCopyPrompt : public CopyOutputsPrompt
{
public:
    explicit AlertWindowCopyPrompt(juce::Component& owner);
    ~AlertWindowCopyPrompt() override;

    void ask(const OrganModel& model, OnChosen onChosen) override;

    // The window: the two lists "Copy" and "Paste" of outputs 1 .. outputCount, the sub outputs
    // (and, with output equalisers, outputs 29 .. 32) disabled, both starting after the sub outputs;
    // the buttons "Ok" (1) and "Cancel" (0).
    static std::unique_ptr<juce::AlertWindow> createWindow(const OrganModel& model,
                                                           juce::Component* associatedComponent);

private:
    juce::Component& owner;
    std::unique_ptr<juce::AlertWindow> window;
};
} // namespace orvane::outputs
