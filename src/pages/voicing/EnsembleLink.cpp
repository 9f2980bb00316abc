/*
 * Builds the ensemble link list for a stop: the stops of its section in stop order, so an item's
 * index is that stop's position in the section. A stop's ensemble-link params byte names the
 * position it links to; a byte equal to its own position means it keeps its own voice.
 */
#include "pages/voicing/EnsembleLink.h"

#include "model/StopLabels.h"
#include "model/WindchestLayout.h"

namespace orvane
{
namespace
{
std::string ensembleItemText(const StopRecord& record, int stop)
{
    // Falls back from the selector label to the name, then to "Stop n" with n counted from 1.
    auto text = selectorTextForLabel(textOf(record.label));
    if (text.empty())
        text = std::string(textOf(record.name));
    if (text.empty())
        text = "Stop " + std::to_string(stop + 1);
    return text;
}
} // namespace

int positionInSection(const OrganModel& model, int stop)
{
    if (!isReceivedStop(model, stop))
        return -1;
    const auto section = model.stops[static_cast<std::size_t>(stop)].section;
    int position = 0;
    // Counts earlier stops of the same section, so the first stop of a section is position 0.
    for (int other = 0; other < stop; ++other)
        if (model.stops[static_cast<std::size_t>(other)].section == section)
            ++position;
    return position;
}

EnsembleLinkList ensembleLinkList(const OrganModel& model, int stop)
{
    EnsembleLinkList list;
    if (!isReceivedStop(model, stop))
        return list;

    const auto& own = model.stops[static_cast<std::size_t>(stop)];
    if (isValidSection(own.section))
        list.heading = std::string(textOf(model.sections[own.section].name));
    list.selectedIndex = own.params[windchestByte::ensembleLink];
    const int ownPosition = positionInSection(model, stop);

    const int stops = receivedStopCount(model);
    for (int other = 0, position = 0; other < stops; ++other)
    {
        const auto& record = model.stops[static_cast<std::size_t>(other)];
        if (record.section != own.section)
            continue;
        // A stop whose byte is not its own position is linked elsewhere and cannot be chosen.
        const bool linkedItself = record.params[windchestByte::ensembleLink] != position;
        if (other == stop)
        {
            list.items.push_back({other, ensembleOriginalText, true});
        }
        else
        {
            const bool unlinkable = isPairedNoiseFamily(record.family) || isOrchestralFamily(record.family);
            list.items.push_back({other, ensembleItemText(record, other), !unlinkable && !linkedItself});
            // A pipe stop that points at this stop's position makes this stop a link target.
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
    // Example: a stop at position 2 whose byte is 2 keeps its own voice.
    return list.linkedTarget || list.selectedIndex == positionInSection(model, stop);
}
} // namespace orvane
