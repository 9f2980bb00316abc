#pragma once

#include "model/Vocabulary.h"

#include <juce_gui_basics/juce_gui_basics.h>

// How the pages show vocabulary tables in choice boxes. Entry i of a table gets item ID i + 1
// (ID 0 means nothing selected), so the value a page stores is the selected ID - 1. Filling and
// setting a box from the model never notifies its listeners.
namespace orvane
{
// Offers every entry of the table and selects the first.
void fillChoiceBox(juce::ComboBox& box, const vocabulary::Table& table);
// Offers only the first count entries of the table (count is clamped to the table) and selects the first.
void fillChoiceBox(juce::ComboBox& box, const vocabulary::Table& table, int count);
// Selects the entry at the index; an index the box does not offer leaves nothing selected.
void selectChoiceIndex(juce::ComboBox& box, int index);
// The index of the selected entry, or -1 when nothing is selected.
int selectedChoiceIndex(const juce::ComboBox& box);

// The external windchest selector: "Windchest 1" on a four-output organ, else "Windchest 1" and
// "Windchest 2" (item ID = windchest + 1). A choice the box no longer offers returns to the first;
// the chosen windchest is selected without notification.
void fillWindchestSelector(juce::ComboBox& box, int outputCount, int& chosenWindchest);

// The temperament box: item ID = temperament code + 1, and the value stored is the code.
void fillTemperamentBox(juce::ComboBox& box);
// Selects the temperament with the code; a code without a name leaves nothing selected.
inline void selectTemperamentCode(juce::ComboBox& box, int code)
{
    selectChoiceIndex(box, code);
}
// The code of the selected temperament, or -1 when nothing is selected.
inline int selectedTemperamentCode(const juce::ComboBox& box)
{
    return selectedChoiceIndex(box);
}
} // namespace orvane
