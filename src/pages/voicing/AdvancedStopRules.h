#pragma once

// Which advanced stop controls a stop offers, and which items of its console choices.

#include "model/OrganModel.h"

#include <cstdint>

namespace orvane
{
// Orchestral stops have no air pressure, swell-box keys, VPI, ensemble link or coupler policy; the
// VPI needs the organ's pipe interface besides.
struct AdvancedVisibility
{
    bool airPressure = true;
    bool swellKeys = true;
    bool vpi = true;
    bool ensembleLink = true;
    bool couplerPolicy = true;
};
AdvancedVisibility advancedVisibility(const OrganModel& model, int stop);

// Whether item `index` (0-based) of Reversible, Cancel or Appel is offered: bit `index` of the
// organ's mask (features p20, p21, p22).
bool consoleChoiceOffered(std::uint8_t mask, int index);
} // namespace orvane
