#include "pages/tuning/KeyCurveStore.h"

#include "protocol/MessageCatalogue.h"
#include "protocol/OrganSender.h"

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
    const int linked = model.stops[static_cast<std::size_t>(stop)].linkedStop;
    if (linked == stop || !isValidStopSlot(linked))
        return nullptr;
    return &model.stops[static_cast<std::size_t>(linked)];
}

void mirrorMutes(OrganSender& sender, StopRecord& selected, StopRecord& linked, keycurve::KeyRange range)
{
    for (int key = range.first; key <= range.last; ++key)
    {
        if (keyOf(selected.keyBlockA, key) == mutedKeyValue)
            keyOf(linked.keyBlockA, key) = mutedKeyValue;
        else if (keyOf(linked.keyBlockA, key) == mutedKeyValue)
            keyOf(linked.keyBlockA, key) = neutralKeyValue;
        else
            continue;
        sender.send(messages::setKeyBlockAPart(linked, selected, key, 1));
    }
}
} // namespace

void storeKeyRange(OrganSender& sender, OrganModel& model, int stop, KeyEditMode mode,
                   const KeyBlock& workCurve, keycurve::KeyRange range)
{
    const int first = std::max(range.first, 0);
    const int last = std::min(range.last, keyCount - 1);
    if (!isValidStopSlot(stop) || first > last)
        return;

    StopRecord& selected = model.stops[static_cast<std::size_t>(stop)];
    const KeyBlock curve = limitedToKeyRange(workCurve);
    const int count = last - first + 1;
    if (mode == KeyEditMode::pitch)
    {
        selected.keyBlockB = curve;
        sender.send(messages::setKeyBlockBPart(selected, selected, first, count));
        for (int key = first; key <= last; ++key)
        {
            if (keyOf(selected.keyBlockB, key) != mutedKeyValue)
                continue;
            keyOf(selected.keyBlockA, key) = mutedKeyValue;
            sender.send(messages::setKeyBlockAPart(selected, selected, key, 1));
        }
    }
    else
    {
        selected.keyBlockA = curve;
        sender.send(messages::setKeyBlockAPart(selected, selected, first, count));
    }

    if (StopRecord* linked = linkedStopOf(model, stop))
        mirrorMutes(sender, selected, *linked, {first, last});
}

void saveCurvesForModeSwitch(ModeCurves& curves, StopRecord* stop, const KeyFlags& muted, KeyEditMode to)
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
            curves.work[key] = curves.volume[key] = curves.pitch[key] = neutralKeyValue;
            if (stop != nullptr)
                stop->keyBlockA[key] = stop->keyBlockB[key] = neutralKeyValue;
        }
        left[key] = curves.work[key];
    }
}
} // namespace orvane
