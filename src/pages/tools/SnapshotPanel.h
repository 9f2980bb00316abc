#pragma once

#include "editor/EditorContext.h"
#include "platform/FileDialogs.h"

namespace orvane
{
// The SNAPSHOT panel of the TOOLS page. "Save snapshot..." writes the organ's whole configuration to
// a SysEx file (.syx); "Open snapshot..." loads one without the organ, like the demo organ, so that a
// voicing can be studied at a desk. A file that is not a whole configuration of this organ family is
// refused with the reason, and the configuration shown stays as it was. While the editor is linked
// to the organ a snapshot is not opened: the editor's model must stay the organ's.
class SnapshotPanel : public juce::Component
{
public:
    // Window area of the panel: the right side of the page, beside the PIPE SET and ORGAN INFO rows.
    static constexpr int left = 580;
    static constexpr int top = 155;
    static constexpr int width = 430;
    static constexpr int height = 145;

    SnapshotPanel(EditorContext& context, FileDialogs& dialogs);

    void save();
    void open();

    juce::Label caption;
    juce::TextButton saveButton{"Save snapshot..."};
    juce::TextButton openButton{"Open snapshot..."};

private:
    void saveTo(juce::File target);
    void openFrom(const juce::File& file);
    bool refuseWhileLinked();
    void tell(const juce::String& title, const juce::String& text, juce::MessageBoxIconType icon);

    EditorContext& context;
    FileDialogs& dialogs;
};
} // namespace orvane
