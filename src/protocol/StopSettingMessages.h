#pragma once

#include "model/WindchestLayout.h"
#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

// The single advanced settings of a stop: which byte of its params each one keeps and the command
// and sub-number that carry that byte to the organ (StopParamSub).
namespace orvane
{
struct StopSettingMessage
{
    int paramByte = 0;
    int command = 0;
    int sub = 0;
};

namespace stopSettings
{
inline constexpr StopSettingMessage swellKeyboard{
    windchestByte::swellKeyboard, wire::division::consoleControl, wire::consoleControlSub::swellBoxKeyboard};
inline constexpr StopSettingMessage reversible{windchestByte::reversible, wire::division::consoleControl,
                                               wire::consoleControlSub::reversible};
inline constexpr StopSettingMessage cancel{windchestByte::cancel, wire::division::consoleControl,
                                           wire::consoleControlSub::cancel};
inline constexpr StopSettingMessage appel{windchestByte::appel, wire::division::consoleControl,
                                          wire::consoleControlSub::appel};
inline constexpr StopSettingMessage airPressure{windchestByte::airPressure, wire::division::stopSetting,
                                                wire::stopSettingSub::airPressure};
inline constexpr StopSettingMessage ensembleLink{windchestByte::ensembleLink, wire::division::stopSetting,
                                                 wire::stopSettingSub::ensembleLink};
inline constexpr StopSettingMessage couplerPolicy{windchestByte::couplerPolicy, wire::division::stopSetting,
                                                  wire::stopSettingSub::couplerPolicy};
} // namespace stopSettings

// The setting's byte of the stop, as the organ takes it.
inline wire::Bytes stopSettingMessage(const StopRecord& stop, const StopSettingMessage& setting)
{
    return messages::stopParamSub(setting.command, setting.sub, stop,
                                  stop.params[static_cast<std::size_t>(setting.paramByte)]);
}
} // namespace orvane
