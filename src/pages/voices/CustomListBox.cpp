/*
 * Keeps a two-column list of rows in `rows` and acts as its own ListBoxModel, so getNumRows and
 * paintListBoxItem read straight from that vector. addItem and clear do not update the display;
 * callers call updateContent afterwards. Clicks on rows, selection changes and drops are passed to
 * the listeners, last added first. When dragging is on, a drag carries the indices of the selected
 * rows as a comma-separated string.
 */
#include "pages/voices/CustomListBox.h"

#include <algorithm>

namespace orvane
{
namespace
{
// The number column runs from x 10 to 130 and the name column from 130 to 330. The selected row's
// fill stops 2 pixels short of the row's bottom.
constexpr int numberLeft = 10;
constexpr int numberWidth = 120;
constexpr int nameLeft = 130;
constexpr int nameWidth = 200;
constexpr int selectionGap = 2;
constexpr float separatorThickness = 2.0f;
} // namespace

// The list names itself as its model; the destructor clears the model and the look so that the
// base ListBox keeps no pointer to the member look-and-feel once it is destroyed.
CustomListBox::CustomListBox() : juce::ListBox({}, nullptr)
{
    setModel(this);
    setLookAndFeel(&lookAndFeel);
    // The selected row's colour starts as the highlight colour of a text editor until the owner
    // sets its own.
    setColour(selectedRowColourId, findColour(juce::TextEditor::highlightColourId));
}

CustomListBox::~CustomListBox()
{
    setModel(nullptr);
    setLookAndFeel(nullptr);
}

void CustomListBox::addItem(const juce::String& numberText, const juce::String& nameText)
{
    rows.push_back(std::make_unique<Row>(Row{numberText, nameText}));
}

void CustomListBox::clear()
{
    rows.clear();
}

juce::String CustomListBox::getItemText(int row) const
{
    return juce::isPositiveAndBelow(row, static_cast<int>(rows.size()))
               ? rows[static_cast<std::size_t>(row)]->numberText
               : juce::String();
}

void CustomListBox::setItemText(int row, const juce::String& text)
{
    if (!juce::isPositiveAndBelow(row, static_cast<int>(rows.size())))
        return;
    rows[static_cast<std::size_t>(row)]->numberText = text;
    repaintRow(row);
}

void CustomListBox::addListener(Listener* listener)
{
    // A null listener, or one already added, is ignored.
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

int CustomListBox::rowForDropPoint(juce::Point<int> position) const
{
    if (position.x >= getWidth() || position.y < 0)
        return -1;
    const auto* viewport = getViewport();
    const int scrolled = viewport != nullptr ? viewport->getViewPositionY() : 0;
    // The y position plus the scrolled amount, divided by the row height, gives the row; std::max
    // avoids a division by zero. For example, y 90 with 40 scrolled and rows 40 high gives 130 /
    // 40 = row 3.
    const int row = (position.y + scrolled) / std::max(1, getRowHeight());
    return row < static_cast<int>(rows.size()) ? row : -1;
}

int CustomListBox::getNumRows()
{
    return static_cast<int>(rows.size());
}

void CustomListBox::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected)
{
    if (!juce::isPositiveAndBelow(row, static_cast<int>(rows.size())))
        return;
    // At full width the row would run under the vertical scrollbar, so the fill and the separator
    // stop short of it.
    if (width == getWidth())
        width -= getVerticalScrollBar().getWidth();
    if (selected)
    {
        g.setColour(findColour(selectedRowColourId));
        g.fillRect(0, 0, width, height - selectionGap);
    }
    // A disabled list draws its text in grey.
    g.setColour(isEnabled() ? findColour(juce::ListBox::textColourId) : juce::Colour(disabledTextColour));
    const auto& shown = *rows[static_cast<std::size_t>(row)];
    g.setFont(numberFont);
    g.drawText(shown.numberText, numberLeft, 0, numberWidth, height, juce::Justification::centredLeft, true);
    g.setFont(nameFont);
    g.drawText(shown.nameText, nameLeft, 0, nameWidth, height, juce::Justification::centredLeft, true);
    g.setColour(findColour(juce::ListBox::outlineColourId));
    g.drawLine(0.0f, static_cast<float>(height - 1), static_cast<float>(width),
               static_cast<float>(height - 1), separatorThickness);
}

void CustomListBox::listBoxItemClicked(int row, const juce::MouseEvent& event)
{
    if (!juce::isPositiveAndBelow(row, static_cast<int>(rows.size())))
        return; // empty space below the rows
    tellListeners([this, row, &event](Listener& listener) { listener.itemClicked(*this, row, event); });
}

void CustomListBox::selectedRowsChanged(int)
{
    // The listeners are told only that something changed: both row arguments are always 0.
    tellListeners([this](Listener& listener) { listener.selectionChanged(*this, 0, 0); });
}

juce::var CustomListBox::getDragSourceDescription(const juce::SparseSet<int>& rowsToDescribe)
{
    // An empty var starts no drag. For example, rows 1 and 3 give "1,3".
    if (!dragEnabled)
        return {};
    juce::StringArray indices;
    for (int i = 0; i < rowsToDescribe.size(); ++i)
        indices.add(juce::String(rowsToDescribe[i]));
    return indices.joinIntoString(",");
}

bool CustomListBox::isInterestedInDragSource(const SourceDetails&)
{
    // Any drag source is accepted; the listener decides what a drop means.
    return true;
}

void CustomListBox::itemDropped(const SourceDetails& details)
{
    const int row = rowForDropPoint(details.localPosition);
    tellListeners([this, row, &details](Listener& listener) { listener.itemDropped(*this, row, details); });
}
} // namespace orvane
