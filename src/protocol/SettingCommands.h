#pragma once

#include "model/OrganModel.h"

#include <array>
#include <cstdint>

namespace orvane
{
// The organ-wide settings that one data byte sets as it is, by the command that carries them in
// both directions (the organ reports them, the editor sends them back).
struct SingleByteSetting
{
    std::uint8_t command;
    std::uint8_t OrganSettings::*field;
};

inline constexpr std::array<SingleByteSetting, 8> singleByteSettings{ {
    { 0x2E, &OrganSettings::windPressure },
    { 0x2F, &OrganSettings::baseKey },
    { 0x31, &OrganSettings::temperament },
    { 0x32, &OrganSettings::ensemble },
    { 0x3C, &OrganSettings::extReverb },
    { 0x3E, &OrganSettings::subLoudness },
    { 0x72, &OrganSettings::orchestraVolume },
    { 0x7A, &OrganSettings::speakerControlMode },
} };

// The settings held per windchest, by command (payload: windchest, value).
struct WindchestSetting
{
    std::uint8_t command;
    WindchestBytes OrganSettings::*field;
};

inline constexpr std::array<WindchestSetting, 4> windchestSettings{ {
    { 0x41, &OrganSettings::orchLeft },
    { 0x42, &OrganSettings::orchRight },
    { 0x45, &OrganSettings::extInputLeft },
    { 0x46, &OrganSettings::extInputRight },
} };

// The entry for this command, or null.
template <typename Table>
constexpr const typename Table::value_type* settingForCommand(const Table& table, std::uint8_t command)
{
    for (const auto& entry : table)
        if (entry.command == command)
            return &entry;
    return nullptr;
}
} // namespace orvane
