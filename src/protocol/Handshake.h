#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"
#include "protocol/LinkActions.h"

#include <string>
#include <string_view>

// The identity exchange with the organ and the start of a configuration download.
namespace orvane
{
// The lowest organ firmware the editor works with.
inline constexpr std::uint8_t minimumFirmware[4] = {1, 6, 0, 0};

// True when the first three version bytes are at least 1.6.0 (the fourth is not compared);
// a version of fewer than three bytes is not supported.
bool isFirmwareSupported(wire::ByteView osVersion);

inline constexpr const char* firmwareRefusedTitle = "Connection Failed!";
// The refusal of an organ whose firmware is too old, with its four version bytes.
std::string firmwareTooOldMessage(wire::ByteView osVersion);

// The common shape of a version refusal: the introduction, the organ's version, the editor's
// version and the minimum version of the side that is too old.
std::string versionRefusalMessage(std::string_view introduction, wire::ByteView osVersion,
                                  std::string_view minimumLabel, wire::ByteView minimumVersion);

// The link broke its own order (a label or voice before any stop, or an unusable download).
inline constexpr const char* linkErrorTitle = "Connection Link ERROR!";
inline constexpr const char* linkErrorMessage = "Connection Link ERROR.\n\nPlease Retry.";

// Prepares the model for a new configuration download: no stop received yet, downloading.
void beginDownload(OrganModel& model);
// beginDownload, then sends RequestConfiguration.
void requestDownload(OrganModel& model, LinkActions& actions);
} // namespace orvane
