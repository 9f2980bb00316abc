/*
 * Decides which logged messages a traffic list shows, and builds each row's column texts from the
 * log only when asked. TrafficFilter::shows tests the direction, then the described kind, then a
 * case-insensitive search of the name or of the hex bytes. TrafficRows keeps only the running
 * numbers of the messages that pass, and takes in new ones incrementally when the recorder's
 * progress changes. It reads entries back through the recorder's read callback.
 */
#include "trafficlog/TrafficRows.h"

#include "protocol/HexText.h"

#include <algorithm>
#include <cctype>

namespace orvane
{
namespace
{
// Bytes shown in a row; longer messages end in "...".
constexpr std::size_t bytesInRow = 16;

std::string upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Only the haystack is upper-cased here; the caller must already have upper-cased the needle.
bool contains(const std::string& text, const std::string& upperNeedle)
{
    return upperCase(text).find(upperNeedle) != std::string::npos;
}

// Hex digits typed together or apart ("f031", "F0 31") as the rows show them ("F0 31"), so that they
// match whole bytes only; other text as it is.
std::string asRowHex(const std::string& upperNeedle)
{
    std::string digits;
    for (const char c : upperNeedle)
        if (c != ' ')
            digits += c;
    const bool hex = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                    [](unsigned char c) { return std::isxdigit(c) != 0; });
    // An odd digit count or any non-hex character leaves the needle as typed. For example, "F031"
    // becomes "F0 31", so it cannot match across a byte boundary such as "0F 03 1x".
    if (!hex || digits.size() % 2 != 0)
        return upperNeedle;
    std::string spaced;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        spaced += (i > 0 ? " " : "") + digits.substr(i, 2);
    return spaced;
}

std::string hexWithEllipsis(wire::ByteView bytes, bool more)
{
    std::string text = wire::hexText(bytes);
    return more ? text + " ..." : text;
}
} // namespace

bool TrafficFilter::shows(const TrafficEntry& entry) const
{
    if ((direction == Direction::in && entry.direction != TrafficDirection::in) ||
        (direction == Direction::out && entry.direction != TrafficDirection::out))
        return false;
    const MessageDescription description = describeMessage(entry.bytes, entry.direction);
    if (!kinds[static_cast<std::size_t>(description.kind)])
        return false;
    if (find.empty())
        return true;
    const std::string needle = upperCase(find);
    return contains(description.name, needle) ||
           wire::hexText(entry.bytes).find(asRowHex(needle)) != std::string::npos;
}

bool TrafficRows::update()
{
    const TrafficRecorder::Progress now = traffic.progress();
    if (now == seen)
        return false;
    // A clear since the last update makes every kept number meaningless, so numbering restarts at
    // zero, as the log's numbering does.
    if (now.clears != seen.clears)
    {
        numbers.clear();
        nextNumber = 0;
    }
    seen = now;
    traffic.read(
        [this](const TrafficLog& log)
        {
            const std::size_t dropped = log.droppedCount();
            // Numbers are kept ascending, so lower_bound finds the first one the log still holds.
            // For example, with 5 dropped, rows 2 and 4 go and row 5 stays.
            numbers.erase(numbers.begin(), std::lower_bound(numbers.begin(), numbers.end(), dropped));
            const std::size_t end = dropped + log.size();
            // Starting at the larger of the two skips messages that were dropped before they were
            // ever looked at. For example, nextNumber 3, dropped 7 and size 10 test numbers 7..16,
            // which are log entries 0..9; nextNumber then becomes 17.
            for (std::size_t number = std::max(nextNumber, dropped); number < end; ++number)
                if (filter.shows(log.entry(number - dropped)))
                    numbers.push_back(number);
            nextNumber = end;
        });
    return true;
}

void TrafficRows::setFilter(TrafficFilter newFilter)
{
    filter = std::move(newFilter);
    numbers.clear();
    nextNumber = 0;
    // Clearing seen guarantees that update sees a change and rescans the whole log.
    seen = {};
    update();
}

template <typename Use> void TrafficRows::withEntry(std::size_t row, Use&& use) const
{
    if (row >= numbers.size())
        return;
    traffic.read(
        [&](const TrafficLog& log)
        {
            // A message dropped since the last update gives an index of log.size() or more, so use
            // is not called and the caller keeps its empty defaults.
            if (const auto index = indexIn(log, numbers[row]); index < log.size())
                use(log.entry(index));
        });
}

TrafficRows::Texts TrafficRows::texts(std::size_t row) const
{
    Texts texts;
    withEntry(row,
              [&texts](const TrafficEntry& entry)
              {
                  texts.time = std::to_string(entry.millisecondsSinceLink);
                  texts.direction = entry.direction == TrafficDirection::in ? "in" : "out";
                  texts.name = describeMessage(entry.bytes, entry.direction).name;
                  texts.length = std::to_string(entry.length);
                  // The recorded length is compared, not the held byte count, so a message the log
                  // holds cut still ends in "..." when it was longer than 16 bytes.
                  const bool longer = entry.length > bytesInRow;
                  texts.bytes =
                      hexWithEllipsis(entry.bytes.first(std::min(bytesInRow, entry.bytes.size())), longer);
              });
    return texts;
}

std::string TrafficRows::fullBytes(std::size_t row) const
{
    std::string text;
    withEntry(row,
              [&text](const TrafficEntry& entry) { text = hexWithEllipsis(entry.bytes, entry.isCut()); });
    return text;
}
} // namespace orvane
