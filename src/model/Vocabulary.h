#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The fixed vocabulary of the editor: the ordered lists of texts that the pages offer as choices
// and show as values. The position of a text in its list is the value stored in the organ model,
// unless a list says otherwise (the temperaments). All lists are constant-initialised, so they can
// be read from any static initialiser, and never change.
namespace orvane::vocabulary
{
// An immutable ordered list of texts. Reading outside the list yields an empty text.
class Table
{
public:
    template <std::size_t count>
    constexpr Table(const std::string_view (&entries)[count]) : Table(entries, static_cast<int>(count))
    {
    }
    constexpr Table(const std::string_view* entries, int count) : entries(entries), count(count) {}

    constexpr int size() const { return count; }
    constexpr bool contains(int index) const { return index >= 0 && index < count; }
    constexpr std::string_view operator[](int index) const
    {
        return contains(index) ? entries[index] : std::string_view();
    }

    constexpr const std::string_view* begin() const { return entries; }
    constexpr const std::string_view* end() const { return entries + count; }

private:
    const std::string_view* entries;
    int count;
};

// A list of key names: entry i names MIDI note firstNote() + i (C4 = 60).
class KeyTable : public Table
{
public:
    constexpr KeyTable(const std::string_view* entries, int count, int firstNote)
        : Table(entries, count), first(firstNote)
    {
    }

    constexpr int firstNote() const { return first; }
    constexpr int lastNote() const { return first + size() - 1; }
    // The index that names the note, or -1 when the note is outside the list.
    constexpr int indexOfNote(int note) const { return contains(note - first) ? note - first : -1; }
    // The note named at the index, or -1 when the index is outside the list.
    constexpr int noteAt(int index) const { return contains(index) ? first + index : -1; }

private:
    int first;
};

// Keys
extern const KeyTable NoteNamesFs1ToF7;
extern const KeyTable NoteNamesFs1ToC5;
extern const KeyTable NoteNamesF2ToE6;
extern const KeyTable NoteNamesF2ToE4;
extern const KeyTable NoteNamesC2ToC7;
extern const KeyTable NoteNamesG2ToC4;
extern const KeyTable NoteNamesC3ToG4;
extern const Table PitchClassNames;

// Sections and pedals
extern const Table SectionNames;
extern const Table ExpressionPedalNames;
extern const Table CrescendoAssignNames;
extern const Table AutoPedalModeNames;
extern const Table MasterVolumeLinkNames;
extern const Table ReverbLinkNames;

// Stop controls and windchests
extern const Table CouplerPolicyNames;
extern const Table ReversibleTypeNames;
extern const Table AppelTypeNames;
extern const Table CancelTypeNames;
extern const Table AirPressureNames;
extern const Table WindchestLayoutNames;
extern const Table WindchestLayoutNamesExt;

// Voice parameters
extern const Table CelesteModeNames;
extern const Table TremulantSelectNames;

// Main settings page
extern const Table TremulantShapeNames;
extern const Table ReverbTypeNames;
extern const Table DryWetModeNames;
extern const Table AirConfigNames;
extern const Table TrackerTouchNames;
extern const Table SwellStepNames;
extern const Table SwellRangeNames;
extern const Table VelocityCurveNames;
extern const Table ShortOctaveNames;

// Outputs, sub and equalisers
extern const Table SubLowpassFrequencies;
extern const Table SpeakerControlModeNames;
extern const Table OutputAssignNames;
extern const Table EqBandLabels;
extern const Table GeqBandFrequencies;
extern const Table PeqFilterTypeNames;
extern const Table PeqQValues;
extern const Table PeqFrequencies;

// Voice attributes page
extern const Table TabColourNames;
extern const Table StopColumnTitles;
extern const Table VoiceColumnTitles;

// Name text: the organ sends byte 0x90 + i for entry i.
extern const Table FractionNames;

// Temperaments. Each name has a temperament code; the code, not the index, is what the model
// stores and the organ exchanges. The first builtInTemperamentCount entries are fixed tunings
// with known offsets; the rest are the organ's user temperaments.
inline constexpr int temperamentCount = 23;
inline constexpr int builtInTemperamentCount = 19;
inline constexpr int pitchClassCount = 12;

// Deviation of each pitch class (C first) from equal temperament, in tenths of a cent; A is 0.
using PitchClassOffsets = std::array<int, pitchClassCount>;

extern const Table TemperamentNames;
extern const std::array<int, temperamentCount> TemperamentCodes;
extern const std::array<PitchClassOffsets, builtInTemperamentCount> TemperamentOffsets;

// The code of the temperament at the index, or -1 when the index is outside the list.
int temperamentCodeAt(int index);
// The index of the temperament with the code, or -1 when no temperament has that code.
int temperamentIndexOfCode(int code);
bool isBuiltInTemperament(int index);
bool isUserTemperament(int index);
// The offsets of a built-in temperament; none for a user temperament or an index outside the list.
std::optional<PitchClassOffsets> temperamentOffsets(int index);
} // namespace orvane::vocabulary
