/*
 * Lists the pipe sets and finds the selected one. Both read the table only up to the count the
 * organ announces, capped at maxPipeSets.
 */
#include "pages/tools/PipeSetChoices.h"

#include <algorithm>

namespace orvane
{
namespace
{
int pipeSetCount(const OrganModel& model)
{
    return std::min<int>(model.info.feature(Feature::pipeSetCount), maxPipeSets);
}
} // namespace

std::vector<PipeSetChoice> pipeSetChoices(const OrganModel& model)
{
    std::vector<PipeSetChoice> choices;
    for (int k = 0; k < pipeSetCount(model); ++k)
    {
        const PipeSetRecord& set = model.pipeSets[static_cast<std::size_t>(k)];
        if (set.valid != 0)
            choices.push_back({std::string(textOf(set.name)), true});
        else
            choices.push_back({"EMPTY", false});
    }
    return choices;
}

int selectedPipeSet(const OrganModel& model)
{
    // Searched from the end, so with sets 2 and 5 both marked selected the result is 5.
    for (int k = pipeSetCount(model) - 1; k >= 0; --k)
        if (model.pipeSets[static_cast<std::size_t>(k)].selected != 0)
            return k;
    return -1;
}
} // namespace orvane
