/*
 * Renders the organ's voicing as a fixed-width text table. A starred heading names the editor,
 * model, version and pipe set. Each section then gets a title, a row of column titles, a dashed
 * rule and one row per stop. stopCells turns a stop's parameter bytes into cell texts: signed
 * values stored around 64, half and quarter steps, and names looked up in the vocabulary tables.
 * appendRow pads each cell to 32 characters. shortestDecimal trims the two-decimal form of step
 * values.
 */
#include "pages/tools/VoicingExport.h"

#include "model/ProductIdentity.h"
#include "model/Vocabulary.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace orvane
{
namespace
{
// Every line ends with this, including the rules, titles and stop rows.
constexpr const char* lineEnd = "\r\n";
constexpr std::size_t cellWidth = 32;
constexpr std::size_t tableWidth = 1258;
constexpr std::size_t sectionRuleWidth = 24;
constexpr std::size_t layoutNameWidth = 12;
constexpr int offsetZero = 64;
constexpr int externalWindchestOff = 9;

// stopCells pushes exactly 40 cells in this order, so each title sits above its value.
constexpr std::array<std::string_view, 40> columnTitles{"Stop",
                                                        "Voice",
                                                        "ID",
                                                        "Volume",
                                                        "Lo Keys",
                                                        "Hi Keys",
                                                        "Attack",
                                                        "Lo Keys",
                                                        "Hi Keys",
                                                        "Rel.Detune",
                                                        "Wavering",
                                                        "Chiff",
                                                        "Character/Ranks Bal",
                                                        "Lo Keys",
                                                        "Hi Keys",
                                                        "Noise",
                                                        "Lo Keys",
                                                        "Hi Keys",
                                                        "Tremulant",
                                                        "Trem.Sens.",
                                                        "Celeste Type",
                                                        "Celeste Depth",
                                                        "Ens. Rescale",
                                                        "Freq.Skew",
                                                        "Brilliance",
                                                        "Ranks Swirl",
                                                        "Int.Wind",
                                                        "Ext.Wind1",
                                                        "Ext.Wind2",
                                                        "Orch.Vol1",
                                                        "Orch.Bril1",
                                                        "Oct.Shift1",
                                                        "Sus.Ped1",
                                                        "Sus.Pan1",
                                                        "Orch.Vol2",
                                                        "Orch.Bril2",
                                                        "Oct.Shift2",
                                                        "Sus.Ped2",
                                                        "Sus.Pan2",
                                                        "SplitKey"};

// Pads to 32 characters with spaces. A text of 32 characters or more is kept whole, which shifts
// the following cells of its row to the right.
std::string cell(std::string text)
{
    if (text.size() < cellWidth)
        text.append(cellWidth - text.size(), ' ');
    return text;
}

// A signed value stored as value + 64, and a volume stored as 2 x value + 64.
std::string offset(std::uint8_t byte)
{
    // Byte 70 gives "6" and byte 60 gives "-4".
    return std::to_string(byte - offsetZero);
}
std::string halfSteps(std::uint8_t byte)
{
    // Byte 73 gives 9 x 0.5 = 4.5, shown as "4.5". Byte 64 gives "0".
    return shortestDecimal((byte - offsetZero) * 0.5);
}
std::string quarterSteps(std::uint8_t byte)
{
    // This has no 64 offset: byte 10 gives 2.5, shown as "2.5".
    return shortestDecimal(byte * 0.25);
}
std::string entry(const vocabulary::Table& table, int index)
{
    return std::string(table[index]);
}

// The first voice marked selected, or none.
const VoiceEntry* currentVoice(const StopRecord& stop)
{
    // The stored voice count is capped at maxVoicesPerStop before any voice is read.
    for (int v = 0; v < std::min<int>(stop.voiceCount, maxVoicesPerStop); ++v)
        if (stop.voices[static_cast<std::size_t>(v)].selected != 0)
            return &stop.voices[static_cast<std::size_t>(v)];
    return nullptr;
}

// Layout, then the From and To (or Width) positions in outputs counted from 0.
std::string externalWindchest(const StopRecord& stop, int windchest)
{
    const auto& p = stop.params;
    // Windchest 0 reads its layout from params 3 and its positions from params 5 and 7. Windchest
    // 1 reads from params 4, 6 and 8.
    const int layout = p[static_cast<std::size_t>(3 + windchest)];
    // The off layout gives only its table name, with no positions.
    if (layout == externalWindchestOff)
        return entry(vocabulary::WindchestLayoutNamesExt, layout);
    std::string name = entry(vocabulary::WindchestLayoutNamesExt, layout);
    // Pads the name to 12 characters so the " p1:" parts line up. A longer name is kept whole.
    name.resize(std::max(name.size(), layoutNameWidth), ' ');
    return name + " p1: " + quarterSteps(p[static_cast<std::size_t>(5 + windchest)]) +
           " - p2: " + quarterSteps(p[static_cast<std::size_t>(7 + windchest)]);
}

std::vector<std::string> stopCells(const StopRecord& stop)
{
    const auto& p = stop.params;
    const VoiceEntry* voice = currentVoice(stop);
    // Volume reads params 9. The Lo Keys column then reads params 11 and Hi Keys reads params 10,
    // out of numeric order.
    std::vector<std::string> cells{std::string(textOf(stop.name)),
                                   voice != nullptr ? std::string(textOf(voice->name)) : std::string(),
                                   voice != nullptr ? std::to_string(voiceIdOf(*voice)) : std::string(),
                                   halfSteps(p[9]),
                                   halfSteps(p[11]),
                                   halfSteps(p[10])};
    // Twelve consecutive signed parameters fill the twelve columns from Attack to the Noise Hi
    // Keys column.
    for (std::size_t param = 12; param <= 23; ++param) // attack, detune, wavering, chiff, character, noise
        cells.push_back(offset(p[param]));
    // Tremulant and celeste type are stored offset by 64, so byte 64 picks the first name of the
    // table.
    cells.push_back(entry(vocabulary::TremulantSelectNames, p[24] - offsetZero));
    cells.push_back(offset(p[25]));
    cells.push_back(entry(vocabulary::CelesteModeNames, p[26] - offsetZero));
    for (std::size_t param = 27; param <= 31; ++param) // celeste depth .. ranks swirl
        cells.push_back(offset(p[param]));
    // The internal windchest layout in params 2 indexes its table directly, with no offset.
    cells.push_back(entry(vocabulary::WindchestLayoutNames, p[2]));
    cells.push_back(externalWindchest(stop, 0));
    cells.push_back(externalWindchest(stop, 1));
    // There are two orchestra groups. Each has a volume in half steps, then brilliance, octave
    // shift, sustain pedal and pan as signed offsets. The two groups' indexes interleave: group 1
    // reads 32, 34, 38, 36, 41 and group 2 reads 33, 35, 39, 37, 42.
    for (const auto& orchestra : {std::array<std::size_t, 5>{32, 34, 38, 36, 41}, {33, 35, 39, 37, 42}})
    {
        cells.push_back(halfSteps(p[orchestra[0]]));
        for (std::size_t i = 1; i < orchestra.size(); ++i)
            cells.push_back(offset(p[orchestra[i]]));
    }
    // The split key byte is a note, turned into its position in the F#1..F7 name table.
    cells.push_back(entry(vocabulary::NoteNamesFs1ToF7, vocabulary::NoteNamesFs1ToF7.indexOfNote(p[40])));
    return cells;
}

void appendLine(std::string& out, const std::string& line)
{
    out += line;
    out += lineEnd;
}

void appendRow(std::string& out, const std::vector<std::string>& cells)
{
    for (const auto& text : cells)
        out += cell(text);
    out += lineEnd;
}
} // namespace

std::string shortestDecimal(double value)
{
    char digits[32];
    // Two decimals cover quarter steps. Trailing zeros go first, then a bare point: "1.50" becomes
    // "1.5" and "3.00" becomes "3".
    std::snprintf(digits, sizeof digits, "%.2f", value);
    std::string text(digits);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A negative value that rounds to zero prints as "-0.00" and strips to "-0", so it is shown as
    // "0".
    return text == "-0" ? "0" : text;
}

std::string voicingExportText(const OrganModel& model)
{
    std::string out;
    const std::string stars(tableWidth, '*');
    appendLine(out, stars);
    appendLine(out, std::string(editorName) + '\t' + std::string(textOf(model.info.modelName)) + '\t' +
                        std::string(textOf(model.info.versionText)) + '\t' +
                        std::string(textOf(model.currentPipeSetName)));
    appendLine(out, stars);

    const std::vector<std::string> titles(columnTitles.begin(), columnTitles.end());
    // The model's section count is capped at maxSections before sections are read.
    const int sections = std::min<int>(model.info.sectionCount, maxSections);
    for (int section = 0; section < sections; ++section)
    {
        appendLine(out, "");
        appendLine(out, std::string(sectionRuleWidth, '='));
        appendLine(out,
                   "SECTION: " + std::string(textOf(model.sections[static_cast<std::size_t>(section)].name)));
        appendLine(out, std::string(sectionRuleWidth, '='));
        appendRow(out, titles);
        appendLine(out, std::string(tableWidth, '-'));
        // The stops of a section run from stops.first up to, but not including, stops.end(). They
        // are written in stop order.
        const StopRange stops = sectionStops(model, section);
        for (int stop = stops.first; stop < stops.end(); ++stop)
            appendRow(out, stopCells(model.stops[static_cast<std::size_t>(stop)]));
    }
    return out;
}
} // namespace orvane
