/*
 * Drives the tuning key view through its key editor with synthetic mouse events and checks the
 * curve values, the listener reports, the break points, muting, painting and zoom. The fixture
 * sizes the view to 937 by 242, where each key is 13 pixels wide, so keys 0 to 71 fill 936 pixels.
 * A recording listener keeps every value and range report in order, so each test can compare the
 * exact sequence of callbacks. Keys start at 64, which the tests use as the untouched value.
 */
#include "KeyEditDriver.h"

#include "pages/tuning/KeyView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace orvane::testing
{
namespace
{
// Records every callback as a pair in order; registered twice by the fixture.
struct RecordingKeyListener : KeyView::Listener
{
    void keyValueChanged(KeyView*, int key, int value) override { shown.emplace_back(key, value); }
    void keyRangeChanged(KeyView*, int first, int last) override { ranges.emplace_back(first, last); }

    std::vector<std::pair<int, int>> shown;
    std::vector<std::pair<int, int>> ranges;
};

using Range = std::pair<int, int>;

// Equal colours up to the rounding of blending.
bool near(juce::Colour a, juce::Colour b)
{
    // A tolerance of 2 per channel absorbs rounding when translucent colours are blended onto the
    // key colour.
    const auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    return close(a.getRed(), b.getRed()) && close(a.getGreen(), b.getGreen()) &&
           close(a.getBlue(), b.getBlue()) && close(a.getAlpha(), b.getAlpha());
}

struct KeyViewTest : ::testing::Test
{
    KeyViewTest()
    {
        // 937 by 242 gives 13-pixel keys; the paint test's x positions such as 10 * 13 + 6 rely on
        // this width.
        view.setBounds(0, 0, 937, 242);
        view.addListener(&listener);
        // A second add of the same listener must not double the reports; the single-range
        // expectations below depend on that.
        view.addListener(&listener); // already there: still called once
    }

    // Reads the editor's float value, which can differ from the rounded and clamped integer that
    // getValues() reports.
    float valueOf(int key) { return edit().getKeyValues()[std::size_t(key)]; }
    KeyView::KeyEdit& edit() { return view.getKeyEdit(); }

    // The editor painted into an image, only where `area` asks.
    juce::Image paintArea(juce::Rectangle<int> area)
    {
        // The image starts fully transparent, so any pixel outside the clip keeps alpha 0 and
        // shows it was not painted.
        juce::Image image(juce::Image::ARGB, edit().getWidth(), edit().getHeight(), true);
        juce::Graphics g(image);
        g.reduceClipRegion(area);
        edit().paint(g);
        return image;
    }

    KeyView view;
    RecordingKeyListener listener;
    KeyEditDriver mouse{view.getKeyEdit()};
};

TEST_F(KeyViewTest, ClickSetsTheKeyFromTheMouseHeight)
{
    // Heights above the top clamp to 124 and below the bottom to 4: y -20 gives 124, y 400 gives
    // 4, and y 120 gives 65. The ranges are cleared each round, so each click must report exactly
    // the single key 30.
    for (const auto& [y, value] : std::vector<std::pair<int, int>>{{-20, 124}, {120, 65}, {400, 4}, {3, 123}})
    {
        listener.ranges.clear();
        mouse.click(30, y);
        EXPECT_EQ(valueOf(30), float(value)) << y;
        EXPECT_EQ(listener.shown.back(), std::make_pair(30, value)) << y;
        EXPECT_EQ(listener.ranges, (std::vector<Range>{{30, 30}})) << y;
    }
    // The last click, at y 3, set 123, and the integer view reports the same.
    EXPECT_EQ(view.getValues()[30], 123);
}

TEST_F(KeyViewTest, RepeatedEventsOnOneKeyAreReportedOnce)
{
    mouse.click(30, 0);
    // The press and the one-pixel drag land on key 30 again; the test expects them to add no
    // report, since the value does not change.
    mouse.press(30, 0);
    mouse.drag(30, 1);
    EXPECT_EQ(listener.ranges.size(), 1u);
    EXPECT_EQ(listener.shown.size(), 1u);

    // Once the curve has changed from outside, the same click is a change again.
    view.addToAll(-2.0f);
    mouse.click(30, 0);
    EXPECT_EQ(listener.ranges.size(), 2u);
}

TEST_F(KeyViewTest, OnlyTheLeftButtonDraws)
{
    // A right-button press leaves key 5 at its starting 64 and reports nothing.
    edit().mouseDown(mouse.event(mouse.xOf(5), 0, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ(valueOf(5), 64.0f);
    EXPECT_TRUE(listener.ranges.empty());
}

TEST_F(KeyViewTest, FastStrokeFillsTheKeysBetweenAndReportsOneRange)
{
    mouse.press(10, 0);
    listener.ranges.clear();
    // Only the drag's report is kept: one range from the pressed key 10 to the dragged key 20, not
    // one per key.
    mouse.drag(20, 200);

    EXPECT_EQ(listener.ranges, (std::vector<Range>{{10, 20}}));
    EXPECT_EQ(valueOf(10), 124.0f);
    EXPECT_EQ(valueOf(20), float(keycurve::valueAtHeight(200)));
    for (int key = 11; key < 20; ++key)
        EXPECT_EQ(valueOf(key), float(keycurve::valueAtHeight(200 * (key - 10) / 10))) << key;
    EXPECT_EQ(valueOf(21), 64.0f);
}

TEST_F(KeyViewTest, ShiftKeepsTheStrokeAtTheHeightWhereItTookEffect)
{
    mouse.press(10, 50);
    mouse.drag(12, 80);
    // With shift held the stroke keeps the height of the last drag that took effect, 80, so the
    // later drags at 10 and 230 still set keys 13 to 25 from height 80.
    mouse.holdShift(true);
    mouse.drag(20, 10);
    mouse.drag(25, 230);
    for (int key = 13; key <= 25; ++key)
        EXPECT_EQ(valueOf(key), float(keycurve::valueAtHeight(80))) << key;
    mouse.holdShift(false);
    // Releasing shift lets the drag height apply again.
    mouse.drag(26, 230);
    EXPECT_EQ(valueOf(26), float(keycurve::valueAtHeight(230)));
}

TEST_F(KeyViewTest, DraggingALoneBreakPointMovesTheWholeCurve)
{
    // A raised key at 50 gives the shift something visible to follow besides the flat 64 level.
    mouse.click(50, 30); // a feature to follow
    mouse.chooseFromMenu(30, KeyView::KeyEdit::breakPointItem);
    ASSERT_TRUE(edit().getBreakPoints()[30]);
    const KeyValues before = edit().getKeyValues();

    listener.ranges.clear();
    mouse.press(30, 120);
    // 241 / 10 is 24 in integer division, so the drag ends 24 pixels above the press, at y 96.
    mouse.drag(32, 120 - 241 / 10); // 24 pixels up, two keys right
    mouse.release(32, 96);

    EXPECT_TRUE(edit().getBreakPoints()[32]);
    EXPECT_FALSE(edit().getBreakPoints()[30]);
    // With no other break point the whole curve, keys 0 to 71, is reported.
    EXPECT_EQ(listener.ranges.back(), Range(0, 71));
    // The test expects 100 value units over 241 pixels of height: 24 pixels give about 9.96.
    const float shift = 24.0f * 100.0f / 241.0f;
    EXPECT_FLOAT_EQ(valueOf(52), before[50] + shift); // the feature moved with it
    EXPECT_FLOAT_EQ(valueOf(10), 64.0f + shift);
}

TEST_F(KeyViewTest, DraggingABreakPointBetweenTwoOthersChangesOnlyTheKeysBetween)
{
    for (int key : {20, 30, 40})
        mouse.chooseFromMenu(key, KeyView::KeyEdit::breakPointItem);
    listener.ranges.clear();

    mouse.press(30, 120);
    // Key 45 lies beyond the break point at 40, so the moved point stops at 39, one key before it.
    mouse.drag(45, 60); // held back before the next break point
    EXPECT_TRUE(edit().getBreakPoints()[39]);
    // Only the keys between the neighbouring break points, 21 to 39, can change; the neighbours
    // and everything outside keep 64.
    EXPECT_EQ(listener.ranges.back(), Range(21, 39));
    for (int key : {0, 20, 40, 71})
        EXPECT_EQ(valueOf(key), 64.0f) << key;
    // The raise fades out towards the left neighbour.
    EXPECT_LT(valueOf(21), valueOf(30));
    EXPECT_GT(valueOf(21), 64.0f);
    EXPECT_EQ(valueOf(39), float(keycurve::valueAtHeight(60)));

    mouse.chooseFromMenu(0, KeyView::KeyEdit::clearBreakPointsItem);
    EXPECT_EQ(edit().getBreakPoints(), KeyFlags{});
}

TEST_F(KeyViewTest, MuteFromTheMenuInVolumeModeOnly)
{
    // The menu is prepared for key 12 at height 50; separators are skipped so only labelled items
    // are compared.
    const juce::PopupMenu& menu = edit().prepareMenu({mouse.xOf(12), 50});
    juce::PopupMenu::MenuItemIterator items(menu);
    std::vector<std::pair<juce::String, bool>> seen;
    while (items.next())
        if (!items.getItem().isSeparator)
            seen.emplace_back(items.getItem().text, items.getItem().isEnabled);
    EXPECT_EQ(seen, (std::vector<std::pair<juce::String, bool>>{{"Add a break point", true},
                                                                {"Clear all break points", true},
                                                                {"Mute Selected Note", true}}));

    edit().menuItemChosen(KeyView::KeyEdit::muteItem);
    EXPECT_TRUE(view.getMuted()[12]);
    // A muted key reports 3, below the visible range of 4 to 124.
    EXPECT_EQ(view.getValues()[12], 3);
    EXPECT_EQ(listener.ranges.back(), Range(12, 12));

    // A stroke over a muted key leaves it muted.
    mouse.click(12, 0);
    EXPECT_EQ(view.getValues()[12], 3);

    // With the item disabled the menu still labels the key's state, as Unmute, but choosing it
    // changes nothing.
    view.setMuteItemEnabled(false);
    juce::PopupMenu::MenuItemIterator greyed(edit().prepareMenu({mouse.xOf(12), 50}));
    juce::String muteText;
    bool muteEnabled = true;
    while (greyed.next())
        if (greyed.getItem().itemID == KeyView::KeyEdit::muteItem)
        {
            muteText = greyed.getItem().text;
            muteEnabled = greyed.getItem().isEnabled;
        }
    EXPECT_EQ(muteText, "Unmute Selected Note");
    EXPECT_FALSE(muteEnabled);
    edit().menuItemChosen(KeyView::KeyEdit::muteItem);
    EXPECT_TRUE(view.getMuted()[12]);
}

TEST_F(KeyViewTest, CurvesInAndOut)
{
    // Input values 3, 0 and 127 test the three edges: 3 reads as muted, 0 and 127 are clamped to 4
    // and 124.
    KeyBlock curve{};
    curve.fill(64);
    curve[0] = 3;
    curve[1] = 0;   // below the range: shown as 4
    curve[2] = 127; // above it: shown as 124
    curve[3] = 90;
    view.setValues(curve);
    const KeyBlock shown = view.getValues();
    EXPECT_EQ(shown[0], 3);
    EXPECT_EQ(shown[1], 4);
    EXPECT_EQ(shown[2], 124);
    EXPECT_EQ(shown[3], 90);
    EXPECT_TRUE(view.getMuted()[0]);

    // After unmuting key 0 the test expects it at 64, not at the 3 it was given.
    view.setMuted(0, false);
    view.setMuted(5, true);
    EXPECT_EQ(view.getValues()[0], 64);
    EXPECT_EQ(view.getValues()[5], 3);
    view.clearMarks();
    EXPECT_EQ(view.getMuted(), KeyFlags{});
    // Changes made through setValues, setMuted and clearMarks report no ranges to listeners.
    EXPECT_TRUE(listener.ranges.empty());
}

TEST_F(KeyViewTest, PaintsOnlyTheKeysInTheAreaWithBarsDotsAndTint)
{
    view.setMuted(12, true);
    mouse.click(10, 0); // a bar up to the top
    // The clip covers keys 10 to 12 only, x 130 to 168, over the full height.
    const juce::Image image = paintArea({10 * 13, 0, 3 * 13, 242});

    const juce::Colour natural(0xff7f7966u);
    // Key 20 lies outside the clip, so its pixel keeps the image's transparent start.
    EXPECT_EQ(image.getPixelAt(20 * 13 + 5, 100).getAlpha(), 0); // outside the area: untouched
    EXPECT_TRUE(
        near(image.getPixelAt(10 * 13 + 6, 5), natural.overlaidWith(juce::Colour(0x900080ffu)))); // the bar
    EXPECT_TRUE(near(image.getPixelAt(11 * 13 + 6, 30), natural));
    // A neutral key: its two-pixel bar lies on the centre line.
    EXPECT_TRUE(
        near(image.getPixelAt(11 * 13 + 6, 120),
             natural.overlaidWith(juce::Colour(0xfaff4800u)).overlaidWith(juce::Colour(0x900080ffu))));
    // Key 12 was muted before painting, so a dot is drawn at y 122.
    EXPECT_TRUE(near(image.getPixelAt(12 * 13 + 6, 122), juce::Colour(0xffcb3234u))); // the red dot
    // Keys outside the compass are tinted: F#1 (sharp) and G1 (natural).
    const juce::Image low = paintArea({0, 0, 2 * 13, 242});
    const juce::Colour tint(0x709f2323u);
    EXPECT_TRUE(near(low.getPixelAt(6, 20), juce::Colour(0xff332e24u).overlaidWith(tint)));
    EXPECT_TRUE(near(low.getPixelAt(13 + 6, 20), natural.overlaidWith(tint)));
}

TEST_F(KeyViewTest, ZoomWidensTheKeys)
{
    // Zoom multiplies both the key width, 13 to 52, and the editor width, 937 to 3748, so key
    // positions from xOf stay on the same key.
    view.setZoom(4);
    EXPECT_EQ(edit().getKeyWidth(), 52);
    EXPECT_EQ(edit().getWidth(), 3748);
    mouse.click(40, 0);
    EXPECT_EQ(valueOf(40), 124.0f);
    // The click at zoom 4 still hits only key 40; its neighbour keeps 64.
    EXPECT_EQ(edit().getKeyValues()[39], 64.0f);

    view.setZoom(2);
    EXPECT_EQ(edit().getKeyWidth(), 26);
    EXPECT_EQ(edit().getWidth(), 1874);
    view.setZoom(1);
    EXPECT_EQ(edit().getWidth(), 937);
}
} // namespace
} // namespace orvane::testing
