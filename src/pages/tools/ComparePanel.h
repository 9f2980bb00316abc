#pragma once

#include "editor/EditorContext.h"
#include "pages/tools/CompareView.h"
#include "platform/FileDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orvane
{
// The COMPARE panel of the TOOLS page (the page paints its frame): "Compare..." shows the differences between
// the current configuration and the one downloaded at the start of the link, "With snapshot..." those to a
// snapshot file's, in a view over the whole editor (from where they can be restored).
class ComparePanel : public juce::Component
{
public:
    // Where the page places the panel, in page coordinates.
    static constexpr int left = 580;
    static constexpr int top = 315;
    static constexpr int width = 430;
    static constexpr int height = 145;

    ComparePanel(EditorContext& context, FileDialogs& dialogs);
    ~ComparePanel() override;

    // Shows the differences to any reference configuration (the download, a snapshot ...) under the
    // given title; a view already open is replaced.
    void compareWith(std::shared_ptr<const OrganModel> reference, const juce::String& title);
    // Closes the view (also when the organ's data is cleared).
    void closeView();
    CompareView* openView() const { return view.get(); }

    juce::Label title;
    juce::Label hint;
    juce::TextButton compareButton{"Compare..."};
    juce::TextButton snapshotButton{"With snapshot..."};

private:
    void compareWithDownload();
    void compareWithSnapshot();
    void compareWithSnapshotFile(const juce::File& file);

    EditorContext& context;
    FileDialogs& dialogs;
    std::unique_ptr<CompareView> view;
};
} // namespace orvane
