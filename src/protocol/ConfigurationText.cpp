/*
 * Turns a field's bytes into the text a configuration comparison shows. valueText reads the first
 * byte, or the whole field for multi-byte formats, and formats it by the row's ValueFormat,
 * falling back to the plain number where a table has no entry. describeChange fills a Difference's
 * old text from the reference and its new text from the current bytes. Key curves are not shown as
 * two values; they get one summary of which keys changed.
 */
#include "protocol/ConfigurationText.h"

#include "model/SettingUnits.h"
#include "model/Vocabulary.h"
#include "model/WindchestLayout.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace orvane
{
namespace
{
// The byte halfStepDb and noYes take as zero.
constexpr int centre = 64;

std::string decimal(double value, const char* unit)
{
    char text[32];
    // One decimal place: a halfStepDb byte of 57 gives (57 - 64) / 2 = -3.5, shown as "-3.5 dB".
    std::snprintf(text, sizeof(text), "%.1f %s", value, unit);
    return text;
}

std::string positionText(int byte)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%.2f", positionOfByte(byte));
    return text;
}

std::string signedNumber(int value)
{
    // Only positive values get a plus sign: 3 gives "+3", 0 gives "0" and -2 gives "-2".
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string keyName(int note)
{
    const auto& keys = vocabulary::NoteNamesFs1ToF7;
    const int index = keys.indexOfNote(note);
    // A note outside the names table is shown as its number.
    return index >= 0 ? std::string(keys[index]) : std::to_string(note);
}

std::string choiceText(const vocabulary::Table* table, int index)
{
    // A missing table or an index the table lacks gives the index as a number instead of failing.
    if (table != nullptr && table->contains(index))
        return std::string((*table)[index]);
    return std::to_string(index);
}

std::int32_t int32At(const std::uint8_t* bytes)
{
    std::int32_t value = 0;
    // Copying the bytes avoids relying on the int32's alignment inside the model.
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

std::string selectedVoiceName(const std::uint8_t* bytes)
{
    std::array<VoiceEntry, maxVoicesPerStop> voices;
    // Reads maxVoicesPerStop entries from `bytes`; the first entry marked selected gives the name,
    // and "none" is shown when no entry is marked.
    std::memcpy(voices.data(), bytes, sizeof(voices));
    for (const auto& voice : voices)
        if (voice.selected != 0)
            return std::string(textOf(voice.name));
    return "none";
}

// The keys whose bytes differ: "keys F#2..C4 changed (5 keys)".
std::string keySummary(const std::uint8_t* current, const std::uint8_t* reference)
{
    // `first` and `last` are key indices from 0, which firstKeyNote turns into note numbers. If
    // keys 2 and 5 differ, count is 2 and the text names the notes of keys 2 and 5 with "(2
    // keys)".
    int first = -1;
    int last = -1;
    int count = 0;
    for (int key = 0; key < keyCount; ++key)
        if (current[key] != reference[key])
        {
            first = first < 0 ? key : first;
            last = key;
            ++count;
        }
    const std::string firstName = keyName(firstKeyNote + first);
    if (count == 1)
        return "key " + firstName + " changed";
    return "keys " + firstName + ".." + keyName(firstKeyNote + last) + " changed (" + std::to_string(count) +
           " keys)";
}
} // namespace

std::string valueText(const FieldDescription& field, const std::uint8_t* bytes)
{
    // Single-byte formats use this byte; the int32, list, text and voice formats read further
    // through `bytes`.
    const int byte = bytes[0];
    switch (field.format)
    {
    case ValueFormat::number:
        return std::to_string(byte);
    case ValueFormat::offset:
        return signedNumber(byte - field.offset);
    case ValueFormat::offsetDb:
        return signedNumber(byte - field.offset) + " dB";
    case ValueFormat::percent:
        return std::to_string(byte) + "%";
    case ValueFormat::halfStepDb:
        return decimal((byte - centre) / 2.0, "dB");
    case ValueFormat::levelDb:
        return decimal(levelToDb(byte), "dB");
    case ValueFormat::choice:
        return choiceText(field.table, byte - field.offset);
    case ValueFormat::key:
        return keyName(byte);
    case ValueFormat::onOff:
        return byte != 0 ? "On" : "Off";
    case ValueFormat::noYes:
        // 64 shows "No", 65 shows "Yes", and any other byte its number.
        return byte == centre ? "No" : byte == centre + 1 ? "Yes" : std::to_string(byte);
    case ValueFormat::position:
        return positionText(byte);
    case ValueFormat::tenthsOfCent:
        return decimal(centsOfTenths(int32At(bytes)), "cents");
    case ValueFormat::eqGainDb:
        return decimal(eqGainDecibels(byte), "dB");
    case ValueFormat::temperament:
        // The byte is a temperament code, mapped to its index in TemperamentNames before the
        // lookup.
        return choiceText(&vocabulary::TemperamentNames, vocabulary::temperamentIndexOfCode(byte));
    case ValueFormat::language:
        return std::string(languageName(byte));
    case ValueFormat::byteList:
    {
        std::string list;
        for (int i = 0; i < field.size; ++i)
            list += (i == 0 ? "" : " ") + std::to_string(bytes[i]);
        return list;
    }
    case ValueFormat::text:
        // The text is read only within the row's size, so a field without a terminator stays
        // bounded.
        return "\"" +
               std::string(
                   textOf(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(field.size))) +
               "\"";
    case ValueFormat::selectedVoice:
        return selectedVoiceName(bytes);
    case ValueFormat::keyCurve:
        // Key curves are described by describeChange, which never calls this for them.
        return {};
    }
    // Reached only by a format value the switch does not list.
    return std::to_string(byte);
}

void describeChange(Difference& difference, const FieldDescription& field, const std::uint8_t* current,
                    const std::uint8_t* reference)
{
    // A key curve compares the two blocks directly and sets only the new text.
    if (field.format == ValueFormat::keyCurve)
    {
        difference.newText = keySummary(current, reference);
        return;
    }
    difference.oldText = valueText(field, reference);
    difference.newText = valueText(field, current);
    // Two voice lists can show the same selected voice while other entries differ, so the new text
    // is marked to keep the change visible.
    if (difference.oldText == difference.newText) // a voice list that changed beside its selected voice
        difference.newText += " (voice list changed)";
}
} // namespace orvane
