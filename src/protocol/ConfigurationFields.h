#pragma once

#include "model/OrganModel.h"
#include "model/Vocabulary.h"
#include "protocol/ByteView.h"

#include <cstdint>
#include <vector>

// The table of the organ model's fields that a configuration comparison looks at: for each one the
// page that shows it, what it belongs to, its name, where its bytes lie, how its value reads, and the
// messages that carry it to the organ (as the pages send them).
namespace orvane
{
// What one instance of a field belongs to; the scope gives the indices an instance takes.
enum class FieldScope
{
    organ,           // one instance
    information,     // one instance; no message sets it
    section,         // section s
    stop,            // stop slot i
    tremulant,       // section s, tremulant k
    userTemperament, // temperament t, pitch class c
    internalEqBand,  // band b
    consoleSetup,    // byte b of the combination setup
    reverbPreset,    // preset k
    coupler,         // coupler slot
    output,          // output k
    eqCell,          // output k, band b
};

// How a value reads.
enum class ValueFormat
{
    number,        // the byte
    offset,        // byte - offset, signed
    offsetDb,      // byte - offset, signed, in dB
    percent,       // the byte in per cent
    halfStepDb,    // (byte - 64) / 2 dB
    levelDb,       // the section and orchestra volume levels in dB
    choice,        // the table's text at byte - offset
    key,           // a MIDI note number by name
    onOff,         // 0 "Off", otherwise "On"
    noYes,         // byte - 64: 0 "No", 1 "Yes"
    position,      // a windchest From/To byte as the slider position
    tenthsOfCent,  // an int32 in tenths of a cent, in cents
    eqGainDb,      // an equaliser gain in dB
    temperament,   // a temperament code by name
    language,      // the console language by name
    byteList,      // several bytes, as numbers
    text,          // a NUL-terminated text field
    selectedVoice, // the name of the stop's selected voice
    keyCurve,      // 72 key bytes, summarised
};

struct FieldDescription;

using FieldBytes = const std::uint8_t* (*)(const OrganModel& model, const FieldDescription& field, int first,
                                           int second);
using FieldMessages = std::vector<wire::Bytes> (*)(const OrganModel& model, const FieldDescription& field,
                                                   int first, int second);
// The other instances that take a field's value with it: the organ keeps the value once for all of
// them (the reverb presets' dry/wet mode), so setting one sets them all.
using FieldSharers = std::vector<const std::uint8_t*> (*)(const OrganModel& model,
                                                          const FieldDescription& field);

struct FieldDescription
{
    int page = 0;
    FieldScope scope = FieldScope::organ;
    const char* name = "";
    int index = 0; // a byte, control or parameter number the accessors share
    FieldBytes bytes = nullptr;
    int size = 1; // bytes compared and restored
    ValueFormat format = ValueFormat::number;
    const vocabulary::Table* table = nullptr;
    int offset = 0;
    FieldMessages messages = nullptr; // none: no message sets the field
    int detail = 0;                   // what else the message needs (a control, windchest or sub-number)
    FieldBytes companion = nullptr;   // a copy kept elsewhere in the model, set with the field
    FieldSharers sharers = nullptr;   // instances set to the same value with the field
};

const std::vector<FieldDescription>& configurationFields();
} // namespace orvane
