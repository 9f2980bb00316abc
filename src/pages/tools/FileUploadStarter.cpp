/*
 * Carries a file from the chooser to the upload. browse opens the dialog; fileChosen checks the
 * name and size, reads the bytes and builds the upload file. A reverb preset first goes through
 * askForPreset for a slot and a name, while other types start at once. Each refusal ends in warn
 * and nothing is sent, and lastFolder is updated once a chosen file exists, so the next browse
 * opens there.
 */
#include "pages/tools/FileUploadStarter.h"

namespace orvane
{
FileUploadStarter::FileUploadStarter(EditorContext& editorContext, FileDialogs& fileDialogs,
                                     ReverbPresetPrompt& prompt, StartUpload start)
    : context(editorContext), dialogs(fileDialogs), presetPrompt(prompt), startUpload(std::move(start))
{
}

namespace
{
// Every type the organ takes, in both cases: file names are case-sensitive here.
juce::String uploadPatterns()
{
    juce::StringArray patterns;
    // Each extension is listed in lower and upper case, giving twelve patterns such as
    // "*.mid;*.MID;*.mac;*.MAC;..." joined by semicolons.
    for (const char* extension : {"mid", "mac", "cmb", "set", "prv", "all"})
    {
        patterns.add("*." + juce::String(extension));
        patterns.add("*." + juce::String(extension).toUpperCase());
    }
    return patterns.joinIntoString(";");
}
} // namespace

void FileUploadStarter::browse()
{
    dialogs.chooseFileToOpen(
        {"Please select the file you want to load...", context.lastFolder, uploadPatterns()},
        [this](const juce::File& chosen) { fileChosen(chosen); });
}

void FileUploadStarter::fileChosen(const juce::File& chosen)
{
    // A chosen path that is not an existing file ends here, without a warning.
    if (!chosen.existsAsFile())
        return;
    context.lastFolder = chosen.getParentDirectory();

    const std::string name = chosen.getFileName().toStdString();
    const UploadCheck check = checkUploadFile(name, static_cast<std::uint64_t>(chosen.getSize()));
    if (!check.accepted)
    {
        warn(check.title, check.message);
        return;
    }
    juce::MemoryBlock bytes;
    // An empty file is refused here too, as there would be nothing to send.
    if (!chosen.loadFileAsData(bytes) || bytes.getSize() == 0)
    {
        warn("Error in File", "The file could not be read:\n" + chosen.getFullPathName());
        return;
    }
    const auto* data = static_cast<const std::uint8_t*>(bytes.getData());
    UploadFile file = makeUploadFile(name, check, std::vector<std::uint8_t>(data, data + bytes.getSize()));
    if (check.type == UploadType::reverbPreset)
        askForPreset(std::move(file));
    else
        startUpload(std::move(file), UploadStart::immediately);
}

void FileUploadStarter::askForPreset(UploadFile file)
{
    const ReverbPresetPrompt::NameRule rule{static_cast<int>(maxReverbPresetNameLength),
                                            juce::String(std::string(reverbPresetNameCharacters))};
    // Named before the file moves into the answer.
    const juce::String suggestion(suggestedReverbPresetName(file.name));
    // The file is moved into the callback so it lives until the answer comes. The answer's name
    // and slot are checked again, and a bad one ends with a warning rather than a second prompt.
    presetPrompt.ask(
        suggestion, rule,
        [this, file = std::move(file)](int presetIndex, const juce::String& name) mutable
        {
            const std::string presetName = name.toStdString();
            if (!isValidReverbPresetName(presetName) || presetIndex < 0 || presetIndex >= reverbPresetChoices)
            {
                warn("Error in Preset Name",
                     "Please give the preset a name of 1 to 32 letters, digits, blanks, \"_\" or "
                     "\"-\".");
                return;
            }
            nameReverbPreset(file, presetIndex, presetName);
            startUpload(std::move(file), UploadStart::afterRequest);
        });
}

void FileUploadStarter::warn(const juce::String& title, const juce::String& text)
{
    context.alerts.show({title, text, {}, juce::MessageBoxIconType::WarningIcon});
}
} // namespace orvane
