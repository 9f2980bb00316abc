/*
 * Puts vocabulary tables, temperaments and windchest counts into combo boxes with item ID = value
 * + 1. This keeps ID 0 free for "nothing selected", which selectedChoiceIndex turns back into -1.
 * Every clear and select here uses dontSendNotification.
 */
#include "editor/ChoiceBoxes.h"

#include "model/WindchestLayout.h"

#include <algorithm>
#include <limits>

namespace orvane
{
namespace
{
// Item IDs are the stored value + 1, leaving ID 0 for "nothing selected".
int itemIdOf(int value)
{
    return value + 1;
}

juce::String textOf(std::string_view text)
{
    return juce::String::fromUTF8(text.data(), static_cast<int>(text.size()));
}

bool offers(const juce::ComboBox& box, int value)
{
    // Negative values and INT_MAX, whose +1 would overflow, are rejected before the ID lookup.
    // When this returns false, the caller selects ID 0 and so clears the selection.
    return value >= 0 && value < std::numeric_limits<int>::max() && box.indexOfItemId(itemIdOf(value)) >= 0;
}

void selectFirstItem(juce::ComboBox& box)
{
    if (box.getNumItems() > 0)
        box.setSelectedItemIndex(0, juce::dontSendNotification);
}
} // namespace

void fillChoiceBox(juce::ComboBox& box, const vocabulary::Table& table)
{
    fillChoiceBox(box, table, table.size());
}

void fillChoiceBox(juce::ComboBox& box, const vocabulary::Table& table, int count)
{
    box.clear(juce::dontSendNotification);
    // For example, a count of 10 on a 6-entry table offers 6. A negative count offers none, and
    // selectFirstItem then selects nothing.
    const int offered = std::clamp(count, 0, table.size());
    for (int index = 0; index < offered; ++index)
        box.addItem(textOf(table[index]), itemIdOf(index));
    selectFirstItem(box);
}

void selectChoiceIndex(juce::ComboBox& box, int index)
{
    box.setSelectedId(offers(box, index) ? itemIdOf(index) : 0, juce::dontSendNotification);
}

int selectedChoiceIndex(const juce::ComboBox& box)
{
    return box.getSelectedId() - 1;
}

void fillTemperamentBox(juce::ComboBox& box)
{
    box.clear(juce::dontSendNotification);
    // IDs follow the temperament code rather than the list position, which is why
    // selectTemperamentCode can pass the code straight to selectChoiceIndex.
    for (int index = 0; index < vocabulary::TemperamentNames.size(); ++index)
        box.addItem(textOf(vocabulary::TemperamentNames[index]),
                    itemIdOf(vocabulary::temperamentCodeAt(index)));
    selectFirstItem(box);
}
void fillWindchestSelector(juce::ComboBox& box, int outputCount, int& chosenWindchest)
{
    const int count = windchestChoiceCount(outputCount);
    // The box is rebuilt only when the count changes, so a refresh with the same output count
    // keeps the existing items.
    if (box.getNumItems() != count)
    {
        box.clear(juce::dontSendNotification);
        for (int w = 0; w < count; ++w)
            box.addItem("Windchest " + juce::String(w + 1), itemIdOf(w));
    }
    // For example, a chosen windchest of 1 resets to 0 when the count drops to 1, and the caller's
    // variable changes through the reference.
    if (chosenWindchest < 0 || chosenWindchest >= count)
        chosenWindchest = 0;
    box.setSelectedId(itemIdOf(chosenWindchest), juce::dontSendNotification);
}
} // namespace orvane
