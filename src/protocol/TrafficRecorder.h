#pragma once

#include "protocol/TrafficLog.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace orvane
{
// The editor's one traffic log with its clock: every message on the organ link is recorded with the
// time since the link came up. The link records what it sends on whichever thread sends it and what
// the organ sends on the thread it arrives on, and the log's window reads on the message thread:
// recording, clearing and reading each take the lock.
class TrafficRecorder
{
public:
    TrafficRecorder() = default;
    explicit TrafficRecorder(TrafficLog::Limits limits) : log(limits) {}

    // The link came up: the clock starts again from 0.
    void restartClock() { start = Clock::now().time_since_epoch().count(); }
    // On any thread.
    std::int64_t millisecondsSinceLink() const
    {
        const Clock::duration elapsed = Clock::now().time_since_epoch() - Clock::duration(start.load());
        return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    }

    void record(std::int64_t millisecondsSinceLink, TrafficDirection direction, wire::ByteView message)
    {
        std::lock_guard<std::mutex> hold(lock);
        log.record(millisecondsSinceLink, direction, message);
        ++recorded;
    }
    void record(TrafficDirection direction, wire::ByteView message)
    {
        record(millisecondsSinceLink(), direction, message);
    }

    void clear()
    {
        std::lock_guard<std::mutex> hold(lock);
        log.clear();
        ++clears;
    }

    // Reads the log under the lock: the entries' bytes are valid only inside `read`.
    template <typename Read> decltype(auto) read(Read&& readLog) const
    {
        std::lock_guard<std::mutex> hold(lock);
        return readLog(static_cast<const TrafficLog&>(log));
    }

    // Messages recorded, and clears, since the recorder was made: a reader that saw the same two
    // numbers before has nothing new to show.
    struct Progress
    {
        std::uint64_t recorded = 0;
        std::uint64_t clears = 0;
        bool operator==(const Progress& other) const
        {
            return recorded == other.recorded && clears == other.clears;
        }
        bool operator!=(const Progress& other) const { return !(*this == other); }
    };
    Progress progress() const
    {
        std::lock_guard<std::mutex> hold(lock);
        return {recorded, clears};
    }

private:
    using Clock = std::chrono::steady_clock;

    mutable std::mutex lock;
    TrafficLog log;
    std::uint64_t recorded = 0;
    std::uint64_t clears = 0;
    std::atomic<Clock::rep> start{Clock::now().time_since_epoch().count()};
};
} // namespace orvane
