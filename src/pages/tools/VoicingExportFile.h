#pragma once

#include "editor/EditorContext.h"
#include "platform/FileDialogs.h"

namespace orvane
{
// Writes the voicing export into `target` through a temporary file beside it ("<name>.tmp") that
// then replaces the target at once: either the whole new text is there, or the old file is left as
// it was. True when the new file is complete.
bool writeVoicingExport(const OrganModel& model, const juce::File& target);

// "Export (.txt)": the save dialog, starting in the folder of the last file loaded, then the file
// and "Dump Done!", or a warning when the file could not be written.
void exportVoicing(EditorContext& context, FileDialogs& dialogs);
} // namespace orvane
