#pragma once

#include "protocol/ByteView.h"

namespace orvane
{
// Where the editor's messages go: the organ output while the link holds one, a recorder in tests.
class MessageSink
{
public:
    virtual ~MessageSink() = default;

    virtual bool isOutputOpen() const = 0;
    // Puts one complete message on the organ output at once.
    virtual void send(wire::ByteView message) = 0;
};
} // namespace orvane
