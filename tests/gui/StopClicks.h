#pragma once

#include "MouseEvents.h"
#include "TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane::testing
{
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
