#pragma once

#include "protocol/MessageCatalogue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane
{
// A file on its way into the organ: the name and type tag its dump header carries, and its bytes,
// read whole before the transfer starts.
struct UploadFile
{
    std::string name;
    messages::FileTypeTag typeTag{};
    std::vector<std::uint8_t> data;
};

// How a transfer begins: a MIDI song (and the other plain files) at once; a reverb preset after
// announcing itself with TransferRequest; a voice file announced and then only once the organ allows.
enum class UploadStart
{
    immediately,
    afterRequest,
    afterPermission,
};

// Hands a file read and checked by a page to the transfer, which runs it and shows its progress.
using StartUpload = std::function<void(UploadFile file, UploadStart start)>;

enum class UploadType
{
    midiSong,     // MID
    reverbPreset, // PRV: the user names it and picks the preset it replaces first
    plainFile,    // MAC, CMB, SET, ALL: uploaded as they are; the organ refuses a type it does not take
};

// The largest file the header's four 7-bit size groups can announce.
inline constexpr std::uint64_t maxUploadSize = (std::uint64_t{1} << 28) - 1;

// The answer of the checks made from a file's name and size, before it is read.
struct UploadCheck
{
    bool accepted = false;
    std::string title; // why not, when refused
    std::string message;
    UploadType type = UploadType::plainFile;
    messages::FileTypeTag typeTag{}; // the upper-case extension and a blank
};

// Checks a file the user chose, by its name (without the folder) and size: the extension (MID, MAC,
// CMB, SET, PRV, ALL in any case), plain ASCII in the name (the header carries nothing else), the
// "NNN_name" rule of MIDI songs, a size of at least one byte (a reverb preset: at least the 32 bytes
// of its name) and at most maxUploadSize.
UploadCheck checkUploadFile(std::string_view fileName, std::uint64_t size);

// The file read for a checked name.
UploadFile makeUploadFile(std::string_view fileName, const UploadCheck& check,
                          std::vector<std::uint8_t> data);

// ---- Reverb presets ------------------------------------------------------------------------------

inline constexpr int reverbPresetChoices = 4;
inline constexpr std::size_t maxReverbPresetNameLength = 32;
// The characters a reverb preset's name may hold.
inline constexpr std::string_view reverbPresetNameCharacters =
    "0123456789qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM_- ";

// The name offered for a preset file: its name up to the first ".", without the characters a preset
// name may not hold, cut to 32.
std::string suggestedReverbPresetName(std::string_view fileName);
// 1 to 32 characters, each one a preset name may hold.
bool isValidReverbPresetName(std::string_view name);
// Makes the file preset `presetIndex` (0..3) named `name`: the name replaces the file's first 32
// bytes (padded with zero bytes), becomes the upload's name, and the index the tag's fourth byte.
// The name must be valid and the file at least 32 bytes long (checkUploadFile sees to it).
void nameReverbPreset(UploadFile& file, int presetIndex, std::string_view name);
} // namespace orvane
