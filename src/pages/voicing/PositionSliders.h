#pragma once

// The From/To sliders of an external windchest: how their captions, visibility and ranges follow
// the windchest's layout, and how their values move when the layout changes or the user drags one.

#include "model/WindchestLayout.h"

#include <optional>
#include <string>

namespace orvane
{
struct SliderRange
{
    double minimum = 1.0;
    double maximum = 2.0;
    double step = positionStep;

    // Only one value is possible (for example From with a Width that fills every output).
    bool isFixed() const { return maximum <= minimum; }
    // The value moved into the range and onto its steps, as the slider shows it.
    double constrain(double value) const;
    bool operator==(const SliderRange& other) const
    {
        return minimum == other.minimum && maximum == other.maximum && step == other.step;
    }
};

struct PositionSliders
{
    std::string fromCaption;
    std::string toCaption;
    bool fromShown = false;
    bool toShown = false;
    std::optional<SliderRange> fromRange; // none: the range stays as it is (OFF)
    std::optional<SliderRange> toRange;
};

// Captions, visibility and ranges of the From/To sliders for an external layout; M = highestPosition.
// A layout without a name shows no slider, like OFF.
PositionSliders positionSlidersFor(int layout, int highest, int outputCount);

// The two slider values.
struct Positions
{
    double from = 1.0;
    double to = 2.0;
    bool operator==(const Positions& other) const { return from == other.from && to == other.to; }
};

// What choosing a new external layout does to the sliders: `now` are the values that go with the
// layout message at once; `later` are set afterwards with asynchronous notification, so their own
// handling stores and sends them again.
struct LayoutChange
{
    Positions now;
    std::optional<Positions> later;
};
LayoutChange changeLayout(int lastLayout, int newLayout, Positions current, int highest, int outputCount);

// From after the user moved it: on a quarter-step slider (any layout but MONO) it never passes To.
double fromAfterMove(int layout, double fromStep, Positions moved);

// After the user moved To (the Width for POLY): To never falls below From on layouts 0..6; on POLY
// the From slider is limited to 1 .. M - Width + 1 and From is kept within it.
struct ToMove
{
    Positions positions;
    std::optional<SliderRange> fromRange;
};
ToMove toAfterMove(int layout, Positions moved, int highest);
} // namespace orvane
