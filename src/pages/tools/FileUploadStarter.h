#pragma once

#include "editor/EditorContext.h"
#include "platform/FileDialogs.h"
#include "platform/ReverbPresetPrompt.h"
#include "protocol/UploadFile.h"

#include <functional>

namespace orvane
{
// The "Browse" of the UPLOAD row: the file chooser, the checks of the chosen file, its reading, the
// reverb preset prompt for a preset, and the start of the transfer. Every refusal is told with a
// warning, and then nothing is sent.
class FileUploadStarter
{
public:
    using StartUpload = orvane::StartUpload;

    FileUploadStarter(EditorContext& context, FileDialogs& dialogs, ReverbPresetPrompt& presetPrompt,
                      StartUpload startUpload);

    // Opens the chooser, in the folder of the last file chosen.
    void browse();

private:
    void fileChosen(const juce::File& chosen);
    void askForPreset(UploadFile file);
    void warn(const juce::String& title, const juce::String& text);

    EditorContext& context;
    FileDialogs& dialogs;
    ReverbPresetPrompt& presetPrompt;
    StartUpload startUpload;
};
} // namespace orvane
