/*
 * Window-free rules for the advanced page: which controls a stop shows, and which console items
 * the organ's feature mask offers.
 */
#include "pages/voicing/AdvancedStopRules.h"

namespace orvane
{
AdvancedVisibility advancedVisibility(const OrganModel& model, int stop)
{
    const bool orchestral =
        isValidStopSlot(stop) && isOrchestralFamily(model.stops[static_cast<std::size_t>(stop)].family);
    AdvancedVisibility visibility;
    visibility.airPressure = visibility.swellKeys = visibility.ensembleLink = visibility.couplerPolicy =
        !orchestral;
    visibility.vpi = !orchestral && model.info.feature(Feature::pipeInterface) != 0;
    return visibility;
}

bool consoleChoiceOffered(std::uint8_t mask, int index)
{
    // Indices outside 0..7 are never offered; a mask of 0b0110 offers indices 1 and 2.
    return index >= 0 && index < 8 && ((mask >> index) & 1) != 0;
}
} // namespace orvane
