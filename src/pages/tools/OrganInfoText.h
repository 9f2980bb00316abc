#pragma once

#include "model/OrganModel.h"

#include <string>

namespace orvane
{
// The text of the "Organ Info" box: model, version, language, sections, the organ's firmware and
// the editor's version, each after an empty line.
std::string organInformationText(const OrganInfo& info);
} // namespace orvane
