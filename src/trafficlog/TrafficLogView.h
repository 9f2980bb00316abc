#pragma once

#include "link/OrganLink.h"
#include "platform/FileDialogs.h"
#include "trafficlog/TrafficRows.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace orvane
{
// The traffic log's content: the logged messages in a list (time since link, direction, name, length,
// bytes), filters by direction, kind and found text, Pause/Resume of the list (the log keeps
// recording), Clear, saving the shown messages as text or as a .syx file, and a "Send" field that sends
// one typed SysEx message through the link while it is up. A timer takes in new messages ten times a
// second; the list follows them while it is scrolled to its end.
class TrafficLogView : public juce::Component, private juce::TableListBoxModel, private juce::Timer
{
public:
    enum Column : int
    {
        timeColumn = 1,
        directionColumn,
        nameColumn,
        lengthColumn,
        bytesColumn
    };
    static constexpr int refreshMs = 100;
    static constexpr int width = 980;
    static constexpr int height = 640;

    TrafficLogView(OrganLink& link, FileDialogs& dialogs, juce::File saveFolder);
    ~TrafficLogView() override;

    // Takes in new messages unless paused (the timer's work).
    void refresh();
    void timerCallback() override { refresh(); }

    void resized() override;
    void paint(juce::Graphics& g) override;

    const TrafficRows& getRows() const { return rows; }

    juce::ComboBox directionBox;
    std::array<juce::ToggleButton, trafficKindCount> kindButtons;
    juce::TextEditor findBox;
    juce::TextButton pauseButton{"Pause"};
    juce::TextButton clearButton{"Clear"};
    juce::TextButton saveTextButton{"Save as text..."};
    juce::TextButton saveSysExButton{"Save as .syx..."};
    juce::Label countLabel;
    juce::TableListBox list;
    juce::TextEditor detail;
    juce::TextEditor sendField;
    juce::TextButton sendButton{"Send"};
    juce::Label status;

private:
    // TableListBoxModel
    int getNumRows() override { return static_cast<int>(rows.size()); }
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
    juce::String getCellTooltip(int row, int column) override;
    void selectedRowsChanged(int lastRowSelected) override;

    void filterChanged();
    void showRows(bool followEnd);
    bool isAtEnd() const;
    void clearLog();
    void save(bool asSysEx);
    void writeShown(const juce::File& file, bool asSysEx);
    void sendTyped();
    void showCount();

    OrganLink& link;
    FileDialogs& dialogs;
    juce::File saveFolder;
    TrafficRows rows;
    juce::Label findCaption{{}, "Find"};
    juce::Label sendCaption{{}, "Send"};
};
} // namespace orvane
