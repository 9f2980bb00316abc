/*
 * Picks the starting interface scale: the remembered percentage snapped to an offered one, then
 * overridden by each --scale option on the command line. A message explains any value that was
 * rejected or adjusted.
 */
#include "model/UiScale.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

namespace orvane::uiscale
{
namespace
{
constexpr const char* option = "--scale";

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The percentage written in text ("150" or "150%"), or nothing when it is not one. Digits beyond any
// offered scale still read as a (large) percentage.
std::optional<long long> percentageIn(std::string text)
{
    if (!text.empty() && text.back() == '%')
        text.pop_back();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    constexpr std::size_t longestRead = 9;
    // More than nine digits reads as one billion. This keeps atoll within long long, and
    // nearestAllowed still snaps the value to the offered one nearest it.
    return text.size() > longestRead ? 1'000'000'000LL : std::atoll(text.c_str());
}

std::string offeredList()
{
    std::string list;
    for (std::size_t k = 0; k < percents.size(); ++k)
        list += (k == 0 ? "" : k + 1 == percents.size() ? " or " : ", ") + std::to_string(percents[k]);
    return list;
}
} // namespace

int nearestAllowed(long long percent)
{
    int nearest = percents.front();
    for (const int offered : percents)
        if (std::llabs(offered - percent) < std::llabs(nearest - percent))
            nearest = offered;
    return nearest;
}

StartScale startScale(const std::string& commandLine, int rememberedPercent)
{
    StartScale start{nearestAllowed(rememberedPercent), false, {}};
    const auto words = wordsOf(commandLine);
    const std::string prefix = std::string(option) + "=";
    for (std::size_t k = 0; k < words.size(); ++k)
    {
        std::optional<std::string> value;
        if (words[k] == option)
            value = k + 1 < words.size() ? std::optional<std::string>(words[++k]) : std::nullopt;
        else if (words[k].compare(0, prefix.size(), prefix) == 0)
            value = words[k].substr(prefix.size());
        else
            continue;

        // Each option sees the percent left by earlier ones. Later options overwrite the percent
        // and the message, and a later option that fails does not clear fromCommandLine.
        const auto kept = std::to_string(start.percent) + " %";
        if (!value)
        {
            start.message =
                std::string(option) + " needs a percentage (" + offeredList() + "); the scale stays " + kept;
            continue;
        }
        const auto percentage = percentageIn(*value);
        if (!percentage)
        {
            start.message = std::string(option) + " \"" + *value + "\" is not a percentage (" +
                            offeredList() + "); the scale stays " + kept;
            continue;
        }
        start.percent = nearestAllowed(*percentage);
        start.fromCommandLine = true;
        // An exact match clears any earlier message; a snapped value gets a message explaining the
        // change.
        start.message = start.percent == *percentage
                            ? std::string()
                            : std::string(option) + " " + *value + " is not offered (" + offeredList() +
                                  "); the scale is " + std::to_string(start.percent) + " %";
    }
    return start;
}
} // namespace orvane::uiscale
