/*
 * Computes, as plain values with no UI, the From/To slider captions, ranges and value corrections
 * for each external windchest layout. positionSlidersFor gives the setup for a layout.
 * changeLayout uses it to constrain the current values into the new ranges and picks follow-up
 * values for some transitions. fromAfterMove and toAfterMove keep From at or below To on
 * quarter-step layouts and, on POLY, shrink From's range as Width grows.
 */
#include "pages/voicing/PositionSliders.h"

#include <algorithm>
#include <cmath>

namespace orvane
{
namespace
{
constexpr int fourOutputs = 4;
constexpr double polyFromStep = 1.0;
constexpr double widthStep = 2.0;
constexpr double narrowestWidth = 2.0;
constexpr double widestWidthOnFourOutputs = 4.0;
constexpr double widestWidth = 6.0;

bool isQuarterStepLayout(int layout)
{
    // The quarter-step layouts are the contiguous block from cToCSharp to doubleWing, so this test
    // depends on that enum order.
    return layout >= externalLayout::cToCSharp && layout <= externalLayout::doubleWing;
}

SliderRange quarterSteps(int highest)
{
    return {1.0, static_cast<double>(highest), positionStep};
}
} // namespace

double SliderRange::constrain(double value) const
{
    // A fixed range yields its minimum whatever value comes in.
    if (isFixed())
        return minimum;
    if (step > 0.0)
        value = minimum + step * std::floor((value - minimum) / step + 0.5);
    return std::clamp(value, minimum, maximum);
}

PositionSliders positionSlidersFor(int layout, int highest, int outputCount)
{
    PositionSliders sliders;
    if (isQuarterStepLayout(layout))
    {
        sliders.fromCaption = layout == externalLayout::cToCSharp   ? "C"
                              : layout == externalLayout::cSharpToC ? "C#"
                                                                    : "From";
        sliders.toCaption = layout == externalLayout::cToCSharp   ? "C#"
                            : layout == externalLayout::cSharpToC ? "C"
                                                                  : "To";
        sliders.fromShown = sliders.toShown = true;
        sliders.fromRange = sliders.toRange = quarterSteps(highest);
    }
    else if (layout == externalLayout::poly)
    {
        sliders.fromCaption = "From";
        sliders.toCaption = "Width";
        sliders.fromShown = sliders.toShown = true;
        // From ends at highest - 1 because the Width below is at least 2.
        sliders.fromRange = SliderRange{1.0, static_cast<double>(highest - 1), polyFromStep};
        sliders.toRange = SliderRange{
            narrowestWidth, outputCount == fourOutputs ? widestWidthOnFourOutputs : widestWidth, widthStep};
    }
    else if (layout == externalLayout::mono)
    {
        sliders.fromCaption = "Position";
        sliders.fromShown = true;
        sliders.fromRange = sliders.toRange = quarterSteps(highest);
    }
    return sliders;
}

LayoutChange changeLayout(int lastLayout, int newLayout, Positions current, int highest, int outputCount)
{
    const auto sliders = positionSlidersFor(newLayout, highest, outputCount);
    // Zeroing makes the constrain calls below lift both values to their range minimums.
    if (newLayout == externalLayout::poly)
        current = {0.0, 0.0}; // the new ranges lift them to From 1 and Width 2

    LayoutChange change;
    change.now.from = sliders.fromRange ? sliders.fromRange->constrain(current.from) : current.from;
    change.now.to = sliders.toRange ? sliders.toRange->constrain(current.to) : current.to;

    const bool fromPolyOrMono = lastLayout == externalLayout::poly || lastLayout == externalLayout::mono;
    // Follow-up values apply when entering a quarter-step layout from POLY or MONO, or when
    // entering OFF.
    if ((isQuarterStepLayout(newLayout) && fromPolyOrMono) || newLayout == externalLayout::off)
        change.later = Positions{1.0, 2.0};
    else if (newLayout == externalLayout::mono && lastLayout == externalLayout::poly)
        change.later = Positions{1.0, static_cast<double>(highest)};
    return change;
}

double fromAfterMove(int layout, double fromStep, Positions moved)
{
    // The From step equals positionStep only on a quarter-step slider. Reaching or passing To
    // there snaps From onto To. MONO is excluded because it has no To slider.
    if (layout != externalLayout::mono && fromStep == positionStep && moved.from >= moved.to)
        return moved.to;
    return moved.from;
}

ToMove toAfterMove(int layout, Positions moved, int highest)
{
    ToMove result{moved, std::nullopt};
    if (isQuarterStepLayout(layout))
    {
        // Moving To below From pulls To back up to From.
        result.positions.to = std::max(moved.to, moved.from);
    }
    else if (layout == externalLayout::poly)
    {
        // From's upper end shrinks as Width grows. Example: highest 8 and Width 4 give From 1..5,
        // so an old From of 7 becomes 5.
        const SliderRange fromRange{1.0, highest - moved.to + 1.0, polyFromStep};
        result.fromRange = fromRange;
        result.positions.from = fromRange.constrain(moved.from);
    }
    return result;
}
} // namespace orvane
