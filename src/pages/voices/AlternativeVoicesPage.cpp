/*
 * Lays out the page and keeps it in step with the model: a caption for the current stop, a
 * selector for the library stop, the stop's voice list beside the library's list, and four
 * buttons. Most refreshes act only while `shown` is set, from pageShown until pageHidden;
 * buildFromModel and clearOrganData act at any time. A row click goes through VoiceAudition, first
 * prepareNext, then begin. Select writes the chosen row as the stop's selected voice through an
 * edit, and Discard only ends the audition; both then return to the stops page. A drop on the
 * voice list copies the library's selected voice into the stop, and Remove asks first, then shifts
 * the later voices down.
 */
#include "pages/voices/AlternativeVoicesPage.h"

#include "editor/PageMode.h"
#include "pages/voices/VoicesRules.h"
#include "platform/Artwork.h"

namespace orvane
{
namespace
{
constexpr juce::uint32 listBackground = 0xff272727;
constexpr juce::uint32 listSelectedRow = 0xfa0080ff;
constexpr juce::uint32 listText = 0xffffffff;
constexpr juce::uint32 listThumb = 0xffdddddd;
constexpr juce::uint32 stopLabelText = 0xff272727;
constexpr juce::uint32 stopLabelGround = 0xffdddddd;
// Both lists are 320 wide and 480 high from y 120, the voice list at x 180 and the library at x
// 660, so 480 / 40 gives 12 rows in view at once.
constexpr int listTop = 120;
constexpr int listWidth = 320;
constexpr int listHeight = 480;
constexpr int voiceListLeft = 180;
constexpr int libraryListLeft = 660;
constexpr int rowHeight = 40;
constexpr int buttonLeft = 20;
constexpr int buttonWidth = 120;
constexpr int buttonHeight = 40;
// Compared with the index the alert callback in removeClicked receives; only that value removes
// the voice.
constexpr int okButton = 0;

// Callers check the index against the model first, since a negative int would turn into a very
// large size_t.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}
} // namespace

AlternativeVoicesPage::AlternativeVoicesPage(EditorContext& editorContext, Environment pageEnvironment)
    : audition(editorContext), context(editorContext),
      voiceFiles(editorContext, std::move(pageEnvironment.fileDialogs),
                 std::move(pageEnvironment.startUpload))
{

    // The caption and the library selector sit in one row at y 70, each above its own list.
    stopLabel.setFont(juce::Font(20.0f, juce::Font::bold));
    // The dark caption gets a light ground of its own, as the page's picture behind it is dark.
    stopLabel.setColour(juce::Label::textColourId, juce::Colour(stopLabelText));
    stopLabel.setColour(juce::Label::backgroundColourId, juce::Colour(stopLabelGround));
    stopLabel.setBounds(voiceListLeft, 70, listWidth, 40);
    librarySelector.setBounds(libraryListLeft, 70, listWidth, 40);
    librarySelector.onChange = [this] { libraryStopChosen(); };
    setUpList(voiceList, voiceListLeft);
    setUpList(libraryList, libraryListLeft);
    // The arrows fill the gap between the lists (x 520 to 640, as the voice list ends at 500 and
    // the library starts at 660); they take no mouse clicks, so they never catch a click or a drop
    // meant for what lies under them.
    arrows.setImage(artwork("arrows.png"));
    arrows.setBounds(520, 318, 120, 85);
    arrows.setInterceptsMouseClicks(false, false);

    loadButton.setBounds(buttonLeft, 120, buttonWidth, buttonHeight);
    removeButton.setBounds(buttonLeft, 180, buttonWidth, buttonHeight);
    selectButton.setBounds(buttonLeft, 480, buttonWidth, buttonHeight);
    discardButton.setBounds(buttonLeft, 540, buttonWidth, buttonHeight);
    loadButton.onClick = [this] { loadClicked(); };
    removeButton.onClick = [this] { removeClicked(); };
    selectButton.onClick = [this] { selectClicked(); };
    discardButton.onClick = [this] { discardClicked(); };

    for (auto* child : std::initializer_list<juce::Component*>{&stopLabel, &librarySelector, &voiceList,
                                                               &libraryList, &arrows, &loadButton,
                                                               &removeButton, &selectButton, &discardButton})
        addAndMakeVisible(child);

    // Whenever the organ's stop list changes, the library selector's items are rebuilt.
    stopListSubscription = context.topics.stopListChanged.subscribe([this] { fillLibrarySelector(); });
}

AlternativeVoicesPage::~AlternativeVoicesPage() = default;

// Both lists get the same look. Drag is turned on in both, but itemDropped copies only for drops
// onto the voice list.
void AlternativeVoicesPage::setUpList(CustomListBox& list, int left)
{
    list.setBounds(left, listTop, listWidth, listHeight);
    list.setColour(juce::ListBox::backgroundColourId, juce::Colour(listBackground));
    list.setColour(CustomListBox::selectedRowColourId, juce::Colour(listSelectedRow));
    list.setColour(juce::ListBox::textColourId, juce::Colour(listText));
    list.setColour(juce::ScrollBar::thumbColourId, juce::Colour(listThumb));
    list.setNameFont(juce::Font(18.0f, juce::Font::bold));
    list.setNumberFont(juce::Font(16.0f));
    list.setRowHeight(rowHeight);
    // A vertical step of 40 equals rowHeight, so one scroll step moves exactly one row.
    list.getViewport()->setSingleStepSizes(20, 40);
    list.setDragEnabled(true);
    list.addListener(this);
    list.updateContent();
}

// ---- Following the model ------------------------------------------------------------------------

void AlternativeVoicesPage::buildFromModel()
{
    // Only the selector is filled here; the lists are filled when the page is shown.
    fillLibrarySelector();
}

void AlternativeVoicesPage::refreshFromModel()
{
    // While hidden nothing is refilled; pageShown rebuilds everything anyway.
    if (!shown)
        return;
    refillLists();
    enableControls();
}

void AlternativeVoicesPage::clearOrganData()
{
    // Each list needs updateContent after clear so that the ListBox reads its new row count, zero.
    librarySelector.clear(juce::dontSendNotification);
    voiceList.clear();
    libraryList.clear();
    voiceList.updateContent();
    libraryList.updateContent();
    stopLabel.setText({}, juce::dontSendNotification);
}

// listedStop is the stop the voice list last showed. The selector's ids are stop slots plus one,
// so stop 3 is id 4.
void AlternativeVoicesPage::currentStopChanged(int stop)
{
    if (!shown)
        return;
    // A refresh for the same stop (a new configuration) keeps the library's choice.
    if (stop != listedStop)
        librarySelector.setSelectedId(stop + 1, juce::dontSendNotification);
    refillLists();
    enableControls();
}

// The library starts on the current stop itself. The closing end() stops any audition left from
// before and starts the timer that turns keyboard input back on.
void AlternativeVoicesPage::pageShown()
{
    shown = true;
    audition.setPageShown(true);
    const int stop = context.currentStop();
    librarySelector.setSelectedId(stop + 1, juce::dontSendNotification);
    voiceList.deselectAllRows();
    libraryList.deselectAllRows();
    audition.setChannelFor(stop);
    refillLists();
    enableControls();
    audition.end();
}

// Note input is turned back on here at once, because the audition's timers do nothing while the
// page is hidden, so its note input timer could not do it.
void AlternativeVoicesPage::pageHidden()
{
    shown = false;
    audition.setPageShown(false);
    context.link.noteInputEnabled = true;
}

void AlternativeVoicesPage::fillLibrarySelector()
{
    // The chosen stop is read before fillStopSelector rebuilds the items and is restored by its id
    // afterwards. A choice of -1 gives id 0, which leaves nothing selected.
    const int chosen = libraryStop();
    fillStopSelector(librarySelector, context.model);
    librarySelector.setSelectedId(chosen + 1, juce::dontSendNotification);
    enableControls();
}

void AlternativeVoicesPage::refillLists()
{
    // The caption takes the header stop selector's text as it reads now.
    stopLabel.setText("STOP: " + context.header.stopSelector.getText(), juce::dontSendNotification);
    listedStop = context.currentStop();
    // Only the voice list marks the stop's selected voice; the library rows are shown without it.
    fillVoiceList(voiceList, listedStop, true);
    fillVoiceList(libraryList, libraryStop(), false);
    // The library's rows may now be different, so no old selection is kept.
    libraryList.deselectAllRows();
}

// A stop the organ has not sent leaves the list empty. Only the first usableVoiceCount voices
// become rows.
void AlternativeVoicesPage::fillVoiceList(CustomListBox& list, int stop, bool markSelected)
{
    list.clear();
    if (isReceivedStop(context.model, stop))
    {
        const auto& record = context.model.stops[at(stop)];
        for (int voice = 0; voice < usableVoiceCount(record); ++voice)
        {
            const auto& entry = record.voices[at(voice)];
            list.addItem(voiceRowNumberText(entry, voice, markSelected), voiceRowNameText(entry));
        }
    }
    list.updateContent();
    list.repaint();
}

// Each library item is enabled or not, as isLibraryStopOffered rules for the current stop; the
// item's id minus one is its stop slot. Without a current stop record, or when the record does not
// allow voice management, Load, Remove, the selector and the library list are turned off. Select
// and Discard are never turned off here.
void AlternativeVoicesPage::enableControls()
{
    const int stop = context.currentStop();
    for (int item = 0; item < librarySelector.getNumItems(); ++item)
    {
        const int id = librarySelector.getItemId(item);
        librarySelector.setItemEnabled(id, isLibraryStopOffered(context.model, stop, id - 1));
    }
    const auto* record = context.currentStopRecord();
    const bool allowed = record != nullptr && allowsVoiceManagement(*record);
    for (auto* control :
         std::initializer_list<juce::Component*>{&loadButton, &removeButton, &librarySelector, &libraryList})
        control->setEnabled(allowed);
}

// Only the library list changes; the voice list stays as it is.
void AlternativeVoicesPage::libraryStopChosen()
{
    if (!shown)
        return;
    fillVoiceList(libraryList, libraryStop(), false);
    libraryList.deselectAllRows();
}

// ---- Auditions ----------------------------------------------------------------------------------

void AlternativeVoicesPage::itemClicked(CustomListBox& list, int row, const juce::MouseEvent&)
{
    // The list decides the stop: voice list rows belong to the current stop, library rows to the
    // library stop. The row is checked against the model's voice count, not against the list.
    const bool fromVoiceList = &list == &voiceList;
    const int stop = fromVoiceList ? context.currentStop() : libraryStop();
    if (!shown || !isReceivedStop(context.model, stop) ||
        row >= usableVoiceCount(context.model.stops[at(stop)]) || row < 0)
        return;
    // prepareNext comes before begin: it ends the audition before this one, stops the held notes
    // and starts the timer that sends the new voice.
    audition.prepareNext();
    auto& voiceButton = context.header.voiceButton;
    // The header's voice button is set synchronously, so its handler has already run when begin is
    // called. It is turned on for the stop's own voices, and turned off when the voice comes from
    // another stop's library.
    if (fromVoiceList && !voiceButton.getToggleState())
        voiceButton.setToggleState(true, juce::sendNotificationSync);
    if (!fromVoiceList && stop != context.currentStop() && voiceButton.getToggleState())
        voiceButton.setToggleState(false, juce::sendNotificationSync);
    audition.begin(stop, row);
}

void AlternativeVoicesPage::selectClicked()
{
    // Without an active audition Select does nothing at all, not even return to the stops page.
    if (!audition.isActive())
        return;
    const int stop = context.currentStop();
    const int row = voiceList.getSelectedRow();
    // A voice is chosen only when the voice list has a selected row within the stop's usable
    // voices.
    const bool chosen = isReceivedStop(context.model, stop) && row >= 0 &&
                        row < usableVoiceCount(context.model.stops[at(stop)]);
    // The organ is given the chosen voice of the auditioned stop next, which ends its audition;
    // any other audition is ended in full.
    if (chosen && context.link.auditionStop == stop)
        audition.restoreSwitchOnly();
    else
        audition.end();

    if (chosen)
    {
        auto& record = context.model.stops[at(stop)];
        auto edit = context.beginEdit();
        // Every usable voice gets its flag: for row 2 of 4 voices the flags become 0, 0, 1, 0.
        for (int voice = 0; voice < usableVoiceCount(record); ++voice)
            edit.set(record.voices[at(voice)].selected, static_cast<std::uint8_t>(voice == row ? 1 : 0));
        edit.message(
            [&record, row]
            { return messages::stopVoiceOperation(record.number, wire::voiceOperation::select, row); });
        // Before the stop selector's handling, which may tie the stop to another one anew.
        const int follower = auditionFollower(context.model, stop);
        context.edits.apply(edit);
        // The follower stop is marked to get the same row as a pending voice change; with no
        // follower (-1) nothing is pending.
        context.link.voiceChangePending = follower >= 0;
        context.link.voiceChangeStop = follower;
        context.link.voiceChangeValue = row;
        // The stop selector's handler is called directly, so the header runs its own handling of
        // the stop again.
        if (context.header.stopSelector.onChange)
            context.header.stopSelector.onChange();
    }
    // Whether or not a voice was chosen, the page goes back to the stops page.
    backToStops();
}

void AlternativeVoicesPage::discardClicked()
{
    audition.end();
    backToStops();
}

void AlternativeVoicesPage::backToStops()
{
    context.hub.showPage(stopsPage);
}

// ---- Copying and removing voices ----------------------------------------------------------------

void AlternativeVoicesPage::itemDropped(CustomListBox& list, int,
                                        const juce::DragAndDropTarget::SourceDetails&)
{
    // The row under the drop point plays no part: what is copied is the library list's selected
    // row.
    if (shown && &list == &voiceList)
        copyLibraryVoice();
}

void AlternativeVoicesPage::copyLibraryVoice()
{
    const int stop = context.currentStop();
    const int source = libraryStop();
    const int row = libraryList.getSelectedRow();
    // A disabled library list means voice management is not allowed (see enableControls), so
    // nothing is copied.
    if (!isReceivedStop(context.model, stop) || !isReceivedStop(context.model, source) ||
        !libraryList.isEnabled())
        return;
    auto& record = context.model.stops[at(stop)];
    const auto& from = context.model.stops[at(source)];
    const int count = usableVoiceCount(record);
    // Nothing is copied when the stop is already full (count at maxVoicesPerStop) or when the
    // source voice is a basic or orchestral one.
    if (row < 0 || row >= usableVoiceCount(from) || count >= maxVoicesPerStop ||
        isBasicOrOrchestralVoice(from.voices[at(row)].voiceType))
        return;

    // The copy goes into the first free slot with its selected flag cleared, so the stop keeps its
    // selected voice: with 3 voices it becomes voices[3] and voiceCount becomes 4.
    VoiceEntry copy = from.voices[at(row)];
    copy.selected = 0;
    auto edit = context.beginEdit();
    edit.set(record.voices[at(count)], copy);
    edit.set(record.voiceCount, static_cast<std::uint8_t>(count + 1));
    edit.message([&record, &from, row] { return messages::copyVoice(record.number, from.number, row); });
    context.edits.apply(edit);
    audition.end();
    refillLists();
}

void AlternativeVoicesPage::removeClicked()
{
    const int stop = context.currentStop();
    if (!isReceivedStop(context.model, stop))
        return;
    const int row = voiceList.getSelectedRow();
    // Here the refusal is checked against the list's row count; removeVoice checks it again
    // against the model's count.
    switch (removeRefusal(context.model.stops[at(stop)], row, voiceList.getNumRows()))
    {
    case RemoveRefusal::noVoice:
        return;
    case RemoveRefusal::inUse:
        inform("Voice Delete Failed", "The selected voice is in use. Please select another voice and retry.");
        return;
    case RemoveRefusal::onlyTwoVoices:
        inform("Voice Delete Failed",
               "The current Stop has only 2 voices, you can not delete the selected voice.");
        return;
    case RemoveRefusal::notDeletable:
        inform("Voice Delete Failed",
               "The selected voice could not be deleted. Please select another voice and retry.");
        return;
    case RemoveRefusal::none:
        break;
    }
    // The alert may answer after the page is gone; the SafePointer is then null and nothing is
    // removed.
    juce::Component::SafePointer<AlternativeVoicesPage> page(this);
    context.alerts.show({"Remove Voice?",
                         "Do you really want to remove the selected voice?",
                         {"Ok", "Cancel"},
                         juce::MessageBoxIconType::QuestionIcon},
                        [page, stop, row](int chosen)
                        {
                            // stop and row are the ones taken when the question was asked, not
                            // whatever is selected when the answer comes.
                            if (page != nullptr && chosen == okButton)
                                page->removeVoice(stop, row);
                        });
}

void AlternativeVoicesPage::removeVoice(int stop, int row)
{
    // The model may have changed while the question was open.
    if (!isReceivedStop(context.model, stop))
        return;
    auto& record = context.model.stops[at(stop)];
    const int count = usableVoiceCount(record);
    if (removeRefusal(record, row, count) != RemoveRefusal::none)
        return;
    // The audition ends before the voices move, so that it does not go on for a voice slot that is
    // shifting.
    audition.end();
    auto edit = context.beginEdit();
    // The voices after the removed one each move down a slot: with 5 voices and row 1, voices 2 to
    // 4 move to 1 to 3, slot 4 is cleared and voiceCount becomes 4.
    for (int voice = row; voice + 1 < count; ++voice)
        edit.set(record.voices[at(voice)], record.voices[at(voice + 1)]);
    edit.set(record.voices[at(count - 1)], VoiceEntry{});
    edit.set(record.voiceCount, static_cast<std::uint8_t>(count - 1));
    edit.message([&record, row]
                 { return messages::stopVoiceOperation(record.number, wire::voiceOperation::remove, row); });
    context.edits.apply(edit);
    voiceList.deselectAllRows();
    refillLists();
}

// ---- Loading a voice file -----------------------------------------------------------------------

void AlternativeVoicesPage::loadClicked()
{
    // Without an open output nothing happens; otherwise the audition ends before the file dialog
    // opens.
    if (!context.edits.isOutputOpen())
        return;
    audition.end();
    voiceFiles.choose();
}

void AlternativeVoicesPage::inform(const juce::String& title, const juce::String& text)
{
    // With no buttons given, the alert is a plain notice with an info icon.
    context.alerts.show({title, text, {}, juce::MessageBoxIconType::InfoIcon});
}
} // namespace orvane
