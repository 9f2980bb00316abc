/*
 * Holds the geometry and drag arithmetic of the key curve editor. It covers zoom steps and key
 * widths, and conversions between mouse heights and key values. Freehand strokes fill every key a
 * mouse move jumps over. Break-point drags bend the curve between the neighbouring break points,
 * starting from a snapshot taken at the press. Results are float values limited to the key range,
 * and the returned KeyRange gives the keys that may have changed. The key bar's window position
 * and the text of signed numbers are also computed here.
 */
#include "pages/tuning/KeyCurveEditing.h"

#include <algorithm>
#include <cstdio>

namespace orvane::keycurve
{
namespace
{
constexpr int valueSpan = highestKeyValue - lowestKeyValue; // 120 steps over the editor's height
constexpr int breakPointStepsPer241Pixels = 100; // a neighbour moves by 100/241 of a step per pixel

float at(const KeyValues& values, int key)
{
    // This reader clamps the key, so interpolation can safely read one key past either end.
    return values[static_cast<std::size_t>(std::clamp(key, 0, keyCount - 1))];
}

float& at(KeyValues& values, int key)
{
    // This writer does not clamp; callers pass keys within 0..71.
    return values[static_cast<std::size_t>(key)];
}

// The snapshot curve read at a fractional key, between its two neighbouring whole keys.
float interpolated(const KeyValues& snapshot, float position)
{
    const int whole = static_cast<int>(position);
    const float fraction = position - static_cast<float>(whole);
    // Position 10.25 gives 0.75 x key 10 + 0.25 x key 11.
    return (1.0f - fraction) * at(snapshot, whole) + fraction * at(snapshot, whole + 1);
}

void reshapeLeft(KeyValues& values, const BreakPointDrag& drag, int key, int pressKey, float shift)
{
    const int p = drag.previous;
    if (p == noPreviousBreakPoint)
    {
        // With no break point to the left, each key takes the snapshot value from the same
        // distance left of the press key, plus the shift. Keys that would read below key 0 repeat
        // key 0. The left part of the curve therefore slides sideways with the point.
        for (int k = key - 1; k >= 0; --k)
            at(values, k) = limitValue(at(drag.snapshot, std::max(pressKey - (key - k), 0)) + shift);
        return;
    }
    const auto span = static_cast<float>(key - p);
    for (int t = p + 1; t < key; ++t)
    {
        const auto distance = static_cast<float>(t - p);
        // The source runs linearly from p, which stays fixed, to the press key, stretching the old
        // segment to end at the dragged key. The shift grows from 0 at p to full at the key. With
        // p 10, key 20, press key 15 and t 14, the source is 10 + 4 x 5 / 10 = 12 and t gets 0.4
        // of the shift.
        const float source = static_cast<float>(p) + distance * static_cast<float>(pressKey - p) / span;
        at(values, t) = limitValue(interpolated(drag.snapshot, source) + distance * shift / span);
    }
}

void reshapeRight(KeyValues& values, const BreakPointDrag& drag, int key, int pressKey, float shift)
{
    const int n = drag.next;
    if (n == noNextBreakPoint)
    {
        for (int k = key + 1; k < keyCount; ++k)
            at(values, k) =
                limitValue(at(drag.snapshot, std::min(pressKey + (k - key), keyCount - 1)) + shift);
        return;
    }
    const auto span = static_cast<float>(n - key);
    for (int t = n - 1; t > key; --t)
    {
        const auto distance = static_cast<float>(n - t);
        // This mirrors the left side: n stays fixed and the source runs from n back to the press
        // key.
        const float source = static_cast<float>(n) - distance * static_cast<float>(n - pressKey) / span;
        at(values, t) = limitValue(interpolated(drag.snapshot, source) + distance * shift / span);
    }
}
} // namespace

int keyWidthForZoom(int zoom)
{
    constexpr int keyWidthAtZoom1 = 13;
    // Any zoom other than 2 or 4 gets the zoom-1 width of 13.
    return keyWidthAtZoom1 * (zoom == 2 || zoom == 4 ? zoom : 1);
}

int zoomIn(int zoom)
{
    // Zoom steps 1 to 2 to 4 and stays at 4; zoomOut steps back 4 to 2 to 1.
    return zoom >= 2 ? 4 : 2;
}

int zoomOut(int zoom)
{
    return zoom >= 4 ? 2 : 1;
}

int valueAtHeight(int y)
{
    // The clamped height maps linearly, with integer division, from the highest key value down; y
    // = highestY gives 124 - 120 = 4.
    return highestKeyValue - (std::clamp(y, lowestY, highestY) * valueSpan) / highestY;
}

MousePoint limitToEditor(MousePoint point, int editorWidth)
{
    return {std::clamp(point.x, 0, std::max(editorWidth - 1, 0)), std::clamp(point.y, lowestY, highestY)};
}

int keyAt(int x, int keyWidth)
{
    // A key width below 1 is treated as 1, and an x beyond the keys clamps to the first or last
    // key.
    return std::clamp(x / std::max(keyWidth, 1), 0, keyCount - 1);
}

float limitValue(float value)
{
    return std::clamp(value, static_cast<float>(lowestKeyValue), static_cast<float>(highestKeyValue));
}

int wholeValue(float value)
{
    return static_cast<int>(value);
}

KeyRange strokeSegment(KeyValues& values, MousePoint from, MousePoint to, int keyWidth,
                       const KeySetReport& report)
{
    const int key = keyAt(to.x, keyWidth);
    const int lastKey = keyAt(from.x, keyWidth);

    // Each written key is passed to report, if one is set, with its whole value.
    const auto set = [&](int k, int y)
    {
        const int value = valueAtHeight(y);
        at(values, k) = static_cast<float>(value);
        if (report)
            report(k, value);
    };
    const auto heightOnLine = [&](int k)
    { return ((to.y - from.y) * (k - lastKey)) / (key - lastKey) + from.y; };

    set(key, to.y);
    if (lastKey < key)
    {
        // Fills the keys strictly between the two points, so a fast move leaves no gaps. lastKey
        // itself is not rewritten.
        for (int k = key - 1; k > lastKey; --k)
            set(k, heightOnLine(k));
        return {lastKey, key};
    }
    if (key < lastKey)
    {
        for (int k = key + 1; k < lastKey; ++k)
            set(k, heightOnLine(k));
        return {key, lastKey};
    }
    return {key, key};
}

int previousBreakPoint(const KeyFlags& breakPoints, int key)
{
    // Searches strictly below key; a key past the end starts the search at the last key.
    for (int k = std::min(key, keyCount) - 1; k >= 0; --k)
        if (breakPoints[static_cast<std::size_t>(k)])
            return k;
    return noPreviousBreakPoint;
}

int nextBreakPoint(const KeyFlags& breakPoints, int key)
{
    for (int k = std::max(key, -1) + 1; k < keyCount; ++k)
        if (breakPoints[static_cast<std::size_t>(k)])
            return k;
    return noNextBreakPoint;
}

int breakPointKeyAt(const BreakPointDrag& drag, int x, int keyWidth)
{
    // Keeps the dragged point strictly between its neighbours, so it can never land on or pass
    // one.
    return std::clamp(keyAt(x, keyWidth), drag.previous + 1, drag.next - 1);
}

KeyRange dragBreakPoint(KeyValues& values, const BreakPointDrag& drag, int key, int y, int keyWidth)
{
    const float shift =
        static_cast<float>((drag.press.y - y) * breakPointStepsPer241Pixels) / static_cast<float>(highestY);
    const int pressKey = std::clamp(keyAt(drag.press.x, keyWidth), drag.previous + 1, drag.next - 1);

    reshapeLeft(values, drag, key, pressKey, shift);
    reshapeRight(values, drag, key, pressKey, shift);
    // Set after both sides are reshaped, so the dragged key takes exactly the value at the mouse
    // height.
    at(values, key) = static_cast<float>(valueAtHeight(y));
    // Reports the whole span between the neighbouring break points, since keys on both sides may
    // change.
    return {drag.previous + 1, drag.next - 1};
}

int keyBarThumbRadius(int zoom)
{
    return zoom == 4 ? 28 : zoom == 2 ? 54 : 106;
}

int keyBarSourceX(int pictureWidth, float thumbPosition, int sliderWidth)
{
    // The window's left edge is half the picture width minus the thumb position, clamped so the
    // window stays inside the picture. Picture 400, thumb 150 and slider 210 give 50, within
    // 0..190.
    const int sourceX = static_cast<int>(static_cast<float>(pictureWidth) / 2.0f - thumbPosition);
    return std::clamp(sourceX, 0, std::max(pictureWidth - sliderWidth, 0));
}

std::string signedNumberText(double number)
{
    char text[32];
    // Positive numbers get a plus sign, and zero, including -0, prints as "0". So 1.5 gives "+1.5"
    // and -2 gives "-2".
    std::snprintf(text, sizeof(text), number > 0.0 ? "+%g" : "%g", number == 0.0 ? 0.0 : number);
    return text;
}
} // namespace orvane::keycurve
