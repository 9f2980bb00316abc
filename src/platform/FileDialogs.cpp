/*
 * Opens the framework's native chooser asynchronously, for opening or for saving. The chooser is
 * held in one member, so a new request replaces the previous dialog. A chosen file is passed on
 * only when it can be used.
 */
#include "platform/FileDialogs.h"

namespace orvane
{
void JuceFileDialogs::chooseFileToOpen(const Request& request, OnChosen onChosen)
{
    launch(request, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
           std::move(onChosen));
}

void JuceFileDialogs::chooseFileToSave(const Request& request, OnChosen onChosen)
{
    launch(request,
           juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
               juce::FileBrowserComponent::warnAboutOverwriting,
           std::move(onChosen));
}

void JuceFileDialogs::launch(const Request& request, int flags, OnChosen onChosen)
{
    // Replacing the chooser closes a dialog still open; its callback is then never called.
    chooser = std::make_unique<juce::FileChooser>(request.title, request.startFolder, request.patterns);
    // Captured so that only open dialogs check that the file exists, because a save dialog may
    // name a new file.
    const bool opening = (flags & juce::FileBrowserComponent::openMode) != 0;
    chooser->launchAsync(flags,
                         [onChosen = std::move(onChosen), opening](const juce::FileChooser& answered)
                         {
                             const juce::File chosen = answered.getResult();
                             // An empty result is what a cancelled chooser returns.
                             if (chosen == juce::File() || (opening && !chosen.existsAsFile()))
                                 return; // cancelled, or a file that does not exist
                             // An empty handler is allowed and makes the choice a no-op.
                             if (onChosen)
                                 onChosen(chosen);
                         });
}
} // namespace orvane
