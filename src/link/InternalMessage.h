#pragma once

#include "protocol/InternalMessageType.h"

#include <juce_events/juce_events.h>

namespace orvane
{
// A note from the link to the main component, handled on the message thread in posting order.
class InternalMessage : public juce::Message
{
public:
    InternalMessage(InternalMessageType messageType, int messageParam)
        : type(messageType), param(messageParam)
    {
    }

    const InternalMessageType type;
    const int param;
};
} // namespace orvane
