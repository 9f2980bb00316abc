#include "pages/tools/VoicingExportFile.h"

#include "pages/tools/VoicingExport.h"

namespace orvane
{
bool writeVoicingExport(const OrganModel& model, const juce::File& target)
{
    const std::string text = voicingExportText(model);
    const juce::File temporary = target.getSiblingFile(target.getFileName() + ".tmp");
    if (temporary.existsAsFile())
        temporary.deleteFile(); // left by an export that failed
    bool written = false;
    {
        juce::FileOutputStream out(temporary);
        written = out.openedOk() && out.write(text.data(), text.size());
        out.flush();
        written = written && !out.getStatus().failed();
    }
    if (written && temporary.replaceFileIn(target))
        return true;
    if (temporary.existsAsFile())
        temporary.deleteFile();
    return false;
}

void exportVoicing(EditorContext& context, FileDialogs& dialogs)
{
    dialogs.chooseFileToSave(
        {"Select txt Dump File", context.lastFolder, "*.txt"},
        [&context](const juce::File& target)
        {
            if (writeVoicingExport(context.model, target))
            {
                context.alerts.show({"Dump Done!", "Txt File Saved", {}, juce::MessageBoxIconType::NoIcon});
                return;
            }
            context.alerts.show({"Dump Failed!",
                                 "The voicing could not be written to\n" + target.getFullPathName() +
                                     "\nAn earlier file of that name was left as it was.",
                                 {},
                                 juce::MessageBoxIconType::WarningIcon});
        });
}
} // namespace orvane
