#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"

#include <memory>
#include <string>
#include <vector>

// A snapshot: the organ's whole configuration kept in a standard SysEx file (.syx), the messages of
// the organ's own configuration dump one after another. It opens without an organ, so that a voicing
// can be studied at a desk.
namespace orvane
{
// The configuration messages of the model (ConfigurationEncoder.h), one after another.
wire::Bytes encodeSnapshot(const OrganModel& model);

// A file's bytes cut into SysEx messages, F0 ... F7 each; `error` says why the bytes are not a clean
// run of such messages (bytes between messages, a message cut short or holding a status byte).
struct SysExSplit
{
    std::vector<wire::ByteView> messages; // views into the bytes that were split
    std::string error;                    // empty when every byte belongs to a complete message
};
SysExSplit splitSysExMessages(wire::ByteView bytes);

// The model read from a snapshot file; on refusal `model` is empty and `error` says why, in words for
// the user. A snapshot is refused unless it is one complete, well-formed configuration of this organ
// family: nothing but the organ's configuration messages, the organ information first and the end of
// the dump last, every stop record whole (and no voice beyond the count its label announces), as many
// stops as its sections announce and no more pipe sets than its organ information does.
struct SnapshotReadResult
{
    std::unique_ptr<OrganModel> model; // as a download leaves it (before the end-of-download step)
    std::string error;                 // empty on success
};
SnapshotReadResult readSnapshot(wire::ByteView fileBytes);
} // namespace orvane
