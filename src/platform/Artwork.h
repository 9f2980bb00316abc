#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// Looks up a compiled-in picture by its resource name ("BG1.png", "logo_on.png", ...).
// Each picture is decoded once and then served from the framework's image cache.
// A name that is not compiled in yields an invalid (null) image.
juce::Image artwork(const char* resourceName);
} // namespace orvane
