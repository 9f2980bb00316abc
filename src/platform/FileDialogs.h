#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace orvane
{
// The seam to the platform's file dialogs: choose a file to open (the upload, the voice files) or a
// file to save (the text export). Both are asynchronous; the answer comes only when the user chose a
// file, never for "Cancel".
class FileDialogs
{
public:
    struct Request
    {
        juce::String title;
        juce::File startFolder;
        juce::String patterns; // e.g. "*.txt"; several separated by ";"
    };
    using OnChosen = std::function<void(const juce::File& chosen)>;

    virtual ~FileDialogs() = default;
    // One existing file.
    virtual void chooseFileToOpen(const Request& request, OnChosen onChosen) = 0;
    // One file, asking before an existing one is overwritten.
    virtual void chooseFileToSave(const Request& request, OnChosen onChosen) = 0;
};

// The framework's native file choosers. One dialog is open at a time: a new request closes the
// one before, whose answer is then never reported.
class JuceFileDialogs : public FileDialogs
{
public:
    void chooseFileToOpen(const Request& request, OnChosen onChosen) override;
    void chooseFileToSave(const Request& request, OnChosen onChosen) override;

private:
    void launch(const Request& request, int flags, OnChosen onChosen);

    std::unique_ptr<juce::FileChooser> chooser;
};
} // namespace orvane
