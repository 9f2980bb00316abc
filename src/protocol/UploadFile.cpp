/*
 * Checks a chosen file by its name and size before it is read, builds the upload from it, and
 * prepares reverb presets. checkUploadFile runs its checks in a fixed order and returns at the
 * first failure, with a title and a message for the user. When all checks pass it gives the type
 * and the tag, which makeUploadFile copies into the file along with its name and bytes. For a
 * reverb preset, the suggested and validated names feed nameReverbPreset, which writes the name
 * into the file's first bytes and the preset index into the tag.
 */
#include "protocol/UploadFile.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orvane
{
namespace
{
struct KnownType
{
    std::string_view extension;
    UploadType type;
};

// Extensions are matched in upper case, against what follows the last dot of the name.
constexpr std::array<KnownType, 6> knownTypes{{
    {"MID", UploadType::midiSong},
    {"MAC", UploadType::plainFile},
    {"CMB", UploadType::plainFile},
    {"SET", UploadType::plainFile},
    {"PRV", UploadType::reverbPreset},
    {"ALL", UploadType::plainFile},
}};

constexpr std::size_t midiNumberDigits = 3;

UploadCheck refused(std::string title, std::string message)
{
    UploadCheck check;
    check.title = std::move(title);
    check.message = std::move(message);
    return check;
}

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool isPlainAscii(std::string_view text)
{
    return std::all_of(
        text.begin(), text.end(),
        [](char c) { return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F; });
}

// "012_Toccata.mid": three digits, then "_".
bool isMidiSongName(std::string_view name)
{
    // A name of exactly three characters is refused by the size test before name[3] is read.
    if (name.size() <= midiNumberDigits || name[midiNumberDigits] != '_')
        return false;
    return std::all_of(name.begin(), name.begin() + midiNumberDigits,
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool isPresetNameCharacter(char c)
{
    return reverbPresetNameCharacters.find(c) != std::string_view::npos;
}
} // namespace

UploadCheck checkUploadFile(std::string_view fileName, std::uint64_t size)
{
    const std::size_t dot = fileName.rfind('.');
    // With no dot the extension is empty, which matches no known type. "song.tar.mid" gives "MID".
    const std::string extension =
        dot == std::string_view::npos ? std::string() : upperCase(fileName.substr(dot + 1));
    const auto known = std::find_if(knownTypes.begin(), knownTypes.end(),
                                    [&extension](const KnownType& t) { return t.extension == extension; });
    if (known == knownTypes.end())
        return refused("Error in File Type", "Error in File Type");
    if (!isPlainAscii(fileName))
        return refused("Error in File Name",
                       "The organ takes file names of plain ASCII characters only (letters without accents, "
                       "digits, blanks and signs).\nPlease rename the file and load it again.");
    if (known->type == UploadType::midiSong && !isMidiSongName(fileName))
        return refused("Error in MIDI File Name", "Please format name correctly as follows:\nNNN_name.mid");
    if (size == 0)
        return refused("Error in File Size", "The file is empty: there is nothing to load into the organ.");
    if (size > maxUploadSize)
        return refused("Error in File Size",
                       "The file is too large for the organ: it takes files of at most " +
                           std::to_string(maxUploadSize) + " bytes.");
    // A preset of exactly 32 bytes passes, and then holds nothing but its name.
    if (known->type == UploadType::reverbPreset && size < maxReverbPresetNameLength)
        return refused("Error in File Size",
                       "The file is too short to be a reverb preset: a preset holds its " +
                           std::to_string(maxReverbPresetNameLength) + "-character name first.");

    UploadCheck check;
    check.accepted = true;
    check.type = known->type;
    const std::string tag = extension + ' ';
    std::copy_n(tag.begin(), check.typeTag.size(), check.typeTag.begin());
    return check;
}

UploadFile makeUploadFile(std::string_view fileName, const UploadCheck& check, std::vector<std::uint8_t> data)
{
    return {std::string(fileName), check.typeTag, std::move(data)};
}

std::string suggestedReverbPresetName(std::string_view fileName)
{
    std::string name;
    // The name stops at the first dot, or runs whole when there is none. "My Hall.v2.prv" suggests
    // "My Hall". Characters outside the preset set are skipped, not replaced, and the result stops
    // growing at 32 characters.
    for (const char c : fileName.substr(0, fileName.find('.')))
        if (isPresetNameCharacter(c) && name.size() < maxReverbPresetNameLength)
            name += c;
    return name;
}

bool isValidReverbPresetName(std::string_view name)
{
    return !name.empty() && name.size() <= maxReverbPresetNameLength &&
           std::all_of(name.begin(), name.end(), isPresetNameCharacter);
}

void nameReverbPreset(UploadFile& file, int presetIndex, std::string_view name)
{
    constexpr std::size_t presetIndexByte = 3;
    file.name = std::string(name.substr(0, maxReverbPresetNameLength));
    // When the data is shorter than 32 bytes the field shrinks to the data size, so neither the
    // fill nor the copy writes past the data.
    const std::size_t field = std::min(maxReverbPresetNameLength, file.data.size());
    std::fill_n(file.data.begin(), field, std::uint8_t{0});
    std::copy_n(file.name.begin(), std::min(file.name.size(), field), file.data.begin());
    // The index is clamped, so 7 becomes preset 3 and -1 becomes preset 0.
    file.typeTag[presetIndexByte] =
        static_cast<std::uint8_t>(std::clamp(presetIndex, 0, reverbPresetChoices - 1));
}
} // namespace orvane
