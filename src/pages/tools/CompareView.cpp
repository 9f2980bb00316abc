/*
 * Computes the differences between the editor's model and a reference model, lists them in a
 * ListBox under section and page filters, and applies restores for the chosen ones. found holds
 * every difference; shown holds indices into found for those that pass the filters, and list row n
 * is found[shown[n]]. sections and pages hold the distinct values offered by the two boxes, so
 * item id i + 2 stands for entry i. Each compare() rebuilds found, refills the boxes while keeping
 * a choice that still exists, and reapplies the filters; a restore applies one edit, publishes
 * configurationRestored and compares again.
 */
#include "pages/tools/CompareView.h"

#include "editor/ControlStyles.h"
#include "editor/Panels.h"
#include "protocol/ConfigurationRestore.h"

#include <algorithm>

namespace orvane
{
namespace
{
constexpr int margin = 20;
constexpr int rowHeight = 24;
constexpr int controlHeight = 30;
constexpr int buttonWidth = 140;
constexpr int filterWidth = 220;
const juce::Colour backdrop{0xf0101010};
const juce::Colour unsettableText{0xff9a9a9a};
const juce::Colour selectedRow{0xff6a5a20};

// Item ids of the filter boxes: 1 is "All ...", entry i of the list is i + 2.
constexpr int allItemId = 1;
} // namespace

CompareView::CompareView(EditorContext& editorContext, std::shared_ptr<const OrganModel> referenceModel,
                         const juce::String& titleText)
    : context(editorContext), reference(std::move(referenceModel))
{
    setWantsKeyboardFocus(true);
    title.setText(titleText, juce::dontSendNotification);
    title.setFont(juce::Font(22.0f, juce::Font::bold));
    title.setJustificationType(juce::Justification::centredLeft);
    summary.setJustificationType(juce::Justification::centredRight);
    for (auto* box : {&sectionFilter, &pageFilter})
    {
        setUpChoiceBox(*box);
        // Changing a filter only narrows the existing results again; it does not compare anew.
        box->onChange = [this] { applyFilters(); };
    }
    // Several rows can be selected so that Restore takes them together.
    list.setMultipleSelectionEnabled(true);
    list.setRowHeight(rowHeight);
    list.setColour(juce::ListBox::backgroundColourId, juce::Colours::black);
    list.setColour(juce::ListBox::outlineColourId, juce::Colours::white);
    list.setOutlineThickness(1);
    restoreButton.onClick = [this] { restoreSelected(); };
    restoreAllButton.onClick = [this] { restoreAll(); };
    closeButton.onClick = [this]
    {
        if (onClose)
            onClose();
    };
    for (juce::Component* child :
         std::initializer_list<juce::Component*>{&title, &summary, &sectionFilter, &pageFilter, &list,
                                                 &restoreButton, &restoreAllButton, &closeButton})
        addAndMakeVisible(child);
    // The list is already filled when the view is constructed.
    compare();
}

CompareView::~CompareView()
{
    // Detaches this object as the list's model so the ListBox does not call back into a view that
    // is being destroyed.
    list.setModel(nullptr);
}

void CompareView::compare()
{
    // A null reference gives no differences, so the summary reads "No differences" and both
    // restore buttons are disabled.
    found =
        reference != nullptr ? compareConfigurations(context.model, *reference) : std::vector<Difference>();
    fillFilters();
    applyFilters();
}

void CompareView::fillFilters()
{
    // The current choices are read before sections and pages are replaced, because the ids index
    // the old lists: id 3 means sections[1].
    const auto chosenSection = sectionFilter.getSelectedId() > allItemId
                                   ? sections[static_cast<std::size_t>(sectionFilter.getSelectedId() - 2)]
                                   : std::string();
    const int chosenPage = pageFilter.getSelectedId() > allItemId
                               ? pages[static_cast<std::size_t>(pageFilter.getSelectedId() - 2)]
                               : -1;
    sections = sectionsOf(found);
    pages = pagesOf(found);

    sectionFilter.clear(juce::dontSendNotification);
    sectionFilter.addItem("All sections", allItemId);
    for (std::size_t i = 0; i < sections.size(); ++i)
        sectionFilter.addItem(sections[i], static_cast<int>(i) + 2);
    // The same section name is selected again at its new position, or All when it no longer
    // differs: a section at index 2 (id 4) that is now first becomes id 2.
    const auto section = std::find(sections.begin(), sections.end(), chosenSection);
    sectionFilter.setSelectedId(section != sections.end() ? static_cast<int>(section - sections.begin()) + 2
                                                          : allItemId,
                                juce::dontSendNotification);

    pageFilter.clear(juce::dontSendNotification);
    pageFilter.addItem("All pages", allItemId);
    for (std::size_t i = 0; i < pages.size(); ++i)
        pageFilter.addItem(pageName(pages[i]), static_cast<int>(i) + 2);
    const auto page = std::find(pages.begin(), pages.end(), chosenPage);
    pageFilter.setSelectedId(page != pages.end() ? static_cast<int>(page - pages.begin()) + 2 : allItemId,
                             juce::dontSendNotification);
}

void CompareView::applyFilters()
{
    ComparisonFilter filter;
    // Id 1 ("All") and id 0 (nothing selected) leave the filter field at its default, so that
    // field does not restrict the list.
    if (const int id = sectionFilter.getSelectedId(); id > allItemId)
        filter.section = sections[static_cast<std::size_t>(id - 2)];
    if (const int id = pageFilter.getSelectedId(); id > allItemId)
        filter.page = pages[static_cast<std::size_t>(id - 2)];
    shown = filteredDifferences(found, filter);
    // The selection is cleared because its row numbers referred to the previous list.
    list.deselectAllRows();
    list.updateContent();
    list.repaint();

    const auto count = [](std::size_t n)
    { return juce::String(static_cast<int>(n)) + (n == 1 ? " difference" : " differences"); };
    // With 3 of 10 differences passing the filters the summary reads "3 differences listed of 10";
    // the singular is used only for exactly 1.
    summary.setText(found.empty()
                        ? juce::String("No differences")
                        : count(shown.size()) + " listed of " + juce::String(static_cast<int>(found.size())),
                    juce::dontSendNotification);
    // Restore acts on the listed rows, so it needs at least one; Restore All acts on found,
    // whatever the filters show.
    restoreButton.setEnabled(!shown.empty());
    restoreAllButton.setEnabled(!found.empty());
}

void CompareView::restoreSelected()
{
    std::vector<Difference> chosen;
    const auto rows = list.getSelectedRows();
    // When no row is selected, every listed row is chosen; each row is mapped through shown to its
    // entry in found.
    for (int row = 0; row < static_cast<int>(shown.size()); ++row)
        if (rows.isEmpty() || rows.contains(row))
            chosen.push_back(found[static_cast<std::size_t>(shown[static_cast<std::size_t>(row)])]);
    restore(chosen);
}

void CompareView::restoreAll()
{
    restore(found);
}

void CompareView::restore(const std::vector<Difference>& chosen)
{
    // Without a reference, or with nothing chosen, nothing is applied and no restore is published.
    if (reference == nullptr || chosen.empty())
        return;
    // All chosen differences go back to the reference in a single edit, which is given the current
    // page mode and current stop.
    context.edits.apply(makeRestoreEdit(context.model, *reference, chosen,
                                        {context.hub.getPageMode(), context.currentStop()}));
    context.topics.configurationRestored.publish();
    // Comparing again drops the restored differences from the list and refreshes the filter
    // entries.
    compare();
}

int CompareView::getNumRows()
{
    return static_cast<int>(shown.size());
}

void CompareView::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected)
{
    // Rows outside the shown list are left unpainted.
    if (row < 0 || row >= static_cast<int>(shown.size()))
        return;
    const auto& difference = found[static_cast<std::size_t>(shown[static_cast<std::size_t>(row)])];
    if (selected)
        g.fillAll(selectedRow);
    g.setFont(juce::Font(15.0f));
    const int pageWidth = 90;
    g.setColour(unsettableText);
    // The page name goes in a grey column 90 pixels wide starting at x 6; the text then runs from
    // x 100 to 6 pixels short of the right edge.
    g.drawText(pageName(difference.page), 6, 0, pageWidth, height, juce::Justification::centredLeft, true);
    juce::String text(difference.text());
    // A difference that no message sets gets a note and grey text.
    if (!difference.settable)
        text << "   (no message sets it)";
    g.setColour(difference.settable ? juce::Colours::white : unsettableText);
    g.drawText(text, pageWidth + 10, 0, width - pageWidth - 16, height, juce::Justification::centredLeft,
               true);
}

void CompareView::paint(juce::Graphics& g)
{
    g.fillAll(backdrop);
    // The panel frame is drawn 6 pixels inside the backdrop.
    panels::drawPanel(g, getLocalBounds().reduced(6));
}

void CompareView::resized()
{
    // The top row puts the summary in its right 260 pixels and the title in the rest. The filter
    // row follows 10 pixels lower, the buttons sit bottom right as Close, Restore All, Restore
    // from right to left, and the list fills what remains.
    auto area = getLocalBounds().reduced(margin);
    auto top = area.removeFromTop(controlHeight);
    summary.setBounds(top.removeFromRight(260));
    title.setBounds(top);
    area.removeFromTop(10);
    auto filters = area.removeFromTop(controlHeight);
    sectionFilter.setBounds(filters.removeFromLeft(filterWidth));
    filters.removeFromLeft(margin);
    pageFilter.setBounds(filters.removeFromLeft(filterWidth));
    // The row is 36 pixels tall and each button trims 6 pixels from its top, which leaves a
    // 30-pixel button with a gap above it.
    auto buttons = area.removeFromBottom(controlHeight + 6);
    closeButton.setBounds(buttons.removeFromRight(buttonWidth).withTrimmedTop(6));
    buttons.removeFromRight(margin);
    restoreAllButton.setBounds(buttons.removeFromRight(buttonWidth).withTrimmedTop(6));
    buttons.removeFromRight(margin);
    restoreButton.setBounds(buttons.removeFromRight(buttonWidth).withTrimmedTop(6));
    area.removeFromTop(10);
    area.removeFromBottom(10);
    list.setBounds(area);
}
} // namespace orvane
