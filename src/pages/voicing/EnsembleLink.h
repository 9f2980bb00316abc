#pragma once

// The ensemble link of a stop: the list of its section's stops it may borrow its ensemble from, and
// whether it sounds its own.

#include "model/OrganModel.h"

#include <string>
#include <vector>

namespace orvane
{
inline constexpr const char* ensembleOriginalText = "ORIGINAL";
inline constexpr const char* ensembleLinkedText = "LINKED";

struct EnsembleLinkItem
{
    int stop = 0;
    std::string text;
    bool enabled = true;
};

struct EnsembleLinkList
{
    std::string heading;                 // the section's name
    std::vector<EnsembleLinkItem> items; // item index = position in the section
    int selectedIndex = -1;              // params[47] of the stop
    bool linkedTarget = false;           // another stop links to this one: the list shows "LINKED"
};

// Position of the stop among the stops of its section (0 = the first), or -1.
int positionInSection(const OrganModel& model, int stop);

EnsembleLinkList ensembleLinkList(const OrganModel& model, int stop);

// True when the stop sounds its own voice for the ensemble: its link shows "ORIGINAL" or "LINKED".
// False when it borrows another stop's (the ENS. RESCALE sliders then read "Off").
bool ensembleKeepsOwnVoice(const OrganModel& model, int stop);
} // namespace orvane
