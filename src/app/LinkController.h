#pragma once

#include "editor/EditorContext.h"
#include "link/OrganLink.h"
#include "pages/keyboard/CustomMidiKeyboardComponent.h"

#include <juce_events/juce_events.h>

namespace orvane
{
// Decides what the editor does with the link's events, on the message thread and in the order
// they were posted: the end of a download (asked for again while its stop count is wrong), model
// changes (one refresh for all that came before it), the organ's requests to show a stop or a
// page, console stops and notes, and, when no organ is found, the user's choice between Retry,
// Demo and Cancel. While the organ changes its pipe set the editor waits, with a progress alert,
// for the new configuration (not forever: an organ that does not answer is told about), and so it
// does after asking the organ to swap two stops. Without the organ, a snapshot opened from a file is
// loaded like the demo organ.
class LinkController : public juce::MessageListener, public OrganLink::Listener, private juce::Timer
{
public:
    // How long the organ may take to start sending the configuration of a new pipe set (or of a swap).
    static constexpr int pipeSetAnswerMs = 15000;

    // What the controller asks of the editor window it serves.
    class Editor
    {
    public:
        virtual ~Editor() = default;
        // The common step back to the unlinked state.
        virtual void reset() = 0;
        // The link went down: the link button shows it, and the editor takes no input for a while.
        virtual void showLinkDown() = 0;
        // Empties the pages and the header of the organ they show (before a new organ is built).
        virtual void clearOrganData() = 0;
        // Builds every page from the model (once, after the first completed download).
        virtual void buildPages() = 0;
        virtual void setTabsEnabled(bool shouldBeEnabled) = 0;
        // Loads every page from the model.
        virtual void refreshAll() = 0;
        // The organ's console drew or retired a stop (the model already says so).
        virtual void showStopSwitched(int stop) = 0;
        // A download or a transfer is over: the editor takes input again.
        virtual void enableInput() = 0;
        // The editor takes no input while the organ works (a pipe set change).
        virtual void disableInput() = 0;
    };

    LinkController(OrganLink& link, EditorContext& context, CustomMidiKeyboardComponent& keyboard,
                   Editor& editor);
    ~LinkController() override;

    // OrganLink::Listener: every event is posted to this controller and handled in order, except a
    // ModelChanged while an earlier one waits (one refresh covers both).
    void post(InternalMessageType type, int param) override;
    void organPortsOpened() override;
    void organNotFound() override;
    void organSilent() override;

    void handleMessage(const juce::Message& message) override;

    bool isSwapPending() const { return swapPending; }

    // The last step of every configuration download (and of loading the demo organ).
    void finishDownload();

    // A snapshot opened without the organ takes the model's place, and the pages are built for it as
    // after a first download. Ignored while the organ is linked: the model stays the organ's.
    void showSnapshot(const OrganModel& snapshot);

    // The wait for a new pipe set's (or a swap's) configuration: while no download runs when it fires, the
    // organ has not answered, and the editor stops waiting and asks for the configuration the organ has.
    void timerCallback() override;

private:
    void organNotFoundAnswered(int chosenButton);
    void modelChanged();
    // A voice was chosen for a stop that another stop follows: now that the organ's configuration
    // with the choice has arrived, the follower gets the same voice.
    void giveFollowerItsVoice();
    // The organ's requests to show a stop or a page are ignored while a voicing sub-page is open.
    bool isTabPageShown() const;
    void stopSwitchedOnConsole(int stop, bool on);
    void pipeSetChangeStarted();
    // The new configuration has arrived (loaded) or the link went down (not loaded).
    void pipeSetChangeEnded(bool loaded);
    void swapStarted();
    // The swap's configuration has arrived (loaded), or the link went down or the organ did not answer.
    void swapEnded(bool loaded);

    OrganLink& link;
    EditorContext& context;
    CustomMidiKeyboardComponent& keyboard;
    Editor& editor;
    bool modelChangedPending = false;
    bool pipeSetChangePending = false;
    Subscription pipeSetChangeSubscription;
    Subscription snapshotSubscription;
    Subscription restoreSubscription;
    bool swapPending = false;
    Subscription swapSubscription;

    JUCE_DECLARE_NON_COPYABLE(LinkController)
};
} // namespace orvane
