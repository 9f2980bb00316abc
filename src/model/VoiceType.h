#pragma once

#include <cstdint>
#include <optional>

// The kinds of voice a stop can sound (VoiceEntry::voiceType). The type decides the parameter panel
// the voicing page shows and what the editor may do with the voice. The byte comes from the organ
// and may hold a value the editor does not know; every predicate answers false for such a value.
namespace orvane
{
enum class VoiceType : std::uint8_t
{
    standard = 0, // standard panel without the CELESTE row
    ranks = 1,
    celeste = 2, // standard panel with the CELESTE row
    reed = 3,
    basic = 4,             // VOLUME and ATTACK only; paired with a neighbouring basic voice
    orchestral = 5,        // one layer
    orchestralSplit = 6,   // two layers split at a key, left and right
    orchestralLayered = 7, // two layers over the whole keyboard
};

// The type a byte names, or none for a byte the editor does not know.
constexpr std::optional<VoiceType> voiceTypeOf(int voiceType)
{
    if (voiceType < static_cast<int>(VoiceType::standard) ||
        voiceType > static_cast<int>(VoiceType::orchestralLayered))
        return std::nullopt;
    return static_cast<VoiceType>(voiceType);
}

constexpr bool isVoiceType(int voiceType, VoiceType type)
{
    return voiceType == static_cast<int>(type);
}

constexpr bool isBasicVoice(int voiceType)
{
    return isVoiceType(voiceType, VoiceType::basic);
}

// Types 5..7: the orchestral voices, with one or two layers of their own parameters.
constexpr bool isOrchestralVoice(int voiceType)
{
    return voiceType >= static_cast<int>(VoiceType::orchestral) &&
           voiceType <= static_cast<int>(VoiceType::orchestralLayered);
}

// Types 0..4: the organ voices. They sound on the stop's windchests and can be tuned, so the windchest
// panel and the TUNING tab are offered for them.
constexpr bool isOrganVoice(int voiceType)
{
    return voiceType >= static_cast<int>(VoiceType::standard) &&
           voiceType <= static_cast<int>(VoiceType::basic);
}

// Types 4..7: voices that stay where they are. A stop that has one is not swapped and offers no voice
// attributes page, and such a voice is not copied to another stop.
constexpr bool isBasicOrOrchestralVoice(int voiceType)
{
    return isBasicVoice(voiceType) || isOrchestralVoice(voiceType);
}

// The standard panel shows its CELESTE row for type 2 only.
constexpr bool hasCeleste(int voiceType)
{
    return isVoiceType(voiceType, VoiceType::celeste);
}

// The orchestral panel shows the second layer for types 6 and 7, and the split key for type 6.
constexpr bool hasSecondLayer(int voiceType)
{
    return isVoiceType(voiceType, VoiceType::orchestralSplit) ||
           isVoiceType(voiceType, VoiceType::orchestralLayered);
}
constexpr bool hasSplitKey(int voiceType)
{
    return isVoiceType(voiceType, VoiceType::orchestralSplit);
}
} // namespace orvane
