#pragma once

// How the key tuning page keeps the selected stop's key curves: storing the keys a stroke changed
// and sending them as partial key blocks, mirroring mutes to the linked stop, and saving both curves
// when the page switches between its volume and pitch modes.

#include "model/OrganModel.h"
#include "pages/tuning/CurveTools.h"
#include "pages/tuning/KeyCurveEditing.h"

namespace orvane
{
class EditBuilder;

// Adds to `edit`: the curve now shown (`workCurve`, limited to 3..124) stored in stop slot `stop`, sending
// keys range.first .. range.last of it. Volume: keyBlockA := curve, one SetKeyBlockAPart for the range.
// Pitch: keyBlockB := curve, one SetKeyBlockBPart for the range, then every key of the range that
// holds 3 is muted in keyBlockA too and sent alone. Then the mutes of the range are mirrored to the
// stop's linked stop both ways (a muted key mutes it there, an unmuted key unmutes a mute there to
// 64), each key sent alone; the key messages always carry the selected stop's bytes. Nothing happens
// for a stop slot outside the table; the range is cut to the 72 keys.
void storeKeyRange(EditBuilder& edit, OrganModel& model, int stop, KeyEditMode mode,
                   const KeyBlock& workCurve, keycurve::KeyRange range);

// The curves of the selected stop as the page holds them: both modes as last loaded or saved by a
// mode switch, and the one now shown.
struct ModeCurves
{
    KeyBlock volume{};
    KeyBlock pitch{};
    KeyBlock work{};
};

// A real switch of the page to mode `to` (the caller skips it when the mode does not change): the
// curve being left is saved from `work`, keys muted in the editor (`muted`) are muted (3) in both
// curves, and a key that the curve being entered holds muted but the editor no longer does is
// unmuted everywhere: 64 in both curves, the work curve and, through `edit`, both blocks of `stop` (no
// message). The
// caller then shows the curve of `to` and reads the work curve back from the editor.
void saveCurvesForModeSwitch(ModeCurves& curves, EditBuilder& edit, StopRecord* stop, const KeyFlags& muted,
                             KeyEditMode to);
} // namespace orvane
