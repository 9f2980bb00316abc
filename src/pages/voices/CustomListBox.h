#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace orvane
{
// A two-column list of voices: a number column and a name column. The list is its own model; it
// paints its rows itself, offers its selected rows as a drag source when asked to, takes drops, and
// tells its listeners about clicks, drops and selection changes.
class CustomListBox : public juce::ListBox, public juce::ListBoxModel, public juce::DragAndDropTarget
{
public:
    // The background of a selected row (beside the list box's own colour ids).
    static constexpr int selectedRowColourId = 0x1002830;
    static constexpr juce::uint32 disabledTextColour = 0xff808080;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void selectionChanged(CustomListBox& /*list*/, int /*first*/, int /*second*/) {}
        // `row` is the row under the drop point, or -1 right of the list or below its last row.
        virtual void itemDropped(CustomListBox& /*list*/, int /*row*/,
                                 const juce::DragAndDropTarget::SourceDetails& /*details*/)
        {
        }
        virtual void itemClicked(CustomListBox& /*list*/, int /*row*/, const juce::MouseEvent& /*event*/) {}
    };

    // The list's look: the framework's classic look, unchanged.
    class CLBLookAndFeel : public juce::LookAndFeel_V3
    {
    };

    CustomListBox();
    ~CustomListBox() override;

    void addItem(const juce::String& numberText, const juce::String& nameText);
    void clear();
    // The first column of the row; empty beyond the last row.
    juce::String getItemText(int row) const;
    // Replaces the first column of the row and repaints it; nothing beyond the last row.
    void setItemText(int row, const juce::String& text);

    void addListener(Listener* listener);
    void setDragEnabled(bool shouldBeEnabled) { dragEnabled = shouldBeEnabled; }
    void setNumberFont(const juce::Font& font) { numberFont = font; }
    void setNameFont(const juce::Font& font) { nameFont = font; }

    // The row under a point of the list, or -1 right of the list or below its last row.
    int rowForDropPoint(juce::Point<int> position) const;

    // juce::ListBoxModel
    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    void listBoxItemClicked(int row, const juce::MouseEvent& event) override;
    void selectedRowsChanged(int lastRowSelected) override;
    juce::var getDragSourceDescription(const juce::SparseSet<int>& rowsToDescribe) override;

    // juce::DragAndDropTarget
    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

private:
    struct Row
    {
        juce::String numberText;
        juce::String nameText;
    };

    template <typename Call> void tellListeners(Call call)
    {
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
            call(**it);
    }

    std::vector<std::unique_ptr<Row>> rows;
    std::vector<Listener*> listeners;
    juce::Font numberFont{16.0f};
    juce::Font nameFont{18.0f, juce::Font::bold};
    bool dragEnabled = false;
    CLBLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE(CustomListBox)
};
} // namespace orvane
