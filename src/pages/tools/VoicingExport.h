#pragma once

#include "model/OrganModel.h"

#include <string>

namespace orvane
{
// The voicing of the whole organ as the text the "Export (.txt)" button writes: a heading, then per
// section a table of 40 columns of 32-character cells (a longer text is kept whole and pushes the
// rest of its row to the right) with one row per stop. Every line ends with CR LF.
//
// A stop without a current voice gets empty Voice and ID cells; an external windchest that is off
// gets the cell "OFF". Every row keeps its 40 cells.
std::string voicingExportText(const OrganModel& model);

// The shortest decimal form of a number of quarter steps: "-3", "0", "-1.5", "0.25", "7.75".
std::string shortestDecimal(double value);
} // namespace orvane
