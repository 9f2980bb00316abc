#pragma once

// The built-in demo instrument: four sections and 71 stops that let every page be explored
// without an organ.

#include "model/OrganModel.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane
{
inline constexpr int demoSectionCount = 4;
inline constexpr int demoStopCount = 71;

struct DemoSection
{
    std::string_view name;
    int stopCount;
};

struct DemoStop
{
    std::string_view label; // ':' is a line break on the stop button
    std::string_view name;
    std::uint8_t family;
};

extern const std::array<DemoSection, demoSectionCount> demoSections; // PEDAL, GREAT, SWELL, CHOIR
extern const std::array<DemoStop, demoStopCount> demoStops;          // in section order

// The voicing parameters every demo stop starts with.
std::array<std::uint8_t, stopParamCount> demoStopParams();

// Clears the organ's tables and fills them with the demo organ. Afterwards stopsReceived and
// stopCursor both equal the demo's stop count, so the end-of-download check passes. firstLoad,
// downloadRetries and the note state are left as they are.
void buildDemoOrgan(OrganModel& model);
} // namespace orvane
