#pragma once

#include "MouseEvents.h"
#include "TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane::testing
{
// A click as the framework delivers it (posted, then run).
inline bool clickAndDeliver(juce::Button& button)
{
    button.triggerClick();
    return deliverPostedMessages();
}
} // namespace orvane::testing
