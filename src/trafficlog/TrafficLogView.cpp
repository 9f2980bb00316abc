/*
 * Shows the link's traffic log as a filtered table. A toolbar sets the direction, the message
 * kinds and a find text; these build a TrafficFilter that is handed to rows, which holds the shown
 * entries. Selecting a row puts its full bytes in the detail box. The shown entries can be saved
 * as text or .syx, and a typed message can be sent to the organ. refresh updates rows unless
 * paused, and after an update it keeps the newest row in view only if the list was already at its
 * end. The view is the table's model and detaches itself on destruction.
 */
#include "trafficlog/TrafficLogView.h"

#include "protocol/TrafficExport.h"
#include "protocol/TypedMessage.h"

namespace orvane
{
namespace
{
constexpr int margin = 8;
constexpr int rowGap = 8;
constexpr int controlHeight = 28;
constexpr int kindHeight = 24;
constexpr int kindGap = 10;
constexpr int tickWidth = 32;           // the toggle's box beside its text
constexpr float kindTextHeight = 20.0f; // the look and feel's toggle text
constexpr int detailHeight = 44;
constexpr int listRowHeight = 22;
constexpr float textHeight = 15.0f;

// Indexed by kind, in the same order as kindButtons and TrafficFilter::kinds.
constexpr const char* kindNames[trafficKindCount] = {"Heartbeat",     "Notes",     "Stops",   "Settings",
                                                     "Configuration", "Transfers", "Replies", "Other"};

// The ids start at 1 because a combo box uses id 0 for no selection.
enum DirectionChoice : int
{
    bothDirections = 1,
    inOnly,
    outOnly
};

const juce::Colour inColour(0xffa8e6a1);
const juce::Colour outColour(0xff9cc8ff);
const juce::Colour refusedColour(0xffffb070);

// One point smaller than the row text, for the bytes column, the detail box and the send field.
juce::Font monospaced()
{
    return {juce::Font::getDefaultMonospacedFontName(), textHeight - 1.0f, juce::Font::plain};
}

// Converts using the string's byte length, so multi-byte UTF-8 text comes through whole.
juce::String fromUtf8(const std::string& text)
{
    return juce::String::fromUTF8(text.c_str(), static_cast<int>(text.size()));
}
} // namespace

TrafficLogView::TrafficLogView(OrganLink& linkToUse, FileDialogs& dialogsToUse, juce::File folder)
    : link(linkToUse), dialogs(dialogsToUse), saveFolder(std::move(folder)), rows(link.getTraffic())
{
    directionBox.addItem("In and out", bothDirections);
    directionBox.addItem("In only", inOnly);
    directionBox.addItem("Out only", outOnly);
    directionBox.setSelectedId(bothDirections, juce::dontSendNotification);
    directionBox.onChange = [this] { filterChanged(); };
    addAndMakeVisible(directionBox);

    // The toggles start from a default-constructed filter, so they match the default kinds before
    // the user changes anything.
    const TrafficFilter shownAtStart;
    for (std::size_t kind = 0; kind < trafficKindCount; ++kind)
    {
        auto& button = kindButtons[kind];
        button.setButtonText(kindNames[kind]);
        button.setToggleState(shownAtStart.kinds[kind], juce::dontSendNotification);
        button.onClick = [this] { filterChanged(); };
        addAndMakeVisible(button);
    }

    findCaption.setJustificationType(juce::Justification::centredRight);
    addAndMakeVisible(findCaption);
    findBox.setTextToShowWhenEmpty("name or hex bytes", juce::Colours::grey);
    findBox.onTextChange = [this] { filterChanged(); };
    addAndMakeVisible(findBox);

    pauseButton.setClickingTogglesState(true);
    // Resuming refreshes at once to catch up on traffic logged while paused; pausing only relabels
    // the button.
    pauseButton.onClick = [this]
    {
        const bool paused = pauseButton.getToggleState();
        pauseButton.setButtonText(paused ? "Resume" : "Pause");
        if (!paused)
            refresh();
    };
    clearButton.onClick = [this] { clearLog(); };
    saveTextButton.onClick = [this] { save(false); };
    saveSysExButton.onClick = [this] { save(true); };
    for (auto* button : {&pauseButton, &clearButton, &saveTextButton, &saveSysExButton, &sendButton})
        addAndMakeVisible(button);

    auto& header = list.getHeader();
    const int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;
    header.addColumn("Time (ms)", timeColumn, 90, 60, -1, flags);
    header.addColumn("Dir", directionColumn, 50, 40, -1, flags);
    header.addColumn("Name", nameColumn, 260, 100, -1, flags);
    header.addColumn("Length", lengthColumn, 70, 50, -1, flags);
    header.addColumn("Bytes", bytesColumn, 470, 100, -1, flags);
    header.setStretchToFitActive(true);
    // The view itself supplies the rows, cells, tooltips and selection callbacks.
    list.setModel(this);
    list.setRowHeight(listRowHeight);
    // Only a vertical scroll bar, since the header stretches its columns to fit the width.
    list.getViewport()->setScrollBarsShown(true, false);
    list.setColour(juce::ListBox::backgroundColourId, juce::Colour(0xff202428));
    addAndMakeVisible(list);

    detail.setReadOnly(true);
    detail.setMultiLine(true, true);
    detail.setFont(monospaced());
    detail.setTextToShowWhenEmpty("Choose a message to see all its bytes.", juce::Colours::grey);
    addAndMakeVisible(detail);

    sendCaption.setJustificationType(juce::Justification::centredRight);
    addAndMakeVisible(sendCaption);
    sendField.setFont(monospaced());
    sendField.setTextToShowWhenEmpty("F0 ... F7", juce::Colours::grey);
    sendField.onReturnKey = [this] { sendTyped(); };
    addAndMakeVisible(sendField);
    sendButton.onClick = [this] { sendTyped(); };

    for (auto* label : {&status, &countLabel, &findCaption, &sendCaption})
        label->setFont(juce::Font(textHeight));
    countLabel.setJustificationType(juce::Justification::centredRight);
    addAndMakeVisible(status);
    addAndMakeVisible(countLabel);

    setSize(width, height);
    refresh();
    startTimer(refreshMs);
}

TrafficLogView::~TrafficLogView()
{
    // Detaches the model so the list does not call back into this view while its members are being
    // destroyed.
    list.setModel(nullptr);
}

void TrafficLogView::resized()
{
    auto area = getLocalBounds().reduced(margin);

    auto tools = area.removeFromTop(controlHeight);
    directionBox.setBounds(tools.removeFromLeft(140));
    findCaption.setBounds(tools.removeFromLeft(50));
    findBox.setBounds(tools.removeFromLeft(220).reduced(4, 0));
    // Placed right to left: save as .syx at the far right, then save as text, clear and pause. The
    // save buttons are 140 px and the others 90 px, with 6 px between them.
    for (auto* button : {&saveSysExButton, &saveTextButton, &clearButton, &pauseButton})
    {
        button->setBounds(
            tools.removeFromRight(button == &saveSysExButton || button == &saveTextButton ? 140 : 90));
        tools.removeFromRight(6);
    }
    area.removeFromTop(rowGap);

    auto kinds = area.removeFromTop(kindHeight);
    const juce::Font kindFont(kindTextHeight);
    for (auto& button : kindButtons)
    {
        // Each toggle is as wide as its tick box plus its text at the toggle's text height, so no
        // label is cut.
        button.setBounds(kinds.removeFromLeft(tickWidth + kindFont.getStringWidth(button.getButtonText())));
        kinds.removeFromLeft(kindGap);
    }
    area.removeFromTop(rowGap);

    // The remaining rows are laid out from the bottom up: status, send row, detail box; whatever
    // height is left goes to the list.
    auto statusRow = area.removeFromBottom(kindHeight);
    countLabel.setBounds(statusRow.removeFromRight(360));
    status.setBounds(statusRow);
    area.removeFromBottom(rowGap / 2);
    auto sendRow = area.removeFromBottom(controlHeight);
    sendCaption.setBounds(sendRow.removeFromLeft(50));
    sendButton.setBounds(sendRow.removeFromRight(90));
    sendField.setBounds(sendRow.reduced(6, 0));
    area.removeFromBottom(rowGap);
    detail.setBounds(area.removeFromBottom(detailHeight));
    area.removeFromBottom(rowGap);
    list.setBounds(area);
}

void TrafficLogView::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff2c3035));
}

void TrafficLogView::refresh()
{
    if (!pauseButton.getToggleState())
    {
        // Checked before the update, because new rows grow the content and the list would then no
        // longer look like it is at its end.
        const bool followEnd = isAtEnd();
        if (rows.update())
            showRows(followEnd);
    }
    showCount();
}

bool TrafficLogView::isAtEnd() const
{
    const auto* viewport = list.getViewport();
    const auto* content = viewport != nullptr ? viewport->getViewedComponent() : nullptr;
    // A list with no content counts as at its end. Otherwise it is at its end within one row of
    // the bottom: for content 220, row 22, view at 0 with height 200, 200 >= 198 is true.
    return content == nullptr || viewport->getViewPositionY() + viewport->getViewHeight() >=
                                     content->getHeight() - list.getRowHeight();
}

void TrafficLogView::showRows(bool followEnd)
{
    list.updateContent();
    // Scrolls only when following and there is a last row to show.
    if (followEnd && rows.size() > 0)
        list.scrollToEnsureRowIsOnscreen(static_cast<int>(rows.size()) - 1);
    list.repaint();
}

void TrafficLogView::showCount()
{
    // Reads the total and dropped counts together in one read call on the log.
    const auto [total, dropped] = link.getTraffic().read(
        [](const TrafficLog& log) { return std::pair(log.size(), log.droppedCount()); });
    countLabel.setText(juce::String(rows.size()) + " of " + juce::String(total) + " shown, " +
                           juce::String(dropped) + " dropped",
                       juce::dontSendNotification);
}

void TrafficLogView::filterChanged()
{
    TrafficFilter filter;
    const int direction = directionBox.getSelectedId();
    // Any other id, including none selected, shows both directions.
    filter.direction = direction == inOnly    ? TrafficFilter::Direction::in
                       : direction == outOnly ? TrafficFilter::Direction::out
                                              : TrafficFilter::Direction::both;
    for (std::size_t kind = 0; kind < trafficKindCount; ++kind)
        filter.kinds[kind] = kindButtons[kind].getToggleState();
    filter.find = findBox.getText().toStdString();
    // Checked before the filter changes, for the same reason as in refresh.
    const bool followEnd = isAtEnd();
    rows.setFilter(std::move(filter));
    // The selection is cleared because row numbers refer to different entries once the filter
    // changes.
    list.deselectAllRows();
    showRows(followEnd);
    showCount();
}

void TrafficLogView::clearLog()
{
    link.getTraffic().clear();
    detail.clear();
    rows.update();
    // After a clear, the list always follows the end, so new traffic stays in view.
    showRows(true);
    showCount();
}

void TrafficLogView::paintRowBackground(juce::Graphics& g, int row, int, int, bool selected)
{
    if (selected)
        g.fillAll(findColour(juce::TextEditor::highlightColourId));
    else if (row % 2 != 0)
        g.fillAll(juce::Colour(0xff2a2f35));
}

void TrafficLogView::paintCell(juce::Graphics& g, int row, int column, int cellWidth, int cellHeight, bool)
{
    // The name column is the default for any column not matched below.
    const auto texts = rows.texts(static_cast<std::size_t>(row));
    const std::string* text = &texts.name;
    auto justification = juce::Justification::centredLeft;
    g.setColour(juce::Colours::white);
    g.setFont(juce::Font(textHeight));
    switch (column)
    {
    case timeColumn:
        text = &texts.time;
        justification = juce::Justification::centredRight;
        break;
    case directionColumn:
        text = &texts.direction;
        // The direction text is coloured green for "in" and blue for anything else.
        g.setColour(texts.direction == "in" ? inColour : outColour);
        break;
    case lengthColumn:
        text = &texts.length;
        justification = juce::Justification::centredRight;
        break;
    case bytesColumn:
        text = &texts.bytes;
        g.setFont(monospaced());
        break;
    default:
        break;
    }
    // Inset 4 px on each side; text too wide for the cell is drawn with an ellipsis.
    g.drawText(fromUtf8(*text), 4, 0, cellWidth - 8, cellHeight, justification, true);
}

juce::String TrafficLogView::getCellTooltip(int row, int column)
{
    // Only the bytes column has a tooltip, and it shows the row's full bytes.
    return column == bytesColumn ? fromUtf8(rows.fullBytes(static_cast<std::size_t>(row))) : juce::String();
}

void TrafficLogView::selectedRowsChanged(int lastRowSelected)
{
    // A negative row means nothing is selected.
    if (lastRowSelected < 0)
    {
        detail.clear();
        return;
    }
    const auto row = static_cast<std::size_t>(lastRowSelected);
    detail.setText(fromUtf8(rows.texts(row).name + ": " + rows.fullBytes(row)), false);
}

void TrafficLogView::save(bool asSysEx)
{
    const juce::String pattern = asSysEx ? "*.syx" : "*.txt";
    // The file dialog answers later; the SafePointer turns null if the view has been deleted by
    // then, and the write is skipped.
    juce::Component::SafePointer<TrafficLogView> view(this);
    dialogs.chooseFileToSave({asSysEx ? "Save the shown messages as .syx" : "Save the shown messages as text",
                              saveFolder, pattern},
                             [view, asSysEx](const juce::File& chosen)
                             {
                                 if (view != nullptr)
                                     view->writeShown(chosen, asSysEx);
                             });
}

void TrafficLogView::writeShown(const juce::File& chosen, bool asSysEx)
{
    // The default extension is added only when the chosen name has none.
    const juce::File file =
        chosen.getFileExtension().isEmpty() ? chosen.withFileExtension(asSysEx ? "syx" : "txt") : chosen;
    std::size_t count = 0;
    SysExFile sysEx;
    std::string text;
    // The count and the encoded contents come from a single call over the shown entries.
    rows.withShownEntries(
        [&](const std::vector<TrafficEntry>& entries)
        {
            count = entries.size();
            if (asSysEx)
                sysEx = sysExFile(entries);
            else
                text = trafficText(entries);
        });
    const bool written = asSysEx ? file.replaceWithData(sysEx.bytes.data(), sysEx.bytes.size())
                                 : file.replaceWithText(fromUtf8(text), false, false, "\n");
    // The folder is remembered even when the write fails, so the next dialog opens there.
    saveFolder = file.getParentDirectory();
    if (!written)
    {
        status.setColour(juce::Label::textColourId, refusedColour);
        status.setText("Could not write " + file.getFullPathName() + ".", juce::dontSendNotification);
        return;
    }
    // The count excludes entries left out of the .syx, so 10 shown with 2 left out reports 8
    // saved.
    juce::String said =
        "Saved " + juce::String(count - sysEx.leftOut) + " messages to " + file.getFileName() + ".";
    if (sysEx.leftOut > 0)
        said << " " << juce::String(sysEx.leftOut) << " that are not whole SysEx messages were left out.";
    status.setColour(juce::Label::textColourId, juce::Colours::white);
    status.setText(said, juce::dontSendNotification);
}

void TrafficLogView::sendTyped()
{
    const TypedMessage typed = parseTypedMessage(sendField.getText().toStdString());
    juce::String said;
    if (!typed.isValid())
        said = fromUtf8(typed.error);
    else if (!link.isOutputOpen() || !link.getSender().send(typed.message))
        said = "Not linked to the organ: nothing was sent.";
    // An empty message means the send worked, so it is shown in white; an error is shown in
    // orange.
    status.setColour(juce::Label::textColourId, said.isEmpty() ? juce::Colours::white : refusedColour);
    if (said.isEmpty())
    {
        said = "Sent: " + fromUtf8(describeMessage(typed.message, TrafficDirection::out).name) + ".";
        // Refreshes so the sent message appears in the list unless the view is paused.
        refresh();
    }
    status.setText(said, juce::dontSendNotification);
}
} // namespace orvane
