#pragma once

#include "model/OrganModel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The combination setup: 27 choice boxes whose selected items form one record that the organ
// always receives whole. Byte b of the record is the index of the item chosen in box b.
namespace orvane::combination
{
inline constexpr int boxCount = combinationSetupSize;
inline constexpr int organSoloSource = 15;
inline constexpr int organSoloDest = 16;

// Where a box sits on the CONTROLS panel (its top-left corner) and the caption on its left.
struct BoxPlace
{
    std::string_view caption;
    int x;
    int y;
};
// By record byte.
extern const std::array<BoxPlace, boxCount> boxPlaces;

// What a box offers for the organ at hand.
struct BoxChoices
{
    std::vector<std::string_view> items;
    std::vector<bool> itemEnabled; // one flag per item
    bool enabled = true;
};
BoxChoices choicesFor(int byte, const OrganInfo& info);

// The record as the boxes show it: the selected item's index, 0 where nothing is selected.
using Record = std::array<std::uint8_t, boxCount>;
Record recordFromSelections(const std::array<int, boxCount>& selectedItems);

// Organ Solo Source and Dest. never name the same section: when both show `item`, the box just
// changed moves on to the next item (wrapping round). Nothing to move when they differ or when a
// single item is offered.
std::optional<int> organSoloMove(int changedItem, int otherItem, int itemCount);
} // namespace orvane::combination
