/*
 * Exercises the choice-box helpers on a real ComboBox whose listener, the fixture itself, counts
 * every change the box reports. reportedChanges drains the message loop first. A count of zero
 * therefore shows that no notification was queued, not only that none has been delivered yet. The
 * tests fill boxes from vocabulary tables and select by index or temperament code. They check the
 * texts, ids and selection, and that only setSelectedId or setSelectedItemIndex with
 * sendNotificationSync is reported.
 */
#include "editor/ChoiceBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace
{
using namespace orvane;

class ChoiceBoxFixture : public testing::Test, private juce::ComboBox::Listener
{
protected:
    // The fixture listens to its own box from construction and stops listening in its destructor,
    // before box is destroyed.
    ChoiceBoxFixture() { box.addListener(this); }
    ~ChoiceBoxFixture() override { box.removeListener(this); }

    // Runs the message loop until everything posted so far, including a change a box may have
    // queued for its listeners, has been delivered.
    static void deliverPendingMessages()
    {
        bool delivered = false;
        // A marker posted now runs only after everything queued before it. Up to 1000
        // one-millisecond loop runs wait for it, and the assertion fails if it never runs.
        juce::MessageManager::callAsync([&delivered] { delivered = true; });
        for (int attempt = 0; attempt < 1000 && !delivered; ++attempt)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        ASSERT_TRUE(delivered);
    }

    int reportedChanges()
    {
        deliverPendingMessages();
        return changes;
    }

    std::vector<juce::String> itemTexts() const
    {
        std::vector<juce::String> texts;
        for (int i = 0; i < box.getNumItems(); ++i)
            texts.push_back(box.getItemText(i));
        return texts;
    }

    std::vector<int> itemIds() const
    {
        std::vector<int> ids;
        for (int i = 0; i < box.getNumItems(); ++i)
            ids.push_back(box.getItemId(i));
        return ids;
    }

    juce::ComboBox box;

private:
    void comboBoxChanged(juce::ComboBox*) override { ++changes; }

    int changes = 0;
};

// Item ids are the table index plus one, and filling selects the first item without telling
// listeners.
TEST_F(ChoiceBoxFixture, FillingOffersTheTableInOrderAndSelectsTheFirstWithoutReporting)
{
    fillChoiceBox(box, vocabulary::CelesteModeNames);

    EXPECT_EQ(itemTexts(), (std::vector<juce::String>{"Original", "A+", "A-", "B+", "B-", "C+", "C-"}));
    EXPECT_EQ(itemIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(box.getText(), "Original");
    EXPECT_EQ(selectedChoiceIndex(box), 0);
    EXPECT_EQ(reportedChanges(), 0);

    // A user's choice is reported, and filling again replaces the items and goes back to the first.
    box.setSelectedId(4, juce::sendNotificationSync);
    EXPECT_EQ(reportedChanges(), 1);
    EXPECT_EQ(selectedChoiceIndex(box), 3);

    // Refilling replaces every item and goes back to the first silently, so the count stays at the
    // one user choice.
    fillChoiceBox(box, vocabulary::TabColourNames);
    EXPECT_EQ(itemTexts(), (std::vector<juce::String>{"Black", "Red"}));
    EXPECT_EQ(selectedChoiceIndex(box), 0);
    EXPECT_EQ(reportedChanges(), 1);
}

TEST_F(ChoiceBoxFixture, PartialListOffersOnlyTheFirstEntries)
{
    fillChoiceBox(box, vocabulary::ExpressionPedalNames, 3);
    EXPECT_EQ(itemTexts(), (std::vector<juce::String>{"FREE", "GT/PD", "SWELL"}));
    EXPECT_EQ(itemIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(selectedChoiceIndex(box), 0);
    EXPECT_EQ(reportedChanges(), 0);

    // A count from the organ outside the table is clamped to it.
    const std::pair<int, int> counts[] = {{-1, 0}, {0, 0}, {8, 8}, {9, 8}, {INT_MAX, 8}};
    for (const auto& [count, offered] : counts)
    {
        fillChoiceBox(box, vocabulary::ExpressionPedalNames, count);
        EXPECT_EQ(box.getNumItems(), offered) << "count " << count;
        EXPECT_EQ(selectedChoiceIndex(box), offered > 0 ? 0 : -1) << "count " << count;
    }
    EXPECT_EQ(reportedChanges(), 0);
}

TEST_F(ChoiceBoxFixture, SelectingByIndexIsSilentAndAnIndexNotOfferedSelectsNothing)
{
    fillChoiceBox(box, vocabulary::AirPressureNames);
    selectChoiceIndex(box, 4);
    EXPECT_EQ(box.getText(), "Off");
    EXPECT_EQ(selectedChoiceIndex(box), 4);

    // Each index outside the eight offered items clears a selection made just before, leaving the
    // text empty.
    for (const int index : {8, -1, INT_MIN, INT_MAX})
    {
        selectChoiceIndex(box, 2);
        selectChoiceIndex(box, index);
        EXPECT_EQ(selectedChoiceIndex(box), -1) << "index " << index;
        EXPECT_EQ(box.getText(), "") << "index " << index;
    }

    // Index 5 on a box filled with only 3 entries is beyond the offered items and selects nothing.
    fillChoiceBox(box, vocabulary::ExpressionPedalNames, 3);
    selectChoiceIndex(box, 5);
    EXPECT_EQ(selectedChoiceIndex(box), -1);
    EXPECT_EQ(reportedChanges(), 0);
}

// Ids are the code plus one. Equal is code 0 with id 1, codes 16 to 33 get ids 17 to 34, codes 112
// to 115 get ids 113 to 116, and USER 1 is code 112.
TEST_F(ChoiceBoxFixture, TemperamentBoxUsesCodesPlusOneAsIds)
{
    fillTemperamentBox(box);
    std::vector<int> expected = {1};
    for (int id = 17; id <= 34; ++id)
        expected.push_back(id);
    for (int id = 113; id <= 116; ++id)
        expected.push_back(id);
    EXPECT_EQ(itemIds(), expected);
    EXPECT_EQ(box.getText(), "Equal");
    EXPECT_EQ(selectedTemperamentCode(box), 0);
    EXPECT_EQ(reportedChanges(), 0);

    const auto texts = itemTexts();
    const auto user1 = std::find(texts.begin(), texts.end(), juce::String("USER 1"));
    ASSERT_NE(user1, texts.end());
    box.setSelectedItemIndex(static_cast<int>(user1 - texts.begin()), juce::sendNotificationSync);
    EXPECT_EQ(selectedTemperamentCode(box), 112);

    selectTemperamentCode(box, 20);
    EXPECT_EQ(box.getText(), "Vallotti");
    // Codes outside the named ranges select nothing; code 34, for example, would need id 35, which
    // is not offered.
    for (const int unnamed : {1, 15, 34, 111, 116})
    {
        selectTemperamentCode(box, unnamed);
        EXPECT_EQ(selectedTemperamentCode(box), -1) << "code " << unnamed;
    }
    // Only the setSelectedItemIndex on USER 1 was reported; every selectTemperamentCode call was
    // silent.
    EXPECT_EQ(reportedChanges(), 1);
}
} // namespace
