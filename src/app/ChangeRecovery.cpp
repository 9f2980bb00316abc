/*
 * Records which bytes of the model the user's edits have written since the last download, saves
 * those fields with the configuration to a per-organ file when the link is lost, and offers them
 * back after the next download of that organ. The edit path reports each edit to editApplied. The
 * linkLost and configurationLoaded topics drive saving and offering. A session counter, raised on
 * each loss and each new download, ties every question to the link it was asked on.
 */
#include "app/ChangeRecovery.h"

#include "protocol/ConfigurationRestore.h"

#include <algorithm>

namespace orvane
{
namespace
{
enum OfferButton : int
{
    restoreButton = 0,
    discardButton = 1,
};

// The alert lists this many changes; the rest are counted.
constexpr std::size_t listedChanges = 16;

// With 20 differences the text reads "Restore 20 changes ...", lists the first 16 and ends with
// "... and 4 more."
juce::String offerText(const std::vector<Difference>& differences)
{
    const auto count = differences.size();
    juce::String text = "Restore " + juce::String(static_cast<int>(count)) +
                        (count == 1 ? " change" : " changes") + " made before the link was lost?\n";
    text << "(the organ's value now -> the value before the link was lost)\n";
    for (std::size_t i = 0; i < std::min(count, listedChanges); ++i)
    {
        // Compared with the kept configuration as the reference: its value is the old text.
        Difference shown = differences[i];
        // Swapping the texts makes each line read from the organ's present value to the kept one,
        // as the header line says; a difference with no old text is shown as it stands.
        if (!shown.oldText.empty())
            std::swap(shown.oldText, shown.newText);
        text << "\n" << juce::String(shown.text());
    }
    if (count > listedChanges)
        text << "\n... and " << static_cast<int>(count - listedChanges) << " more.";
    return text;
}

// The bytes go to a temporary file, which is flushed and checked before it is renamed over the
// target. Any failure before the rename returns false and leaves the target untouched. The parent
// folder is created first when it is missing.
bool writeAtomically(const juce::File& target, const wire::Bytes& bytes)
{
    if (!target.getParentDirectory().createDirectory())
        return false;
    juce::TemporaryFile temporary(target); // beside the target, so the rename stays on its file system
    {
        juce::FileOutputStream out(temporary.getFile());
        if (!out.openedOk() || !out.write(bytes.data(), bytes.size()))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    return temporary.getFile().replaceFileIn(target);
}
} // namespace

ChangeRecovery::ChangeRecovery(EditorContext& editorContext, juce::File settingsFolder)
    : context(editorContext), folder(std::move(settingsFolder)), touched(sizeof(OrganModel), false)
{
    context.edits.addObserver(*this);
    linkLostSubscription = context.topics.linkLost.subscribe([this] { linkLost(); });
    loadedSubscription = context.topics.configurationLoaded.subscribe([this] { configurationLoaded(); });
}

ChangeRecovery::~ChangeRecovery()
{
    context.edits.removeObserver(*this);
}

juce::File ChangeRecovery::keptFileFor(const OrganModel& organ) const
{
    return folder.getChildFile(folderName).getChildFile(keptChangesName(organ) + extension);
}

void ChangeRecovery::editApplied(const Edit& edit)
{
    // Marks the bytes each change writes, clipped at the model's size: a change at offset 10 with
    // 3 bytes after it marks 10, 11 and 12.
    for (const auto& change : edit.changes)
        for (std::size_t at = change.offset; at < change.offset + change.after.size() && at < touched.size();
             ++at)
            touched[at] = true;
}

void ChangeRecovery::linkLost()
{
    // Raised before anything else, so a question still open from this link is ignored when it is
    // answered.
    ++session;
    // The exchange leaves organDownload empty, so a second loss with no download in between writes
    // nothing.
    const auto downloaded = std::exchange(organDownload, nullptr);
    const auto& model = context.model;
    if (downloaded == nullptr || model.download.firstLoad || model.download.downloading ||
        folder == juce::File())
        return;
    const auto changed = changedFields(model, *downloaded, touched);
    std::fill(touched.begin(), touched.end(), false);
    if (!changed.empty())
        writeAtomically(keptFileFor(model), encodeKeptChanges(model, changed));
}

void ChangeRecovery::configurationLoaded()
{
    const auto downloaded = context.downloadedConfiguration;
    // The shared pointers are compared, not their contents, so only a new download object resets
    // touched and the session.
    if (downloaded == lastDownloadSeen)
        return; // a later download of the same link: the changes since the first one still count
    lastDownloadSeen = downloaded;
    std::fill(touched.begin(), touched.end(), false);
    ++session;
    // Changes are only tracked while the edit path's output is open and a settings folder is
    // given; otherwise linkLost finds no download and keeps nothing.
    organDownload = context.edits.isOutputOpen() && folder != juce::File() ? downloaded : nullptr;
    if (organDownload != nullptr)
        offerKeptChanges();
}

void ChangeRecovery::offerKeptChanges()
{
    const juce::File file = keptFileFor(context.model);
    juce::MemoryBlock bytes;
    if (!file.existsAsFile() || !file.loadFileAsData(bytes))
        return;
    auto read =
        readKeptChanges(wire::ByteView(static_cast<const std::uint8_t*>(bytes.getData()), bytes.getSize()));
    if (!read.error.empty())
    {
        file.deleteFile();
        return;
    }
    if (!isSameOrgan(*read.kept.configuration, context.model))
        return; // another organ's changes under the same name: they stay for it
    // Kept in a shared pointer, so the alert callback can still reach it after this method
    // returns.
    auto kept = std::make_shared<const KeptChanges>(std::move(read.kept));
    const auto differences = differencesInChangedFields(context.model, *kept);
    if (differences.empty())
    {
        file.deleteFile();
        return;
    }
    AlertRequest request{"Restore Changes",
                         offerText(differences),
                         {"Restore", "Discard"},
                         juce::MessageBoxIconType::QuestionIcon};
    context.alerts.show(request, [this, file, kept, asked = session](int chosen)
                        { answered(chosen, file, *kept, asked); });
}

void ChangeRecovery::answered(int chosenButton, const juce::File& file, const KeptChanges& kept,
                              int askedInSession)
{
    // Any value other than the two buttons, or an answer from an earlier session, returns before
    // the file is deleted.
    if (askedInSession != session || (chosenButton != restoreButton && chosenButton != discardButton))
        return; // the link went down again meanwhile, or the question was closed unanswered: the file stays
    if (chosenButton == restoreButton)
    {
        // The differences are recomputed, since the model may have been edited while the question
        // was open; only the ones still differing are restored, as one edit carrying the current
        // page and stop.
        const auto differences = differencesInChangedFields(context.model, kept);
        if (!differences.empty())
        {
            context.edits.apply(makeRestoreEdit(context.model, *kept.configuration, differences,
                                                {context.hub.getPageMode(), context.currentStop()}));
            context.topics.configurationRestored.publish();
        }
    }
    // Restore and Discard both end here, including a Restore that found nothing left to change.
    file.deleteFile();
}
} // namespace orvane
