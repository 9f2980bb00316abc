#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace orvane
{
// The scale of the editor's windows: remembered in the editor's settings between runs, and applied
// through the framework's global scale, which every window, alert and popup menu follows.
int rememberedUiScale(const juce::PropertiesFile& settings);
void rememberUiScale(juce::PropertiesFile& settings, int percent);

void applyUiScale(int percent);
int uiScaleInForce();
} // namespace orvane
