/*
 * Pure rules that turn the model and a windchest layout into slider setups, corrected positions,
 * key names and stop lists for the voicing pages; none of them changes the model. Layouts fall
 * into three kinds. The quarter-step layouts run from cToCSharp through doubleWing and use From
 * and To. Poly uses From and Width, and mono uses a single Position. Any other layout gives no
 * sliders. The stop-list helpers consider only received stops, and each numbers a stop within its
 * section by its order in model.stops, the same numbering the ensembleLink byte is compared
 * against.
 */
#include "pages/voicing/WindchestRules.h"

#include "model/CurrentVoice.h"
#include "model/StopLabels.h"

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
    // Relies on the externalLayout constants placing the quarter-step layouts as one contiguous
    // run.
    return layout >= externalLayout::cToCSharp && layout <= externalLayout::doubleWing;
}

const StopRecord& stopAt(const OrganModel& model, int stop)
{
    return model.stops[static_cast<std::size_t>(stop)];
}

bool isReceivedStop(const OrganModel& model, int stop)
{
    return stop >= 0 && stop < receivedStopCount(model);
}

SliderRange quarterSteps(int highest)
{
    // From 1 up to the highest position, in steps of positionStep.
    return {1.0, static_cast<double>(highest), positionStep};
}

std::string ensembleItemText(const StopRecord& record, int stop)
{
    // Falls back from the label's selector text to the stop's name, then to "Stop n" counted from
    // 1. For example, stop 4 with neither label nor name gives "Stop 5".
    auto text = selectorTextForLabel(textOf(record.label));
    if (text.empty())
        text = std::string(textOf(record.name));
    if (text.empty())
        text = "Stop " + std::to_string(stop + 1);
    return text;
}
} // namespace

double SliderRange::constrain(double value) const
{
    // A fixed range allows only its minimum.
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
        // The two key-order layouts name their sliders by key and swap the names; the other
        // quarter-step layouts read From and To.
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
        // From leaves room for the narrowest width. Example: highest 8 gives From 1 to 7 and Width
        // 2 to 6, or Width 2 to 4 with four outputs.
        sliders.fromRange = SliderRange{1.0, static_cast<double>(highest - 1), polyFromStep};
        sliders.toRange = SliderRange{
            narrowestWidth, outputCount == fourOutputs ? widestWidthOnFourOutputs : widestWidth, widthStep};
    }
    else if (layout == externalLayout::mono)
    {
        sliders.fromCaption = "Position";
        sliders.fromShown = true;
        // To is hidden under mono but keeps a range, so changeLayout still constrains its value.
        sliders.fromRange = sliders.toRange = quarterSteps(highest);
    }
    return sliders;
}

LayoutChange changeLayout(int lastLayout, int newLayout, Positions current, int highest, int outputCount)
{
    const auto sliders = positionSlidersFor(newLayout, highest, outputCount);
    if (newLayout == externalLayout::poly)
        current = {0.0, 0.0}; // the new ranges lift them to From 1 and Width 2

    LayoutChange change;
    // A layout without ranges passes the positions through unchanged.
    change.now.from = sliders.fromRange ? sliders.fromRange->constrain(current.from) : current.from;
    change.now.to = sliders.toRange ? sliders.toRange->constrain(current.to) : current.to;

    const bool fromPolyOrMono = lastLayout == externalLayout::poly || lastLayout == externalLayout::mono;
    // Going from poly or mono to a quarter-step layout, or going to off, schedules From 1 and To
    // 2. Going from poly to mono schedules From 1 and To at the highest position, for example 8.
    if ((isQuarterStepLayout(newLayout) && fromPolyOrMono) || newLayout == externalLayout::off)
        change.later = Positions{1.0, 2.0};
    else if (newLayout == externalLayout::mono && lastLayout == externalLayout::poly)
        change.later = Positions{1.0, static_cast<double>(highest)};
    return change;
}

double fromAfterMove(int layout, double fromStep, Positions moved)
{
    // A From at or past To snaps back onto To, unless the layout is mono or From's interval is not
    // positionStep. Example: From 3 with To 2.5 gives 2.5.
    if (layout != externalLayout::mono && fromStep == positionStep && moved.from >= moved.to)
        return moved.to;
    return moved.from;
}

ToMove toAfterMove(int layout, Positions moved, int highest)
{
    ToMove result{moved, std::nullopt};
    if (isQuarterStepLayout(layout))
    {
        // Raises To to From when From is ahead of it.
        result.positions.to = std::max(moved.to, moved.from);
    }
    else if (layout == externalLayout::poly)
    {
        // From may reach highest - Width + 1. Example: highest 8 and Width 4 allow From 1 to 5, so
        // a From of 7 becomes 5.
        const SliderRange fromRange{1.0, highest - moved.to + 1.0, polyFromStep};
        result.fromRange = fromRange;
        result.positions.from = fromRange.constrain(moved.from);
    }
    return result;
}

const vocabulary::KeyTable& keyNamesForSection(int section)
{
    // Section 0 takes the shorter key table; every other section takes the longer one.
    return section == 0 ? vocabulary::NoteNamesFs1ToC5 : vocabulary::NoteNamesFs1ToF7;
}

int orderedLowKey(int chosen, int high)
{
    // A negative other key imposes no order. Example: a low key of 40 chosen while the high key is
    // 30 gives 30.
    return high >= 0 && chosen > high ? high : chosen;
}

int orderedHighKey(int chosen, int low)
{
    return low >= 0 && chosen < low ? low : chosen;
}

int linkedStopOf(const OrganModel& model, int stop)
{
    if (!isReceivedStop(model, stop))
        return -1;
    const int linked = stopAt(model, stop).linkedStop;
    // A self link, or a link to a stop that was not received, gives -1.
    return linked != stop && isReceivedStop(model, linked) ? linked : -1;
}

AdvancedVisibility advancedVisibility(const OrganModel& model, int stop)
{
    const bool orchestral = isValidStopSlot(stop) && isOrchestralFamily(stopAt(model, stop).family);
    AdvancedVisibility visibility;
    visibility.airPressure = visibility.swellKeys = visibility.ensembleLink = visibility.couplerPolicy =
        !orchestral;
    // VPI also needs the pipeInterface feature to be nonzero.
    visibility.vpi = !orchestral && model.info.feature(Feature::pipeInterface) != 0;
    return visibility;
}

bool consoleChoiceOffered(std::uint8_t mask, int index)
{
    // Tests bit index of the mask, for indices 0 to 7 only; mask 0b101 offers indices 0 and 2.
    return index >= 0 && index < 8 && ((mask >> index) & 1) != 0;
}

int positionInSection(const OrganModel& model, int stop)
{
    if (!isReceivedStop(model, stop))
        return -1;
    const auto section = stopAt(model, stop).section;
    int position = 0;
    // Counts the earlier stops in model.stops that share this stop's section.
    for (int other = 0; other < stop; ++other)
        if (stopAt(model, other).section == section)
            ++position;
    return position;
}

EnsembleLinkList ensembleLinkList(const OrganModel& model, int stop)
{
    EnsembleLinkList list;
    if (!isReceivedStop(model, stop))
        return list;

    const auto& own = stopAt(model, stop);
    // An invalid section leaves the heading empty.
    if (isValidSection(own.section))
        list.heading = std::string(textOf(model.sections[own.section].name));
    list.selectedIndex = own.params[windchestByte::ensembleLink];
    const int ownPosition = positionInSection(model, stop);

    const int stops = receivedStopCount(model);
    for (int other = 0, position = 0; other < stops; ++other)
    {
        const auto& record = stopAt(model, other);
        if (record.section != own.section)
            continue;
        // True when this stop's ensemble byte points at a position other than its own, meaning it
        // follows another stop; such a stop is offered as disabled.
        const bool linkedItself = record.params[windchestByte::ensembleLink] != position;
        if (other == stop)
        {
            // The stop's own entry is always listed and enabled, under ensembleOriginalText.
            list.items.push_back({other, ensembleOriginalText, true});
        }
        else
        {
            const bool unlinkable = isPairedNoiseFamily(record.family) || isOrchestralFamily(record.family);
            list.items.push_back({other, ensembleItemText(record, other), !unlinkable && !linkedItself});
            // Set when any pipe-family stop of the section points at this stop's position.
            if (isPipeFamily(record.family) && record.params[windchestByte::ensembleLink] == ownPosition)
                list.linkedTarget = true;
        }
        ++position;
    }
    return list;
}

bool ensembleKeepsOwnVoice(const OrganModel& model, int stop)
{
    const auto list = ensembleLinkList(model, stop);
    // A stop keeps its own voice when another stop links to it or when its own byte points at
    // itself.
    return list.linkedTarget || list.selectedIndex == positionInSection(model, stop);
}

int currentVoiceType(const OrganModel& model, int stop)
{
    if (!isValidStopSlot(stop))
        return -1;
    const auto& record = stopAt(model, stop);
    const int voice = headerVoiceIndex(record);
    return voice >= 0 ? record.voices[static_cast<std::size_t>(voice)].voiceType : -1;
}

bool hasBasicVoice(const OrganModel& model, int stop)
{
    return isBasicVoice(currentVoiceType(model, stop));
}

int basicVoiceNeighbour(const OrganModel& model, const std::vector<int>& selectorStops, int stop,
                        int previousStop)
{
    const auto at = std::find(selectorStops.begin(), selectorStops.end(), stop);
    // A stop missing from the selector list has no neighbour.
    if (at == selectorStops.end())
        return -1;
    const auto item = static_cast<int>(at - selectorStops.begin());
    const auto searchFrom = [&](int direction)
    {
        // Walks the selector list in one direction from the stop and returns the first stop
        // without a basic voice, or -1.
        for (int i = item + direction; i >= 0 && i < static_cast<int>(selectorStops.size()); i += direction)
            if (!hasBasicVoice(model, selectorStops[static_cast<std::size_t>(i)]))
                return selectorStops[static_cast<std::size_t>(i)];
        return -1;
    };
    // The search first continues in the direction of travel, then tries the other way. Example:
    // with list [2, 5, 7], arriving at 5 from 2 tries 7 first, then 2.
    const int direction = previousStop < stop ? 1 : -1;
    const int found = searchFrom(direction);
    return found >= 0 ? found : searchFrom(-direction);
}
} // namespace orvane
