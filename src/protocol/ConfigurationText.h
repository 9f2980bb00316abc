#pragma once

#include "protocol/ConfigurationDiff.h"
#include "protocol/ConfigurationFields.h"

#include <cstdint>
#include <string>

// How the values of the configuration fields read, in the units and names the pages show.
namespace orvane
{
// The value held in a field's bytes.
std::string valueText(const FieldDescription& field, const std::uint8_t* bytes);

// Fills the old and new texts of a difference: the reference's value and the current one, or for
// the per-key curves a summary of the keys that differ ("keys F#2..C4 changed (5 keys)").
void describeChange(Difference& difference, const FieldDescription& field, const std::uint8_t* current,
                    const std::uint8_t* reference);
} // namespace orvane
