#pragma once

#include "TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane::testing
{
// A mouse event on a component, for calling its mouse callbacks directly.
inline juce::MouseEvent mouseEventOn(juce::Component& component)
{
    const juce::Point<float> position{10.0f, 10.0f};
    const auto now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            position,
            juce::ModifierKeys(),
            juce::MouseInputSource::defaultPressure,
            juce::MouseInputSource::defaultOrientation,
            juce::MouseInputSource::defaultRotation,
            juce::MouseInputSource::defaultTiltX,
            juce::MouseInputSource::defaultTiltY,
            &component,
            &component,
            now,
            position,
            now,
            1,
            false};
}

// Delivers every message posted so far (a button's click among them) and no more: the messages
// arrive in the order they were posted, so a marker posted now arrives after them.
inline bool deliverPostedMessages()
{
    auto delivered = std::make_shared<bool>(false);
    juce::MessageManager::callAsync([delivered] { *delivered = true; });
    return runMessageLoopUntil([delivered] { return *delivered; });
}

// A click as the framework delivers it (posted, then run).
inline bool clickAndDeliver(juce::Button& button)
{
    button.triggerClick();
    return deliverPostedMessages();
}
} // namespace orvane::testing
