/*
 * Builds the COMPARE panel's title, hint and two buttons, and opens a CompareView over the
 * top-level component that compares the current model with the configuration downloaded at the
 * start of the link or with a snapshot file read from disk. The panel owns at most one view
 * through its unique_ptr: compareWith closes any open view before making a new one, and closeView
 * takes the view out of its parent before destroying it. The view's Close button closes it through
 * the message queue, not from inside its own click.
 */
#include "pages/tools/ComparePanel.h"

#include "pages/tools/SnapshotFileReading.h"

namespace orvane
{
namespace
{
constexpr float titleFontHeight = 20.0f;
constexpr int buttonTop = 88;
constexpr int buttonWidth = 160;
constexpr int buttonHeight = 40;
constexpr int buttonGap = 30;
} // namespace

ComparePanel::ComparePanel(EditorContext& editorContext, FileDialogs& fileDialogs)
    : context(editorContext), dialogs(fileDialogs)
{
    // The panel itself lets clicks through to the page behind, while its child buttons still
    // receive them.
    setInterceptsMouseClicks(false, true);
    setBounds(left, top, width, height);
    title.setText("COMPARE", juce::dontSendNotification);
    title.setFont(juce::Font(titleFontHeight, juce::Font::bold));
    title.setJustificationType(juce::Justification::centred);
    title.setBounds(0, 10, width, 30);
    hint.setText("Changes since the download, or to a snapshot", juce::dontSendNotification);
    hint.setJustificationType(juce::Justification::centred);
    hint.setBounds(10, 45, width - 20, 30);
    // Centres the two buttons and their gap: with width 430, (430 - 320 - 30) / 2 = 40, so the
    // compare button starts at 40 and the snapshot button at 230.
    const int buttonsLeft = (width - 2 * buttonWidth - buttonGap) / 2;
    compareButton.setBounds(buttonsLeft, buttonTop, buttonWidth, buttonHeight);
    snapshotButton.setBounds(buttonsLeft + buttonWidth + buttonGap, buttonTop, buttonWidth, buttonHeight);
    compareButton.onClick = [this] { compareWithDownload(); };
    snapshotButton.onClick = [this] { compareWithSnapshot(); };
    for (juce::Component* child :
         std::initializer_list<juce::Component*>{&title, &hint, &compareButton, &snapshotButton})
        addAndMakeVisible(child);
}

ComparePanel::~ComparePanel()
{
    // Takes a still-open view out of the editor before the panel, and the pointer that owns the
    // view, are destroyed.
    closeView();
}

void ComparePanel::compareWithDownload()
{
    // Without a download there is nothing to compare with, so an info alert is shown instead of an
    // empty view.
    if (context.downloadedConfiguration == nullptr)
    {
        context.alerts.show(
            {"Compare", "No configuration has been downloaded yet.", {}, juce::MessageBoxIconType::InfoIcon});
        return;
    }
    compareWith(context.downloadedConfiguration, "Changes since the download");
}

// Reading a snapshot to compare with changes nothing, so it is allowed while linked: the differences
// can then be restored to the organ.
void ComparePanel::compareWithSnapshot()
{
    dialogs.chooseFileToOpen({"Compare with snapshot...", context.lastFolder, "*.syx"},
                             [this](const juce::File& file) { compareWithSnapshotFile(file); });
}

void ComparePanel::compareWithSnapshotFile(const juce::File& file)
{
    SnapshotFileContent content = readSnapshotFile(file);
    // A null model means the read failed, and the reader's error text is appended to the alert.
    if (content.model == nullptr)
    {
        context.alerts.show(
            {"Compare",
             "The snapshot " + file.getFullPathName() + " could not be read.\n" + content.error,
             {},
             juce::MessageBoxIconType::WarningIcon});
        return;
    }
    // The folder is remembered only after a successful read, so a failed file does not move the
    // next dialog.
    context.lastFolder = file.getParentDirectory();
    // The read model is handed to the view as a shared, read-only reference.
    compareWith(std::shared_ptr<const OrganModel>(std::move(content.model)),
                "Changes to the snapshot " + file.getFileName());
}

void ComparePanel::compareWith(std::shared_ptr<const OrganModel> reference, const juce::String& viewTitle)
{
    // Opening a comparison replaces any view already open.
    closeView();
    // The view covers the whole top-level component; a panel without a parent would get the view
    // as its own child.
    auto* editor = getTopLevelComponent();
    view = std::make_unique<CompareView>(context, std::move(reference), viewTitle);
    // Closed after the click that asks for it has finished with the view's button.
    view->onClose = [this]
    {
        juce::MessageManager::callAsync(
            [panel = juce::Component::SafePointer<ComparePanel>(this)]
            {
                // The SafePointer is null when the panel was deleted before the queued call ran,
                // and the close is then skipped.
                if (panel != nullptr)
                    panel->closeView();
            });
    };
    view->setBounds(editor->getLocalBounds());
    editor->addAndMakeVisible(*view);
    // Passing true also gives the view keyboard focus, which it asks for in its constructor.
    view->toFront(true);
}

void ComparePanel::closeView()
{
    if (view == nullptr)
        return;
    // The view is removed from its parent first, so the editor never keeps a pointer to a deleted
    // child.
    if (auto* parent = view->getParentComponent())
        parent->removeChildComponent(view.get());
    view.reset();
}
} // namespace orvane
