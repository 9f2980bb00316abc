#pragma once

// The editor's image of the organ's configuration: fixed-size tables of plain records that refer to
// each other by index. Nothing is allocated per record, so the whole model is trivially copyable; it
// is about 1.5 MB, so owners keep it on the heap (std::make_unique<OrganModel>()).

#include "model/StopFamily.h"
#include "model/VoiceType.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvane
{
// ---- Capacities ----------------------------------------------------------------------------------

inline constexpr int maxStops = 256;
inline constexpr int maxVoicesPerStop = 127;
inline constexpr int maxSections = 8;
inline constexpr int maxPipeSets = 10;
inline constexpr int couplerPitchCount = 4; // 1 = 16', 2 = 8', 3 = 4', 4 = 2'
// Coupler slot = (pitch - 1) * 48 + target * 8 + source. Targets 6 and 7 reach past a pitch's 48 slots,
// so a slot is usable only when it also lies inside the table.
inline constexpr int couplerSlotsPerPitch = 48;
inline constexpr int maxCouplers = couplerPitchCount * couplerSlotsPerPitch; // 192
// A reverb preset index travels as one 7-bit data byte, so 128 slots hold every index the organ can name.
inline constexpr int maxReverbPresets = 128;
inline constexpr int keyCount = 72;     // F#1..F7
inline constexpr int firstKeyNote = 30; // key k is MIDI note 30 + k
inline constexpr int stopParamCount = 56;
inline constexpr int tremulantsPerSection = 4;
inline constexpr int userTemperamentCount = 4;
inline constexpr int pitchClassCount = 12;
inline constexpr int internalEqBandCount = 5;
inline constexpr int combinationSetupSize = 27;
inline constexpr int sectionSettingsSize = 11;
inline constexpr int windchestCount = 2;
inline constexpr int subRecordRows = 128; // rows are addressed modulo 128
inline constexpr int subRecordSize = 5;
inline constexpr int outputRecordRows = 32;
inline constexpr int outputRecordSize = 10;
inline constexpr int eqOutputCount = 32;
inline constexpr int eqBandCount = 31;
inline constexpr int noteCount = 128;
inline constexpr int featureCount = 22;         // info bytes p15..p36
inline constexpr int firstFeaturePosition = 15; // wire position of features[0]
inline constexpr int stopWireBlockSize = 201;   // key blocks, params and localOn of a stop record
inline constexpr int textSize = 32;             // the usual text field: 31 characters and the NUL

// Key curves: one byte per key, 4..124 with 64 neutral; 3 marks a muted key.
inline constexpr std::uint8_t mutedKeyValue = 3;
inline constexpr std::uint8_t neutralKeyValue = 64;
inline constexpr int lowestKeyValue = 4;
inline constexpr int highestKeyValue = 124;

// ---- Texts ---------------------------------------------------------------------------------------

// A fixed 8-bit text field that always holds a terminating NUL.
template <std::size_t N> using Text = std::array<char, N>;

// Stores text cut to the field (N - 1 characters) and fills the rest of the field with NULs.
void setText(char* field, std::size_t fieldSize, std::string_view text);

template <std::size_t N> void setText(Text<N>& field, std::string_view text)
{
    setText(field.data(), N, text);
}

// The text up to its NUL (or the whole field if a NUL is missing).
std::string_view textOf(const char* field, std::size_t fieldSize);

template <std::size_t N> std::string_view textOf(const Text<N>& field)
{
    return textOf(field.data(), N);
}

template <typename T, std::size_t Rows, std::size_t Columns>
using Grid = std::array<std::array<T, Columns>, Rows>;

// ---- Stops and voices ----------------------------------------------------------------------------

struct VoiceEntry
{
    Text<textSize> name{};
    std::uint8_t voiceType = 0; // a VoiceType, as the organ sends it
    std::uint8_t selected = 0;  // 1 = the voice sounding in the stop
    std::array<std::uint8_t, 4> reserved{};
    std::array<std::uint8_t, 3> voiceId{}; // 21 bits as septets, low first
};
static_assert(sizeof(VoiceEntry) == 41);

int voiceIdOf(const VoiceEntry& voice);
void setVoiceId(VoiceEntry& voice, int id); // keeps the low 21 bits

using KeyBlock = std::array<std::uint8_t, keyCount>;

struct StopRecord
{
    Text<textSize> name{};
    Text<textSize> label{}; // ':' marks a line break on the stop button
    std::int32_t index = 0;
    std::uint8_t code1 = 0;
    std::uint8_t code2 = 0;
    std::uint8_t number = 0;        // organ-wide stop number
    std::uint8_t sectionDevice = 0; // destination byte = 0x20 + sectionDevice
    std::uint8_t isOn = 0;
    KeyBlock keyBlockA{}; // per-key volume
    KeyBlock keyBlockB{}; // per-key pitch
    std::array<std::uint8_t, stopParamCount> params{};
    std::uint8_t voiceCount = 0;
    std::array<VoiceEntry, maxVoicesPerStop> voices{};
    std::uint8_t family = 0; // see StopFamily.h
    std::uint8_t section = 0;
    std::uint8_t indexByte = 0;
    std::uint8_t tabColour = 0; // 0 black, 1 red
    std::uint8_t localOn = 0;
    std::int8_t linkedStop = 0; // below 0 = none
    std::uint8_t extra = 0;
};

// The stop's voiceCount, at most the size of its voice table.
int usableVoiceCount(const StopRecord& stop);

using StopWireBlock = std::array<std::uint8_t, stopWireBlockSize>;

// Stores the 201 bytes that follow the name of a stop record message; false (and nothing stored)
// when fewer than 201 bytes are given.
bool storeStopWireBlock(StopRecord& stop, const std::uint8_t* bytes, std::size_t size);
// The same 201 bytes in wire order, as the organ sends them.
StopWireBlock stopWireBlock(const StopRecord& stop);

// ---- Sections, organ information, pipe sets, couplers, reverb presets ----------------------------

struct SectionRecord
{
    Text<textSize> name{};
    std::uint8_t index = 0;
    std::uint8_t stopCount = 0;
};

// Wire positions (pN of the organ information message) of the feature bytes that have a reader.
enum class Feature : int
{
    encChoice = 15,
    swsChoice = 16,
    memoryFeatures = 17,
    speakerControl = 19,
    reversibleMask = 20,
    cancelMask = 21,
    appelMask = 22,
    extendedCouplers = 23,
    pipeInterface = 24,
    unrestrictedExpression = 25,
    secondCrescendo = 26,
    organSolo = 27,
    autoPedal = 28,
    pedalDivide = 29,
    midiOut = 30,
    modelType = 31,
    reverbPresetCount = 32,
    expressionMask = 33,
    crescendoMask = 34,
    pipeSetCount = 35,
    sostenuto = 36,
};

struct OrganInfo
{
    std::uint8_t infoByte0 = 0;
    std::array<std::uint8_t, 2> modelCode{};
    std::uint8_t language = 0;
    std::uint8_t sectionCount = 0;
    std::uint8_t keyboardCount = 0;
    std::array<std::uint8_t, maxSections> tremulantCount{};
    std::array<std::uint8_t, featureCount> features{};
    bool outputEqAvailable = false;
    std::uint8_t outputEqMode = 0; // also written by command 02 sub 1
    std::uint8_t restrictedConsole = 0;
    Text<textSize> modelName{};
    Text<textSize> versionText{};
    Text<80> infoText3{};
    Text<51> infoText4{};
    std::array<std::uint8_t, 4> osVersion{};

    std::uint8_t feature(Feature f) const
    {
        return features[static_cast<std::size_t>(f) - firstFeaturePosition];
    }
    std::uint8_t& feature(Feature f) { return features[static_cast<std::size_t>(f) - firstFeaturePosition]; }
};

// "Unknown", "English", "German", "Dutch", "French", "Italian", "Spanish"; "Unknown" outside 1..6.
std::string_view languageName(int language);

struct PipeSetRecord
{
    std::uint8_t selected = 0;
    std::uint8_t valid = 0;
    std::uint8_t index = 0;
    Text<textSize> name{};
};

struct CouplerRecord
{
    Text<64> name{}; // e.g. "SWELL:to:GREAT:8'"
    std::uint8_t valid = 0;
    std::uint8_t target = 0;
    std::uint8_t source = 0;
    std::uint8_t state = 0; // 0 = off
    std::uint8_t pitch = 0; // 1..4
};

struct ReverbPreset
{
    Text<textSize> name{};
    std::uint8_t selected = 0;
    std::uint8_t dryWetMode = 0;
    std::uint8_t amount = 0;
    std::uint8_t earlyReflections = 0;
    std::uint8_t diffusion = 0;
};
static_assert(sizeof(ReverbPreset) == 37);

// ---- Organ-wide settings -------------------------------------------------------------------------

// One section's settings, addressed by byte as the organ does.
using SectionSettings = std::array<std::uint8_t, sectionSettingsSize>;
namespace sectionSettingByte
{
inline constexpr int encPedal = 0;
inline constexpr int swsPedal = 1;
inline constexpr int swellSteps = 2;
inline constexpr int windSensitivity = 3;
inline constexpr int velocityCurve = 4;
inline constexpr int fixedVelocity = 5;
inline constexpr int shortOctave = 6;
inline constexpr int sostenuto = 7;
inline constexpr int volume = 8;
inline constexpr int swellRange = 9;
inline constexpr int swellFilter = 10;
} // namespace sectionSettingByte

// One physical output: five band gains, volume, reverb sends, general-output assignment, main/antiphonal.
using OutputRecord = std::array<std::uint8_t, outputRecordSize>;
namespace outputByte
{
inline constexpr int firstBand = 0; // bytes 0..4: 100 Hz .. 10 kHz
inline constexpr int volume = 5;
inline constexpr int reverbLeft = 6;
inline constexpr int reverbRight = 7;
inline constexpr int assignment = 8;
inline constexpr int mainAntiphonal = 9;
} // namespace outputByte

// One sub output: from, to, slope, lowpass and a byte the pages do not edit.
using SubRecord = std::array<std::uint8_t, subRecordSize>;
namespace subByte
{
inline constexpr int from = 0;
inline constexpr int to = 1;
inline constexpr int slope = 2;
inline constexpr int lowpass = 3;
inline constexpr int extra = 4;
} // namespace subByte

using TremulantTable = Grid<std::uint8_t, maxSections, tremulantsPerSection>;
using EqTable = Grid<std::uint8_t, eqOutputCount, eqBandCount>;
using WindchestBytes = std::array<std::uint8_t, windchestCount>;

// Most settings hold the byte that travels on the wire (signed values as value + 64).
struct OrganSettings
{
    std::array<std::uint8_t, internalEqBandCount> internalEq{};
    TremulantTable tremulantDepth{};
    TremulantTable tremulantSpeed{};
    TremulantTable tremulantAmplitude{};
    TremulantTable tremulantShape{};
    std::uint8_t temperament = 0;
    std::uint8_t baseKey = 0;
    std::int32_t fineTune = 0; // tenths of a cent
    std::uint8_t airConfig = 0;
    std::uint8_t windPressure = 0;
    std::uint8_t ensemble = 0;
    std::uint8_t subLoudness = 0;
    std::uint8_t trackerTouch = 0;
    Grid<std::int32_t, userTemperamentCount, pitchClassCount> userTemperaments{};
    std::array<std::uint8_t, combinationSetupSize> combinationSetup{};
    std::uint8_t orchestraVolume = 0;
    std::array<SectionSettings, maxSections> sectionSettings{};

    // The editor starts with four outputs until the organ reports its own count.
    std::int32_t outputCount = 4;
    std::int32_t routingOutputCount = 4;
    std::uint8_t subOutputCount = 0;
    std::int32_t subOutputBase = 0; // lowest sub output number; shifts the sub rows

    WindchestBytes extInputLeft{};
    WindchestBytes extInputRight{};
    WindchestBytes orchLeft{};
    WindchestBytes orchRight{};
    WindchestBytes extInputOff{};
    WindchestBytes orchOff{};
    std::array<SubRecord, subRecordRows> subRecords{};
    std::array<OutputRecord, outputRecordRows> outputRecords{};
    std::array<std::uint8_t, outputRecordRows> outputVolumeCopy{};
    std::uint8_t masterVolume = 0;
    std::uint8_t masterVolumeCopy = 0;
    std::uint8_t subVolume = 0;
    std::uint8_t extReverb = 0;
    std::uint8_t speakerControlMode = 0;
    std::uint8_t subRevLeft = 0;
    std::uint8_t subRevRight = 0;

    EqTable eqOn{};
    EqTable eqGain{};
    EqTable eqFreq{};
    EqTable eqQ{};
    EqTable eqType{};
};

// ---- Download bookkeeping and note state ---------------------------------------------------------

struct DownloadState
{
    std::int32_t stopCursor = -1; // stop being received; the stop count after the end of the dump
    std::int32_t stopsReceived = 0;
    bool downloading = false;
    bool firstLoad = true;            // the next completed download rebuilds the pages
    std::int32_t downloadRetries = 6; // never refilled
};

struct NoteState
{
    std::array<std::uint8_t, noteCount> notesSounding{}; // Note On sent, no Note Off since
    std::array<std::uint8_t, noteCount> notesHeld{};     // to be re-sent after a voice change
};

// ---- The model -----------------------------------------------------------------------------------

struct OrganModel
{
    std::array<StopRecord, maxStops> stops{};
    std::array<SectionRecord, maxSections> sections{};
    OrganInfo info{};
    std::array<PipeSetRecord, maxPipeSets> pipeSets{};
    Text<textSize> currentPipeSetName{};
    std::array<CouplerRecord, maxCouplers> couplers{};
    std::array<ReverbPreset, maxReverbPresets> reverbPresets{};
    OrganSettings settings{};
    DownloadState download{};
    NoteState notes{};
};
static_assert(std::is_trivially_copyable_v<OrganModel>);

// Clears the organ's tables in one sweep: stops, sections, info, pipe sets (and the current pipe-set
// name), couplers, reverb presets and the settings, which return to their start values.
void clearOrganTables(OrganModel& model);

// The step back to the unlinked state: clearOrganTables, then the bookkeeping of a fresh start
// (no stop received, not downloading, firstLoad set). Kept: downloadRetries (never refilled) and the
// note state, which the keyboard owner settles itself.
void resetOrganModel(OrganModel& model);

// ---- Index checks (every index from the wire passes one before use) ------------------------------

constexpr bool isIndexBelow(int index, int capacity)
{
    return index >= 0 && index < capacity;
}
constexpr bool isValidStopSlot(int i)
{
    return isIndexBelow(i, maxStops);
}
constexpr bool isValidVoiceIndex(int i)
{
    return isIndexBelow(i, maxVoicesPerStop);
}
constexpr bool isValidSection(int i)
{
    return isIndexBelow(i, maxSections);
}
constexpr bool isValidPipeSet(int i)
{
    return isIndexBelow(i, maxPipeSets);
}
constexpr bool isValidCouplerSlot(int i)
{
    return isIndexBelow(i, maxCouplers);
}
constexpr bool isValidCouplerPitch(int pitch)
{
    return pitch >= 1 && pitch <= couplerPitchCount;
}
constexpr bool isValidReverbPreset(int i)
{
    return isIndexBelow(i, maxReverbPresets);
}
constexpr bool isValidKey(int i)
{
    return isIndexBelow(i, keyCount);
}
constexpr bool isValidStopParam(int i)
{
    return isIndexBelow(i, stopParamCount);
}
constexpr bool isValidTremulant(int i)
{
    return isIndexBelow(i, tremulantsPerSection);
}
constexpr bool isValidUserTemperament(int i)
{
    return isIndexBelow(i, userTemperamentCount);
}
constexpr bool isValidInternalEqBand(int i)
{
    return isIndexBelow(i, internalEqBandCount);
}
constexpr bool isValidWindchest(int i)
{
    return isIndexBelow(i, windchestCount);
}
constexpr bool isValidSubRow(int i)
{
    return isIndexBelow(i, subRecordRows);
}
constexpr bool isValidOutputRow(int i)
{
    return isIndexBelow(i, outputRecordRows);
}
constexpr bool isValidOutputByte(int i)
{
    return isIndexBelow(i, outputRecordSize);
}
constexpr bool isValidEqOutput(int i)
{
    return isIndexBelow(i, eqOutputCount);
}
constexpr bool isValidEqBand(int i)
{
    return isIndexBelow(i, eqBandCount);
}
constexpr bool isValidNote(int i)
{
    return isIndexBelow(i, noteCount);
}

// Row of the sub table for a sub index from the wire: (index + subOutputBase) mod 128.
int subRecordRow(int index, int subOutputBase);

// ---- Lookups -------------------------------------------------------------------------------------

// Number of stop slots filled by the last download (or the demo), at most maxStops.
int receivedStopCount(const OrganModel& model);
// True for a slot among those.
bool isReceivedStop(const OrganModel& model, int stop);

// First received stop at or after slot `from` with this code in this section, or -1. Call again
// with the found slot + 1 to visit every stop that shares the code.
int findStopWithCode(const OrganModel& model, int code1, int code2, int section, int from = 0);

// The run of stop slots that belongs to a section: the slots after those of the earlier sections.
struct StopRange
{
    int first = 0;
    int count = 0;
    int end() const { return first + count; }
};
// Empty for an invalid section; never reaches past the stop table.
StopRange sectionStops(const OrganModel& model, int section);

// The stop counts of the first sectionCount sections added up; a complete download has as many stops.
int sectionStopTotal(const OrganModel& model);

// ---- Couplers ------------------------------------------------------------------------------------

// Slot (pitch - 1) * 48 + target * 8 + source, or -1 when any part or the slot is out of range.
int couplerSlot(int pitch, int target, int source);

// 16, 8, 4, 2 for pitches 1..4; 0 otherwise.
int couplerFeet(int pitch);

// "SWELL:to:GREAT:8'" from the section names and the pitch (empty for an invalid input).
std::string couplerName(const OrganModel& model, int source, int target, int pitch);

// Stores a coupler reported by the organ: state, valid, target, source, pitch and its name.
// False (and nothing stored) when the pitch, target or source is out of range.
bool storeCoupler(OrganModel& model, int pitch, int target, int source, std::uint8_t state);
} // namespace orvane
