/*
 * Shows alerts and a progress window as asynchronous modal windows built by the look and feel.
 * Each is held in its own member, so at most one of each is open. Replacing or closing a window
 * destroys it, and a SafePointer in its modal callback then drops the answer. The progress bar
 * reads a member value that updateProgress clamps, and the cancel button runs the stored handler
 * once.
 */
#include "platform/JuceAlerts.h"

#include <utility>

namespace orvane
{
namespace
{
// The framework's alert windows return 1, 2, ... for the first buttons and 0 for the last one.
int buttonIndexFromReturnValue(int returnValue, int buttonCount)
{
    // With three buttons, 1 gives 0, 2 gives 1 and 0 gives 2; with one button, 0 gives 0.
    return returnValue == 0 ? buttonCount - 1 : returnValue - 1;
}
} // namespace

JuceAlerts::JuceAlerts(juce::LookAndFeel& laf, juce::Component& ownerComponent)
    : lookAndFeel(laf), owner(ownerComponent)
{
}

JuceAlerts::~JuceAlerts()
{
    closeProgress();
    closeCurrent();
}

void JuceAlerts::show(const AlertRequest& request, ResultHandler onResult)
{
    closeCurrent();

    juce::StringArray buttons = request.buttons;
    if (buttons.isEmpty())
        buttons.add("OK");
    // Entries missing from a shorter array read as empty texts. count tells the look and feel how
    // many buttons to show, and any beyond three are dropped.
    const int count = juce::jlimit(1, 3, buttons.size());

    current.reset(lookAndFeel.createAlertWindow(request.title, request.text, buttons[0], buttons[1],
                                                buttons[2], request.icon, count, &owner));
    current->setLookAndFeel(&lookAndFeel);

    // The answer of a window that was closed or replaced in the meantime is never reported.
    juce::Component::SafePointer<juce::AlertWindow> window(current.get());
    // The last argument leaves deletion to `current`, not to the modal manager.
    current->enterModalState(true,
                             juce::ModalCallbackFunction::create(
                                 [this, window, count, onResult](int value)
                                 {
                                     if (window == nullptr)
                                         return;
                                     // Cleared before the handler runs, so an alert that the
                                     // handler shows is not destroyed here afterwards.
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

void JuceAlerts::showProgress(const ProgressRequest& request, std::function<void()> onCancel)
{
    // The cancel button's return value; only that result runs onCancel.
    constexpr int cancelled = 1;
    closeProgress();
    progressText = request.text;
    progressValue = 0.0;
    cancelProgress = std::move(onCancel);
    progressWindow = std::make_unique<juce::AlertWindow>(request.title, request.text,
                                                         juce::MessageBoxIconType::NoIcon, &owner);
    progressWindow->setLookAndFeel(&lookAndFeel);
    // The bar is bound to progressValue, a member that outlives the window.
    if (request.showsBar)
        progressWindow->addProgressBarComponent(progressValue);
    if (request.cancelButton.isNotEmpty())
        progressWindow->addButton(request.cancelButton, cancelled);

    juce::Component::SafePointer<juce::AlertWindow> window(progressWindow.get());
    progressWindow->enterModalState(true,
                                    juce::ModalCallbackFunction::create(
                                        [this, window](int result)
                                        {
                                            if (window == nullptr || result != cancelled)
                                                return;
                                            progressWindow = nullptr;
                                            // Taken out before the call, so the handler runs once
                                            // and may open a new progress window with its own
                                            // handler.
                                            if (auto onCancel = std::exchange(cancelProgress, nullptr))
                                                onCancel();
                                        }),
                                    false);
}

void JuceAlerts::updateProgress(double fraction, const juce::String& detail)
{
    progressValue = juce::jlimit(0.0, 1.0, fraction);
    // An empty detail restores the request's text alone.
    if (progressWindow != nullptr)
        progressWindow->setMessage(detail.isEmpty() ? progressText : progressText + "\n" + detail);
}

void JuceAlerts::closeProgress()
{
    // Cleared first, so that closing never runs the cancel handler.
    cancelProgress = nullptr;
    progressWindow = nullptr;
}
} // namespace orvane
