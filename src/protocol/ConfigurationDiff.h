#pragma once

#include "model/OrganModel.h"

#include <string>
#include <vector>

// What differs between two images of the organ (the current configuration and a reference: the
// configuration as it was downloaded, or a snapshot), told in words and in the units the pages show.
namespace orvane
{
// Which field of the model a difference lies in: an entry of the field table and the instance of it
// (the stop, section, output ... and, for fields with two indices, the second one).
struct FieldLocation
{
    int field = -1;
    int first = 0;
    int second = 0;

    bool operator==(const FieldLocation& other) const
    {
        return field == other.field && first == other.first && second == other.second;
    }
};

struct Difference
{
    int page = 0;          // the page that shows the field (PageMode)
    std::string section;   // the organ's section, or the group of organ-wide settings
    std::string stop;      // the stop, output, preset or coupler it belongs to; may be empty
    std::string parameter; // as the page names it
    std::string oldText;   // in the reference; empty for a summary (the per-key curves)
    std::string newText;   // in the current configuration, or the summary
    bool settable = false; // a message sets it, so it can be restored
    FieldLocation location;

    // "GREAT, Prinzipal 8', Volume Main: 0.0 dB -> 1.5 dB"; a summary has no arrow.
    std::string text() const;
};

// Every field whose value differs, in the order of the field table (organ-wide settings, sections,
// stops, ...) and within a field in the order of its instances. Stops are compared slot by slot up
// to the smaller of the two stop counts; different counts show as a difference of the sections.
std::vector<Difference> compareConfigurations(const OrganModel& current, const OrganModel& reference);
} // namespace orvane
