#pragma once

// Models for the fuzz targets that check a configuration is left untouched: copied and compared as
// bytes, so that padding never tells a difference that is not there.

#include "model/OrganModel.h"
#include "protocol/Edit.h"

#include <memory>

namespace orvane::fuzz
{
// The demo organ, as the editor shows it without an organ.
std::unique_ptr<OrganModel> demoConfiguration();
std::unique_ptr<OrganModel> byteCopy(const OrganModel& model);
void copyBytes(OrganModel& to, const OrganModel& from);
bool sameBytes(const OrganModel& a, const OrganModel& b);
// A restore built for `current` (still equal to `pristine`) left it untouched, sends only messages
// that keep the wire's rules, and changes only fields inside the model.
void requireSoundRestore(const OrganModel& current, const OrganModel& pristine, const Edit& restore);
} // namespace orvane::fuzz
