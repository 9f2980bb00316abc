#pragma once

#include "editor/EditorContext.h"
#include "editor/Topic.h"
#include "protocol/KeptChanges.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace orvane
{
// Keeps the user's changes when the organ falls silent, and offers them back when the same organ is
// linked again. Before the editor resets for the lost link, the configuration as it stood and the
// fields the user had changed since the download are written to a file of their own for that organ
// in the settings folder (a temporary file beside it, then renamed over it, so a crash never leaves
// half a file). After the next download of an organ with a kept file, the fields the user had
// changed are compared with the organ's; where they differ the user is asked "Restore N changes made
// before the link was lost?" with the changes in words. Restore is one edit (one step to undo),
// Discard sends nothing; both forget the file, and so does finding no difference. A file that cannot
// be read is deleted without a word: the user can do nothing with it. Nothing is kept for the demo
// organ, a snapshot, or a link lost while a download was under way (the model is then half the
// organ's old configuration and half its new one), nor by an editor given no settings folder.
class ChangeRecovery : private EditPath::Observer
{
public:
    static constexpr const char* folderName = "Kept changes";
    static constexpr const char* extension = ".kept";

    ChangeRecovery(EditorContext& context, juce::File settingsFolder);
    ~ChangeRecovery() override;

    // Where the changes of the organ the model describes are kept.
    juce::File keptFileFor(const OrganModel& organ) const;

private:
    void editApplied(const Edit& edit) override;
    void editReplayed(const Edit& edit, Replay) override { editApplied(edit); }

    void linkLost();
    void configurationLoaded();
    // Asks about the changes kept for the organ just downloaded, if they differ from what it holds.
    void offerKeptChanges();
    void answered(int chosenButton, const juce::File& file, const KeptChanges& kept, int askedInSession);

    EditorContext& context;
    juce::File folder;
    // One flag for each byte of the model that an edit has written since the download.
    std::vector<bool> touched;
    // The download the model holds, when it is a linked organ's (not the demo organ's or a snapshot's).
    std::shared_ptr<const OrganModel> organDownload;
    std::shared_ptr<const OrganModel> lastDownloadSeen;
    // Counts the links: an answer given after the link went down again does nothing.
    int session = 0;
    Subscription linkLostSubscription;
    Subscription loadedSubscription;
};
} // namespace orvane
