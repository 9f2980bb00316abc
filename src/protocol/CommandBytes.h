#pragma once

#include <cstdint>

// The bytes that name what a message on the organ link is: the sub-ids of the universal messages,
// the status bytes and controllers of the channel messages, and the command bytes (with their
// sub-numbers and parameter numbers) of the organ's own messages, in both directions. Everything the
// editor sends, reads or dispatches on takes its bytes from here. The frame around them (SysEx start
// and end, the manufacturer byte, the destination byte) is SysExFrame.h's.
namespace orvane::wire
{
// ---- Universal non-real-time messages: F0 7E device <sub-id> ... F7 ------------------------------

namespace universal
{
inline constexpr std::uint8_t generalInformation = 0x06;
// Second sub-ids of the general information message.
inline constexpr std::uint8_t identityRequest = 0x01;
inline constexpr std::uint8_t identityReply = 0x02;

inline constexpr std::uint8_t fileDump = 0x07;
// What a file dump message carries, after fileDump.
inline constexpr std::uint8_t dumpHeader = 0x01;
inline constexpr std::uint8_t dumpData = 0x02;
inline constexpr std::uint8_t dumpFormat = 0x01; // in the header, before the file's tag
inline constexpr std::uint8_t endOfFile = 0x7B;
// The handshakes of a file transfer, followed by a packet number.
inline constexpr std::uint8_t wait = 0x7C;
inline constexpr std::uint8_t cancel = 0x7D;
inline constexpr std::uint8_t nak = 0x7E;
inline constexpr std::uint8_t ack = 0x7F;
} // namespace universal

// ---- Channel messages: status | channel, then two data bytes --------------------------------------

namespace channel
{
inline constexpr std::uint8_t noteOff = 0x80;
inline constexpr std::uint8_t noteOn = 0x90;
inline constexpr std::uint8_t controlChange = 0xB0;
// Controllers of a control change.
inline constexpr std::uint8_t volumeController = 0x07;
inline constexpr std::uint8_t allNotesOffController = 0x7B;
} // namespace channel

// ---- Organ-wide messages: F0 31 2F <command> ... F7 -----------------------------------------------

namespace organWide
{
inline constexpr std::uint8_t request = 0x00; // editor to organ, sub below (requestSub)
inline constexpr std::uint8_t configuration =
    0x01;                                      // the download, replies, transfer state (configurationSub)
inline constexpr std::uint8_t outputEq = 0x02; // outputEqSub
inline constexpr std::uint8_t windPressure = 0x2E;
inline constexpr std::uint8_t baseKey = 0x2F;
inline constexpr std::uint8_t userTemperament = 0x30;
inline constexpr std::uint8_t temperament = 0x31;
inline constexpr std::uint8_t ensemble = 0x32;
inline constexpr std::uint8_t outputSetting = 0x39; // outputSettingSub
inline constexpr std::uint8_t outputVolume = 0x3A;  // an output index, or one of outputVolumeIndex
inline constexpr std::uint8_t outputByte = 0x3B;
inline constexpr std::uint8_t extReverb = 0x3C;
inline constexpr std::uint8_t subFromTo = 0x3D;
inline constexpr std::uint8_t subLoudness = 0x3E;
inline constexpr std::uint8_t subSlopeLowpass = 0x3F;
inline constexpr std::uint8_t orchLeft = 0x41;
inline constexpr std::uint8_t orchRight = 0x42;
inline constexpr std::uint8_t extInputLeft = 0x45;
inline constexpr std::uint8_t extInputRight = 0x46;
inline constexpr std::uint8_t pipeSet = 0x47;
inline constexpr std::uint8_t swapStops = 0x50; // followed by swapStopsSub
inline constexpr std::uint8_t stopVoice = 0x51; // stop number, voiceOperation, voice
inline constexpr std::uint8_t copyVoice = 0x52; // to stop, from stop, voice
inline constexpr std::uint8_t fineTune = 0x67;
inline constexpr std::uint8_t reverbPreset = 0x68;
inline constexpr std::uint8_t coupler = 0x70;
inline constexpr std::uint8_t orchestraVolume = 0x72;
inline constexpr std::uint8_t internalEq = 0x75;
inline constexpr std::uint8_t consoleSetting = 0x76; // consoleSettingSub
inline constexpr std::uint8_t outputCounts = 0x77;
inline constexpr std::uint8_t speakerControlMode = 0x7A;

// The fixed bytes that follow some commands.
inline constexpr std::uint8_t swapStopsSub = 0x01;
inline constexpr std::uint8_t couplerSet = 0x7F; // the editor's coupler message, before the two nibble bytes
} // namespace organWide

namespace requestSub
{
inline constexpr std::uint8_t configuration = 0x00;
inline constexpr std::uint8_t voiceAttributesSaved = 0x50;
inline constexpr std::uint8_t transfer = 0x7D;
} // namespace requestSub

namespace configurationSub
{
inline constexpr std::uint8_t organInfo = 0x01;
inline constexpr std::uint8_t modelName = 0x02;
inline constexpr std::uint8_t versionText = 0x03;
inline constexpr std::uint8_t section = 0x04;
inline constexpr std::uint8_t stopRecord = 0x05;
inline constexpr std::uint8_t stopLabel = 0x06;
inline constexpr std::uint8_t voiceEntry = 0x07; // also sent by the editor to rename a voice
inline constexpr std::uint8_t pipeSet = 0x09;
inline constexpr std::uint8_t infoText3 = 0x10;
inline constexpr std::uint8_t infoText4 = 0x11;
inline constexpr std::uint8_t replyCode = 0x7B;
inline constexpr std::uint8_t downloadRequest = 0x7C;
inline constexpr std::uint8_t transferReady = 0x7D;
inline constexpr std::uint8_t transferProgress = 0x7E;
inline constexpr std::uint8_t endOfDump = 0x7F;
} // namespace configurationSub

namespace outputEqSub
{
inline constexpr std::uint8_t mode = 0x01;
inline constexpr std::uint8_t cell = 0x02;
} // namespace outputEqSub

namespace outputSettingSub
{
inline constexpr std::uint8_t mainAntiphonal = 0x00;
inline constexpr std::uint8_t assignment = 0x01;
inline constexpr std::uint8_t reverbSend = 0x02;
inline constexpr std::uint8_t subExtra = 0x03;
inline constexpr std::uint8_t airConfig = 0x04;
} // namespace outputSettingSub

namespace outputVolumeIndex
{
inline constexpr std::uint8_t master = 0x40;
inline constexpr std::uint8_t sub = 0x7F;
} // namespace outputVolumeIndex

namespace consoleSettingSub
{
inline constexpr std::uint8_t trackerTouch = 0x01;
inline constexpr std::uint8_t combinationSetup = 0x02;
} // namespace consoleSettingSub

// What the stop-voice command does with the voice it names.
namespace voiceOperation
{
inline constexpr std::uint8_t audition = 0;
inline constexpr std::uint8_t select = 1;
inline constexpr std::uint8_t endAudition = 2; // the stop sounds its own voice again
inline constexpr std::uint8_t remove = 3;
} // namespace voiceOperation

// ---- Division messages: F0 31 (20 + d) <command> ... F7 -------------------------------------------

namespace division
{
// Commands to one stop, followed by sub or parameter numbers where noted, then the stop's code.
inline constexpr std::uint8_t ensRescale = 0x03;
inline constexpr std::uint8_t localOn = 0x20;
inline constexpr std::uint8_t stopSetting = 0x21;      // stopSettingSub
inline constexpr std::uint8_t sectionStopParam = 0x22; // sectionStopParamNumber
inline constexpr std::uint8_t consoleControl = 0x23;   // consoleControlSub
inline constexpr std::uint8_t tremulantType = 0x2E;
inline constexpr std::uint8_t tremulantSensitivity = 0x2F;
inline constexpr std::uint8_t keyRange = 0x30;
inline constexpr std::uint8_t keyBlockA = 0x31;
inline constexpr std::uint8_t keyBlockB = 0x32;
// In a key block message: the organ's block has 30 bytes before the first key.
inline constexpr std::uint8_t keyBlockStart = 0x1E;
inline constexpr std::uint8_t internalLayout = 0x33;
inline constexpr std::uint8_t externalWindchest = 0x38;
inline constexpr std::uint8_t volume1 = 0x4A; // the two layers of an orchestral voice
inline constexpr std::uint8_t volume2 = 0x4B;
inline constexpr std::uint8_t brilliance1 = 0x4C;
inline constexpr std::uint8_t brilliance2 = 0x4D;
inline constexpr std::uint8_t octave1 = 0x4E;
inline constexpr std::uint8_t octave2 = 0x4F;
inline constexpr std::uint8_t sustain1 = 0x50;
inline constexpr std::uint8_t sustain2 = 0x51;
inline constexpr std::uint8_t splitKey = 0x52;
inline constexpr std::uint8_t pan1 = 0x53;
inline constexpr std::uint8_t pan2 = 0x54;

// From the organ: show a stop (code, then showStopVoicing or another flag).
inline constexpr std::uint8_t showStop = 0x2D;
inline constexpr std::uint8_t showStopVoicing = 1;

// Commands to a whole section (the destination carries the section).
inline constexpr std::uint8_t tremulant = 0x5E; // followed by tremulantSub, tremulant, parameter, value
inline constexpr std::uint8_t tremulantSub = 0x01;
inline constexpr std::uint8_t sectionSetting = 0x69; // sectionSettingSub
} // namespace division

namespace stopSettingSub
{
inline constexpr std::uint8_t couplerPolicy = 0;
inline constexpr std::uint8_t swellBoxKeys = 1;
inline constexpr std::uint8_t ensRescale = 3;
inline constexpr std::uint8_t ensembleLink = 4;
inline constexpr std::uint8_t airPressure = 5;
} // namespace stopSettingSub

namespace consoleControlSub
{
inline constexpr std::uint8_t swellBoxKeyboard = 0;
inline constexpr std::uint8_t reversible = 2;
inline constexpr std::uint8_t cancel = 3;
inline constexpr std::uint8_t appel = 4;
inline constexpr std::uint8_t vpiKeys = 5;
} // namespace consoleControlSub

// Parameter numbers of the section stop parameter command. Those up to noise carry a position
// (Main, Lo Keys, Hi Keys) before the value.
namespace sectionStopParamNumber
{
inline constexpr std::uint8_t volume = 0;
inline constexpr std::uint8_t attack = 1;
inline constexpr std::uint8_t character = 2;
inline constexpr std::uint8_t noise = 3;
inline constexpr std::uint8_t chiff = 4;
inline constexpr std::uint8_t celesteType = 5;
inline constexpr std::uint8_t celesteDepth = 6;
inline constexpr std::uint8_t wavering = 7;
inline constexpr std::uint8_t relDetune = 8;
inline constexpr std::uint8_t freqSkew = 9;
inline constexpr std::uint8_t brilliance = 10;
inline constexpr std::uint8_t ranksSwirl = 11;
inline constexpr std::uint8_t pairedNoiseSwitch = 12; // draws or retires a paired noise stop
} // namespace sectionStopParamNumber

namespace sectionSettingSub
{
inline constexpr std::uint8_t expressionPedal = 0; // followed by a pedal selector, then the value
inline constexpr std::uint8_t swellSteps = 1;
inline constexpr std::uint8_t velocity = 3; // curve, then fixed velocity
inline constexpr std::uint8_t shortOctave = 5;
inline constexpr std::uint8_t sostenuto = 6;
inline constexpr std::uint8_t windSensitivity = 7;
inline constexpr std::uint8_t swellRange = 8;
inline constexpr std::uint8_t swellFilter = 9;
// The selector after expressionPedal: this one names the SWS pedal, any other the ENC pedal.
inline constexpr std::uint8_t swsPedalSelector = 1;
} // namespace sectionSettingSub
} // namespace orvane::wire
