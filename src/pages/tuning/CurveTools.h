#pragma once

// The key curve tools of the key tuning page: whole-curve edits on the 72 bytes of a key block
// (index = key, MIDI note 30 + index). A key byte lies in 4..124 with 64 neutral; 3 marks a muted
// key. Every curve these functions hand back holds only bytes in 3..124, whatever they were given.

#include "model/OrganModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace orvane
{
class EditBuilder;

// Which key block the key editor shows and edits.
enum class KeyEditMode
{
    volume = 0, // keyBlockA
    pitch = 1,  // keyBlockB
};

// The key editor's values (fractional after a break-point drag) and its per-key flags.
using KeyValues = std::array<float, keyCount>;
using KeyFlags = std::array<bool, keyCount>;

// ---- Step sizes (coarseSteps: the larger steps of ctrl+alt+1) ------------------------------------

int offsetStep(bool coarseSteps);                   // 2, coarse 6
float scaleFactor(int direction, bool coarseSteps); // 1.05 (coarse 1.15) for +1, its inverse for -1
int smoothWidth(bool coarseSteps);                  // 3 keys, coarse 5

// ---- The key editor's side -----------------------------------------------------------------------

// Adds delta to all 72 values, each then limited to 4..124 (addToAll).
void addToAll(KeyValues& values, float delta);
// Stretches all 72 values about 64 by factor in single precision, each then limited to 4..124 (scaleAll).
void scaleAll(KeyValues& values, float factor);
// The curve the editor shows (getValues): 3 for a muted key, else the whole part of its value.
KeyBlock curveFromValues(const KeyValues& values, const KeyFlags& muted);
// Loads a curve into the editor (setValues): the bytes become the values, the 3s the muted keys.
void loadCurve(const KeyBlock& curve, KeyValues& values, KeyFlags& muted);

// ---- The tools on a whole curve ------------------------------------------------------------------

// direction is +1 ("Offset +", "Scale +") or -1 ("Offset -", "Scale -").
KeyBlock offsetCurve(const KeyBlock& curve, int direction, bool coarseSteps);
KeyBlock scaleCurve(const KeyBlock& curve, int direction, bool coarseSteps);

// The next uniformly distributed integer in 0 .. bound - 1.
using RandomInt = std::function<int(int bound)>;
// A fresh generator seeded from the clock and the system's entropy: each call gives another sequence.
RandomInt clockSeededRandom();
// Moves every key that is not muted by -2..+2 at random and limits it to 14..114.
KeyBlock randomiseCurve(const KeyBlock& curve, const RandomInt& nextInt);

// Averages each key of 2..68 with its neighbours (3 keys wide, coarse 5), rounding half up; keys 0, 1
// and 69..71 keep their bytes. Muted keys take part with their 3 and stay muted; a key whose average
// falls to 3 becomes muted.
KeyBlock smoothCurve(const KeyBlock& curve, bool coarseSteps);

// Every key that is not muted back to 64.
KeyBlock resetCurve(const KeyBlock& curve);

// 3 stays 3 (muted), every other byte is limited to 4..124.
KeyBlock limitedToKeyRange(const KeyBlock& curve);

// The Copy/Paste buffer: a bare curve, tied to no stop and no mode.
class CurveClipboard
{
public:
    void copy(const KeyBlock& curve);
    bool isFull() const { return full; }
    // The copied curve; nothing before the first copy.
    std::optional<KeyBlock> paste() const;

private:
    KeyBlock curve{};
    bool full = false;
};

// ---- Storing into the selected stop --------------------------------------------------------------

// The key block of the mode: keyBlockA for volume, keyBlockB for pitch.
KeyBlock& keyBlockOf(StopRecord& stop, KeyEditMode mode);
// Stores the curve (limited to 3..124) in the stop's block of the mode and sends nothing: the
// store-only form of Reset.
void storeCurve(EditBuilder& edit, StopRecord& stop, KeyEditMode mode, const KeyBlock& curve);
// Stores as above and sends the whole block (SetKeyBlockA or SetKeyBlockB): the ending of every tool.
void storeAndSendCurve(EditBuilder& edit, StopRecord& stop, KeyEditMode mode, const KeyBlock& curve);
} // namespace orvane
