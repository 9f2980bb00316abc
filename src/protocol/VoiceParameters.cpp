/*
 * Maps each voice control to the byte it writes in the stop's params, the range or choice encoding
 * it offers, and the messages that carry a changed byte to the organ. A constant table, indexed by
 * the VoiceControl value, holds one definition per control, and every other function starts from a
 * lookup in it. voiceSliderRange narrows CHARACTER off the standard panel. byteFromValue and
 * valueFromByte convert by encoding, and voiceControlMessages picks the message builders from the
 * definition's message kind, number and position.
 */
#include "protocol/VoiceParameters.h"

#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane
{
namespace
{
// The byte that stands for a shown value of zero in offset64 and halfSteps, and for item 0 in
// choice64.
constexpr int centre = 64;
// The splitKey byte for item 0, so item 3 is stored as 44.
constexpr int firstSplitKeyNote = 41; // F2

// A whole-step slider stored as value + 64. Position only matters for sectionStopParamAt, where it
// selects Main, Lo or Hi Keys.
constexpr VoiceControlDefinition slider(int paramIndex, double minimum, double maximum, MessageKind message,
                                        int number, int position = 0)
{
    return {paramIndex, ByteEncoding::offset64, false, minimum, maximum, 1.0, message, number, position};
}

// Half-step sliders run -12 .. 12 in steps of 0.5 and are stored as 2 x value + 64, so -12 gives
// 40 and 12 gives 88.
constexpr VoiceControlDefinition halfStepSlider(int paramIndex, MessageKind message, int number,
                                                int position = 0)
{
    return {paramIndex, ByteEncoding::halfSteps, false, -12.0, 12.0, 0.5, message, number, position};
}

// Choices carry no slider range; their encoding alone maps an item index to a byte.
constexpr VoiceControlDefinition choice(int paramIndex, ByteEncoding encoding, MessageKind message,
                                        int number)
{
    return {paramIndex, encoding, true, 0.0, 0.0, 1.0, message, number, 0};
}

// Short aliases that keep each table row on one line.
constexpr auto at = MessageKind::sectionStopParamAt;
constexpr auto param = MessageKind::sectionStopParam;
constexpr auto command = MessageKind::stopParam;
namespace number = wire::sectionStopParamNumber;
namespace stopCommand = wire::division;

// In the order of VoiceControl. VOLUME lies Main, Hi, Lo in memory; the others Main, Lo, Hi.
constexpr std::array<VoiceControlDefinition, voiceControlCount> definitions{{
    halfStepSlider(9, at, number::volume, 0),
    halfStepSlider(11, at, number::volume, 1),
    halfStepSlider(10, at, number::volume, 2),
    slider(12, -4, 4, at, number::attack, 0),
    slider(13, -4, 4, at, number::attack, 1),
    slider(14, -4, 4, at, number::attack, 2),
    slider(18, -8, 8, at, number::character, 0),
    slider(19, -8, 8, at, number::character, 1),
    slider(20, -8, 8, at, number::character, 2),
    slider(21, -4, 4, at, number::noise, 0),
    slider(22, -4, 4, at, number::noise, 1),
    slider(23, -4, 4, at, number::noise, 2),
    slider(17, -4, 4, param, number::chiff),
    slider(15, 0, 8, param, number::relDetune),
    slider(16, 0, 8, param, number::wavering),
    choice(26, ByteEncoding::choice64, param, number::celesteType),
    slider(27, 0, 8, param, number::celesteDepth),
    slider(28, 0, 8, MessageKind::stopParamThenSub, stopCommand::ensRescale),
    slider(29, 0, 8, param, number::freqSkew),
    slider(30, -4, 4, param, number::brilliance),
    slider(31, 0, 8, param, number::ranksSwirl),
    choice(24, ByteEncoding::choice64, command, stopCommand::tremulantType),
    slider(25, 0, 8, command, stopCommand::tremulantSensitivity),
    halfStepSlider(32, command, stopCommand::volume1),
    halfStepSlider(33, command, stopCommand::volume2),
    slider(34, -8, 8, command, stopCommand::brilliance1),
    slider(35, -8, 8, command, stopCommand::brilliance2),
    slider(38, -1, 1, command, stopCommand::octave1),
    slider(39, -1, 1, command, stopCommand::octave2),
    choice(36, ByteEncoding::choice64, command, stopCommand::sustain1),
    choice(37, ByteEncoding::choice64, command, stopCommand::sustain2),
    choice(40, ByteEncoding::splitKey, command, stopCommand::splitKey),
    slider(41, -6, 6, command, stopCommand::pan1),
    slider(42, -6, 6, command, stopCommand::pan2),
}};

// The three CHARACTER controls, whose bytes also serve RANKS BALANCE and whose range depends on
// the panel.
bool isCharacter(VoiceControl control)
{
    return control == VoiceControl::characterMain || control == VoiceControl::characterLoKeys ||
           control == VoiceControl::characterHiKeys;
}
} // namespace

const VoiceControlDefinition& voiceControlDefinition(VoiceControl control)
{
    // An out-of-range control value is clamped to the first or last definition instead of reading
    // past the table.
    const int index = std::clamp(static_cast<int>(control), 0, voiceControlCount - 1);
    return definitions[static_cast<std::size_t>(index)];
}

VoiceSliderRange voiceSliderRange(VoicePanel panel, VoiceControl control)
{
    const auto& definition = voiceControlDefinition(control);
    // For example, characterMain on the reed panel offers -4 .. 4 instead of the table's -8 .. 8,
    // keeping the table's step.
    if (isCharacter(control) && panel != VoicePanel::standard)
        return {-4.0, 4.0, definition.step};
    return {definition.minimum, definition.maximum, definition.step};
}

int byteFromValue(ByteEncoding encoding, double value)
{
    // offset64 and choice64 both store value + 64; the other two encodings replace this below.
    double byte = value + centre;
    if (encoding == ByteEncoding::halfSteps)
        byte = 2.0 * value + centre;
    else if (encoding == ByteEncoding::splitKey)
        byte = value + firstSplitKeyNote;
    // Truncation goes toward zero, then the byte is clamped. For example, halfSteps -1.25 gives
    // 61.5 and then 61; offset64 100 gives 164 and then 127.
    return std::clamp(static_cast<int>(std::trunc(byte)), 0, 127);
}

double valueFromByte(ByteEncoding encoding, int byte)
{
    // This is the inverse of the encoding before truncation, so halfSteps byte 61 reads back as
    // -1.5, not the -1.25 that produced it.
    if (encoding == ByteEncoding::halfSteps)
        return (byte - centre) / 2.0;
    if (encoding == ByteEncoding::splitKey)
        return byte - firstSplitKeyNote;
    return byte - centre;
}

std::vector<wire::Bytes> voiceControlMessages(const StopRecord& stop, VoiceControl control, int byte)
{
    const auto& definition = voiceControlDefinition(control);
    // Most kinds produce one message, built from the definition's number and, for
    // sectionStopParamAt, its position.
    switch (definition.message)
    {
    case MessageKind::sectionStopParamAt:
        return {messages::sectionStopParam(definition.messageNumber, stop, definition.position, byte)};
    case MessageKind::sectionStopParam:
        return {messages::sectionStopParam(definition.messageNumber, stop, byte)};
    case MessageKind::stopParam:
        return {messages::stopParam(definition.messageNumber, stop, byte)};
    // ENS. RESCALE sends two messages in this order: the StopParam with its own number, then the
    // stop-setting sub-message carrying the same byte.
    case MessageKind::stopParamThenSub:
        return {messages::stopParam(definition.messageNumber, stop, byte),
                messages::stopParamSub(wire::division::stopSetting, wire::stopSettingSub::ensRescale, stop,
                                       byte)};
    }
    // If the kind matches none of the cases, no messages are returned.
    return {};
}
} // namespace orvane
