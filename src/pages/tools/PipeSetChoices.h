#pragma once

#include "model/OrganModel.h"

#include <string>
#include <vector>

namespace orvane
{
// One entry of the PIPE SET selector: the set's name, or "EMPTY" (not to be chosen) for a set the
// organ marks invalid.
struct PipeSetChoice
{
    std::string name;
    bool enabled = false;
};

// The organ's pipe sets in order, as many as its information announces (at most the table's ten).
std::vector<PipeSetChoice> pipeSetChoices(const OrganModel& model);

// The pipe set the organ uses: the last of them marked selected, or -1 when none is.
int selectedPipeSet(const OrganModel& model);
} // namespace orvane
