/*
 * Narrows a list of differences by section and page to indices into that list, collects the
 * distinct sections and pages in order of first appearance for the filter boxes, and names pages
 * for display.
 */
#include "pages/tools/ComparisonFilter.h"

#include "model/PageMode.h"

#include <algorithm>
#include <array>

namespace orvane
{
std::vector<int> filteredDifferences(const std::vector<Difference>& differences,
                                     const ComparisonFilter& filter)
{
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(differences.size()); ++i)
    {
        const auto& difference = differences[static_cast<std::size_t>(i)];
        // An empty section or a negative page leaves that field unrestricted, and the indices keep
        // the input order.
        if ((filter.section.empty() || difference.section == filter.section) &&
            (filter.page < 0 || difference.page == filter.page))
            shown.push_back(i);
    }
    return shown;
}

namespace
{
// A linear search keeps the first occurrence of each value in its original order.
template <typename T> void addOnce(std::vector<T>& list, const T& value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}
} // namespace

std::vector<std::string> sectionsOf(const std::vector<Difference>& differences)
{
    std::vector<std::string> sections;
    for (const auto& difference : differences)
        addOnce(sections, difference.section);
    return sections;
}

std::vector<int> pagesOf(const std::vector<Difference>& differences)
{
    std::vector<int> pages;
    for (const auto& difference : differences)
        addOnce(pages, difference.page);
    return pages;
}

std::string pageName(int page)
{
    static constexpr std::array<const char*, pageCount> names{
        "STOPS",   "VOICING", "TUNING", "SETUP", "OUTPUTS", "TOOLS", "VOICE ATTRIBUTES", "ALTERNATIVE VOICES",
        "ADVANCED"};
    // A page outside 0 to pageCount - 1 gets an empty name.
    return page >= 0 && page < pageCount ? names[static_cast<std::size_t>(page)] : std::string();
}
} // namespace orvane
