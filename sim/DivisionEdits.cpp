/*
 * Applies one division's edit to the organ model. readStopEdit decodes the command and payload
 * into a StopEdit that names a code pair and the bytes to write, and applyTo writes that edit into
 * every stop of the division carrying the pair. Section-parameter and tremulant commands skip this
 * path and write the division's section settings or tremulant tables directly. applyStopSwitch
 * draws or retires stops by code pair and records their slots. Each reader checks payload length
 * and indexes before anything is written, so a rejected message changes nothing and leaves the
 * outcome not understood.
 */
#include "sim/EditParts.h"

#include "sim/OrganDescription.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace orvane::sim
{
namespace
{
constexpr std::uint8_t sectionParamCommand = 0x69;
constexpr std::uint8_t tremulantCommand = 0x5E;
constexpr std::uint8_t keyRangeCommand = 0x30;
constexpr std::uint8_t keyBlockACommand = 0x31;
constexpr std::uint8_t keyBlockBCommand = 0x32;
constexpr std::uint8_t sectionStopParamCommand = 0x22;
constexpr std::uint8_t windchestCommand = 0x38;
constexpr std::uint8_t localOnCommand = 0x20;
constexpr int keyBlockStartOffset = 30; // the organ's block starts at key offset 30

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// Generic stop parameters: the command names the params byte.
struct CommandParam
{
    std::uint8_t command;
    int param;
};
// Looked up only after the switch in readStopEdit finds no match; each entry takes a payload of
// exactly code1 code2 value, e.g. command 0x4C writes the value to params[34].
constexpr std::array<CommandParam, 15> stopParamCommands{{
    {0x03, 28}, // ensemble rescale
    {0x2E, 24}, // tremulant type
    {0x2F, 25}, // tremulant sensitivity
    {0x33, 2},  // internal windchest layout
    {0x4A, 32}, // orchestral volume 1, 2
    {0x4B, 33},
    {0x4C, 34}, // brilliance 1, 2
    {0x4D, 35},
    {0x4E, 38}, // octave 1, 2
    {0x4F, 39},
    {0x50, 36}, // sustain 1, 2
    {0x51, 37},
    {0x52, 40}, // split key
    {0x53, 41}, // pan 1, 2
    {0x54, 42},
}};

// Stop parameters with a sub-number.
struct SubParam
{
    std::uint8_t command;
    std::uint8_t sub;
    int param;
};
// Payload sub code1 code2 value; the first entry matching both command and sub is used, so 0x21
// sub 3 lands on params[28], the same byte command 0x03 writes.
constexpr std::array<SubParam, 8> stopSubParams{{
    {0x21, 0, 43}, // coupler policy
    {0x21, 3, 28}, // ensemble rescale
    {0x21, 4, 47}, // ensemble link
    {0x21, 5, 48}, // air pressure
    {0x23, 0, 49}, // keyboard
    {0x23, 2, 51}, // reversible
    {0x23, 3, 52}, // cancel
    {0x23, 4, 53}, // appel
}};

// Pairs of key bytes: command 0x21 sub 1 (swell box range) and 0x23 sub 5 (pipe interface range).
struct PairParam
{
    std::uint8_t command;
    std::uint8_t sub;
    int firstParam;
};
// A five-byte payload sub code1 code2 a b writes a to firstParam and b to firstParam + 1, e.g.
// 0x23 sub 5 fills params[54] and params[55].
constexpr std::array<PairParam, 2> stopPairParams{{{0x21, 1, 44}, {0x23, 5, 54}}};

// Section stop parameters 0..3 carry a position (Main, Lo Keys, Hi Keys); 4..11 one value; 12 switches
// a paired noise stop.
constexpr std::array<std::array<int, 3>, 4> positionParams{
    {{9, 11, 10}, {12, 13, 14}, {18, 19, 20}, {21, 22, 23}}};
// Indexed by param - firstSingleValueParam: param 6 writes params[27] and param 11 writes
// params[31].
constexpr std::array<int, 8> singleValueParams{17, 26, 27, 16, 15, 29, 30, 31};
constexpr int firstSingleValueParam = 4;
constexpr int noiseSwitchParam = 12;

// Windchest bytes per windchest w: layout 3 + w, from 5 + w, to 7 + w.
constexpr int windchestLayoutParam = 3;
constexpr int windchestFromParam = 5;
constexpr int windchestToParam = 7;
constexpr int windchestSlots = 2;

// What a stop-level message does to every stop it addresses.
struct StopEdit
{
    // Stays false for every rejected payload, and applyDivisionEdit then leaves the outcome not
    // understood.
    bool valid = false;
    std::uint8_t code1 = 0;
    std::uint8_t code2 = 0;
    std::vector<std::pair<int, std::uint8_t>> params; // params index, byte
    std::optional<std::uint8_t> localOn;
    std::optional<bool> on;
    // Member pointer to keyBlockA or keyBlockB; null when the message carries no key block.
    KeyBlock StopRecord::*block = nullptr;
    int firstKey = 0;
    wire::ByteView keys;
};

// Reads the code pair from the first two bytes; with fewer than two, valid stays false and both
// codes stay 0.
StopEdit addressed(wire::ByteView codes)
{
    StopEdit edit;
    edit.valid = codes.size() >= 2;
    if (edit.valid)
    {
        edit.code1 = codes[0];
        edit.code2 = codes[1];
    }
    return edit;
}

// Payload code1 code2 length firstKey keys..., with firstKey counted from keyBlockStartOffset.
// Example: length 5 and byte 32 give keys 2 to 6 and need exactly 9 bytes. A block running past
// keyCount, or a length of 0, is rejected, which keeps the copy in applyTo inside the block.
StopEdit readKeyBlock(std::uint8_t command, wire::ByteView p)
{
    StopEdit edit = addressed(p);
    if (p.size() < 4)
        return {};
    const int length = p[2];
    const int first = p[3] - keyBlockStartOffset;
    if (length < 1 || first < 0 || first + length > keyCount || p.size() != at(4 + length))
        return {};
    edit.block = command == keyBlockACommand ? &StopRecord::keyBlockA : &StopRecord::keyBlockB;
    edit.firstKey = first;
    edit.keys = p.from(4);
    return edit;
}

// Payload param code1 code2 value, or param code1 code2 position value for params 0 to 3. Example:
// param 1 at position 2 writes params[14]. A four-byte param 12 sets isOn from the value instead
// of a param byte. Any other param, or a position above 2, is rejected.
StopEdit readSectionStopParam(wire::ByteView p)
{
    if (p.size() != 4 && p.size() != 5)
        return {};
    StopEdit edit = addressed(p.from(1));
    const int param = p[0];
    if (p.size() == 5)
    {
        const int position = p[3];
        if (param >= static_cast<int>(positionParams.size()) || position > 2)
            return {};
        edit.params.emplace_back(positionParams[at(param)][at(position)], p[4]);
    }
    else if (param == noiseSwitchParam)
        edit.on = p[3] != 0;
    else if (param >= firstSingleValueParam &&
             param < firstSingleValueParam + static_cast<int>(singleValueParams.size()))
        edit.params.emplace_back(singleValueParams[at(param - firstSingleValueParam)], p[3]);
    else
        return {};
    return edit;
}

// Payload sub code1 code2 value (4 bytes) or sub code1 code2 a b (5 bytes); other lengths and
// unknown command and sub pairs are rejected.
StopEdit readSubParam(std::uint8_t command, wire::ByteView p)
{
    if (p.size() < 4)
        return {};
    StopEdit edit = addressed(p.from(1));
    const std::uint8_t sub = p[0];
    if (p.size() == 5)
    {
        for (const auto& pair : stopPairParams)
            if (pair.command == command && pair.sub == sub)
            {
                edit.params = {{pair.firstParam, p[3]}, {pair.firstParam + 1, p[4]}};
                return edit;
            }
        return {};
    }
    for (const auto& single : stopSubParams)
        if (single.command == command && single.sub == sub && p.size() == 4)
        {
            edit.params.emplace_back(single.param, p[3]);
            return edit;
        }
    return {};
}

// Commands with their own layout are decoded by the switch, and anything else must appear in
// stopParamCommands. Each case fixes the payload length, so a short or long payload yields an
// invalid edit rather than a read past the end.
StopEdit readStopEdit(std::uint8_t command, wire::ByteView p)
{
    switch (command)
    {
    case keyRangeCommand:
        if (p.size() != 4)
            return {};
        {
            StopEdit edit = addressed(p);
            edit.params = {{0, p[2]}, {1, p[3]}};
            return edit;
        }
    case keyBlockACommand:
    case keyBlockBCommand:
        return readKeyBlock(command, p);
    case sectionStopParamCommand:
        return readSectionStopParam(p);
    case 0x21:
    case 0x23:
        return readSubParam(command, p);
    case windchestCommand:
        // w picks one of windchestSlots windchests; w = 1 writes params[4], params[6] and
        // params[8].
        if (p.size() != 6 || p[2] >= windchestSlots)
            return {};
        {
            StopEdit edit = addressed(p);
            const int w = p[2];
            edit.params = {{windchestLayoutParam + w, p[3]},
                           {windchestFromParam + w, p[4]},
                           {windchestToParam + w, p[5]}};
            return edit;
        }
    case localOnCommand:
        if (p.size() != 3)
            return {};
        {
            StopEdit edit = addressed(p);
            edit.localOn = p[2];
            return edit;
        }
    default:
        break;
    }
    const auto generic =
        std::find_if(stopParamCommands.begin(), stopParamCommands.end(),
                     [command](const CommandParam& entry) { return entry.command == command; });
    if (generic == stopParamCommands.end() || p.size() != 3)
        return {};
    StopEdit edit = addressed(p);
    edit.params.emplace_back(generic->param, p[2]);
    return edit;
}

// Writes only what the edit carries; fields it leaves unset stay as they were. All param indexes
// come from the tables above.
void applyTo(StopRecord& stop, const StopEdit& edit)
{
    for (const auto& [param, byte] : edit.params)
        stop.params[at(param)] = byte;
    if (edit.localOn)
        stop.localOn = *edit.localOn;
    if (edit.on)
        stop.isOn = *edit.on ? 1 : 0;
    if (edit.block != nullptr)
        std::copy(edit.keys.begin(), edit.keys.end(), (stop.*edit.block).begin() + edit.firstKey);
}

// The slots of the organ's stops in this division with this code.
std::vector<int> stopsWithCode(const OrganModel& organ, int division, std::uint8_t code1, std::uint8_t code2)
{
    std::vector<int> slots;
    // Scans only organStopCount slots and matches sectionDevice rather than section, so a division
    // number is a device number that can differ from the section index. Every stop sharing the
    // pair matches.
    for (int slot = 0; slot < organStopCount(organ); ++slot)
    {
        const auto& stop = organ.stops[at(slot)];
        if (stop.sectionDevice == division && stop.code1 == code1 && stop.code2 == code2)
            slots.push_back(slot);
    }
    return slots;
}

// Section settings byte written by command 0x69 with one value, by sub-number.
std::optional<int> sectionSettingOf(int sub)
{
    using namespace sectionSettingByte;
    // Subs 0 and 3 take two-byte values and are handled in applySectionParam; any sub not listed
    // here is rejected.
    switch (sub)
    {
    case 1:
        return swellSteps;
    case 5:
        return shortOctave;
    case 6:
        return sostenuto;
    case 7:
        return windSensitivity;
    case 8:
        return swellRange;
    case 9:
        return swellFilter;
    default:
        return std::nullopt;
    }
}

// Payload 0 which value sets swsPedal when which is 1 and encPedal otherwise; payload 3 curve
// fixed sets velocityCurve and fixedVelocity; other subs take one value through sectionSettingOf.
// An empty payload maps to -1 and is rejected.
bool applySectionParam(OrganModel& organ, int section, wire::ByteView p)
{
    auto& settings = organ.settings.sectionSettings[at(section)];
    if (p.size() == 3 && p[0] == 0)
        settings[p[1] == 1 ? sectionSettingByte::swsPedal : sectionSettingByte::encPedal] = p[2];
    else if (p.size() == 3 && p[0] == 3)
    {
        settings[sectionSettingByte::velocityCurve] = p[1];
        settings[sectionSettingByte::fixedVelocity] = p[2];
    }
    else if (const auto byte = sectionSettingOf(p.empty() ? -1 : p[0]); byte && p.size() == 2)
        settings[at(*byte)] = p[1];
    else
        return false;
    return true;
}

bool applyTremulant(OrganModel& organ, int section, wire::ByteView p)
{
    // Payload 1 tremulant which value: tremulant must be below the section's tremulantCount, and
    // which (0 to 3) selects depth, speed, amplitude or shape.
    if (p.size() != 4 || p[0] != 1 || p[1] >= organ.info.tremulantCount[at(section)] || p[2] > 3)
        return false;
    auto& settings = organ.settings;
    const std::array<TremulantTable*, 4> tables{&settings.tremulantDepth, &settings.tremulantSpeed,
                                                &settings.tremulantAmplitude, &settings.tremulantShape};
    (*tables[p[2]])[at(section)][p[1]] = p[3];
    return true;
}
} // namespace

void applyDivisionEdit(OrganModel& organ, int division, std::uint8_t command, wire::ByteView payload,
                       EditOutcome& outcome)
{
    // These two commands address the section itself, so the division number is used as a section
    // index and must be below both the declared section count and maxSections; otherwise the
    // outcome stays not understood.
    if (command == sectionParamCommand || command == tremulantCommand)
    {
        if (division < std::min<int>(organ.info.sectionCount, maxSections))
            outcome.understood = command == sectionParamCommand ? applySectionParam(organ, division, payload)
                                                                : applyTremulant(organ, division, payload);
        return;
    }

    const StopEdit edit = readStopEdit(command, payload);
    if (!edit.valid)
        return;
    const auto slots = stopsWithCode(organ, division, edit.code1, edit.code2);
    for (const int slot : slots)
        applyTo(organ.stops[at(slot)], edit);
    // A well-formed edit that matches no stop in the division is still reported as not understood.
    outcome.understood = !slots.empty();
}

void applyStopSwitch(OrganModel& organ, int division, bool on, wire::ByteView codes, EditOutcome& outcome)
{
    // codes must be exactly code1 code2; the matching slots are kept in the outcome so the console
    // can report them.
    if (codes.size() != 2)
        return;
    outcome.switchedStops = stopsWithCode(organ, division, codes[0], codes[1]);
    for (const int slot : outcome.switchedStops)
        organ.stops[at(slot)].isOn = on ? 1 : 0;
    outcome.understood = !outcome.switchedStops.empty();
}
} // namespace orvane::sim
