#pragma once

#include "protocol/ConfigurationDiff.h"

#include <string>
#include <vector>

// Which differences of a comparison the compare view lists: those of one section and one page, or all.
namespace orvane
{
struct ComparisonFilter
{
    std::string section; // empty: every section
    int page = -1;       // below 0: every page
};

// The differences that pass the filter, as indices into `differences`.
std::vector<int> filteredDifferences(const std::vector<Difference>& differences,
                                     const ComparisonFilter& filter);

// The sections and the pages that have differences, each once, in the order they first appear.
std::vector<std::string> sectionsOf(const std::vector<Difference>& differences);
std::vector<int> pagesOf(const std::vector<Difference>& differences);

// "STOPS", "VOICING", ... "ADVANCED" for a page id.
std::string pageName(int page);
} // namespace orvane
