#pragma once

#include "model/OrganModel.h"
#include "protocol/ByteView.h"

#include <vector>

// The voice parameters of a stop as the parameter panels edit them: which byte of the stop's
// params each control writes, how a shown value becomes that byte and back, the range a control
// offers, and the messages that carry a new byte to the organ.
namespace orvane
{
enum class VoiceControl : int
{
    volumeMain,
    volumeLoKeys,
    volumeHiKeys,
    attackMain,
    attackLoKeys,
    attackHiKeys,
    characterMain, // also RANKS BALANCE: the same three bytes
    characterLoKeys,
    characterHiKeys,
    noiseMain,
    noiseLoKeys,
    noiseHiKeys,
    chiff,
    relDetune,
    wavering,
    celesteType,
    celesteDepth,
    ensRescale,
    freqSkew,
    brilliance,
    ranksSwirl,
    tremulantType,
    tremulantSensitivity,
    volume1, // orchestral layers
    volume2,
    brilliance1,
    brilliance2,
    octave1,
    octave2,
    sustain1,
    sustain2,
    splitKey,
    pan1,
    pan2,
};
inline constexpr int voiceControlCount = static_cast<int>(VoiceControl::pan2) + 1;

// How a shown value (a slider value or a choice index) is stored in its byte.
enum class ByteEncoding
{
    offset64,  // byte = value + 64
    halfSteps, // byte = 2 x value + 64 (VOLUME-type values in steps of 0.5)
    choice64,  // byte = 64 + item index
    splitKey,  // byte = item index + 41, the MIDI note of the key
};

// The message that carries a control's byte.
enum class MessageKind
{
    sectionStopParamAt, // SectionStopParam (number, stop, position, byte); position 0 Main, 1 Lo, 2 Hi Keys
    sectionStopParam,   // SectionStopParam (number, stop, byte)
    stopParam,          // StopParam (number, stop, byte)
    stopParamThenSub,   // StopParam (number, stop, byte), then the stop setting ENS. RESCALE (same byte)
};

struct VoiceControlDefinition
{
    int paramIndex = 0;
    ByteEncoding encoding = ByteEncoding::offset64;
    bool isChoice = false;
    double minimum = 0.0; // slider range (choices: unused)
    double maximum = 0.0;
    double step = 1.0;
    MessageKind message = MessageKind::stopParam;
    int messageNumber = 0; // param or command number
    int position = 0;      // sectionStopParamAt only
};

const VoiceControlDefinition& voiceControlDefinition(VoiceControl control);

// The panels, numbered as the main component records them.
enum class VoicePanel : int
{
    standard = 0,
    reed = 1,
    ranks = 2,
    orchestral = 3,
    basic = 4,
};
inline constexpr int voicePanelCount = 5;

struct VoiceSliderRange
{
    double minimum = 0.0;
    double maximum = 0.0;
    double step = 1.0;
};

// The range of a slider on a panel: CHARACTER runs -8 .. 8 on the standard panel and -4 .. 4
// elsewhere (as CHARACTER on the reed panel, as RANKS BALANCE on the ranks panel).
VoiceSliderRange voiceSliderRange(VoicePanel panel, VoiceControl control);

// The byte stored for a shown value, truncated toward zero and kept within 0 .. 127.
int byteFromValue(ByteEncoding encoding, double value);
// The shown value for a stored byte (a choice index for the choice encodings).
double valueFromByte(ByteEncoding encoding, int byte);

// The messages, in sending order, that carry `byte` of `control` for `stop`.
std::vector<wire::Bytes> voiceControlMessages(const StopRecord& stop, VoiceControl control, int byte);
} // namespace orvane
