#pragma once

#include "protocol/TrafficRecorder.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace orvane
{
constexpr std::size_t trafficKindCount = static_cast<std::size_t>(TrafficKind::other) + 1;

// Which logged messages a traffic list shows.
struct TrafficFilter
{
    enum class Direction
    {
        both,
        in,
        out
    };
    Direction direction = Direction::both;
    // Per TrafficKind; heartbeats are hidden until asked for.
    std::array<bool, trafficKindCount> kinds{false, true, true, true, true, true, true, true};
    // Text in the name or the bytes in hex, any case; empty finds all.
    std::string find;

    bool shows(const TrafficEntry& entry) const;
};

// The rows of a traffic list: the numbers of the logged messages that the filter lets through, oldest
// first. A message's number counts every message recorded since the log was last cleared, so rows stay
// where they are while the log drops its oldest messages. Rows hold no text: a row's texts are made
// from the log when it is painted.
class TrafficRows
{
public:
    explicit TrafficRows(const TrafficRecorder& traffic) : traffic(traffic) {}

    // Takes in what the log recorded since the last update and forgets rows that the log dropped or
    // cleared. False when nothing changed.
    bool update();
    // Filters the whole log again.
    void setFilter(TrafficFilter newFilter);
    const TrafficFilter& getFilter() const { return filter; }

    std::size_t size() const { return numbers.size(); }

    // The texts of a row's columns; all empty for a row the log no longer holds.
    struct Texts
    {
        std::string time, direction, name, length, bytes;
    };
    Texts texts(std::size_t row) const;
    // All the row's bytes the log holds, in hex ("..." after a message held cut).
    std::string fullBytes(std::size_t row) const;

    // Calls visit(entries) with the entries of every row, under the log's lock.
    template <typename Visit> void withShownEntries(Visit&& visit) const
    {
        traffic.read(
            [&](const TrafficLog& log)
            {
                std::vector<TrafficEntry> entries;
                entries.reserve(numbers.size());
                for (const std::size_t number : numbers)
                    if (const auto index = indexIn(log, number); index < log.size())
                        entries.push_back(log.entry(index));
                visit(entries);
            });
    }

private:
    // The log's index of a numbered message; log.size() or more when it holds it no more.
    static std::size_t indexIn(const TrafficLog& log, std::size_t number)
    {
        return number < log.droppedCount() ? log.size() : number - log.droppedCount();
    }
    template <typename Use> void withEntry(std::size_t row, Use&& use) const;

    const TrafficRecorder& traffic;
    TrafficFilter filter;
    std::vector<std::size_t> numbers;
    std::size_t nextNumber = 0; // the first message not looked at yet
    TrafficRecorder::Progress seen;
};
} // namespace orvane
