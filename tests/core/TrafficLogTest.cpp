#include "protocol/TrafficLog.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace orvane
{
namespace
{
using wire::Bytes;

// A message of `length` bytes that all hold `tag`, so each one can be recognised.
Bytes tagged(std::uint8_t tag, std::size_t length)
{
    return Bytes(length, tag);
}

std::vector<std::int64_t> timesOf(const TrafficLog& log)
{
    std::vector<std::int64_t> times;
    log.forEach([&times](const TrafficEntry& entry) { times.push_back(entry.millisecondsSinceLink); });
    return times;
}

// Every entry still holds the bytes recorded with it (message i was tagged i and recorded at time i).
void expectEntriesIntact(const TrafficLog& log, std::size_t length)
{
    log.forEach(
        [length](const TrafficEntry& entry)
        {
            EXPECT_EQ(Bytes(entry.bytes.begin(), entry.bytes.end()),
                      tagged(static_cast<std::uint8_t>(entry.millisecondsSinceLink), length));
        });
}

TEST(TrafficLog, KeepsMessagesOldestFirstWithTimeAndDirection)
{
    TrafficLog log;
    const Bytes first{0xF0, 0x31, 0x2F, 0x00, 0x00, 0xF7};
    const Bytes second{0xF8};
    log.record(5, TrafficDirection::out, first);
    log.record(7, TrafficDirection::in, second);

    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.entry(0).millisecondsSinceLink, 5);
    EXPECT_EQ(log.entry(0).direction, TrafficDirection::out);
    EXPECT_EQ(Bytes(log.entry(0).bytes.begin(), log.entry(0).bytes.end()), first);
    EXPECT_EQ(log.entry(0).length, first.size());
    EXPECT_FALSE(log.entry(0).isCut());
    EXPECT_EQ(log.entry(1).direction, TrafficDirection::in);
    EXPECT_EQ(Bytes(log.entry(1).bytes.begin(), log.entry(1).bytes.end()), second);
    EXPECT_EQ(log.droppedCount(), 0u);
}

TEST(TrafficLog, DropsTheOldestWhenFullAndCountsThem)
{
    TrafficLog log({4, 1024, 2});
    for (std::uint8_t i = 0; i < 10; ++i)
        log.record(i, TrafficDirection::in, tagged(i, 3));

    EXPECT_EQ(timesOf(log), (std::vector<std::int64_t>{6, 7, 8, 9}));
    EXPECT_EQ(log.droppedCount(), 6u);
    expectEntriesIntact(log, 3);
}

TEST(TrafficLog, ReusesItsChunksAndDropsTheMessagesOfTheOneItReuses)
{
    // Three 10-byte messages fill a 32-byte chunk; with two chunks at most six messages stay.
    TrafficLog log({100, 32, 2});
    for (std::uint8_t i = 0; i < 7; ++i)
        log.record(i, TrafficDirection::out, tagged(i, 10));

    // The seventh message reused the first chunk, which held messages 0 to 2.
    EXPECT_EQ(timesOf(log), (std::vector<std::int64_t>{3, 4, 5, 6}));
    EXPECT_EQ(log.droppedCount(), 3u);
    expectEntriesIntact(log, 10);

    // Once both the chunks and the ring of entries have come round, recording takes no more memory.
    for (std::uint8_t i = 7; i < 150; ++i)
        log.record(i, TrafficDirection::out, tagged(i, 10));
    const std::size_t reserved = log.reservedBytes();
    for (std::uint8_t i = 150; i < 250; ++i)
        log.record(i, TrafficDirection::out, tagged(i, 10));
    EXPECT_EQ(log.reservedBytes(), reserved);
    EXPECT_EQ(log.size() + log.droppedCount(), 250u);
    EXPECT_EQ(timesOf(log).back(), 249);
    expectEntriesIntact(log, 10);
}

TEST(TrafficLog, TakesNoMoreChunksThanItsMessagesNeed)
{
    // Ten 10-byte messages at most need four 32-byte chunks; the limit would allow twenty.
    constexpr std::size_t chunkBytes = 32;
    TrafficLog log({10, chunkBytes, 20});
    const std::size_t empty = log.reservedBytes();
    for (int i = 0; i < 200; ++i)
        log.record(i, TrafficDirection::in, tagged(static_cast<std::uint8_t>(i), 10));
    EXPECT_LE(log.reservedBytes() - empty, 4 * chunkBytes + 10 * 64); // chunks, and the ring's entries
    EXPECT_EQ(log.size(), 10u);
    EXPECT_EQ(log.droppedCount(), 190u);
    expectEntriesIntact(log, 10);
}

TEST(TrafficLog, CutsAMessageLongerThanAChunkAndKeepsItsLength)
{
    TrafficLog log({100, 8, 2});
    log.record(1, TrafficDirection::in, tagged(1, 20));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log.entry(0).isCut());
    EXPECT_EQ(log.entry(0).bytes.size(), 8u);
    EXPECT_EQ(log.entry(0).length, 20u);
}

TEST(TrafficLog, ClearEmptiesTheLogAndItsCountThenRecordsAfresh)
{
    TrafficLog log({3, 16, 2});
    for (std::uint8_t i = 0; i < 5; ++i)
        log.record(i, TrafficDirection::in, tagged(i, 6));
    log.clear();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(log.droppedCount(), 0u);

    for (std::uint8_t i = 20; i < 24; ++i)
        log.record(i, TrafficDirection::in, tagged(i, 6));
    EXPECT_EQ(timesOf(log), (std::vector<std::int64_t>{21, 22, 23}));
    EXPECT_EQ(log.droppedCount(), 1u);
    expectEntriesIntact(log, 6);
}
TEST(TrafficLog, MessagesOfMixedLengthsStayWholeAndInOrder)
{
    // Lengths up to past a chunk, seeded: whatever is dropped, what stays is the newest run of
    // messages, each with its own bytes, and the memory stays within the limits.
    const TrafficLog::Limits limits{50, 64, 4};
    TrafficLog log(limits);
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> length(0, 80);
    std::vector<std::size_t> lengths;
    for (std::uint8_t i = 0; i < 250; ++i)
    {
        lengths.push_back(length(random));
        log.record(i, TrafficDirection::in, tagged(i, lengths.back()));

        ASSERT_EQ(log.size() + log.droppedCount(), lengths.size());
        ASSERT_GT(log.size(), 0u);
        std::int64_t expected = static_cast<std::int64_t>(log.droppedCount());
        log.forEach(
            [&](const TrafficEntry& entry)
            {
                EXPECT_EQ(entry.millisecondsSinceLink, expected);
                const std::size_t wire = lengths[static_cast<std::size_t>(expected++)];
                EXPECT_EQ(entry.length, wire);
                EXPECT_EQ(Bytes(entry.bytes.begin(), entry.bytes.end()),
                          tagged(static_cast<std::uint8_t>(entry.millisecondsSinceLink),
                                 std::min(wire, limits.chunkBytes)));
            });
    }
    // The chunks allowed and a little bookkeeping.
    constexpr std::size_t bookkeeping = 4096;
    EXPECT_LE(log.reservedBytes(), limits.maxChunks * limits.chunkBytes + bookkeeping);
}
} // namespace
} // namespace orvane
