#include "platform/JuceAlerts.h"

namespace orvane
{
namespace
{
// The framework's alert windows return 1, 2, ... for the first buttons and 0 for the last one.
int buttonIndexFromReturnValue(int returnValue, int buttonCount)
{
    return returnValue == 0 ? buttonCount - 1 : returnValue - 1;
}
} // namespace

JuceAlerts::JuceAlerts(juce::LookAndFeel& laf, juce::Component& ownerComponent)
    : lookAndFeel(laf), owner(ownerComponent)
{
}

JuceAlerts::~JuceAlerts()
{
    closeCurrent();
}

void JuceAlerts::show(const AlertRequest& request, ResultHandler onResult)
{
    closeCurrent();

    juce::StringArray buttons = request.buttons;
    if (buttons.isEmpty())
        buttons.add("OK");
    const int count = juce::jlimit(1, 3, buttons.size());

    current.reset(lookAndFeel.createAlertWindow(request.title, request.text, buttons[0], buttons[1],
                                                buttons[2], request.icon, count, &owner));
    current->setLookAndFeel(&lookAndFeel);

    // The answer of a window that was closed or replaced in the meantime is never reported.
    juce::Component::SafePointer<juce::AlertWindow> window(current.get());
    current->enterModalState(true,
                             juce::ModalCallbackFunction::create(
                                 [this, window, count, onResult](int value)
                                 {
                                     if (window == nullptr)
                                         return;
                                     current = nullptr;
                                     if (onResult)
                                         onResult(buttonIndexFromReturnValue(value, count));
                                 }),
                             false);
}

void JuceAlerts::closeCurrent()
{
    current = nullptr;
}
} // namespace orvane
