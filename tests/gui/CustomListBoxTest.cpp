/*
 * Checks the custom list box on a 320 x 480 list with two rows 40 high. Clicks go to the child
 * under the point as a press and release. Drops call itemDropped directly with a point. A
 * recording listener collects the rows each reports. The same listener is added twice, so each
 * expectation of a single entry also checks that a listener is notified once. Drag descriptions,
 * texts beyond the last row and the grey drawing of a disabled list are checked as well.
 */
#include "pages/voices/CustomListBox.h"
#include "MouseEvents.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
struct RecordingListener : CustomListBox::Listener
{
    void itemClicked(CustomListBox&, int row, const juce::MouseEvent&) override { clicked.push_back(row); }
    void itemDropped(CustomListBox&, int row, const juce::DragAndDropTarget::SourceDetails&) override
    {
        dropped.push_back(row);
    }
    std::vector<int> clicked;
    std::vector<int> dropped;
};

class CustomListBoxTest : public ::testing::Test
{
protected:
    CustomListBoxTest()
    {
        list.setBounds(0, 0, 320, 480);
        list.setVisible(true);
        list.setRowHeight(40);
        list.addItem("1: 1100 *", "Principal A");
        list.addItem("2: 1600", "Principal B");
        list.addListener(&listener);
        list.addListener(&listener);
        list.updateContent();
    }

    // Presses and releases the mouse at a point of the list, on whatever lies there.
    void clickAt(juce::Point<int> point)
    {
        auto* target = list.getComponentAt(point);
        ASSERT_NE(target, nullptr);
        const auto event = testing::mouseEventOn(*target, target->getLocalPoint(&list, point).toFloat());
        target->mouseDown(event);
        target->mouseUp(event);
    }

    int dropRowAt(juce::Point<int> point)
    {
        listener.dropped.clear();
        list.itemDropped({"0", nullptr, point});
        // -99 marks a drop that did not reach the listener exactly once, so it cannot be mistaken
        // for the -1 the list reports off its rows.
        return listener.dropped.size() == 1 ? listener.dropped.front() : -99;
    }

    CustomListBox list;
    RecordingListener listener;
};

TEST_F(CustomListBoxTest, AClickOnARowReachesTheListenerOnceAndEmptySpaceBelowDoesNot)
{
    clickAt({100, 60});
    EXPECT_EQ(listener.clicked, std::vector<int>{1}) << "a listener added twice is told once";
    EXPECT_EQ(list.getSelectedRow(), 1);
    clickAt({100, 300});
    EXPECT_EQ(listener.clicked, std::vector<int>{1});
}

TEST_F(CustomListBoxTest, ADropNamesTheRowUnderItOrMinusOneBelowTheRowsOrRightOfTheList)
{
    // Rows cover y 0 to 79, so y = 80 is already below the last row; x = 320 is one past the right
    // edge of the 320-wide list.
    const std::pair<juce::Point<int>, int> cases[] = {{{10, 5}, 0},    {{10, 79}, 1},   {{10, 80}, -1},
                                                      {{10, 470}, -1}, {{320, 10}, -1}, {{400, 50}, -1}};
    for (const auto& [point, row] : cases)
        EXPECT_EQ(dropRowAt(point), row) << point.toString();
}

TEST_F(CustomListBoxTest, OffersItsSelectedRowsToDragOnlyWhenDragIsEnabled)
{
    juce::SparseSet<int> rows;
    // The half-open ranges select rows 2 and 5, which are described as "2,5" only once dragging is
    // enabled.
    rows.addRange({2, 3});
    rows.addRange({5, 6});
    EXPECT_TRUE(list.getDragSourceDescription(rows).isVoid());
    list.setDragEnabled(true);
    EXPECT_EQ(list.getDragSourceDescription(rows).toString(), "2,5");
}

TEST_F(CustomListBoxTest, ItemTextsBeyondTheLastRowAreEmptyAndUnchanged)
{
    // Setting a text at row 2 of a two-row list is ignored: it reads back empty and the row count
    // stays 2.
    list.setItemText(1, "2: 1600 *");
    list.setItemText(2, "3: 9");
    EXPECT_EQ(list.getItemText(1), "2: 1600 *");
    EXPECT_EQ(list.getItemText(2), "");
    EXPECT_EQ(list.getNumRows(), 2);
    list.clear();
    EXPECT_EQ(list.getNumRows(), 0);
}

// The brightest pixel of the first row's number column.
juce::uint8 brightestTextPixel(CustomListBox& list)
{
    // The snapshot covers the number column of row 0, and only green is compared, which is enough
    // to tell white from grey on black.
    const auto image = list.createComponentSnapshot({10, 0, 120, 38});
    juce::uint8 brightest = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            brightest = std::max(brightest, image.getPixelAt(x, y).getGreen());
    return brightest;
}

TEST_F(CustomListBoxTest, ADisabledListDrawsItsTextsInGrey)
{
    list.setColour(juce::ListBox::backgroundColourId, juce::Colours::black);
    list.setColour(juce::ListBox::textColourId, juce::Colours::white);
    // A large bold font makes some pixels fully covered by text, so white text reaches exactly
    // 0xff and disabled text the grey 0x80.
    list.setNumberFont(juce::Font(30.0f, juce::Font::bold));
    EXPECT_EQ(brightestTextPixel(list), 0xff);
    list.setEnabled(false);
    EXPECT_EQ(brightestTextPixel(list), 0x80);
}
} // namespace
} // namespace orvane
