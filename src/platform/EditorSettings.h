#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace orvane
{
// The framework's options for the editor's settings file: "OrvanePlus Editor.settings" in the
// folder "OrvanePlus Editor" of the user's settings (~/.config on Linux).
juce::PropertiesFile::Options editorSettingsOptions();

// The editor's settings file, read now: in the given folder, or where the options put it when the
// folder is the default (empty) one. Tests give a folder of their own.
std::unique_ptr<juce::PropertiesFile> openEditorSettings(const juce::File& folder);
} // namespace orvane
