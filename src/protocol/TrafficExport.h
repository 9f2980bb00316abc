#pragma once

#include "protocol/ByteView.h"
#include "protocol/TrafficLog.h"

#include <cstddef>
#include <string>
#include <vector>

// The messages a traffic list shows, saved for reading or for replaying with other MIDI tools.
namespace orvane
{
// A heading, then one line per message: time since link in ms, direction, name, length, bytes in
// hex. A message the log holds cut shows its first bytes and "...".
std::string trafficText(const std::vector<TrafficEntry>& entries);

// The SysEx messages, one after another as a .syx file holds them. Channel and real-time messages
// (notes, the heartbeat, the keep-alive) are not SysEx, and a cut or malformed one is not a whole
// message: they are left out and counted.
struct SysExFile
{
    wire::Bytes bytes;
    std::size_t leftOut = 0;
};
SysExFile sysExFile(const std::vector<TrafficEntry>& entries);
} // namespace orvane
