/*
 * Keeps a list of up to 256 named key curves, turns it into the fixed-size little-endian file
 * image and back, writes that image through a temporary file, and applies a chosen curve to a
 * stop. PresetCurves holds names and all 256 curve slots side by side: the name vector's length is
 * the preset count, and curve slot i belongs to name i. encodePresetFile and decodePresetFile
 * locate each slot with the offset helpers. PresetCurveStore only moves whole images between the
 * disk and those two functions. applyPresetCurve records its stored values and messages in the
 * caller's EditBuilder.
 */
#include "pages/tuning/PresetCurveFile.h"

#include "protocol/Edit.h"
#include "protocol/MessageCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <utility>

namespace orvane
{
namespace
{
constexpr const char* folderName = "Moraleth Orvane+";
constexpr const char* fileName = "PresetCurveFile";
constexpr const char* temporarySuffix = ".tmp";

// Start of name slot index; slot 2 begins at 4 + 2 × 64 = 132.
std::size_t nameSlotOffset(int index)
{
    return presetNamesOffset + std::size_t(index) * presetNameSlotSize;
}

// Start of curve slot index, one byte per key; with 72 keys, slot 1 begins at 16388 + 72 = 16460.
std::size_t curveSlotOffset(int index)
{
    return presetCurvesOffset + std::size_t(index) * std::size_t(keyCount);
}

// Assembles four bytes least significant first and sign-extends them by hand, so FF FF FF FF gives
// 4294967295 − 2^32 = −1; the caller then clamps that value.
std::int64_t readInt32(const wire::Bytes& image, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= std::uint32_t(image[offset + i]) << (8 * i);
    const std::int64_t value = bits;
    return (bits & 0x80000000u) != 0 ? value - (std::int64_t(1) << 32) : value;
}

// Stores the value's two's-complement bits least significant byte first, so 5 becomes 05 00 00 00.
void writeInt32(wire::Bytes& image, std::size_t offset, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        image[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Builds the text that write answers on failure; only an empty answer means success.
std::string saveFailure(const std::filesystem::path& path, const std::string& reason)
{
    return "The preset curves could not be saved to \"" + path.string() + "\": " + reason + ".";
}
} // namespace

// ---- The presets in memory -----------------------------------------------------------------------

PresetCurves::PresetCurves(std::vector<std::string> names, const CurveSlots& curves) : presetCurves(curves)
{
    // Extra names are dropped, so count() never exceeds the 256 curve slots.
    if (names.size() > std::size_t(maxPresetCurves))
        names.resize(std::size_t(maxPresetCurves));
    // Names are cut here as well as in add, so every stored name fits a file slot and still leaves
    // room for a terminating zero.
    for (std::string& name : names)
        name = presetNameCut(name);
    presetNames = std::move(names);
}

std::optional<KeyBlock> PresetCurves::curve(int index) const
{
    // Returns a copy of the slot; slots at count() and above may still hold bytes read from a
    // file, but they are not presets.
    if (index < 0 || index >= count())
        return std::nullopt;
    return presetCurves[std::size_t(index)];
}

bool PresetCurves::add(std::string_view name, const KeyBlock& curve)
{
    if (isFull())
        return false;
    // The curve goes into slot count() before the name is appended, because appending raises
    // count() to one past the new preset's index.
    presetCurves[presetNames.size()] = curve;
    presetNames.push_back(presetNameCut(name));
    return true;
}

bool PresetCurves::remove(int index)
{
    if (index < 0 || index >= count())
        return false;
    // Removing preset 0 of 3 shifts slots 1..255 down to 0..254 and then zeroes slot 255, so each
    // curve stays paired with its name, which the erase shifts the same way.
    presetNames.erase(presetNames.begin() + index);
    std::move(presetCurves.begin() + index + 1, presetCurves.end(), presetCurves.begin() + index);
    presetCurves.back() = KeyBlock{};
    return true;
}

std::string presetNameCut(std::string_view name)
{
    // Names of 63 bytes or fewer are kept whole.
    if (name.size() <= presetNameMaxBytes)
        return std::string(name);
    // The loop checks the first byte that would be dropped: with 62 ASCII bytes followed by a
    // three-byte character, name[63] is a continuation byte, so length falls to 62; name[62] is
    // that character's first byte, so 62 bytes are kept.
    std::size_t length = presetNameMaxBytes;
    // Back off to the first byte of a character that the cut would split (continuation bytes are 10xxxxxx).
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0u) == 0x80u)
        --length;
    return std::string(name.substr(0, length));
}

// ---- The file image ------------------------------------------------------------------------------

wire::Bytes encodePresetFile(const PresetCurves& presets)
{
    // Every byte not written below stays zero, and that zero terminates each name inside its
    // 64-byte slot.
    wire::Bytes image(presetFileSize, 0);
    if (presets.count() < 1)
        return image;
    writeInt32(image, 0, presets.count());
    for (int index = 0; index < presets.count(); ++index)
    {
        // Cutting again guarantees at most 63 bytes, so the slot's last byte stays zero.
        const std::string name = presetNameCut(presets.names()[std::size_t(index)]);
        std::copy(name.begin(), name.end(), image.begin() + std::ptrdiff_t(nameSlotOffset(index)));
    }
    // All 256 curve slots are written, including those past count(), so unused slots read from a
    // file survive a rewrite.
    for (int index = 0; index < maxPresetCurves; ++index)
    {
        const KeyBlock& curve = presets.curveSlots()[std::size_t(index)];
        std::copy(curve.begin(), curve.end(), image.begin() + std::ptrdiff_t(curveSlotOffset(index)));
    }
    return image;
}

PresetCurves decodePresetFile(wire::ByteView image)
{
    // Working on a zero-filled copy of full size lets a short image read its missing bytes as
    // zeros.
    wire::Bytes padded(presetFileSize, 0);
    const wire::ByteView used = image.first(presetFileSize);
    std::copy(used.begin(), used.end(), padded.begin());

    // A stored −1 clamps to 0 presets, and a stored 1000 clamps to 256.
    const auto count = static_cast<int>(std::clamp<std::int64_t>(readInt32(padded, 0), 0, maxPresetCurves));
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index)
    {
        const auto slot = padded.begin() + std::ptrdiff_t(nameSlotOffset(index));
        // A name ends at the first zero; a slot with no zero gives 64 bytes, which the constructor
        // then cuts to 63.
        const auto end = std::find(slot, slot + std::ptrdiff_t(presetNameSlotSize), 0);
        names.emplace_back(slot, end);
    }
    PresetCurves::CurveSlots curves{};
    for (int index = 0; index < maxPresetCurves; ++index)
    {
        const auto slot = padded.begin() + std::ptrdiff_t(curveSlotOffset(index));
        // Every curve slot is copied, whatever the count.
        std::copy(slot, slot + keyCount, curves[std::size_t(index)].begin());
    }
    return PresetCurves(std::move(names), curves);
}

// ---- Applying a preset ---------------------------------------------------------------------------

KeyBlock applyPresetCurve(EditBuilder& edit, StopRecord& stop, KeyEditMode mode, const KeyBlock& curve)
{
    // The limited curve is both stored and returned, so the caller's view matches what the stop
    // holds.
    const KeyBlock applied = limitedToKeyRange(curve);
    storeAndSendCurve(edit, stop, mode, applied);
    if (mode != KeyEditMode::pitch)
        return applied;
    // The volume curve's mutes follow the preset: keys muted there are unmuted, the preset's muted
    // keys are muted; each such key is sent alone.
    for (int key = 0; key < keyCount; ++key)
    {
        // volume is a reference into the stop's keyBlockA, and it is handed to edit.set as the
        // value to change.
        std::uint8_t& volume = stop.keyBlockA[std::size_t(key)];
        const bool mutedByPreset = applied[std::size_t(key)] == mutedKeyValue;
        // Keys muted in neither block are left alone; a key muted in both is still set to the
        // muted value and sent.
        if (volume != mutedKeyValue && !mutedByPreset)
            continue;
        edit.set(volume, mutedByPreset ? mutedKeyValue : neutralKeyValue);
        // key is captured by value, so each message names its own key and not the loop's final
        // value.
        edit.message([&stop, key] { return messages::setKeyBlockAPart(stop, stop, key, 1); });
    }
    return applied;
}

// ---- The file ------------------------------------------------------------------------------------

PresetCurveStore::PresetCurveStore(std::filesystem::path documentsFolder)
    : documents(std::move(documentsFolder))
{
}

std::filesystem::path PresetCurveStore::folder() const
{
    return documents / folderName;
}

std::filesystem::path PresetCurveStore::file() const
{
    return folder() / fileName;
}

bool PresetCurveStore::read(PresetCurves& presets) const
{
    std::error_code error;
    // The error_code overload reports a missing path as false instead of throwing.
    if (!std::filesystem::is_regular_file(file(), error))
        return false;
    std::ifstream in(file(), std::ios::binary);
    if (!in)
        return false;
    wire::Bytes image(presetFileSize);
    // A file shorter than the image sets eofbit and failbit but not badbit, so only bad() counts
    // as failure; gcount gives the bytes actually read, and decodePresetFile pads the rest with
    // zeros.
    in.read(reinterpret_cast<char*>(image.data()), std::streamsize(image.size()));
    if (in.bad())
        return false;
    image.resize(std::size_t(in.gcount()));
    presets = decodePresetFile(image);
    return true;
}

std::string PresetCurveStore::write(const PresetCurves& presets) const
{
    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(folder(), error);
    if (error)
        return saveFailure(folder(), error.message());

    // The temporary file sits beside the target, so the final rename stays within one folder.
    std::filesystem::path temporary = file();
    temporary += temporarySuffix;
    const wire::Bytes image = encodePresetFile(presets);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
        return saveFailure(temporary, "the file cannot be created");
    out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    // close() flushes the stream, so checking it afterwards catches both a failed write and a
    // failed flush.
    out.close();
    if (!out)
    {
        // The removal's own error is ignored; the write failure is what gets reported.
        std::filesystem::remove(temporary, error);
        return saveFailure(temporary, "the file cannot be written");
    }
    // rename replaces an existing preset file, so the old file is replaced only once the new image
    // is complete.
    std::filesystem::rename(temporary, file(), error);
    if (error)
    {
        // The message is taken first, because remove reuses error and would overwrite it.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        return saveFailure(file(), reason);
    }
    return {};
}
} // namespace orvane
