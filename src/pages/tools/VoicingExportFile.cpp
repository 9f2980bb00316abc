/*
 * Writes the voicing export to a chosen file by replacing its content in one step, and wraps that
 * in a save dialog followed by a success or failure alert.
 */
#include "pages/tools/VoicingExportFile.h"

#include "pages/tools/FileReplacement.h"
#include "pages/tools/VoicingExport.h"

namespace orvane
{
bool writeVoicingExport(const OrganModel& model, const juce::File& target)
{
    // The whole text is built in memory first, then handed over in one call. The result is whether
    // the replacement completed.
    const std::string text = voicingExportText(model);
    return replaceFileContent(target, text.data(), text.size());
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
                // Returns so the failure alert is not shown after a successful write.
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
