/*
 * Checks the plain functions behind the key curve editor: mouse height to value, key width per
 * zoom, mouse x to key, filling a stroke, finding and dragging break points, and number text. The
 * tests work on KeyValues arrays of floats, one per key, mostly at zoom 1 where a key is 13 pixels
 * wide. xOf places the mouse in a key's middle pixel, so column edges never decide a result.
 * Strokes and drags return the key range they changed, and strokes also report each set key
 * through a callback in drawing order.
 */
#include "pages/tuning/KeyCurveEditing.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orvane::keycurve
{
namespace
{
constexpr int width1 = 13; // pixels per key at zoom 1

// Each key holds 30 plus its index, so moving values from one key to another shows up as a change
// in value.
KeyValues ramp()
{
    KeyValues values{};
    for (int key = 0; key < keyCount; ++key)
        values[std::size_t(key)] = static_cast<float>(30 + key);
    return values;
}

KeyValues flat(float value)
{
    KeyValues values{};
    values.fill(value);
    return values;
}

// The middle pixel of a key's column at zoom 1.
int xOf(int key)
{
    return key * width1 + width1 / 2;
}

TEST(KeyCurveGeometry, MouseHeightMapsToValueFromTopToBottom)
{
    // Pixel rows 2 to 241 cover values 124 down to 4, two rows a step: row 120 gives 65 and row
    // 121 gives 64. Rows above 2 clamp to 124 and rows below 241 clamp to 4.
    const std::vector<std::pair<int, int>> cases = {
        {-10, 124}, {0, 124},  {1, 124}, {2, 124}, {3, 123},
        {120, 65},  {121, 64}, {240, 5}, {241, 4}, {500, 4},
    };
    for (const auto& [y, value] : cases)
        EXPECT_EQ(valueAtHeight(y), value) << "y = " << y;
}

TEST(KeyCurveGeometry, KeysAndZoom)
{
    EXPECT_EQ(keyWidthForZoom(1), 13);
    EXPECT_EQ(keyWidthForZoom(2), 26);
    EXPECT_EQ(keyWidthForZoom(4), 52);
    // Zoom 3 is not one of 1, 2 and 4, and gets the zoom-1 width.
    EXPECT_EQ(keyWidthForZoom(3), 13);

    // Zoom steps through 1, 2 and 4 and stops at either end.
    EXPECT_EQ(zoomIn(1), 2);
    EXPECT_EQ(zoomIn(2), 4);
    EXPECT_EQ(zoomIn(4), 4);
    EXPECT_EQ(zoomOut(4), 2);
    EXPECT_EQ(zoomOut(2), 1);
    EXPECT_EQ(zoomOut(1), 1);

    EXPECT_EQ(keyAt(0, 13), 0);
    EXPECT_EQ(keyAt(12, 13), 0);
    EXPECT_EQ(keyAt(13, 13), 1);
    // The editor is one pixel wider than 72 keys: its last pixel still belongs to key 71.
    EXPECT_EQ(keyAt(936, 13), 71);
    // At zoom 2, 1873 / 26 is likewise 72, one past the last key, and clamps to 71.
    EXPECT_EQ(keyAt(1873, 26), 71);

    // x below 0 clamps to 0, and y clamps to 241, the lowest row of the value scale.
    const MousePoint inside = limitToEditor({-4, 900}, baseEditorWidth * 4);
    EXPECT_EQ(inside.x, 0);
    EXPECT_EQ(inside.y, 241);
    // At zoom 1 the widest x is 936, the extra pixel past 72 keys of 13.
    EXPECT_EQ(limitToEditor({5000, -3}, baseEditorWidth).x, 936);
}

TEST(KeyCurveStroke, FastStrokeDrawsTheStraightLineBetweenTheTwoEvents)
{
    KeyValues values = flat(64.0f);
    std::vector<int> reported;
    // Keys between the two events take heights along the straight line. Key 15 is halfway, at 200
    // * 5 / 10 = 100, so it gets valueAtHeight(100). The callback sees each value after it has
    // been stored.
    const KeyRange range = strokeSegment(values, {xOf(10), 0}, {xOf(20), 200}, width1,
                                         [&](int key, int value)
                                         {
                                             reported.push_back(key);
                                             EXPECT_EQ(value, int(values[std::size_t(key)]));
                                         });

    // The range includes the previous event's key even though that key is not set again.
    EXPECT_EQ(range, (KeyRange{10, 20}));
    EXPECT_EQ(values[20], float(valueAtHeight(200)));
    for (int key = 11; key <= 19; ++key)
        EXPECT_EQ(values[std::size_t(key)], float(valueAtHeight(200 * (key - 10) / 10))) << key;
    // The previous event's key is not set again, and no key outside the stroke moves.
    EXPECT_EQ(values[10], 64.0f);
    EXPECT_EQ(values[21], 64.0f);
    EXPECT_EQ(values[9], 64.0f);
    // The key under the mouse first, then back towards the previous event.
    EXPECT_EQ(reported, (std::vector<int>{20, 19, 18, 17, 16, 15, 14, 13, 12, 11}));
}

TEST(KeyCurveStroke, LeftwardStrokeFillsTheSameLine)
{
    KeyValues values = flat(64.0f);
    std::vector<int> reported;
    const KeyRange range = strokeSegment(values, {xOf(20), 200}, {xOf(10), 0}, width1,
                                         [&](int key, int) { reported.push_back(key); });

    EXPECT_EQ(range, (KeyRange{10, 20}));
    // Going left, key 10 under the mouse at height 0 gets 124, and key 20 from the previous event
    // stays. Keys are reported from the mouse towards the previous event, which here means rising.
    EXPECT_EQ(values[10], 124.0f);
    for (int key = 11; key <= 19; ++key)
        EXPECT_EQ(values[std::size_t(key)], float(valueAtHeight(200 * (key - 10) / 10))) << key;
    EXPECT_EQ(values[20], 64.0f);
    EXPECT_EQ(reported, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST(KeyCurveStroke, StrokeWithinOneKeyAndAtOneHeight)
{
    KeyValues values = flat(64.0f);
    // With both events in key 5 only that key changes, to the value at the second event's height:
    // 241 gives 4.
    EXPECT_EQ(strokeSegment(values, {xOf(5), 10}, {xOf(5) + 3, 241}, width1, {}), (KeyRange{5, 5}));
    EXPECT_EQ(values[5], 4.0f);

    // A stroke held at one height (shift) is a horizontal line.
    strokeSegment(values, {xOf(30), 60}, {xOf(40), 60}, width1, {});
    for (int key = 31; key <= 40; ++key)
        EXPECT_EQ(values[std::size_t(key)], float(valueAtHeight(60))) << key;
}

TEST(KeyCurveBreakPoints, NearestNeighbours)
{
    KeyFlags marks{};
    // With no marks, previousBreakPoint gives -1 and nextBreakPoint gives 72, one step outside
    // each end of the keys.
    EXPECT_EQ(previousBreakPoint(marks, 30), -1);
    EXPECT_EQ(nextBreakPoint(marks, 30), 72);

    marks[10] = marks[30] = marks[50] = true;
    // The search is strict: a mark on the asked key itself is skipped.
    EXPECT_EQ(previousBreakPoint(marks, 30), 10);
    EXPECT_EQ(nextBreakPoint(marks, 30), 50);
    EXPECT_EQ(previousBreakPoint(marks, 10), -1);
    EXPECT_EQ(nextBreakPoint(marks, 50), 72);
    EXPECT_EQ(previousBreakPoint(marks, 0), -1);
    EXPECT_EQ(nextBreakPoint(marks, 71), 72);

    BreakPointDrag drag;
    drag.previous = 10;
    drag.next = 50;
    // A dragged break point stays strictly between its neighbours, so the far left gives previous
    // plus 1 (11) and the far right gives next minus 1 (49).
    EXPECT_EQ(breakPointKeyAt(drag, xOf(0), width1), 11);
    EXPECT_EQ(breakPointKeyAt(drag, xOf(71), width1), 49);
    EXPECT_EQ(breakPointKeyAt(drag, xOf(25), width1), 25);
}

TEST(KeyCurveBreakPoints, WithoutNeighboursTheWholeCurveMovesWithTheBreakPoint)
{
    BreakPointDrag drag;
    drag.press = {xOf(30), 200};
    drag.snapshot = ramp();
    KeyValues values = drag.snapshot;

    // 24 pixels up and three keys to the right.
    const KeyRange range = dragBreakPoint(values, drag, 33, 176, width1);

    // With no neighbours every key is in the range.
    EXPECT_EQ(range, (KeyRange{0, 71}));
    // Vertical movement converts at 100 value steps per 241 pixels, not at valueAtHeight's two
    // rows a step: 24 pixels give about 9.96.
    const float shift = 24.0f * 100.0f / 241.0f;
    for (int key = 0; key < keyCount; ++key)
    {
        if (key == 33)
            continue;
        // Moving three keys right shifts the whole curve: key k takes the snapshot of key k - 3,
        // held at key 0 on the left end.
        const int source = std::clamp(key - 3, 0, 71);
        EXPECT_FLOAT_EQ(values[std::size_t(key)], drag.snapshot[std::size_t(source)] + shift) << key;
    }
    // The dragged key itself takes the value at the mouse height, not a shifted snapshot value.
    EXPECT_EQ(values[33], float(valueAtHeight(176)));
}

TEST(KeyCurveBreakPoints, WithNeighboursOnlyTheKeysBetweenThemChangeAndTheChangeFadesOut)
{
    BreakPointDrag drag;
    drag.press = {xOf(30), 120};
    drag.snapshot = ramp();
    drag.previous = 20;
    drag.next = 40;
    KeyValues values = drag.snapshot;

    // Straight up by 60 pixels.
    EXPECT_EQ(dragBreakPoint(values, drag, 30, 60, width1), (KeyRange{21, 39}));
    const float shift = 60.0f * 100.0f / 241.0f;
    for (int key = 0; key < keyCount; ++key)
    {
        const float before = drag.snapshot[std::size_t(key)];
        const float now = values[std::size_t(key)];
        float expected = before;
        // The shift fades linearly towards each neighbour: key 25, halfway from 20 to 30, gets
        // half of it, and key 35 likewise towards 40.
        if (key > 20 && key < 30)
            expected += float(key - 20) * shift / 10.0f;
        else if (key > 30 && key < 40)
            expected += float(40 - key) * shift / 10.0f;
        else if (key == 30)
            expected = float(valueAtHeight(60));
        EXPECT_FLOAT_EQ(now, expected) << key;
    }

    // Sideways to key 25 at the press height: the left part is squeezed, the right part stretched.
    values = drag.snapshot;
    dragBreakPoint(values, drag, 25, 120, width1);
    // The part from 20 to 30 is squeezed into 20 to 25, so each key reads the source 20 + (key -
    // 20) x 2.
    EXPECT_FLOAT_EQ(values[22], drag.snapshot[24]);      // source key 20 + 2 x 2
    // The part from 30 to 40 is stretched over 25 to 40, 15 keys for 10, so key 35 reads the
    // source 40 - 5 x 10 / 15, and the ramp gives 30 plus that.
    const float source35 = 40.0f - 5.0f * 10.0f / 15.0f; // key 36 and two thirds
    EXPECT_NEAR(values[35], 30.0f + source35, 1e-4f);
    EXPECT_EQ(values[20], drag.snapshot[20]);
    EXPECT_EQ(values[40], drag.snapshot[40]);
}

TEST(KeyCurveBreakPoints, ReshapedKeysStayWithinTheValueRange)
{
    BreakPointDrag drag;
    drag.press = {xOf(36), 241};
    drag.snapshot = flat(120.0f);
    drag.snapshot[0] = 4.0f;
    KeyValues values = drag.snapshot;

    // Every key would rise by 100: key 0 goes from 4 to 104, while the others, at 120, stop at
    // 124.
    dragBreakPoint(values, drag, 36, 0, width1); // a full height up: 100 steps
    for (float value : values)
    {
        EXPECT_GE(value, 4.0f);
        EXPECT_LE(value, 124.0f);
    }
    EXPECT_FLOAT_EQ(values[0], 104.0f);

    // Each drag starts again from drag.snapshot, not from the current values, so the press height
    // restores the curve. The dragged key 36 is the exception: it takes valueAtHeight(241), which
    // is 4.
    dragBreakPoint(values, drag, 36, 241, width1); // back to the press height: the snapshot again
    for (int key = 0; key < keyCount; ++key)
        EXPECT_EQ(values[std::size_t(key)], key == 36 ? 4.0f : drag.snapshot[std::size_t(key)]) << key;
}

TEST(KeyCurveText, SignedNumbersInTheirShortestForm)
{
    // Non-zero numbers carry a sign, trailing zeros and a bare point are dropped, and minus zero
    // prints as 0. Note that (70 - 64) * 0.1 is not exactly 0.6 as a double, yet it prints +0.6.
    const std::vector<std::pair<double, std::string>> cases = {
        {(70 - 64) * 0.1, "+0.6"},
        {(49 - 64) * 0.1, "-1.5"},
        {0.0, "0"},
        {(124 - 64) * 0.5, "+30"},
        {(4 - 64) * 0.1, "-6"},
        {(124 - 64) * 0.1, "+6"},
        {(65 - 64) * 0.5, "+0.5"},
        {-0.0, "0"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(signedNumberText(number), text) << number;
}
} // namespace
} // namespace orvane::keycurve
