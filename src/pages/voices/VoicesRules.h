#pragma once

// The rules of the alternative-voices page that need no window: the texts of a voice row, which
// stops the library offers, when the page lets the user load or remove voices, why a voice may not
// be removed, the checks of a voice file and the tag its upload carries.

#include "model/OrganModel.h"
#include "protocol/MessageCatalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane
{
// ---- Voice rows ----------------------------------------------------------------------------------

// The first column of row `row`: the row's number (from 1), " - O: ", " - L: ", " - S: " for the
// orchestral voices (one layer, layered, split) or ": " for the others, then the voice ID; " *" is
// appended when `markSelected` and the voice is the stop's selected one.
std::string voiceRowNumberText(const VoiceEntry& voice, int row, bool markSelected);
// The second column: the voice's name.
std::string voiceRowNameText(const VoiceEntry& voice);

// ---- What the page offers ------------------------------------------------------------------------

// True when the library selector offers stop `libraryStop` while `currentStop` is current: both in the
// pedal section or both in manual sections, a stop with no voices or with at least one voice that is
// not orchestral, and whose current voice is not basic.
bool isLibraryStopOffered(const OrganModel& model, int currentStop, int libraryStop);

// True when "Load...", "Remove" and the library may be used for the stop: not when its current voice
// is basic, nor when it is orchestral and every voice of the stop is orchestral.
bool allowsVoiceManagement(const StopRecord& stop);

// The stop that follows the auditions and voice choices of `stop`: its linked stop when that is
// another stop the organ sent, else -1.
int auditionFollower(const OrganModel& model, int stop);

// ---- Removing a voice ----------------------------------------------------------------------------

enum class RemoveRefusal
{
    none,          // the voice may be removed (after the user confirms)
    noVoice,       // no row, or a row beyond the stop's voices: nothing happens
    inUse,         // the stop's selected voice
    onlyTwoVoices, // the list has two rows or fewer
    notDeletable,  // an orchestral voice
};

// Why voice `row` of the stop may not be removed while the voice list shows `rowCount` rows.
RemoveRefusal removeRefusal(const StopRecord& stop, int row, int rowCount);

// ---- Voice files ---------------------------------------------------------------------------------

// Byte 14 of a voice file tells the sections it suits: 0 only the pedal, 255 only the manuals.
inline constexpr std::size_t voiceFileSectionByte = 14;
inline constexpr std::uint8_t pedalOnlyVoice = 0;
inline constexpr std::uint8_t manualsOnlyVoice = 255;

enum class VoiceFileCheck
{
    accepted,
    onlyForManuals, // a manuals voice chosen for a pedal stop
    onlyForPedal,   // a pedal voice chosen for a manual stop
    corrupted,      // too short to hold byte 14, or the checksum does not match
};

// The file as little-endian 32-bit words (the bytes after the last whole word ignored): the last word
// is the sum of the others, modulo 2^32. False for a file without a whole word.
bool voiceChecksumMatches(const std::vector<std::uint8_t>& data);

// The checks of a voice file chosen for a stop of section `section`, in order: long enough, suits
// the section, checksum.
VoiceFileCheck checkVoiceFile(const std::vector<std::uint8_t>& data, int section);

// The tag a voice file's upload carries for the stop numbered `stopNumber`: "VC", then "P" and the
// number, or for numbers from 128 on 0x70 and the number's low seven bits.
messages::FileTypeTag voiceFileTag(int stopNumber);
} // namespace orvane
