/*
 * Checks the two exports of a TrafficLog. trafficText makes a table with one line per entry, under
 * a fixed heading. sysExFile joins only the whole, well-formed SysEx messages and counts the rest.
 * Both tests use logs with 8-byte chunks so that longSysEx is stored cut.
 */
#include "protocol/TrafficExport.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane
{
namespace
{
using wire::Bytes;

const Bytes stopOn{0xF0, 0x31, 0x42, 0x05, 0x11, 0xF7};
const Bytes heartbeat{0xF8};
const Bytes unknownReply{0xF0, 0x31, 0x2F, 0x13, 0xF7};
const Bytes noteOn{0x90, 0x3C, 0x64};
// At 10 bytes this is longer than an 8-byte chunk. The table shows its first 8 bytes and then
// "...", while its length column still says 10.
const Bytes longSysEx{0xF0, 0x31, 0x2F, 0x30, 0x01, 0x00, 0x04, 0x00, 0x00, 0xF7};

// Copies the entries in the order forEach visits them, oldest first.
std::vector<TrafficEntry> shown(const TrafficLog& log)
{
    std::vector<TrafficEntry> entries;
    log.forEach([&entries](const TrafficEntry& entry) { entries.push_back(entry); });
    return entries;
}

TEST(TrafficExport, WritesOneLinePerMessageUnderAHeading)
{
    TrafficLog log({100, 8, 10}); // a chunk of 8 bytes cuts longSysEx
    log.record(12, TrafficDirection::out, stopOn);
    log.record(1500, TrafficDirection::in, heartbeat);
    log.record(123456, TrafficDirection::in, unknownReply);
    log.record(123457, TrafficDirection::in, longSysEx); // longer than a chunk: cut

    EXPECT_EQ(trafficText(shown(log)),
              " time (ms)  dir  message                               length  bytes\n"
              "        12  out  StopSwitch on                              6  F0 31 42 05 11 F7\n"
              "      1500  in   Heartbeat                                  1  F8\n"
              "    123456  in   unknown 13                                 5  F0 31 2F 13 F7\n"
              "    123457  in   SetTemperament                            10  F0 31 2F 30 01 00 04 00 ...\n");
    // An empty list still gives the heading line.
    EXPECT_EQ(trafficText({}), " time (ms)  dir  message                               length  bytes\n");
}

TEST(TrafficExport, SysExFileHoldsTheWholeSysExMessagesOnly)
{
    TrafficLog log({100, 8, 10}); // a chunk of 8 bytes cuts longSysEx
    log.record(1, TrafficDirection::out, stopOn);
    log.record(2, TrafficDirection::in, heartbeat);
    log.record(3, TrafficDirection::out, noteOn);
    log.record(4, TrafficDirection::in, unknownReply);
    log.record(5, TrafficDirection::in, longSysEx);
    log.record(6, TrafficDirection::in, Bytes{0xF0, 0x31, 0x9A, 0xF7});

    // Only stopOn and unknownReply survive. The heartbeat and the note are not SysEx, longSysEx
    // was stored cut, and the last message has a byte of 80 or above between F0 and F7.
    const SysExFile file = sysExFile(shown(log));
    Bytes expected = stopOn;
    expected.insert(expected.end(), unknownReply.begin(), unknownReply.end());
    EXPECT_EQ(file.bytes, expected);
    EXPECT_EQ(file.leftOut, 4u) << "the heartbeat, the note, the cut message and the malformed one";
}
} // namespace
} // namespace orvane
