#pragma once

// How the organ takes the editor's edits: each message of the editor's catalogue that changes the
// organ's state is applied to the organ's own tables, after every length and index in it has been
// checked.

#include "model/OrganModel.h"
#include "protocol/ByteView.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::sim
{
struct EditOutcome
{
    // The message is one the organ knows, of the right length, addressing what the organ has.
    bool understood = false;
    // Stops drawn or retired by a stop switch; the console reports these back.
    std::vector<int> switchedStops;
    // Voices or the pipe set changed: the organ asks the editor to download its configuration again.
    bool configurationChanged = false;
    // The organ refuses the request with this reply code (a voice operation it cannot carry out).
    std::optional<std::uint8_t> refusal;
};

// Applies an organ message (F0 31 ...) or a control change from the editor. Identity, handshake,
// file transfer and note messages are the caller's business and come back not understood.
EditOutcome applyEdit(OrganModel& organ, wire::ByteView message);
} // namespace orvane::sim
