#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"

#include <vector>

namespace orvane
{
// The organ's whole configuration as the organ itself sends it when the editor asks for it: the same
// messages, in the same order. The organ information and its texts, the sections, every stop followed
// by its label and voices, the pipe sets and the current one, the couplers, the reverb presets, the
// outputs, the tuning and console settings, the tremulants and section settings, and the end of the
// dump last. The incoming dispatcher reads them back into an equal model.
//
// Every byte the model holds travels as a data byte: a value past 127 travels as 127.
// Not carried (the organ does not send them in a configuration either): the section volumes (control
// changes), the firmware version (the identity reply), the linked stops and the note state.
std::vector<wire::Bytes> configurationMessages(const OrganModel& model);
// The same messages one after another in one run of bytes.
wire::Bytes configurationBytes(const OrganModel& model);
} // namespace orvane
