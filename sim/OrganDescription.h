#pragma once

// What one virtual instrument is: the configuration and settings it holds, and what its identity
// reply reports. Three ready-made instruments cover the usual, the largest and an unusual organ.

#include "model/OrganModel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::sim
{
using FirmwareVersion = std::array<std::uint8_t, 4>;

// New enough for any editor that insists on 1.6.0.
inline constexpr FirmwareVersion defaultFirmwareVersion{1, 6, 2, 0};

// The organ's state is kept in the editor's record layout: the organ's stops fill slots
// 0 .. sectionStopTotal() - 1 in section order, and every byte holds what travels on the wire.
// Sub outputs are kept by their wire index (the organ's own numbering, no base added).
struct OrganDescription
{
    OrganDescription();
    OrganDescription(const OrganDescription& other);
    OrganDescription& operator=(const OrganDescription& other);
    OrganDescription(OrganDescription&&) noexcept = default;
    OrganDescription& operator=(OrganDescription&&) noexcept = default;
    ~OrganDescription() = default;

    std::string title; // e.g. "demo-like", for people reading logs
    FirmwareVersion firmwareVersion = defaultFirmwareVersion;
    std::array<std::uint8_t, 2> identityFamily{0x01, 0x0C}; // family bytes of the identity reply
    std::unique_ptr<OrganModel> organ;                      // never empty
};

// The demo organ's four sections and 71 stops, each stop with its own code (unique within its
// section) and its own number 0..70, six couplers at 8', two pipe sets and the demo settings.
OrganDescription demoLikeOrgan();

// Every table full: 8 sections, 256 stops of 127 voices, 10 pipe sets, all 192 couplers,
// 32 outputs with output equalisers, four tremulants per section and 31-character names.
OrganDescription maximalOrgan();

// A small organ off the beaten track: two sections whose division nibbles differ from their section
// numbers, restricted console, model type 7, two outputs, stop numbers above 127, names with
// fraction markers and 8-bit characters, a stop with one voice.
OrganDescription unusualOrgan();

// "demo", "maximal" or "unusual"; std::nullopt for any other name.
std::optional<OrganDescription> organNamed(std::string_view name);
std::vector<std::string_view> organNames();

// Number of stops the organ has: its sections' stop counts added up (at most maxStops).
int organStopCount(const OrganModel& organ);
} // namespace orvane::sim
