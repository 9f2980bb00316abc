/*
 * Builds the framework's options for the editor's settings file and opens that file, either where
 * the options place it or in a given folder.
 */
#include "platform/EditorSettings.h"

namespace orvane
{
juce::PropertiesFile::Options editorSettingsOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "OrvanePlus Editor";
#if JUCE_LINUX || JUCE_BSD
    // The framework puts the folder straight in the home folder; settings belong under ~/.config.
    options.folderName = ".config/OrvanePlus Editor";
#else
    options.folderName = "OrvanePlus Editor";
#endif
    options.filenameSuffix = ".settings";
    // On macOS the folder goes under Library/Application Support.
    options.osxLibrarySubFolder = "Application Support";
    return options;
}

std::unique_ptr<juce::PropertiesFile> openEditorSettings(const juce::File& folder)
{
    const auto options = editorSettingsOptions();
    // Otherwise the file is "<folder>/OrvanePlus Editor.settings", the same name the options would
    // use.
    if (folder == juce::File())
        return std::make_unique<juce::PropertiesFile>(options);
    return std::make_unique<juce::PropertiesFile>(
        folder.getChildFile(options.applicationName).withFileExtension(options.filenameSuffix), options);
}
} // namespace orvane
