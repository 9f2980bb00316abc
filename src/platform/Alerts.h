#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orvane
{
// What an alert shows. With no buttons it has a single "OK".
struct AlertRequest
{
    juce::String title;
    juce::String text;
    juce::StringArray buttons;
    juce::MessageBoxIconType icon = juce::MessageBoxIconType::WarningIcon;
};

// A modal window shown while something takes time: a title, a text, below it a line of detail that
// can change, a progress bar when asked for, and a button that cancels when it has a text.
struct ProgressRequest
{
    juce::String title;
    juce::String text;
    bool showsBar = false;
    juce::String cancelButton;
};

// The seam through which the editor talks to the user with modal alerts. At most one alert is
// open: showing a new one closes the previous one (whose answer is then never reported). Beside it
// at most one progress window is open, with the same rule.
class Alerts
{
public:
    // Receives the 0-based index of the chosen button.
    using ResultHandler = std::function<void(int chosenButton)>;

    virtual ~Alerts() = default;
    virtual void show(const AlertRequest& request, ResultHandler onResult = {}) = 0;
    virtual void closeCurrent() = 0;

    // onCancel runs when the user presses the cancel button, never when the window is closed by
    // closeProgress or replaced.
    virtual void showProgress(const ProgressRequest& request, std::function<void()> onCancel = {}) = 0;
    // The bar's position (0..1) and the line of detail.
    virtual void updateProgress(double fraction, const juce::String& detail) = 0;
    virtual void closeProgress() = 0;
};
} // namespace orvane
