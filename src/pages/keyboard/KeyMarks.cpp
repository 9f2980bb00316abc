/*
 * Turns a stop record into one mark per key view note, from the stop's key range and per-key mute
 * bytes, or marks every key playable when the stop's header voice is orchestral.
 */
#include "pages/keyboard/KeyMarks.h"

#include "model/CurrentVoice.h"

namespace orvane
{
namespace
{
constexpr int lastKeyNote = firstKeyNote + keyCount - 1;
constexpr int sectionZeroHighestNote = 72; // C5

// Voices of these types sound over the whole keyboard, whatever the stop's key range and mutes.
bool playsEveryKey(const StopRecord& stop)
{
    // A negative index means no header voice, so the range and mutes apply.
    const int voice = headerVoiceIndex(stop);
    if (voice < 0)
        return false;
    return isOrchestralVoice(stop.voices[static_cast<std::size_t>(voice)].voiceType);
}

int markInRange(const StopRecord& stop, int note)
{
    // The mute byte is checked first, so a muted key outside the range still shows muted; the key
    // view's first note reads entry 0.
    if (stop.keyBlockA[static_cast<std::size_t>(note - firstKeyNote)] == mutedKeyValue)
        return mutedKey;
    // Inclusive bounds: with params 36 and 96, note 35 is unavailable and 36 playable.
    return note < stop.params[0] || note > stop.params[1] ? unavailableKey : playableKey;
}
} // namespace

void computeKeyMarks(const StopRecord* stop, KeyMarks& marks)
{
    const bool everyKey = stop != nullptr && playsEveryKey(*stop);
    for (int note = firstKeyNote; note <= lastKeyNote; ++note)
    {
        int mark = unavailableKey;
        if (everyKey)
            mark = stop->section == 0 && note > sectionZeroHighestNote ? unavailableKey : playableKey;
        else if (stop != nullptr)
            mark = markInRange(*stop, note);
        marks[static_cast<std::size_t>(note)] = mark;
    }
}
} // namespace orvane
