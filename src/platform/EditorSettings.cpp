#include "platform/EditorSettings.h"

namespace orvane
{
juce::PropertiesFile::Options editorSettingsOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "OrvanePlus Editor";
    options.folderName = "OrvanePlus Editor";
    options.filenameSuffix = ".settings";
    options.osxLibrarySubFolder = "Application Support";
    return options;
}

std::unique_ptr<juce::PropertiesFile> openEditorSettings(const juce::File& folder)
{
    const auto options = editorSettingsOptions();
    if (folder == juce::File())
        return std::make_unique<juce::PropertiesFile>(options);
    return std::make_unique<juce::PropertiesFile>(
        folder.getChildFile(options.applicationName).withFileExtension(options.filenameSuffix), options);
}
} // namespace orvane
