#pragma once

#include "editor/EditorContext.h"

#include <juce_events/juce_events.h>

#include <set>

namespace orvane
{
// Auditioning a voice of a stop: the stop is drawn, the notes the user holds stop, the organ is
// told to sound the voice, and the held notes sound again with it. Ending the audition puts the
// stop back as it was and gives the organ the stop's own voice again. The audition's stop and voice
// are the link's (LinkState), so that a link going down can end it too.
class VoiceAudition : private juce::MultiTimer
{
public:
    enum TimerId : int
    {
        resoundTimer = 0,   // the held notes sound again
        noteInputTimer = 1, // notes from the keyboards are played again
        voiceTimer = 2,     // the organ is told to sound the auditioned voice
    };
    static constexpr int resoundDelayMs = 800;
    static constexpr int noteInputDelayMs = 1000;
    static constexpr int voiceDelayMs = 800;
    static constexpr int noteVelocity = 96;

    explicit VoiceAudition(EditorContext& context);
    ~VoiceAudition() override;

    // Before a new audition: its voice follows in a moment (the voice timer), the keyboards are not
    // played meanwhile, the held notes stop, and the audition before it ends.
    void prepareNext();
    // Auditions voice `voice` of stop slot `stop`, a stop the organ sent: the stop is drawn.
    void begin(int stop, int voice);
    // Puts the auditioned stop back (drawn or not, as before) and gives it its own voice again, and
    // the stop that followed the audition too. Notes are played again a second later.
    void end();
    // Only the stop's switch is put back: the organ is about to be given a voice for the stop.
    void restoreSwitchOnly();
    bool isActive() const { return context.link.auditionActive(); }

    // The page is shown or not: the timers act only while it is.
    void setPageShown(bool shown) { pageShown = shown; }
    // The channel the held notes sound on: the section device of the stop.
    void setChannelFor(int stop);

    void timerCallback(int timerId) override;

private:
    void forget();
    void sendVoiceOperation(int stop, int operation, int voice);
    void restoreSwitch();

    EditorContext& context;
    Subscription notesSubscription;
    std::set<int> notesSounding;
    std::set<int> notesHeld;
    int channel = 0;
    bool wasOn = false;
    int follower = -1; // the stop told to audition with the auditioned one, or -1
    bool pageShown = false;
};
} // namespace orvane
