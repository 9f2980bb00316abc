/*
 * Turns an edited key curve into model changes and messages for the selected stop. storeKeyRange
 * cuts the range to the 72 keys and writes the whole limited curve into the block of the current
 * mode. It asks for one partial message for the range, and in pitch mode adds single-key mutes. It
 * then hands a local copy of the resulting volume block to mirrorMutes for the linked stop.
 * saveCurvesForModeSwitch works only on the page's held curves and, through the edit, the stop's
 * blocks, with no message.
 */
#include "pages/tuning/KeyCurveStore.h"

#include "protocol/Edit.h"
#include "protocol/MessageCatalogue.h"

#include <algorithm>

namespace orvane
{
namespace
{
std::uint8_t& keyOf(KeyBlock& block, int key)
{
    return block[static_cast<std::size_t>(key)];
}

// The linked stop of `stop`, or nothing for none, a slot outside the table or the stop itself.
StopRecord* linkedStopOf(OrganModel& model, int stop)
{
    // A stop linked to itself counts as unlinked, so mirroring never writes the selected stop
    // twice.
    const int linked = model.stops[static_cast<std::size_t>(stop)].linkedStop;
    if (linked == stop || !isValidStopSlot(linked))
        return nullptr;
    return &model.stops[static_cast<std::size_t>(linked)];
}

// Mutes of `volume` (the selected stop's volume curve as the edit leaves it) mirrored to the linked
// stop, each key sent alone with the selected stop's bytes.
void mirrorMutes(EditBuilder& edit, StopRecord& selected, const KeyBlock& volume, StopRecord& linked,
                 keycurve::KeyRange range)
{
    for (int key = range.first; key <= range.last; ++key)
    {
        auto& linkedKey = keyOf(linked.keyBlockA, key);
        // Only a key muted here, or unmuted here while muted on the linked stop, reaches the
        // message; any other key is skipped and costs nothing.
        if (volume[static_cast<std::size_t>(key)] == mutedKeyValue)
            edit.set(linkedKey, mutedKeyValue);
        else if (linkedKey == mutedKeyValue)
            edit.set(linkedKey, neutralKeyValue);
        else
            continue;
        edit.message([&linked, &selected, key]
                     { return messages::setKeyBlockAPart(linked, selected, key, 1); });
    }
}
} // namespace

void storeKeyRange(EditBuilder& edit, OrganModel& model, int stop, KeyEditMode mode,
                   const KeyBlock& workCurve, keycurve::KeyRange range)
{
    // Out-of-range ends are cut rather than refused: {-3, 80} becomes 0 .. 71, a count of 72.
    const int first = std::max(range.first, 0);
    const int last = std::min(range.last, keyCount - 1);
    if (!isValidStopSlot(stop) || first > last)
        return;

    StopRecord& selected = model.stops[static_cast<std::size_t>(stop)];
    const KeyBlock curve = limitedToKeyRange(workCurve);
    const int count = last - first + 1;
    // A copy of the volume block as this edit will leave it; mirrorMutes reads this copy, not
    // selected.keyBlockA.
    KeyBlock volume = selected.keyBlockA;
    if (mode == KeyEditMode::pitch)
    {
        edit.set(selected.keyBlockB, curve);
        edit.message([&selected, first, count]
                     { return messages::setKeyBlockBPart(selected, selected, first, count); });
        for (int key = first; key <= last; ++key)
        {
            if (curve[static_cast<std::size_t>(key)] != mutedKeyValue)
                continue;
            edit.set(keyOf(selected.keyBlockA, key), mutedKeyValue);
            keyOf(volume, key) = mutedKeyValue;
            edit.message([&selected, key] { return messages::setKeyBlockAPart(selected, selected, key, 1); });
        }
    }
    else
    {
        edit.set(selected.keyBlockA, curve);
        volume = curve;
        edit.message([&selected, first, count]
                     { return messages::setKeyBlockAPart(selected, selected, first, count); });
    }

    if (StopRecord* linked = linkedStopOf(model, stop))
        mirrorMutes(edit, selected, volume, *linked, {first, last});
}

void saveCurvesForModeSwitch(ModeCurves& curves, EditBuilder& edit, StopRecord* stop, const KeyFlags& muted,
                             KeyEditMode to)
{
    const bool toVolume = to == KeyEditMode::volume;
    KeyBlock& entered = toVolume ? curves.volume : curves.pitch;
    KeyBlock& left = toVolume ? curves.pitch : curves.volume;
    for (std::size_t key = 0; key < muted.size(); ++key)
    {
        if (muted[key])
        {
            curves.work[key] = mutedKeyValue;
            entered[key] = mutedKeyValue;
        }
        else if (entered[key] == mutedKeyValue)
        {
            // Example: key 5 holds 3 in the pitch curve but is no longer muted in the editor, so
            // entering pitch writes 64 to work, volume and pitch.
            curves.work[key] = curves.volume[key] = curves.pitch[key] = neutralKeyValue;
            if (stop != nullptr)
                edit.set(stop->keyBlockA[key], neutralKeyValue).set(stop->keyBlockB[key], neutralKeyValue);
        }
        // Runs after the mute handling, so a key muted in the editor is saved as 3 into the curve
        // being left as well.
        left[key] = curves.work[key];
    }
}
} // namespace orvane
