#pragma once

#include <array>
#include <string>

// The scales the editor's window is offered at, and the choice of one at start-up.
namespace orvane::uiscale
{
inline constexpr std::array<int, 5> percents{100, 125, 150, 175, 200};
inline constexpr int defaultPercent = 100;

// The offered scale nearest to any percentage (below the list: 100, above it: 200).
int nearestAllowed(long long percent);

// The scale a run starts with and what to tell the user about the command line.
struct StartScale
{
    int percent = defaultPercent;
    bool fromCommandLine = false;
    std::string message; // empty when the command line asked for nothing or for an offered scale
};

// Reads "--scale PERCENT" or "--scale=PERCENT" (a trailing "%" is allowed) from the command line;
// the last one counts. A scale that is not offered gives the nearest offered one; an unreadable or
// missing value gives the remembered scale. Anything else on the command line is left alone.
StartScale startScale(const std::string& commandLine, int rememberedPercent);
} // namespace orvane::uiscale
