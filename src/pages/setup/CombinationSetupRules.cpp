/*
 * Decides, for each record byte, what its combination-setup box offers on the organ at hand, and
 * turns the boxes' selections back into the record. choicesFor joins three sources. itemsFor gives
 * the item texts, either a fixed list or a vocabulary table cut to the keyboard or section count.
 * boxEnabled gives the box's enabled state from feature flags and the restricted-console flag. For
 * the crescendo box, the crescendo mask sets per-item flags. recordFromSelections clamps each
 * selection into a byte, and organSoloMove settles a clash between the two Organ Solo boxes.
 */
#include "pages/setup/CombinationSetupRules.h"
#include "pages/setup/SettingsValues.h"

#include "model/Vocabulary.h"

#include <algorithm>

namespace orvane::combination
{
namespace
{
// Column x positions used by boxPlaces; each box's caption sits to its left.
constexpr int left = 200;
constexpr int middle = 540;
constexpr int right = 880;

// Fixed item lists. A box's byte value is the index of the chosen item, so the order of each list
// decides the values sent.
constexpr std::string_view noYes[] = {"No", "Yes"};
constexpr std::string_view extendedCouplers[] = {"No", "Inter", "Intra", "All"};
constexpr std::string_view extendedModes[] = {"No", "Standard", "All"};
constexpr std::string_view memoryBankModes[] = {"All", "General"};
constexpr std::string_view tuttiModes[] = {"GEN. MEMORY", "LAYERED"};
constexpr std::string_view footModes[] = {"AUTO", "SUB OCT", "UNISON", "SUPER OCT"};
constexpr std::string_view secondCrescendos[] = {"A", "B", "C"};

// Copies a fixed array of texts into a vector in order, with the count deduced from the array
// type.
template <std::size_t count> std::vector<std::string_view> listOf(const std::string_view (&entries)[count])
{
    return {std::begin(entries), std::end(entries)};
}

// Takes the first `count` entries of a table, with count clamped to 0..size. A negative count
// gives an empty list and an oversized one gives the whole table.
std::vector<std::string_view> firstEntries(const vocabulary::Table& table, int count)
{
    const int shown = std::clamp(count, 0, table.size());
    return {table.begin(), table.begin() + shown};
}

// A feature counts as present whenever its value is nonzero.
bool has(const OrganInfo& info, Feature feature)
{
    return info.feature(feature) != 0;
}

// Bytes with no case here (2 to 6, 8 to 12) offer No/Yes. The sized cases follow the keyboard
// count. With 3 keyboards, byte 14 offers 4 auto pedal modes and the Organ Solo boxes offer 2
// section names; with 1 keyboard the clamp leaves the Organ Solo boxes empty.
std::vector<std::string_view> itemsFor(int byte, const OrganInfo& info)
{
    const bool extended = has(info, Feature::extendedCouplers);
    const bool restricted = info.restrictedConsole != 0;
    const int keyboards = info.keyboardCount;
    switch (byte)
    {
    case 0:
    case 1:
        return extended ? listOf(extendedCouplers) : listOf(noYes);
    case 7:
        return listOf(memoryBankModes);
    case 13:
        return listOf(tuttiModes);
    case 14:
        return firstEntries(vocabulary::AutoPedalModeNames, keyboards + 1);
    case organSoloSource:
    case organSoloDest:
        return firstEntries(vocabulary::SectionNames, keyboards - 1);
    case 17:
        return firstEntries(vocabulary::NoteNamesC2ToC7, vocabulary::NoteNamesC2ToC7.size());
    case 18:
        // A restricted console drops the first footage mode, so item 0 there is SUB OCT. Each
        // mode's index, and so its byte, is one lower than on other consoles.
        return restricted ? std::vector<std::string_view>(std::begin(footModes) + 1, std::end(footModes))
                          : listOf(footModes);
    case 19:
    case 20:
        return extended ? listOf(extendedModes) : listOf(noYes);
    case 21:
        return firstEntries(vocabulary::MasterVolumeLinkNames, vocabulary::MasterVolumeLinkNames.size());
    case 22:
        // One entry more than the shown sections. The first entry is tied to no section and
        // choicesFor never masks it.
        return firstEntries(vocabulary::CrescendoAssignNames, shownSectionCount(info) + 1);
    case 23:
        return listOf(secondCrescendos);
    case 24:
        return firstEntries(vocabulary::ReverbLinkNames, vocabulary::ReverbLinkNames.size());
    case 25:
        return firstEntries(vocabulary::NoteNamesC3ToG4, vocabulary::NoteNamesC3ToG4.size());
    case 26:
        return firstEntries(vocabulary::NoteNamesG2ToC4, vocabulary::NoteNamesG2ToC4.size());
    default:
        return listOf(noYes);
    }
}

// Bytes with no case here (2, 12, 13, 21, 22) are enabled on every organ.
bool boxEnabled(int byte, const OrganInfo& info)
{
    const bool restricted = info.restrictedConsole != 0;
    switch (byte)
    {
    case 0:
    case 7:
        return has(info, Feature::memoryFeatures);
    case 1:
    case 19:
    case 20:
        return !restricted;
    case 3:
    case 4:
        return has(info, Feature::encChoice) || has(info, Feature::swsChoice);
    case 5:
    case 6:
        return has(info, Feature::autoPedal) || has(info, Feature::pedalDivide);
    case 8:
    case 9:
        return has(info, Feature::midiOut);
    case 10:
        return has(info, Feature::speakerControl);
    case 11:
        return has(info, Feature::pipeInterface);
    case 14:
        return has(info, Feature::autoPedal) && !restricted;
    case organSoloSource:
    case organSoloDest:
        return has(info, Feature::organSolo) && !restricted;
    case 17:
    case 18:
        return has(info, Feature::organSolo);
    case 23:
        return has(info, Feature::secondCrescendo);
    case 24:
        // Enabled only while the organ's modelType feature is below 2.
        return info.feature(Feature::modelType) < 2;
    case 25:
        return has(info, Feature::autoPedal);
    case 26:
        return has(info, Feature::pedalDivide);
    default:
        return true;
    }
}
} // namespace

// Indexed by record byte, not by screen order. For example, byte 2 sits at the right of the top
// row while byte 3 starts the second row at the left. Rows run 40 apart from y 60.
const std::array<BoxPlace, boxCount> boxPlaces{{
    {"Couplers in Divisional", left, 60},  {"Couplers in Crescendo", middle, 60},
    {"Trem. Params in Cmb", right, 60},    {"ENC/SWS in Cmb", left, 100},
    {"Cancel ENC/SWS", left, 140},         {"AP/P.Div. in Cmb", middle, 100},
    {"Cancel AP/P.Div.", middle, 140},     {"Memory Bank mode", middle, 220},
    {"MIDI Out in Cmb", right, 100},       {"Cancel MIDI Out", right, 140},
    {"Speaker Switch in Cmb", right, 180}, {"Pipes Digital in Cmb", middle, 180},
    {"Orch. Params in Cmb", left, 180},    {"Tutti mode", left, 220},
    {"Auto Pedal mode", right, 300},       {"Organ Solo Source", left, 380},
    {"Organ Solo Dest.", middle, 380},     {"Organ Solo First Key", right, 380},
    {"O.Solo Foot. mode", left, 420},      {"Orch. Couplers mode", middle, 300},
    {"MIDI Couplers mode", left, 300},     {"Link Master Vol. To", left, 340},
    {"Crescendo Pedal", middle, 340},      {"2nd Crescendo", right, 340},
    {"Link Reverb To", middle, 420},       {"AP Last Key", right, 420},
    {"P.Div First Key", left, 460},
}};

BoxChoices choicesFor(int byte, const OrganInfo& info)
{
    BoxChoices choices;
    choices.items = itemsFor(byte, info);
    // Every item starts enabled; only box 22 has per-item flags changed below.
    choices.itemEnabled.assign(choices.items.size(), true);
    choices.enabled = boxEnabled(byte, info);
    if (byte == 22)
    {
        // Entry j + 1 names section j: offered when the organ's crescendo mask has bit j.
        const int mask = info.feature(Feature::crescendoMask);
        // Item 0 is skipped. For example, mask 5 (binary 101) enables items 1 and 3 and disables
        // item 2.
        for (std::size_t item = 1; item < choices.items.size(); ++item)
            choices.itemEnabled[item] = (mask >> (item - 1) & 1) != 0;
    }
    return choices;
}

Record recordFromSelections(const std::array<int, boxCount>& selectedItems)
{
    Record record{};
    for (std::size_t byte = 0; byte < record.size(); ++byte)
        record[byte] = static_cast<std::uint8_t>(std::clamp(selectedItems[byte], 0, 127));
    return record;
}

std::optional<int> organSoloMove(int changedItem, int otherItem, int itemCount)
{
    // -1 (nothing selected) never moves. Otherwise the changed box moves on only if it matches the
    // other box and at least two items exist. With 3 items and both showing 2, the result is (2 +
    // 1) % 3 = 0.
    if (changedItem < 0 || changedItem != otherItem || itemCount < 2)
        return std::nullopt;
    return (changedItem + 1) % itemCount;
}
} // namespace orvane::combination
