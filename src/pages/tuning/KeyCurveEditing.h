#pragma once

// The geometry of the key editor and what a mouse stroke does to its 72 key values: mouse height to
// value, free-hand strokes drawn as straight lines between two mouse events, break points and the
// reshaping of the curve around a dragged break point. Plain functions of their inputs.

#include "model/OrganModel.h"
#include "pages/tuning/CurveTools.h"

#include <functional>
#include <string>

namespace orvane::keycurve
{
inline constexpr int editorHeight = 242;
inline constexpr int lowestY = 0;
inline constexpr int highestY = editorHeight - 1; // 241
inline constexpr int baseEditorWidth = 937;       // the width at zoom 1, and the view's width

inline constexpr int noPreviousBreakPoint = -1;
inline constexpr int noNextBreakPoint = keyCount; // 72

struct KeyRange
{
    int first = 0;
    int last = 0;
    bool operator==(const KeyRange& other) const { return first == other.first && last == other.last; }
};

struct MousePoint
{
    int x = 0;
    int y = 0;
};

// Pixels per key at zoom 1, 2 or 4 (13, 26, 52); any other zoom counts as 1.
int keyWidthForZoom(int zoom);
// The next zoom step up (1 -> 2 -> 4) or down (4 -> 2 -> 1); the ends stay.
int zoomIn(int zoom);
int zoomOut(int zoom);

// The value at height y (limited to 0 .. 241): 124 at the top, 4 at the bottom, 65 at y = 120.
int valueAtHeight(int y);
// A position limited to the editor: x to 0 .. width - 1, y to 0 .. 241.
MousePoint limitToEditor(MousePoint point, int editorWidth);
// The key whose column holds x; the last pixel of the editor (which lies past key 71's column)
// still counts as key 71.
int keyAt(int x, int keyWidth);
// A value limited to 4 .. 124.
float limitValue(float value);
// The value a key shows and sends: its integer part.
int wholeValue(float value);

// Reports a key set by a stroke, with its new value, in the order the keys are set.
using KeySetReport = std::function<void(int key, int value)>;

// A free-hand stroke from the previous mouse event `from` to `to` (both inside the editor): the key
// under `to` takes the value of to.y, then every key strictly between the two keys takes the value
// of the straight line between the two heights (from the key next to `to` back towards `from`), so a
// fast stroke leaves no gap. Answers the keys from the key of `from` to the key of `to`, in order.
KeyRange strokeSegment(KeyValues& values, MousePoint from, MousePoint to, int keyWidth,
                       const KeySetReport& report);

// The nearest break point below `key` (or -1) and above it (or 72).
int previousBreakPoint(const KeyFlags& breakPoints, int key);
int nextBreakPoint(const KeyFlags& breakPoints, int key);

// A break point being dragged: where the drag began, the curve as it was then, and the neighbouring
// break points that bound the reshaping.
struct BreakPointDrag
{
    MousePoint press;
    KeyValues snapshot{};
    int previous = noPreviousBreakPoint;
    int next = noNextBreakPoint;
};

// The key the dragged break point moves to: the key under x, kept strictly between its neighbours.
int breakPointKeyAt(const BreakPointDrag& drag, int x, int keyWidth);

// Reshapes the curve around a break point that is dragged to `key` and height y: the curve between
// the neighbouring break points follows the move (a part with no neighbour moves whole, a part with
// one is stretched and raised by a ramp that fades to nothing at the neighbour), the vertical move
// being 100/241 of a step per pixel; every reshaped key is limited to 4 .. 124. The break point's
// own key takes the value of y. Answers the keys between the neighbours (0 .. 71 without any).
KeyRange dragBreakPoint(KeyValues& values, const BreakPointDrag& drag, int key, int y, int keyWidth);

// The key bar: the thumb radius for zoom 1, 2 or 4 (106, 54, 28), and the
// left edge of the part of its strip picture drawn for a thumb position: the picture's middle (its
// window) follows the thumb, kept so that the drawn part never leaves the picture.
int keyBarThumbRadius(int zoom);
int keyBarSourceX(int pictureWidth, float thumbPosition, int sliderWidth);

// The value display's number: the shortest form with up to six significant digits, "+" before a
// positive number (+0.6, -1.5, 0, +30).
std::string signedNumberText(double number);
} // namespace orvane::keycurve
