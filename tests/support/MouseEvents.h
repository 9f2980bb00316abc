#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane::testing
{
// A mouse event on a component, for calling its mouse callbacks directly (headless tests have no
// window for real mouse input to reach).
inline juce::MouseEvent mouseEventOn(juce::Component& component, juce::Point<float> position = {10.0f, 10.0f},
                                     juce::ModifierKeys modifiers = {})
{
    const auto now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            position,
            modifiers,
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
} // namespace orvane::testing
