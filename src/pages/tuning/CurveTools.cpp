/*
 * Provides whole-curve tools on a stop's 72-byte key block and on the float values the key editor
 * holds. Offset and scale reuse the editor's own routines: throughEditor loads the bytes into
 * values and muted flags, applies the operation, and converts back with muted keys set to 3 again.
 * Randomise, smooth and reset work on the bytes directly, and smoothing and pasting end with
 * limitedToKeyRange. storeCurve records the limited curve through an EditBuilder, and
 * storeAndSendCurve also adds the SetKeyBlock message for the mode.
 */
#include "pages/tuning/CurveTools.h"

#include "protocol/Edit.h"
#include "protocol/MessageCatalogue.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <random>

namespace orvane
{
namespace
{
constexpr int randomSpread = 2; // Random moves a key by -2..+2
// Randomise clamps its results into 14..114, a range narrower than the key range.
constexpr int lowestRandomValue = 14;
constexpr int highestRandomValue = 114;
// Smooth leaves the two lowest and the three highest keys as they are, whatever its width.
constexpr int firstSmoothedKey = 2;
// With width 3 the window centres run over keys 1..70, but only centres 2..68 are written.
constexpr int lastSmoothedKey = 68;

std::uint8_t toByte(int value)
{
    // Callers pass values already clamped to 0..255 or to the key range.
    return static_cast<std::uint8_t>(value);
}
} // namespace

// ---- Step sizes ----------------------------------------------------------------------------------

int offsetStep(bool coarseSteps)
{
    return coarseSteps ? 6 : 2;
}

float scaleFactor(int direction, bool coarseSteps)
{
    // Scale minus divides by the same factor, so +1 then -1 returns close to the start, apart from
    // truncation to bytes.
    const float factor = coarseSteps ? 1.15f : 1.05f;
    return direction < 0 ? 1.0f / factor : factor;
}

int smoothWidth(bool coarseSteps)
{
    return coarseSteps ? 5 : 3;
}

// ---- The key editor's side -----------------------------------------------------------------------

void addToAll(KeyValues& values, float delta)
{
    for (float& value : values)
        value = std::clamp(value + delta, float(lowestKeyValue), float(highestKeyValue));
}

void scaleAll(KeyValues& values, float factor)
{
    constexpr float neutral = neutralKeyValue;
    for (float& value : values)
        value =
            std::clamp((value - neutral) * factor + neutral, float(lowestKeyValue), float(highestKeyValue));
}

KeyBlock curveFromValues(const KeyValues& values, const KeyFlags& muted)
{
    KeyBlock curve{};
    for (std::size_t key = 0; key < curve.size(); ++key)
        curve[key] =
            muted[key] ? mutedKeyValue : toByte(static_cast<int>(std::clamp(values[key], 0.0f, 255.0f)));
    return curve;
}

void loadCurve(const KeyBlock& curve, KeyValues& values, KeyFlags& muted)
{
    for (std::size_t key = 0; key < curve.size(); ++key)
    {
        values[key] = curve[key];
        // Every byte equal to the muted value marks its key muted. Every other byte becomes its
        // value unchanged, even outside 4..124.
        muted[key] = curve[key] == mutedKeyValue;
    }
}

// ---- The tools on a whole curve ------------------------------------------------------------------

namespace
{
// Runs an editor operation on the editor's image of the curve and reads the curve back.
template <typename EditorOperation> KeyBlock throughEditor(const KeyBlock& curve, EditorOperation operation)
{
    KeyValues values{};
    KeyFlags muted{};
    loadCurve(curve, values, muted);
    // The operation also changes muted keys' values, but curveFromValues overwrites them with the
    // muted byte.
    operation(values);
    return curveFromValues(values, muted);
}
} // namespace

KeyBlock offsetCurve(const KeyBlock& curve, int direction, bool coarseSteps)
{
    // Coarse steps with direction -1 give a delta of -6.
    const float delta = static_cast<float>(offsetStep(coarseSteps) * direction);
    return throughEditor(curve, [delta](KeyValues& values) { addToAll(values, delta); });
}

KeyBlock scaleCurve(const KeyBlock& curve, int direction, bool coarseSteps)
{
    const float factor = scaleFactor(direction, coarseSteps);
    return throughEditor(curve, [factor](KeyValues& values) { scaleAll(values, factor); });
}

RandomInt clockSeededRandom()
{
    std::random_device entropy;
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Mixes one entropy word with both 32-bit halves of the clock ticks, so generators created
    // close together still differ.
    std::seed_seq seed{entropy(), static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
    return [generator = std::mt19937(seed)](int bound) mutable
    { return std::uniform_int_distribution<int>(0, std::max(bound, 1) - 1)(generator); };
}

KeyBlock randomiseCurve(const KeyBlock& curve, const RandomInt& nextInt)
{
    KeyBlock result = curve;
    for (std::uint8_t& value : result)
    {
        if (value == mutedKeyValue)
            continue;
        // A draw of 0..4, clamped in case nextInt goes out of range, is shifted to -2..+2.
        const int change = std::clamp(nextInt(2 * randomSpread + 1), 0, 2 * randomSpread) - randomSpread;
        // A byte of 120 ends at 114 at most, and a byte of 10 ends at 14.
        value = toByte(std::clamp(value + change, lowestRandomValue, highestRandomValue));
    }
    return result;
}

KeyBlock smoothCurve(const KeyBlock& curve, bool coarseSteps)
{
    const int width = smoothWidth(coarseSteps);
    const int half = (width - 1) / 2;
    KeyBlock smoothed = curve;
    // Each new key is added to the sum and the oldest removed after use, so every window costs one
    // addition and one subtraction.
    int windowSum = 0; // the bytes of keys key - width + 1 .. key
    for (int key = 0; key < keyCount; ++key)
    {
        windowSum += curve[std::size_t(key)];
        if (key < width - 1)
            continue;
        // With width 3 (half 1), key 4 closes the window 2..4 centred on key 3. Bytes 61, 70 and
        // 72 average 67.67, and adding 0.5 and truncating stores 68.
        const int centre = key - half;
        if (centre >= firstSmoothedKey && centre <= lastSmoothedKey)
        {
            const float average = static_cast<float>(windowSum) / static_cast<float>(width);
            // Sums come from curve, not smoothed, so every average uses the original bytes.
            smoothed[std::size_t(centre)] = toByte(static_cast<int>(average + 0.5f));
        }
        windowSum -= curve[std::size_t(key - width + 1)];
    }
    for (std::size_t key = 0; key < curve.size(); ++key)
        if (curve[key] == mutedKeyValue)
            smoothed[key] = mutedKeyValue;
    // Clamps averages below 4 or above 124, except an average of exactly 3, which stays 3 and so
    // reads as muted.
    return limitedToKeyRange(smoothed);
}

KeyBlock resetCurve(const KeyBlock& curve)
{
    KeyBlock result{};
    std::transform(curve.begin(), curve.end(), result.begin(),
                   [](std::uint8_t value)
                   { return value == mutedKeyValue ? mutedKeyValue : neutralKeyValue; });
    return result;
}

KeyBlock limitedToKeyRange(const KeyBlock& curve)
{
    KeyBlock result{};
    std::transform(curve.begin(), curve.end(), result.begin(),
                   [](std::uint8_t value) {
                       // The muted byte passes unchanged. Any other byte, including 0..2, is
                       // raised to 4 or lowered to 124.
                       return value == mutedKeyValue
                                  ? value
                                  : toByte(std::clamp<int>(value, lowestKeyValue, highestKeyValue));
                   });
    return result;
}

void CurveClipboard::copy(const KeyBlock& copied)
{
    curve = copied;
    // Once set, full never goes back to false. Later copies only replace the curve.
    full = true;
}

std::optional<KeyBlock> CurveClipboard::paste() const
{
    if (!full)
        return std::nullopt;
    // Limits on the way out, so a pasted curve keeps the key range whatever was copied.
    return limitedToKeyRange(curve);
}

// ---- Storing into the selected stop --------------------------------------------------------------

KeyBlock& keyBlockOf(StopRecord& stop, KeyEditMode mode)
{
    return mode == KeyEditMode::pitch ? stop.keyBlockB : stop.keyBlockA;
}

void storeCurve(EditBuilder& edit, StopRecord& stop, KeyEditMode mode, const KeyBlock& curve)
{
    edit.set(keyBlockOf(stop, mode), limitedToKeyRange(curve));
}

void storeAndSendCurve(EditBuilder& edit, StopRecord& stop, KeyEditMode mode, const KeyBlock& curve)
{
    storeCurve(edit, stop, mode, curve);
    // The message comes from a lambda holding a reference to stop, so it reflects the stop as it
    // is when the lambda runs.
    edit.message(
        [&stop, mode]
        {
            return mode == KeyEditMode::pitch ? messages::setKeyBlockB(stop, stop)
                                              : messages::setKeyBlockA(stop, stop);
        });
}
} // namespace orvane
