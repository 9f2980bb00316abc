#pragma once

// The messages the organ puts on the link, built whole (F0 ... F7 for System Exclusive).

#include "model/OrganModel.h"
#include "protocol/ByteView.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace orvane::sim::organMessage
{
// Sub-commands of the organ's command 01.
namespace configSub
{
inline constexpr std::uint8_t request = 0x00;         // from the editor: send the configuration
inline constexpr std::uint8_t transferRequest = 0x7D; // from the editor: may a file be uploaded?
inline constexpr std::uint8_t organInfo = 0x01;
inline constexpr std::uint8_t modelName = 0x02;
inline constexpr std::uint8_t versionText = 0x03;
inline constexpr std::uint8_t section = 0x04;
inline constexpr std::uint8_t stopRecord = 0x05;
inline constexpr std::uint8_t stopLabel = 0x06;
inline constexpr std::uint8_t voiceEntry = 0x07;
inline constexpr std::uint8_t pipeSet = 0x09;
inline constexpr std::uint8_t infoText3 = 0x10;
inline constexpr std::uint8_t infoText4 = 0x11;
inline constexpr std::uint8_t replyCode = 0x7B;
inline constexpr std::uint8_t askForDownload = 0x7C;
inline constexpr std::uint8_t uploadAllowed = 0x7D;
inline constexpr std::uint8_t uploadProgress = 0x7E;
inline constexpr std::uint8_t endOfDump = 0x7F;
} // namespace configSub

inline constexpr std::uint8_t configCommand = 0x01;
inline constexpr std::uint8_t redTab = 'R';
inline constexpr std::uint8_t blackTab = 'B';

// Universal and real-time messages.
wire::Bytes identityReply(const std::array<std::uint8_t, 2>& family,
                          const std::array<std::uint8_t, 2>& member,
                          const std::array<std::uint8_t, 4>& version);
wire::Bytes handshake(std::uint8_t code, std::uint8_t packet); // F0 7E 00 code packet F7
wire::Bytes timingClock();

// The configuration, piece by piece (01/xx).
wire::Bytes organInfo(const OrganInfo& info); // 01/01 p1..p39
wire::Bytes infoText(std::uint8_t sub, const char* field, std::size_t fieldSize);
wire::Bytes section(int index, int stopCount, const SectionRecord& record);
wire::Bytes stopRecord(const StopRecord& stop);
wire::Bytes stopLabel(const StopRecord& stop);
wire::Bytes voiceEntry(const StopRecord& stop, int voice);
wire::Bytes pipeSet(int index, const PipeSetRecord& record);
wire::Bytes config(std::uint8_t sub, std::initializer_list<std::uint8_t> payload = {});

// Organ-wide settings: F0 31 2F command values... F7.
wire::Bytes organSetting(std::uint8_t command, std::initializer_list<std::uint8_t> values);
wire::Bytes coupler(const CouplerRecord& record); // the 8-byte form
wire::Bytes reverbPreset(int index, const ReverbPreset& preset);
wire::Bytes userTemperament(int index, const std::array<std::int32_t, pitchClassCount>& deviations);
wire::Bytes fineTune(std::int32_t tenthsOfCent);
wire::Bytes combinationSetup(const std::array<std::uint8_t, combinationSetupSize>& setup);
wire::Bytes replyCode(std::uint8_t code, wire::ByteView data);

// Section-level settings: F0 31 (0x20 + section) command values... F7.
wire::Bytes sectionParam(int section, std::uint8_t command, std::initializer_list<std::uint8_t> values);

// Console messages.
wire::Bytes stopSwitch(const StopRecord& stop, bool on);
wire::Bytes showStop(const StopRecord& stop, bool voicingPage);
wire::Bytes noteOn(int channel, int note, int velocity);
wire::Bytes noteOff(int channel, int note);
wire::Bytes controlChange(int channel, int controller, int value);
} // namespace orvane::sim::organMessage
