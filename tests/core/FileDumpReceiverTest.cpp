/*
 * Drives the dispatcher's receiving side of the file dump. A header announces a tag, a size and a
 * name, then numbered data packets follow, and each packet is answered with an acknowledgement, a
 * request to send again or a cancel. Packets are built by hand with the FileDumpPackets helpers,
 * separately from the codec. The received name, tag, size and bytes are read back from
 * receivedDump(). The tests also check that the organ model stays byte-for-byte unchanged and that
 * the upload reply state of the editor's own upload is left alone.
 */
#include "DispatcherTestSupport.h"
#include "FileDumpPackets.h"

namespace orvane::test
{
namespace
{
// The organ's file dump header: F0 7E 7F 07 01 01 tag size(4) name F7.
Bytes dumpHeader(std::uint32_t size, std::string_view name)
{
    Bytes m{0xF0, 0x7E, 0x7F, 0x07, 0x01, 0x01, 'P', 'R', 'V', 0x01};
    // The size goes out as four seven-bit groups, lowest first: 120 becomes 120, 0, 0, 0.
    for (int i = 0; i < 4; ++i)
        m.push_back(static_cast<std::uint8_t>((size >> (7 * i)) & 0x7F));
    m.insert(m.end(), name.begin(), name.end());
    m.push_back(0xF7);
    return m;
}

// The organ's data packet: one count byte b (encoded bytes - 1), the groups from byte 7, then the
// exclusive-or of bytes 1 .. before it.
Bytes dumpPacket(int packet, const Bytes& raw)
{
    Bytes m{0xF0, 0x7E, 0x7F, 0x07, 0x02, static_cast<std::uint8_t>(packet)};
    // The count is the raw bytes plus one top-bit byte per group of seven, minus one: 8 raw give 8
    // + 2 - 1 = 9, and 112 give 112 + 16 - 1 = 127.
    m.push_back(static_cast<std::uint8_t>(raw.size() + (raw.size() + 6) / 7 - 1));
    appendGroupsByHand(m, raw);
    appendChecksumAndEnd(m);
    return m;
}

Bytes damaged(Bytes packet)
{
    // Flips the low bit of the last encoded data byte, just before the checksum and F7, so the
    // checksum no longer agrees.
    packet[packet.size() - 3] ^= 0x01;
    return packet;
}

Bytes reply(std::uint8_t code, int packet)
{
    // The editor's answer: a code, then the packet number. The tests use 0x7F to acknowledge, 0x7E
    // to ask again and 0x7D to cancel.
    return {0xF0, 0x7E, 0x00, code, static_cast<std::uint8_t>(packet), 0xF7};
}
const Bytes ack0 = reply(0x7F, 0);
const Bytes cancel0 = reply(0x7D, 0);

const Bytes bytes8{0x80, 1, 2, 0xFF, 4, 5, 6, 0x97};
const Bytes bytes112(112, 0xA5);

TEST_F(DispatcherTest, AFileFromTheOrganIsTakenInPacketByPacket)
{
    // A value left over from the editor's own upload; the last check shows that receiving a dump
    // does not change it.
    link.uploadReply = 3;
    const auto before = snapshot();
    receive(dumpHeader(120, "Hall"));
    receive(dumpPacket(0, bytes8));
    receive(dumpPacket(1, bytes112));
    receive({0xF0, 0x7E, 0x7F, 0x7B, 0x00, 0xF7}); // end of file: nothing to do

    // The header and packet 0 are both answered as packet 0, then packet 1 is answered; the
    // end-of-file message gets no reply.
    EXPECT_EQ(actions.sent, (std::vector<Bytes>{ack0, reply(0x7F, 0), reply(0x7F, 1)}));
    const ReceivedDump& dump = dispatcher.receivedDump();
    EXPECT_EQ(dump.name, "Hall");
    EXPECT_EQ(dump.typeTag, (messages::FileTypeTag{'P', 'R', 'V', 1}));
    EXPECT_EQ(dump.announcedSize, 120u);
    Bytes expected = bytes8;
    expected.insert(expected.end(), bytes112.begin(), bytes112.end());
    EXPECT_EQ(dump.data, expected);
    EXPECT_TRUE(actions.warnings.empty());
    EXPECT_TRUE(unchangedSince(before));
    EXPECT_EQ(link.uploadReply, 3) << "the editor's own upload is not disturbed";
}

TEST_F(DispatcherTest, FileDumpPacketsThatAreDamagedOutOfOrderOrTooLong)
{
    const struct
    {
        const char* name;
        std::vector<Bytes> packets; // after a header announcing 20 bytes
        std::vector<Bytes> replies; // to the packets
        std::size_t kept;           // bytes kept
        bool warned;
    } cases[] = {
        {"three damaged packets are asked for again, the fourth ends it",
         {damaged(dumpPacket(0, bytes8)), damaged(dumpPacket(0, bytes8)), damaged(dumpPacket(0, bytes8)),
          damaged(dumpPacket(0, bytes8)), dumpPacket(0, bytes8)},
         {reply(0x7E, 0), reply(0x7E, 0), reply(0x7E, 0), cancel0, cancel0},
         0,
         true},
        {"a good packet clears the count",
         {damaged(dumpPacket(0, bytes8)), damaged(dumpPacket(0, bytes8)), dumpPacket(0, bytes8),
          damaged(dumpPacket(1, bytes8)), damaged(dumpPacket(1, bytes8)), damaged(dumpPacket(1, bytes8)),
          dumpPacket(1, bytes8)},
         {reply(0x7E, 0), reply(0x7E, 0), reply(0x7F, 0), reply(0x7E, 1), reply(0x7E, 1), reply(0x7E, 1),
          reply(0x7F, 1)},
         16,
         false},
        {"a packet out of order",
         {dumpPacket(0, bytes8), dumpPacket(2, bytes8)},
         {reply(0x7F, 0), cancel0},
         8,
         true},
        {"a packet past the announced size",
         {dumpPacket(0, bytes8), dumpPacket(1, bytes8), dumpPacket(2, bytes8)},
         {reply(0x7F, 0), reply(0x7F, 1), cancel0},
         16,
         true},
        {"a count beyond the bytes the packet holds",
         {[]
          {
              // Count 0x40 claims more encoded bytes than the packet holds. The checksum is
              // patched by the same change (0x09 to 0x40), so only the count is wrong, and the
              // packet is asked for again without a warning.
              Bytes p = dumpPacket(0, bytes8);
              p[6] = 0x40;
              p[p.size() - 2] ^= 0x09 ^ 0x40; // the checksum still agrees
              return p;
          }()},
         {reply(0x7E, 0)},
         0,
         false},
        {"a packet cut short", {{0xF0, 0x7E, 0x7F, 0x07, 0x02, 0x00, 0xF7}}, {reply(0x7E, 0)}, 0, false},
    };
    // With 20 bytes announced, two 8-byte packets keep 16, and a third would reach 24, so it is
    // cancelled. Four damaged packets in a row cancel the dump, while a good packet in between
    // resets the count of failures.
    for (const auto& c : cases)
    {
        actions.clear();
        receive(dumpHeader(20, "Cut"));
        // The reply to the header is dropped, so only the replies to the case's packets are
        // compared.
        actions.sent.clear();
        for (const auto& packet : c.packets)
            receive(packet);
        EXPECT_EQ(actions.sent, c.replies) << c.name;
        EXPECT_EQ(dispatcher.receivedDump().data.size(), c.kept) << c.name;
        EXPECT_EQ(actions.warnings.size(), c.warned ? 1u : 0u) << c.name;
    }
}

TEST_F(DispatcherTest, AFileDumpPacketWithoutAHeaderIsCancelled)
{
    // The fixture's dispatcher has seen no header, so the packet has no dump to join.
    receive(dumpPacket(0, bytes8));
    EXPECT_EQ(actions.sent, (std::vector<Bytes>{cancel0}));
    EXPECT_TRUE(dispatcher.receivedDump().data.empty());
}
} // namespace
} // namespace orvane::test
