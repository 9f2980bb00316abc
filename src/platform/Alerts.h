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

// The seam through which the editor talks to the user with modal alerts. At most one alert is
// open: showing a new one closes the previous one (whose answer is then never reported).
class Alerts
{
public:
    // Receives the 0-based index of the chosen button.
    using ResultHandler = std::function<void(int chosenButton)>;

    virtual ~Alerts() = default;
    virtual void show(const AlertRequest& request, ResultHandler onResult = {}) = 0;
    virtual void closeCurrent() = 0;
};
} // namespace orvane
