#pragma once

#include "editor/EditorContext.h"
#include "platform/FileDialogs.h"
#include "protocol/UploadFile.h"

#include <memory>

namespace orvane
{
// "Load..." of the alternative-voices page: the voice file chooser, the checks of the chosen file
// against the current stop (its section and the file's checksum), and the upload of the file as a
// voice of that stop, once the organ allows it. A refusal is told with a warning, and then nothing
// is sent.
class VoiceFileLoader
{
public:
    VoiceFileLoader(EditorContext& context, std::shared_ptr<FileDialogs> dialogs, StartUpload startUpload);

    // Opens the chooser, in the folder of the last file chosen.
    void choose();

private:
    void fileChosen(const juce::File& chosen);
    void warn(const juce::String& title, const juce::String& text);

    EditorContext& context;
    std::shared_ptr<FileDialogs> dialogs;
    StartUpload startUpload;
    // Ends with the loader, so that an answer arriving after it is dropped.
    std::shared_ptr<VoiceFileLoader*> alive;
};
} // namespace orvane
