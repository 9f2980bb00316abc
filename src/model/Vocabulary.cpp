/*
 * Defines the editor's fixed text lists that the header declares: each list is a constexpr array
 * in an unnamed namespace, wrapped by a Table or KeyTable that points into it without copying. Key
 * names are built at compile time: keyText spells one MIDI note, makeKeyTexts fills a buffer for
 * every note from 30 to 101, makeKeyNames takes a view of each buffer, and keyRange slices those
 * views into the note-range tables. Temperaments pair each name by position with a code and, for
 * the first 19, with a row of pitch-class offsets. The lookup functions at the end translate
 * between index, code and offsets.
 */
#include "model/Vocabulary.h"

#include <algorithm>

namespace orvane::vocabulary
{
namespace
{
// The index is a note modulo 12, so C sits at 0 and B at 11; keyText depends on this order, and
// PitchClassNames exposes the same array.
constexpr std::string_view pitchClassEntries[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                                  "F#", "G",  "G#", "A",  "A#", "B"};

// Every key name the editor shows lies between F#1 and F7; the key-name tables are ranges of it.
constexpr int lowestKey = 30;
constexpr int highestKey = 101;
// 72 names, one for each note from 30 to 101 inclusive.
constexpr int keyCount = highestKey - lowestKey + 1;

// A name spelled into a fixed buffer so that it can be built inside a constant expression; no NUL
// is kept, and length says how many chars are used.
struct KeyText
{
    // At most three chars are written: a pitch class of one or two letters and a single octave
    // digit. That holds for every note from 30 to 101, whose octaves run from 1 to 7.
    char text[4];
    std::size_t length;
};

// "C4" for note 60: the pitch class and the octave, with C4 = 60.
constexpr KeyText keyText(int note)
{
    // Zero-initialised, so length starts at 0 and unused chars stay 0.
    KeyText key{};
    for (const char c : pitchClassEntries[note % pitchClassCount])
        key.text[key.length++] = c;
    // Note 30: 30 % 12 = 6 gave "F#" and 30 / 12 - 1 = 1, so "F#1". Note 101: 101 % 12 = 5 gave
    // "F" and 101 / 12 - 1 = 7, so "F7". One digit covers only octaves 0 to 9.
    key.text[key.length++] = static_cast<char>('0' + note / pitchClassCount - 1);
    return key;
}

// Entry i spells note lowestKey + i, so entry 0 is F#1 and entry 71 is F7.
constexpr std::array<KeyText, keyCount> makeKeyTexts()
{
    std::array<KeyText, keyCount> texts{};
    for (int i = 0; i < keyCount; ++i)
        texts[static_cast<std::size_t>(i)] = keyText(lowestKey + i);
    return texts;
}

// The views in keyNames point into these buffers. Both arrays are namespace-scope constants with
// static storage, so every view stays valid for the whole run.
constexpr std::array<KeyText, keyCount> keyTexts = makeKeyTexts();

constexpr std::array<std::string_view, keyCount> makeKeyNames()
{
    std::array<std::string_view, keyCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = std::string_view(keyTexts[i].text, keyTexts[i].length);
    return names;
}

constexpr std::array<std::string_view, keyCount> keyNames = makeKeyNames();

// Slices keyNames without copying: the table starts at entry firstNote - 30 and holds lastNote -
// firstNote + 1 names. Both notes must lie within 30..101, or the pointer leaves keyNames. For
// example, keyRange(41, 64) starts at entry 11, holds 24 names and reports firstNote 41.
constexpr KeyTable keyRange(int firstNote, int lastNote)
{
    return KeyTable(keyNames.data() + (firstNote - lowestKey), lastNote - firstNote + 1, firstNote);
}

// Lists that share texts do not share positions. SWELL is 1 here, 2 in expressionPedalEntries and
// 3 in crescendoAssignEntries. In crescendoAssignEntries the leading ON and OFF shift every later
// text one place past its position in expressionPedalEntries.
constexpr std::string_view sectionEntries[] = {"GREAT", "SWELL", "CHOIR", "SOLO", "ECHO"};
constexpr std::string_view expressionPedalEntries[] = {"FREE", "GT/PD", "SWELL",   "CHOIR",
                                                       "SOLO", "ECHO",  "EXTRA 1", "EXTRA 2"};
constexpr std::string_view crescendoAssignEntries[] = {"ON",   "OFF",  "GT/PD",   "SWELL",  "CHOIR",
                                                       "SOLO", "ECHO", "EXTRA 1", "EXTRA 2"};
constexpr std::string_view autoPedalModeEntries[] = {"PD/KB + PAP",   "AP Piano",      "PD/KEY MONO",
                                                     "PD/GREAT MONO", "PD/SWELL MONO", "PD/CHOIR MONO",
                                                     "PD/SOLO MONO",  "PD/ECHO MONO"};
constexpr std::string_view masterVolumeLinkEntries[] = {"Int. Gen. Volume", "Int&Ext", "Ext Volume",
                                                        "Nothing"};
constexpr std::string_view reverbLinkEntries[] = {"Internal", "Int&Ext", "Ext Reverb", "Nothing"};

constexpr std::string_view couplerPolicyEntries[] = {"All", "Intra", "Off"};
// "No" is entry 0 here, but it is the last entry (4) in appelTypeEntries and cancelTypeEntries.
constexpr std::string_view reversibleTypeEntries[] = {"No", "Flue 32'", "Reed 32'", "Type 3", "Type 4"};
constexpr std::string_view appelTypeEntries[] = {"Type 1", "Type 2", "Type 3", "Type 4", "No"};
constexpr std::string_view cancelTypeEntries[] = {"REED", "MIX", "Type 3", "Type 4", "No"};
constexpr std::string_view airPressureEntries[] = {"Original", "-3", "-2", "-1", "Off", "1", "2", "3"};
// POLY and OFF sit at 10 and 11 here but at 7 and 9 in windchestLayoutExtEntries. The
// externalLayout constants in WindchestLayout.h name positions in the Ext list only.
constexpr std::string_view windchestLayoutEntries[] = {"C - C#", "C# - C",      "LEFT WING",   "RIGHT WING",
                                                       "CUSP",   "DOUBLE CUSP", "DOUBLE WING", "LEFT",
                                                       "RIGHT",  "CENTER",      "POLY",        "OFF"};
// Positions 0..6 match windchestLayoutEntries text for text. MONO at 8 has no counterpart in the
// internal list, and LEFT, RIGHT and CENTER have none here.
constexpr std::string_view windchestLayoutExtEntries[] = {
    "C - C#",      "C# - C",      "LEFT WING", "RIGHT WING", "CUSP",
    "DOUBLE CUSP", "DOUBLE WING", "POLY",      "MONO",       "OFF"};

constexpr std::string_view celesteModeEntries[] = {"Original", "A+", "A-", "B+", "B-", "C+", "C-"};
constexpr std::string_view tremulantSelectEntries[] = {"Off", "1st",      "1st-auto", "2nd",     "2nd-auto",
                                                       "3rd", "3rd-auto", "4th",      "4th-auto"};

// Here a position is an index, not a stored value. The last four names, USER 1 to USER 4 at
// indices 19 to 22, are the ones isUserTemperament accepts; every earlier name has a row in
// TemperamentOffsets.
constexpr std::string_view temperamentEntries[] = {
    "Equal",         "Kirnberger II", "Werkmeister III", "Pythagorean",       "Meantone 3#",
    "Vallotti",      "Chaumont",      "Kellner 1975",    "Kirnberger III",    "Werkmeister IV",
    "Werkmeister V", "Silbermann",    "Meantone 3b",     "Mentone pure m3rd", "Zarlino",
    "Sauveur 1",     "Sauveur 2",     "Barca",           "Neidhardt II",      "USER 1",
    "USER 2",        "USER 3",        "USER 4"};
constexpr std::string_view tremulantShapeEntries[] = {"Standard", "Custom"};
constexpr std::string_view reverbTypeEntries[] = {"Basilica",  "Cathedral",  "Small Church",
                                                  "Basilica2", "Cathedral2", "Small Church2",
                                                  "Basilica3", "Cathedral3"};
constexpr std::string_view dryWetModeEntries[] = {"OFF", "LOW", "HIGH", "FULL"};
constexpr std::string_view airConfigEntries[] = {"Standard", "Baroque Small", "Baroque Large", "Romantic",
                                                 "Gently Flexible"};
constexpr std::string_view trackerTouchEntries[] = {"No", "Simple", "Light Track", "Mid Track",
                                                    "Heavy Track"};
constexpr std::string_view swellStepEntries[] = {"4 steps", "8 steps", "16 steps", "Continuous"};
constexpr std::string_view swellRangeEntries[] = {"0dB", "6dB", "12dB", "18dB", "24dB", "Full"};
constexpr std::string_view velocityCurveEntries[] = {"SOFT", "NORM", "HARD", "FIXED"};
constexpr std::string_view shortOctaveEntries[] = {"NO", "SHORT", "SHORT CDE"};

constexpr std::string_view subLowpassEntries[] = {"80 Hz",  "90 Hz",  "105 Hz", "120 Hz", "125 Hz", "135 Hz",
                                                  "140 Hz", "150 Hz", "160 Hz", "170 Hz", "180 Hz", "190 Hz",
                                                  "200 Hz", "230 Hz", "260 Hz", "300 Hz"};
constexpr std::string_view speakerControlModeEntries[] = {"No Switches",
                                                          "External + Int. ON",
                                                          "Ext. + Int.",
                                                          "Ext. + Int. Reverse",
                                                          "Int. / Ext.",
                                                          "Main / Antiph. + Int. ON",
                                                          "Main / Antiph. + Int. w/ Main ON",
                                                          "Main / Antiph. + Int. w/ Main OFF",
                                                          "Main / Antiph. + Int. w/ Antiph. ON",
                                                          "Main / Antiph. + Int. w/ Antiph. OFF"};
constexpr std::string_view outputAssignEntries[] = {"No", "L", "R", "L/R"};
constexpr std::string_view eqBandEntries[] = {"10 kHz", "3.2 kHz", "1 kHz", "320 Hz", "100 Hz"};
constexpr std::string_view geqBandEntries[] = {
    "20Hz",  "25Hz",   "31.5Hz",  "40Hz",   "50Hz",    "63Hz",   "80Hz",    "100Hz",
    "125Hz", "160Hz",  "200Hz",   "250Hz",  "315Hz",   "400Hz",  "500Hz",   "630Hz",
    "800Hz", "1kHz",   "1.25kHz", "1.6kHz", "2kHz",    "2.5kHz", "3.15kHz", "4kHz",
    "5kHz",  "6.3kHz", "8kHz",    "10kHz",  "12.5kHz", "16kHz",  "20kHz"};
constexpr std::string_view peqFilterTypeEntries[] = {"LSF1", "HSF1", "LPF1", "HPF1", "LSF2",
                                                     "HSF2", "LPF2", "HPF2", "PKF"};
constexpr std::string_view peqQEntries[] = {
    "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.2", "1.4", "1.6", "1.8", "2", "2.2", "2.4", "2.6",
    "2.8", "3",   "3.2", "3.4", "3.6", "3.8", "4", "4.2", "4.4", "4.6", "4.8", "5", "5.5", "6"};
// Neighbouring entries are not evenly spaced: they are 5 Hz apart at the bottom and 0.8 kHz apart
// at the top. The list, not a fixed step, therefore fixes which frequency each index names.
constexpr std::string_view peqFrequencyEntries[] = {
    "40 Hz",    "45 Hz",    "50 Hz",    "55 Hz",    "60 Hz",    "65 Hz",    "70 Hz",    "75 Hz",
    "80 Hz",    "85 Hz",    "90 Hz",    "95 Hz",    "100 Hz",   "110 Hz",   "120 Hz",   "130 Hz",
    "140 Hz",   "150 Hz",   "160 Hz",   "170 Hz",   "180 Hz",   "190 Hz",   "200 Hz",   "210 Hz",
    "220 Hz",   "230 Hz",   "240 Hz",   "250 Hz",   "260 Hz",   "270 Hz",   "280 Hz",   "290 Hz",
    "300 Hz",   "330 Hz",   "360 Hz",   "390 Hz",   "420 Hz",   "450 Hz",   "480 Hz",   "510 Hz",
    "540 Hz",   "570 Hz",   "600 Hz",   "630 Hz",   "660 Hz",   "690 Hz",   "720 Hz",   "750 Hz",
    "780 Hz",   "800 Hz",   "860 Hz",   "920 Hz",   "980 Hz",   "1.00 kHz", "1.1 kHz",  "1.16 kHz",
    "1.22 kHz", "1.28 kHz", "1.34 kHz", "1.4 kHz",  "1.46 kHz", "1.52 kHz", "1.58 kHz", "1.64 kHz",
    "1.7 kHz",  "1.76 kHz", "1.82 kHz", "1.88 kHz", "1.94 kHz", "2 kHz",    "2.1 kHz",  "2.2 kHz",
    "2.3 kHz",  "2.4 kHz",  "2.5 kHz",  "2.6 kHz",  "2.7 kHz",  "2.8 kHz",  "2.9 kHz",  "3 kHz",
    "3.1 kHz",  "3.2 kHz",  "3.3 kHz",  "3.4 kHz",  "3.5 kHz",  "3.8 kHz",  "4.1 kHz",  "4.4 kHz",
    "4.7 kHz",  "5 kHz",    "5.3 kHz",  "5.6 kHz",  "5.9 kHz",  "6.2 kHz",  "6.5 kHz",  "6.8 kHz",
    "7.1 kHz",  "7.4 kHz",  "7.7 kHz",  "8 kHz",    "8.3 kHz",  "8.6 kHz",  "8.9 kHz",  "9.2 kHz",
    "9.5 kHz",  "9.8 kHz",  "10.1 kHz", "10.4 kHz", "10.7 kHz", "11 kHz",   "11.3 kHz", "11.6 kHz",
    "11.9 kHz", "12.2 kHz", "12.5 kHz", "12.8 kHz", "13.1 kHz", "13.4 kHz", "13.7 kHz", "14 kHz",
    "14.8 kHz", "15.6 kHz", "16.4 kHz", "17.2 kHz", "18 kHz"};

// VoiceAttributesPage fills its colour box from TabColourNames and stores the chosen index in the
// stop's tabColour, so Black is stored as 0 and Red as 1.
constexpr std::string_view tabColourEntries[] = {"Black", "Red"};
// Entry 0 titles the name column and entry 1 the second column. VoiceAttributesPage reads both
// lists by these positions.
constexpr std::string_view stopColumnEntries[] = {"Stop Name", "Stop Colour"};
constexpr std::string_view voiceColumnEntries[] = {"Voice Name", "Voice ID"};

// Each text keeps its leading space as part of the name.
constexpr std::string_view fractionEntries[] = {" 1/2", " 4/5", " 2/7", " 8/13", " 8/11", " 8/9",
                                                " 2/5", " 2/3", " 1/3", " 3/5",  " 1/7",  " 1/5"};
} // namespace

// These tables share keyNames' storage, and each one's firstNote is its first argument. For
// example, NoteNamesC2ToC7 covers notes 36..96 in 61 names, and its indexOfNote(60) is 24.
constexpr KeyTable NoteNamesFs1ToF7 = keyRange(30, 101);
constexpr KeyTable NoteNamesFs1ToC5 = keyRange(30, 72);
constexpr KeyTable NoteNamesF2ToE6 = keyRange(41, 88);
constexpr KeyTable NoteNamesF2ToE4 = keyRange(41, 64);
constexpr KeyTable NoteNamesC2ToC7 = keyRange(36, 96);
constexpr KeyTable NoteNamesG2ToC4 = keyRange(43, 60);
constexpr KeyTable NoteNamesC3ToG4 = keyRange(48, 67);
// Wraps the same array keyText reads, so an index into it is a note modulo 12.
constexpr Table PitchClassNames(pitchClassEntries);

// Each Table takes its length from the array's type, so adding or removing an entry changes size()
// with no other edit.
constexpr Table SectionNames(sectionEntries);
constexpr Table ExpressionPedalNames(expressionPedalEntries);
constexpr Table CrescendoAssignNames(crescendoAssignEntries);
constexpr Table AutoPedalModeNames(autoPedalModeEntries);
constexpr Table MasterVolumeLinkNames(masterVolumeLinkEntries);
constexpr Table ReverbLinkNames(reverbLinkEntries);

constexpr Table CouplerPolicyNames(couplerPolicyEntries);
constexpr Table ReversibleTypeNames(reversibleTypeEntries);
constexpr Table AppelTypeNames(appelTypeEntries);
constexpr Table CancelTypeNames(cancelTypeEntries);
constexpr Table AirPressureNames(airPressureEntries);
constexpr Table WindchestLayoutNames(windchestLayoutEntries);
constexpr Table WindchestLayoutNamesExt(windchestLayoutExtEntries);

constexpr Table CelesteModeNames(celesteModeEntries);
constexpr Table TremulantSelectNames(tremulantSelectEntries);

constexpr Table TremulantShapeNames(tremulantShapeEntries);
constexpr Table ReverbTypeNames(reverbTypeEntries);
constexpr Table DryWetModeNames(dryWetModeEntries);
constexpr Table AirConfigNames(airConfigEntries);
constexpr Table TrackerTouchNames(trackerTouchEntries);
constexpr Table SwellStepNames(swellStepEntries);
constexpr Table SwellRangeNames(swellRangeEntries);
constexpr Table VelocityCurveNames(velocityCurveEntries);
constexpr Table ShortOctaveNames(shortOctaveEntries);

constexpr Table SubLowpassFrequencies(subLowpassEntries);
constexpr Table SpeakerControlModeNames(speakerControlModeEntries);
constexpr Table OutputAssignNames(outputAssignEntries);
constexpr Table EqBandLabels(eqBandEntries);
constexpr Table GeqBandFrequencies(geqBandEntries);
constexpr Table PeqFilterTypeNames(peqFilterTypeEntries);
constexpr Table PeqQValues(peqQEntries);
constexpr Table PeqFrequencies(peqFrequencyEntries);

constexpr Table TabColourNames(tabColourEntries);
constexpr Table StopColumnTitles(stopColumnEntries);
constexpr Table VoiceColumnTitles(voiceColumnEntries);

constexpr Table FractionNames(fractionEntries);

// TemperamentCodes below is an array of temperamentCount ints. Too many initialisers would not
// compile, but too few would be padded with 0 without warning; this check holds the names to the
// same count.
static_assert(std::size(temperamentEntries) == temperamentCount);
constexpr Table TemperamentNames(temperamentEntries);

// The code at position i belongs to name i: Equal has 0, Kirnberger II has 16, and USER 1 to USER
// 4 have 112 to 115. All codes differ, so every listed code leads back to a single index.
constexpr std::array<int, temperamentCount> TemperamentCodes = {
    0, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 112, 113, 114, 115};

// One row for each built-in temperament, in TemperamentNames order, so row 0 (Equal) is all zero.
// There is no row for the four user temperaments, which is why temperamentOffsets checks the index
// before reading.
constexpr std::array<PitchClassOffsets, builtInTemperamentCount> TemperamentOffsets = {{
    // C, C#, D, D#, E, F, F#, G, G#, A, A#, B
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {49, -49, 88, -10, -88, 29, -49, 68, -29, 0, 10, -68},
    {117, 20, 39, 59, 20, 98, 0, 78, 39, 0, 78, 39},
    {-59, 78, -20, -117, 20, -78, 59, -39, 98, 0, -98, 39},
    {103, -137, 34, 205, -34, 137, -103, 68, -171, 0, 171, -68},
    {59, -39, 20, 0, -20, 39, -59, 39, -20, 0, 20, -39},
    {103, -137, 34, -10, -34, 137, -103, 68, -171, 0, 64, -68},
    {82, -16, 27, 23, -27, 63, -35, 55, 4, 0, 43, -8},
    {103, 5, 34, 44, -34, 83, 5, 68, 24, 0, 64, -15},
    {98, -78, 59, 39, 20, 78, -20, 39, -59, 0, 137, -39},
    {0, -39, 39, 0, -39, 39, 0, 20, -78, 0, 20, -20},
    {49, -65, 16, 98, -16, 65, -49, 33, -81, 0, 81, -33},
    {103, -137, 34, 205, -34, 137, -103, 68, 240, 0, 171, -68},
    {156, -209, 52, 313, -52, 209, -156, 104, -261, 0, 261, -104},
    {126, -168, 42, 251, -42, 168, -126, 84, -209, 0, 209, -84},
    {70, -94, 23, 141, -23, 94, -70, 47, -117, 0, 117, -47},
    {70, -51, 23, 141, -23, 94, -70, 47, -74, 0, 117, -47},
    {49, -29, 16, 10, -16, 29, -49, 33, -10, 0, 10, -33},
    {59, 20, 20, 39, 0, 39, 20, 39, 20, 0, 39, 20},
}};

int temperamentCodeAt(int index)
{
    // The range check goes through TemperamentNames, whose size the static_assert ties to
    // TemperamentCodes. For example, index 19 (USER 1) gives 112, while 23 or -1 gives -1.
    return TemperamentNames.contains(index) ? TemperamentCodes[static_cast<std::size_t>(index)] : -1;
}

int temperamentIndexOfCode(int code)
{
    // A linear search that returns the position of the first match. For example, code 17 gives 2
    // and code 1 gives -1. With temperamentCodeAt this round-trips every index from 0 to 22.
    const auto found = std::find(TemperamentCodes.begin(), TemperamentCodes.end(), code);
    return found == TemperamentCodes.end() ? -1 : static_cast<int>(found - TemperamentCodes.begin());
}

bool isBuiltInTemperament(int index)
{
    // Indices 0..18, the names that have a row in TemperamentOffsets.
    return index >= 0 && index < builtInTemperamentCount;
}

bool isUserTemperament(int index)
{
    // Indices 19..22. A negative index or one past 22 is neither built-in nor user.
    return index >= builtInTemperamentCount && index < temperamentCount;
}

std::optional<PitchClassOffsets> temperamentOffsets(int index)
{
    // For example, index 20 (a user temperament) gives nullopt, as does any index outside 0..22.
    // Index 0 gives a copy of the all-zero Equal row.
    if (!isBuiltInTemperament(index))
        return std::nullopt;
    return TemperamentOffsets[static_cast<std::size_t>(index)];
}
} // namespace orvane::vocabulary
