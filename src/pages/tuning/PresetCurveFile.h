#pragma once

// The library of named key curves kept on the computer, its file image and its file.
//
// The file "PresetCurveFile" (no extension, in the folder "Moraleth Orvane+" of the user's documents
// folder) is always 34820 bytes, little-endian:
//   0      int32      number of presets, 0..256
//   4      256 x 64   name slots: UTF-8 text of at most 63 bytes, then zeros
//   16388  256 x 72   curve slots: byte k = key k (MIDI note 30 + k)

#include "model/OrganModel.h"
#include "pages/tuning/CurveTools.h"
#include "protocol/ByteView.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane
{
class EditBuilder;

inline constexpr int maxPresetCurves = 256;
inline constexpr std::size_t presetNameSlotSize = 64;
inline constexpr std::size_t presetNameMaxBytes = presetNameSlotSize - 1;
inline constexpr std::size_t presetNamesOffset = 4;
inline constexpr std::size_t presetCurvesOffset = presetNamesOffset + maxPresetCurves * presetNameSlotSize;
inline constexpr std::size_t presetFileSize = presetCurvesOffset + maxPresetCurves * std::size_t(keyCount);
static_assert(presetCurvesOffset == 16388 && presetFileSize == 34820);

// Shown when "Add" is pressed while the library is full.
inline constexpr std::string_view presetsFullTitle = "Preset Curves Full";
inline constexpr std::string_view presetsFullMessage =
    "The preset curve file holds 256 presets, as many as it can. Remove a preset before adding another one.";

// The presets in file order. A preset is a name and a bare curve: no mode, no stop.
class PresetCurves
{
public:
    using CurveSlots = std::array<KeyBlock, maxPresetCurves>;

    PresetCurves() = default;
    // Names beyond the 256th are dropped.
    PresetCurves(std::vector<std::string> names, const CurveSlots& curves);

    int count() const { return static_cast<int>(presetNames.size()); }
    bool isFull() const { return count() >= maxPresetCurves; }
    const std::vector<std::string>& names() const { return presetNames; }
    // All 256 curve slots; those from count() upward hold no preset.
    const CurveSlots& curveSlots() const { return presetCurves; }
    // The curve of preset index; nothing for an index that holds no preset.
    std::optional<KeyBlock> curve(int index) const;

    // Appends a preset, its name cut to 63 bytes (never inside a UTF-8 character). Refused (false,
    // nothing changes) when 256 presets exist.
    bool add(std::string_view name, const KeyBlock& curve);
    // Removes preset index; the later ones move down and the freed last slot is zeroed. False when
    // the index holds no preset.
    bool remove(int index);

private:
    std::vector<std::string> presetNames;
    CurveSlots presetCurves{};
};

// The text cut to at most 63 bytes without splitting a UTF-8 character.
std::string presetNameCut(std::string_view name);

// The 34820-byte image: all zero without presets; otherwise the count, the names of the presets
// and all 256 curve slots.
wire::Bytes encodePresetFile(const PresetCurves& presets);
// Reads an image of any length: a short one as if padded with zeros, bytes past 34820 ignored. A
// count outside 0..256 is clamped into it: a negative count reads as no presets, one above 256 as 256
// presets, since every slot the file holds is then shown and nothing in it is hidden or lost.
PresetCurves decodePresetFile(wire::ByteView image);

// Applies a preset's curve (limited to 3..124) to the stop in the mode and answers it as the new
// work curve. Volume: keyBlockA := curve, SetKeyBlockA. Pitch: keyBlockB := curve, SetKeyBlockB, then
// the preset's mutes replace the stop's: per key, a muted key of keyBlockA is set to 64 and sent,
// then a key holding 3 in the preset is set to 3 in keyBlockA and sent (SetKeyBlockAPart, one key).
KeyBlock applyPresetCurve(EditBuilder& edit, StopRecord& stop, KeyEditMode mode, const KeyBlock& curve);

// The preset file in the documents folder given to it (the platform's documents location in the
// program, a temporary folder in tests).
class PresetCurveStore
{
public:
    explicit PresetCurveStore(std::filesystem::path documentsFolder);

    std::filesystem::path folder() const; // <documents>/Moraleth Orvane+
    std::filesystem::path file() const;   // <folder>/PresetCurveFile

    // Replaces presets with the file's; false, presets unchanged, when there is no readable file.
    // Reading never writes: a damaged file stays as it is until the user adds or removes a preset.
    bool read(PresetCurves& presets) const;
    // Writes the image to a temporary file beside the preset file and then replaces the preset file
    // with it, creating the folder when needed. Answers an empty text on success, else what went
    // wrong; a failed write leaves the previous file as it was.
    std::string write(const PresetCurves& presets) const;

private:
    std::filesystem::path documents;
};
} // namespace orvane
