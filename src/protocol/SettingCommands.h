#pragma once

#include "model/OrganModel.h"
#include "protocol/CommandBytes.h"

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

inline constexpr std::array<SingleByteSetting, 8> singleByteSettings{{
    {wire::organWide::windPressure, &OrganSettings::windPressure},
    {wire::organWide::baseKey, &OrganSettings::baseKey},
    {wire::organWide::temperament, &OrganSettings::temperament},
    {wire::organWide::ensemble, &OrganSettings::ensemble},
    {wire::organWide::extReverb, &OrganSettings::extReverb},
    {wire::organWide::subLoudness, &OrganSettings::subLoudness},
    {wire::organWide::orchestraVolume, &OrganSettings::orchestraVolume},
    {wire::organWide::speakerControlMode, &OrganSettings::speakerControlMode},
}};

// The settings held per windchest, by command (payload: windchest, value).
struct WindchestSetting
{
    std::uint8_t command;
    WindchestBytes OrganSettings::*field;
};

inline constexpr std::array<WindchestSetting, 4> windchestSettings{{
    {wire::organWide::orchLeft, &OrganSettings::orchLeft},
    {wire::organWide::orchRight, &OrganSettings::orchRight},
    {wire::organWide::extInputLeft, &OrganSettings::extInputLeft},
    {wire::organWide::extInputRight, &OrganSettings::extInputRight},
}};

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
