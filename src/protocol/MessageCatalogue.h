#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"
#include "protocol/CommandBytes.h"

#include <array>
#include <cstdint>
#include <string_view>

// Every message the editor sends to the organ, each built whole as the bytes that go on the wire.
//
// Values from callers are data bytes. Each one is clamped to 0..127, so a value past the end of its
// range travels as that end and never wraps round to another setting. Channel and division numbers
// are masked to their four bits (the nibble that the status or destination byte carries); the coupler
// nibbles are masked to three bits. No data byte ever reaches 0x80.
//
// A few builders address something that must exist (a voice entry, a key, an equaliser cell); when it
// does not, they answer an empty message, which the sender leaves unsent.
namespace orvane::messages
{
// ---- Link and transfer (universal and real-time) -------------------------------------------------

wire::Bytes identityRequest(); // F0 7E 00 06 01 F7
wire::Bytes editorIdentity();  // F0 7E 00 06 02 31 01 0C 00 00 v1 v2 v3 00 F7, the editor's version
wire::Bytes activeSensing();   // FE
wire::Bytes keepAlive();       // FE 01

// The replies of a file transfer.
enum class HandshakeCode : std::uint8_t
{
    wait = wire::universal::wait,
    cancel = wire::universal::cancel,
    nak = wire::universal::nak,
    ack = wire::universal::ack,
};
wire::Bytes handshake(HandshakeCode code, int packet); // F0 7E 00 code packet F7
wire::Bytes endOfFile();                               // F0 7E 00 7B 00 F7

// The file dump of an upload. The header: F0 7E 00 07 01 01, the type tag, the size as four 7-bit
// groups (low first), the name up to its first "." (at most 32 characters; one outside ASCII travels
// as "_"), F7. Empty for a size beyond the 28 bits of the four groups.
using FileTypeTag = std::array<std::uint8_t, 4>;
inline constexpr std::size_t maxDumpNameLength = 32;
wire::Bytes fileDumpHeader(const FileTypeTag& typeTag, std::uint32_t size, std::string_view name);
// A data packet: F0 7E 00 07 02, the packet number (mod 128), L = n + ceil(n / 7) - 1 as two 7-bit
// bytes (low first), the n raw bytes as groups (FileDump.h), the exclusive-or of every byte from 7E
// on, F7. Empty for no raw byte or more than 448.
wire::Bytes fileDumpData(int packet, wire::ByteView raw);

// ---- Channel messages (channel = section index) --------------------------------------------------

wire::Bytes noteOn(int channel, int note, int velocity);  // 9c note velocity
wire::Bytes noteOff(int channel, int note, int velocity); // 8c note velocity
wire::Bytes allNotesOff(int channel);                     // Bc 7B 00
wire::Bytes sectionVolume(int channel, int value);        // Bc 07 value

// ---- Organ-wide messages (destination 0x2F) ------------------------------------------------------

wire::Bytes requestConfiguration(); // F0 31 2F 00 00 F7
wire::Bytes transferRequest();      // F0 31 2F 00 7D F7
// F0 31 2F 00 50 F7: closes a save of the voice attributes page, after its voice entries.
wire::Bytes voiceAttributesSaved();

// Voice entry voiceIndex of the stop with the stop's label and tab colour; empty for an index outside
// the voice table.
wire::Bytes stopVoiceEntry(const StopRecord& stop, int voiceIndex);

wire::Bytes setOutputEqMode(int mode);
// One cell of an output equaliser from the settings; `on` is given apart because a bypassed output
// sends its cells switched off while the model keeps their flags. Empty for a cell outside the table.
wire::Bytes setEqCell(const OrganSettings& settings, int output, int band, bool on);

// A setting of the organ by its command (wire::organWide) and one, two or three data bytes: an index,
// a sub-number or the value, in the order the command takes them.
wire::Bytes organSetting(int command, int value);
wire::Bytes organSetting(int command, int x, int y);
wire::Bytes organSetting(int command, int x, int y, int z);
wire::Bytes setOutputReverbSend(int output, int side, int value);

// User temperament t with its twelve deviations as offset nibble quads (54 bytes).
wire::Bytes setTemperament(int temperament, const std::array<std::int32_t, pitchClassCount>& deviations);

// Stops addressed organ-wide by their number (a byte pair).
// The two stops trade their voices.
wire::Bytes swapStops(std::uint8_t numberA, std::uint8_t numberB);
// Voice `voice` of the stop: auditioned, selected, removed, or (after an audition) the stop's own
// voice back; `operation` is one of wire::voiceOperation.
wire::Bytes stopVoiceOperation(std::uint8_t number, int operation, int voice);
// Voice `voice` of stop fromNumber is copied to the end of stop toNumber's voices.
wire::Bytes copyVoice(std::uint8_t toNumber, std::uint8_t fromNumber, int voice);

wire::Bytes setFineTune(std::int32_t fineTune);
// Reverb preset k as the settings page shows it (11 bytes; diffusion before early reflections).
wire::Bytes setReverb(int presetIndex, const ReverbPreset& preset);
wire::Bytes setCoupler(const CouplerRecord& coupler);
wire::Bytes setConsoleSetup(const std::array<std::uint8_t, combinationSetupSize>& setup);

// ---- Division messages (destination 0x20 + the stop's sectionDevice, or + the section) ----------

// The plain 6-byte switch; OrganSender::stopSwitch handles the paired noise stops.
wire::Bytes stopSwitch(const StopRecord& stop, bool on);
// The key ranges of the stop, lowest key first, from its params (windchestByte): the range it plays,
// the swell-box range and the VPI range.
wire::Bytes setKeyRange(const StopRecord& stop);
wire::Bytes setSwellBoxKeyRange(const StopRecord& stop);
wire::Bytes setVpiKeyRange(const StopRecord& stop);
wire::Bytes sectionStopParam(int param, const StopRecord& stop, int value);
wire::Bytes sectionStopParam(int param, const StopRecord& stop, int x, int y);
// External windchest 0 or 1 of the stop: its layout and its From and To bytes.
wire::Bytes setExternalWindchest(const StopRecord& stop, int windchest, int layout, int from, int to);
wire::Bytes stopParam(int command, const StopRecord& stop, int value);
wire::Bytes stopParamSub(int command, int sub, const StopRecord& stop, int value);

// Key curves: the header (division and code) is that of `header`, the bytes come from `source`.
wire::Bytes setKeyBlockA(const StopRecord& header, const StopRecord& source);
wire::Bytes setKeyBlockB(const StopRecord& header, const StopRecord& source);
// Keys first .. first + length - 1, cut to the 72 keys; empty when no key remains.
wire::Bytes setKeyBlockAPart(const StopRecord& header, const StopRecord& source, int first, int length);
wire::Bytes setKeyBlockBPart(const StopRecord& header, const StopRecord& source, int first, int length);

// Section settings: F0 31 (20 + s) 69 sub v F7, or with two values after sub (subs 0 and 3).
wire::Bytes setSectionParam(int section, int sub, int value);
wire::Bytes setSectionParam(int section, int sub, int x, int y);
// Tremulant k of section s: param 0 depth, 1 speed, 2 amplitude, 3 shape.
wire::Bytes setTremulant(int section, int tremulant, int param, int value);
} // namespace orvane::messages
