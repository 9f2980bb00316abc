/*
 * Window-free rules for the alternative-voices page, working on StopRecord and OrganModel values.
 * Row texts join a voice's row number, type marker and ID. The offer and management checks combine
 * the section's pedal-ness with whether a stop has any non-orchestral voice. Voice files are
 * checked by their section byte and a trailing additive checksum, and their upload tag is built
 * from the stop number.
 */
#include "pages/voices/VoicesRules.h"

#include "model/CurrentVoice.h"

#include <algorithm>

namespace orvane
{
namespace
{
// Section 0 is the pedal; every other section counts as a manual section.
constexpr int pedalSection = 0;
constexpr int fewestVoicesKept = 2;
constexpr std::size_t wordSize = 4;
constexpr std::uint8_t highStopNumberMark = 0x70;
constexpr int lowSevenBits = 0x7F;
constexpr int firstHighStopNumber = 128;

const char* voiceTypeSeparator(int voiceType)
{
    // The first matching type wins; any other type, including -1, gets ": ".
    if (isVoiceType(voiceType, VoiceType::orchestral))
        return " - O: ";
    if (isVoiceType(voiceType, VoiceType::orchestralLayered))
        return " - L: ";
    if (isVoiceType(voiceType, VoiceType::orchestralSplit))
        return " - S: ";
    return ": ";
}

const VoiceEntry& voiceAt(const StopRecord& stop, int voice)
{
    return stop.voices[static_cast<std::size_t>(voice)];
}

bool hasOrganVoice(const StopRecord& stop)
{
    const int voices = usableVoiceCount(stop);
    // A stop with no usable voices counts as having an organ voice.
    if (voices == 0)
        return true;
    for (int voice = 0; voice < voices; ++voice)
        if (!isOrchestralVoice(voiceAt(stop, voice).voiceType))
            return true;
    return false;
}

int currentVoiceType(const StopRecord& stop)
{
    const int voice = headerVoiceIndex(stop);
    // -1 when the header has no voice index for the stop.
    return voice >= 0 ? voiceAt(stop, voice).voiceType : -1;
}

std::uint32_t wordAt(const std::vector<std::uint8_t>& data, std::size_t word)
{
    std::uint32_t value = 0;
    // Little-endian: bytes 01 02 03 04 give 0x04030201. Callers keep word below size / 4.
    for (std::size_t byte = 0; byte < wordSize; ++byte)
        value |= static_cast<std::uint32_t>(data[word * wordSize + byte]) << (8 * byte);
    return value;
}
} // namespace

std::string voiceRowNumberText(const VoiceEntry& voice, int row, bool markSelected)
{
    // Example: row 0 holding an orchestral one-layer voice with ID 17 gives "1 - O: 17".
    std::string text =
        std::to_string(row + 1) + voiceTypeSeparator(voice.voiceType) + std::to_string(voiceIdOf(voice));
    if (markSelected && voice.selected == 1)
        text += " *";
    return text;
}

std::string voiceRowNameText(const VoiceEntry& voice)
{
    return std::string(textOf(voice.name));
}

bool isLibraryStopOffered(const OrganModel& model, int currentStop, int libraryStop)
{
    if (!isReceivedStop(model, currentStop) || !isReceivedStop(model, libraryStop))
        return false;
    const auto& current = model.stops[static_cast<std::size_t>(currentStop)];
    const auto& library = model.stops[static_cast<std::size_t>(libraryStop)];
    // Compares pedal-ness only: sections 0 and 3 differ, while sections 2 and 3 match.
    const bool sameKindOfSection = (current.section == pedalSection) == (library.section == pedalSection);
    return sameKindOfSection && hasOrganVoice(library) && !isBasicVoice(currentVoiceType(library));
}

bool allowsVoiceManagement(const StopRecord& stop)
{
    const int type = currentVoiceType(stop);
    if (isBasicVoice(type))
        return false;
    return !isOrchestralVoice(type) || hasOrganVoice(stop);
}

int auditionFollower(const OrganModel& model, int stop)
{
    if (!isReceivedStop(model, stop))
        return -1;
    const int linked = model.stops[static_cast<std::size_t>(stop)].linkedStop;
    // A stop linked to itself has no follower.
    return linked != stop && isReceivedStop(model, linked) ? linked : -1;
}

RemoveRefusal removeRefusal(const StopRecord& stop, int row, int rowCount)
{
    // The checks run in this order, so the selected voice in a two-row list reports inUse, not
    // onlyTwoVoices.
    if (row < 0 || row >= usableVoiceCount(stop))
        return RemoveRefusal::noVoice;
    const auto& voice = voiceAt(stop, row);
    if (voice.selected == 1)
        return RemoveRefusal::inUse;
    if (rowCount <= fewestVoicesKept)
        return RemoveRefusal::onlyTwoVoices;
    if (isOrchestralVoice(voice.voiceType))
        return RemoveRefusal::notDeletable;
    return RemoveRefusal::none;
}

bool voiceChecksumMatches(const std::vector<std::uint8_t>& data)
{
    const std::size_t words = data.size() / wordSize;
    if (words == 0)
        return false;
    std::uint32_t sum = 0;
    // The unsigned sum wraps modulo 2^32. Example: a 10-byte file has two words, word 0 must equal
    // word 1, and its last 2 bytes are ignored.
    for (std::size_t word = 0; word + 1 < words; ++word)
        sum += wordAt(data, word);
    return sum == wordAt(data, words - 1);
}

VoiceFileCheck checkVoiceFile(const std::vector<std::uint8_t>& data, int section)
{
    if (data.size() <= voiceFileSectionByte)
        return VoiceFileCheck::corrupted;
    const std::uint8_t suits = data[voiceFileSectionByte];
    // The section byte is checked before the checksum, so a section mismatch is reported even for
    // a file whose checksum fails.
    if (section == pedalSection && suits == manualsOnlyVoice)
        return VoiceFileCheck::onlyForManuals;
    if (section != pedalSection && suits == pedalOnlyVoice)
        return VoiceFileCheck::onlyForPedal;
    return voiceChecksumMatches(data) ? VoiceFileCheck::accepted : VoiceFileCheck::corrupted;
}

messages::FileTypeTag voiceFileTag(int stopNumber)
{
    const bool high = stopNumber >= firstHighStopNumber;
    // Stop 5 gives V, C, 'P', 5; stop 130 gives V, C, 0x70, 2, since 130 & 0x7F is 2.
    return {'V', 'C', high ? highStopNumberMark : static_cast<std::uint8_t>('P'),
            static_cast<std::uint8_t>(high ? (stopNumber & lowSevenBits) : stopNumber)};
}
} // namespace orvane
