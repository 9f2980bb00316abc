#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace orvane
{
// Writes `size` bytes into `target` through a temporary file beside it ("<name>.tmp") that then
// replaces the target at once: either the whole new content is there, or the old file is left as it
// was and no temporary file stays behind. True when the new file is complete.
bool replaceFileContent(const juce::File& target, const void* data, std::size_t size);
} // namespace orvane
