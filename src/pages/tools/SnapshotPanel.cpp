/*
 * Builds the SNAPSHOT panel and carries out its two actions. Saving encodes the editor's model and
 * writes it through replaceFileContent, then reports either success or the kept earlier file.
 * Opening reads and checks a file, and only when it parses does it remember the folder and publish
 * the model on snapshotOpened. Opening is blocked whenever the organ output is open, both before
 * the dialog and again when its answer arrives.
 */
#include "pages/tools/SnapshotPanel.h"

#include "pages/tools/FileReplacement.h"
#include "pages/tools/SnapshotFileReading.h"
#include "protocol/SnapshotFile.h"

namespace orvane
{
namespace
{
constexpr const char* saveTitle = "Save snapshot";
constexpr const char* openTitle = "Open snapshot";
constexpr const char* snapshotPattern = "*.syx";
constexpr float captionFontHeight = 20.0f;

// Inside the panel: the caption across the top, the two buttons side by side below it.
constexpr int captionTop = 12;
constexpr int captionHeight = 35;
constexpr int buttonTop = 70;
constexpr int buttonHeight = 40;
constexpr int buttonWidth = 180;
constexpr int buttonGap = 30;
} // namespace

SnapshotPanel::SnapshotPanel(EditorContext& editorContext, FileDialogs& fileDialogs)
    : context(editorContext), dialogs(fileDialogs)
{
    // The panel itself lets clicks pass through; only its children take them.
    setInterceptsMouseClicks(false, true);
    caption.setText("SNAPSHOT", juce::dontSendNotification);
    caption.setFont(juce::Font(captionFontHeight, juce::Font::bold));
    caption.setJustificationType(juce::Justification::centred);
    caption.setBounds(0, captionTop, width, captionHeight);
    // Centres the pair: (430 - 2*180 - 30) / 2 = 20, so Save starts at x 20 and Open at 20 + 180 +
    // 30 = 230.
    const int buttonsLeft = (width - 2 * buttonWidth - buttonGap) / 2;
    saveButton.setBounds(buttonsLeft, buttonTop, buttonWidth, buttonHeight);
    openButton.setBounds(buttonsLeft + buttonWidth + buttonGap, buttonTop, buttonWidth, buttonHeight);
    saveButton.onClick = [this] { save(); };
    openButton.onClick = [this] { open(); };
    for (juce::Component* child :
         {static_cast<juce::Component*>(&caption), static_cast<juce::Component*>(&saveButton),
          static_cast<juce::Component*>(&openButton)})
        addAndMakeVisible(child);
}

void SnapshotPanel::save()
{
    dialogs.chooseFileToSave({"Save snapshot...", context.lastFolder, snapshotPattern},
                             [this](const juce::File& target) { saveTo(target); });
}

void SnapshotPanel::saveTo(juce::File target)
{
    // A name typed without an extension gets .syx, so "voicing" is saved as "voicing.syx".
    if (target.getFileExtension().isEmpty())
        target = target.withFileExtension("syx");
    // Saving is allowed whether linked or not; the model encoded is the one the editor holds.
    const wire::Bytes file = encodeSnapshot(context.model);
    if (replaceFileContent(target, file.data(), file.size()))
    {
        tell(saveTitle, "The snapshot was saved to\n" + target.getFullPathName(),
             juce::MessageBoxIconType::InfoIcon);
        return;
    }
    tell(saveTitle,
         "The snapshot could not be written to\n" + target.getFullPathName() +
             "\nAn earlier file of that name was left as it was.",
         juce::MessageBoxIconType::WarningIcon);
}

void SnapshotPanel::open()
{
    if (refuseWhileLinked())
        return;
    dialogs.chooseFileToOpen({"Open snapshot...", context.lastFolder, snapshotPattern},
                             [this](const juce::File& file) { openFrom(file); });
}

void SnapshotPanel::openFrom(const juce::File& file)
{
    // Checked again because the link may have opened while the dialog was up.
    if (refuseWhileLinked())
        return;
    const SnapshotFileContent content = readSnapshotFile(file);
    if (content.model == nullptr)
    {
        tell(openTitle,
             "The snapshot " + file.getFullPathName() + " could not be opened.\n" + content.error +
                 "\n\nThe configuration shown is unchanged.",
             juce::MessageBoxIconType::WarningIcon);
        return;
    }
    // The folder is remembered only for a file that opened.
    context.lastFolder = file.getParentDirectory();
    // content owns the model, which is freed when this method returns.
    context.topics.snapshotOpened.publish(*content.model);
}

bool SnapshotPanel::refuseWhileLinked()
{
    if (!context.edits.isOutputOpen())
        return false;
    tell(openTitle,
         "The editor is linked to the organ.\nUnlink it first: a snapshot is opened without the organ, so "
         "that its configuration is never taken for the organ's.",
         juce::MessageBoxIconType::WarningIcon);
    return true;
}

void SnapshotPanel::tell(const juce::String& title, const juce::String& text, juce::MessageBoxIconType icon)
{
    context.alerts.show({title, text, {}, icon});
}
} // namespace orvane
