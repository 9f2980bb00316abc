/*
 * Runs the timing of a voice audition. The noteSounding subscription keeps a set of the notes now
 * sounding; prepareNext turns them off, keeps them in notesHeld and starts the voice timer. When
 * that timer fires, the audition message goes to the stop and to any follower stop, and the
 * resound timer then plays the held notes again. end puts the stop's switch back, sends the end of
 * the audition and starts the timer that re-enables keyboard input. Each timer runs once, and none
 * acts while the page is hidden.
 */
#include "pages/voices/VoiceAudition.h"

#include "editor/PageMode.h"
#include "pages/voices/VoicesRules.h"

namespace orvane
{
namespace
{
// The channel is the section device modulo 16: device 18 sounds on channel 2.
constexpr int midiChannels = 16;
}

VoiceAudition::VoiceAudition(EditorContext& editorContext) : context(editorContext)
{
    notesSubscription = context.topics.noteSounding.subscribe(
        [this](int note, bool on)
        {
            if (on)
                notesSounding.insert(note);
            else
                notesSounding.erase(note);
        });
}

VoiceAudition::~VoiceAudition()
{
    // Every timer is stopped so that no callback runs once the object is gone.
    stopTimer(resoundTimer);
    stopTimer(noteInputTimer);
    stopTimer(voiceTimer);
}

void VoiceAudition::setChannelFor(int stop)
{
    if (isReceivedStop(context.model, stop))
        channel = context.model.stops[static_cast<std::size_t>(stop)].sectionDevice % midiChannels;
}

void VoiceAudition::prepareNext()
{
    startTimer(voiceTimer, voiceDelayMs);
    context.link.noteInputEnabled = false;
    // The notes sounding now are kept to be played again. Note-offs go out only while the output
    // is open, but the set is cleared either way.
    notesHeld = notesSounding;
    if (context.edits.isOutputOpen())
        for (const int note : notesHeld)
            context.edits.noteOff(channel, note, noteVelocity);
    notesSounding.clear();
    end();
}

void VoiceAudition::begin(int stop, int voice)
{
    const auto& record = context.model.stops[static_cast<std::size_t>(stop)];
    // wasOn keeps the stop's switch state so that end can put it back; the caller has already
    // checked that `stop` is a received stop.
    wasOn = record.isOn != 0;
    context.link.auditionStop = stop;
    context.link.auditionValue = voice;
    setChannelFor(stop);
    context.edits.switchStop(stop, true, {alternativeVoicesPage, stop});
}

void VoiceAudition::end()
{
    if (isActive())
    {
        restoreSwitch();
        // The follower gets the same end message with the same voice value as the auditioned stop.
        sendVoiceOperation(context.link.auditionStop, wire::voiceOperation::endAudition,
                           context.link.auditionValue);
        if (follower >= 0)
            sendVoiceOperation(follower, wire::voiceOperation::endAudition, context.link.auditionValue);
        forget();
    }
    // The note input timer starts even when no audition was active.
    startTimer(noteInputTimer, noteInputDelayMs);
}

void VoiceAudition::restoreSwitchOnly()
{
    // Unlike end, no end message is sent, as the organ is about to be given a voice for this stop
    // anyway.
    if (!isActive())
        return;
    restoreSwitch();
    forget();
}

void VoiceAudition::restoreSwitch()
{
    const int stop = context.link.auditionStop;
    if (isReceivedStop(context.model, stop))
        context.edits.switchStop(stop, wasOn, {alternativeVoicesPage, stop});
}

void VoiceAudition::forget()
{
    context.link.auditionStop = -1;
    context.link.auditionValue = -1;
    follower = -1;
}

void VoiceAudition::sendVoiceOperation(int stop, int operation, int voice)
{
    if (!isReceivedStop(context.model, stop))
        return;
    const auto number = context.model.stops[static_cast<std::size_t>(stop)].number;
    auto edit = context.beginEdit();
    edit.message([number, operation, voice]
                 { return messages::stopVoiceOperation(number, operation, voice); });
    context.edits.apply(edit);
}

void VoiceAudition::timerCallback(int timerId)
{
    // Each timer stops itself first, so that every start of a timer gives exactly one callback.
    stopTimer(timerId);
    if (!pageShown)
        return;
    switch (timerId)
    {
    case voiceTimer:
        if (!isActive())
            return;
        sendVoiceOperation(context.link.auditionStop, wire::voiceOperation::audition,
                           context.link.auditionValue);
        // The follower is worked out from the current stop at the moment the voice is sent.
        follower = auditionFollower(context.model, context.currentStop());
        if (follower >= 0)
            sendVoiceOperation(follower, wire::voiceOperation::audition, context.link.auditionValue);
        startTimer(resoundTimer, resoundDelayMs);
        break;
    case resoundTimer:
        notesSounding = notesHeld;
        for (const int note : notesHeld)
            context.edits.noteOn(channel, note, noteVelocity);
        break;
    case noteInputTimer:
        context.link.noteInputEnabled = true;
        break;
    default:
        break;
    }
}
} // namespace orvane
