#pragma once

#include "editor/EditorContext.h"
#include "pages/tools/ComparisonFilter.h"
#include "protocol/ConfigurationDiff.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace orvane
{
// The differences between the current configuration and a reference one, over the whole editor:
// a list in words that can be narrowed to one section and one page, with several rows selectable,
// "Restore" for the selected rows (or all listed ones when none is selected), "Restore All" and
// "Close". A restore is one edit: the fields go back to the reference and their messages go out.
class CompareView : public juce::Component, private juce::ListBoxModel
{
public:
    CompareView(EditorContext& context, std::shared_ptr<const OrganModel> reference,
                const juce::String& title);
    ~CompareView() override;

    // Compares again (after a restore, or after edits made meanwhile) and lists what differs.
    void compare();

    const std::vector<Difference>& differences() const { return found; }
    // The differences listed under the filters, as indices into differences().
    const std::vector<int>& listed() const { return shown; }

    // Restores the listed differences whose rows are selected, or every listed one when no row is.
    void restoreSelected();
    // Restores every difference that a message sets, whatever the filters show.
    void restoreAll();

    std::function<void()> onClose;

    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Label title;
    juce::Label summary;
    juce::ComboBox sectionFilter;
    juce::ComboBox pageFilter;
    juce::ListBox list{"Differences", this};
    juce::TextButton restoreButton{"Restore"};
    juce::TextButton restoreAllButton{"Restore All"};
    juce::TextButton closeButton{"Close"};

private:
    // ListBoxModel
    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;

    void fillFilters();
    void applyFilters();
    void restore(const std::vector<Difference>& chosen);

    EditorContext& context;
    std::shared_ptr<const OrganModel> reference;
    std::vector<Difference> found;
    std::vector<int> shown;
    std::vector<std::string> sections;
    std::vector<int> pages;
};
} // namespace orvane
