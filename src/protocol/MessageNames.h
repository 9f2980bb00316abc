#pragma once

#include "protocol/ByteView.h"

#include <cstdint>
#include <string>

// What a message on the organ link is, in the editor's own words: the name the message catalogue
// and the dispatcher give it, and a kind for filtering a list of messages.
namespace orvane
{
enum class TrafficDirection : std::uint8_t
{
    in, // from the organ
    out // to the organ
};

enum class TrafficKind : std::uint8_t
{
    heartbeat,     // the organ's Timing Clock, the editor's Active Sensing and keep-alive
    note,          // notes and all notes off
    stop,          // stop switches and the voices of stops
    setting,       // organ, section and stop settings
    configuration, // the configuration download and its requests
    transfer,      // file transfers and their handshakes
    reply,         // the organ's reply codes and the identity exchange
    other          // anything the editor has no name for
};

struct MessageDescription
{
    std::string name; // "unknown" and the command byte in hex when the editor has no name for it
    TrafficKind kind = TrafficKind::other;
};

// The message's name and kind as seen in that direction (the same bytes may mean different things
// coming from the organ and going to it).
MessageDescription describeMessage(wire::ByteView message, TrafficDirection direction);
} // namespace orvane
