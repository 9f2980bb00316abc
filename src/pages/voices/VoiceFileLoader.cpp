/*
 * Lets the user pick a voice file, checks it against the current stop and passes it to the upload
 * callback. choose opens the dialog. The dialog's answer reaches fileChosen only while the loader
 * still exists, through a weak pointer to the alive cell. fileChosen remembers the folder and
 * reads the bytes. It then runs checkVoiceFile against the stop's section, and either warns
 * through the context's alerts or starts an upload tagged with the stop's number.
 */
#include "pages/voices/VoiceFileLoader.h"

#include "pages/voices/VoicesRules.h"

namespace orvane
{
VoiceFileLoader::VoiceFileLoader(EditorContext& editorContext, std::shared_ptr<FileDialogs> fileDialogs,
                                 StartUpload start)
    : context(editorContext), dialogs(std::move(fileDialogs)), startUpload(std::move(start)),
      alive(std::make_shared<VoiceFileLoader*>(this))
{
    // A null dialogs argument falls back to the JUCE dialogs, so dialogs is never null after
    // construction.
    if (dialogs == nullptr)
        dialogs = std::make_shared<JuceFileDialogs>();
}

void VoiceFileLoader::choose()
{
    dialogs->chooseFileToOpen({"Please select the voice you want to load...", context.lastFolder, "*.vcp"},
                              [loader = std::weak_ptr<VoiceFileLoader*>(alive)](const juce::File& chosen)
                              {
                                  // A failed lock means the loader was destroyed while the dialog
                                  // was open, and the answer is dropped.
                                  if (const auto living = loader.lock())
                                      (*living)->fileChosen(chosen);
                              });
}

void VoiceFileLoader::fileChosen(const juce::File& chosen)
{
    if (!chosen.existsAsFile())
        return;
    // Stored before the stop and read checks, so the next chooser opens in this folder even when
    // nothing is uploaded.
    context.lastFolder = chosen.getParentDirectory();
    const auto* record = context.currentStopRecord();
    juce::MemoryBlock bytes;
    if (record == nullptr || !chosen.loadFileAsData(bytes))
        return;
    const auto* begin = static_cast<const std::uint8_t*>(bytes.getData());
    std::vector<std::uint8_t> data(begin, begin + bytes.getSize());

    switch (checkVoiceFile(data, record->section))
    {
    case VoiceFileCheck::onlyForManuals:
        warn("Uploading Error!",
             "The voice you are loading is only suitable for MANUALS sections!\nPlease load it "
             "as alternative voice of a stop in the correct section");
        return;
    case VoiceFileCheck::onlyForPedal:
        warn("Uploading Error!",
             "The voice you are loading is only suitable for PEDAL section!\nPlease load it as "
             "alternative voice of a stop in the correct section");
        return;
    case VoiceFileCheck::corrupted:
        warn("Error in voices handling", "Voice data may be corrupted!");
        return;
    case VoiceFileCheck::accepted:
        break;
    }
    // Only an accepted file gets here. Its bytes are moved into the upload request, which waits
    // for the organ's permission.
    if (startUpload)
        startUpload({chosen.getFileName().toStdString(), voiceFileTag(record->number), std::move(data)},
                    UploadStart::afterPermission);
}

void VoiceFileLoader::warn(const juce::String& title, const juce::String& text)
{
    context.alerts.show({title, text, {}, juce::MessageBoxIconType::WarningIcon});
}
} // namespace orvane
