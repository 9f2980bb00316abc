// The configuration download: organ-wide command 0x01 of the incoming dispatcher.

#include "protocol/CommandBytes.h"
#include "protocol/Handshake.h"
#include "protocol/IncomingDispatcher.h"
#include "protocol/WireReader.h"

namespace orvane
{
namespace
{
namespace sub = wire::configurationSub;

constexpr std::uint8_t redTabColour = 'R';
// Model types whose sub outputs are numbered from one.
constexpr bool shiftsSubOutputs(int modelType)
{
    return modelType == 5 || modelType == 6 || modelType == 8;
}

// A packed text into a text field, all or nothing: a text cut short by the end of the message leaves
// the field as it was.
template <std::size_t N> void storePackedText(wire::ByteView fields, Text<N>& field)
{
    wire::WireReader in(fields);
    Text<N> text{};
    in.packedText(text.data(), N);
    if (in.ok())
        field = text;
}
} // namespace

void IncomingDispatcher::handleConfigurationMessage(wire::ByteView payload)
{
    if (payload.empty())
        return;
    const wire::ByteView fields = payload.from(1);
    switch (payload[0])
    {
    case sub::organInfo:
        handleOrganInfo(fields);
        break;
    case sub::modelName:
        storePackedText(fields, model.info.modelName);
        break;
    case sub::versionText:
        storePackedText(fields, model.info.versionText);
        break;
    case sub::infoText3:
        storePackedText(fields, model.info.infoText3);
        break;
    case sub::infoText4:
        storePackedText(fields, model.info.infoText4);
        break;
    case sub::section:
        handleSection(fields);
        break;
    case sub::stopRecord:
        handleStopRecord(fields);
        break;
    case sub::stopLabel:
        handleStopLabel(fields);
        break;
    case sub::voiceEntry:
        handleVoiceEntry(fields);
        break;
    case sub::pipeSet:
        handlePipeSet(fields);
        break;
    case sub::downloadRequest:
        requestDownload(model, actions);
        break;
    case sub::transferReady:
        if (link.uploadState == uploadStep::waitingForPermission)
            link.uploadState = uploadStep::starting;
        break;
    case sub::transferProgress:
        if (fields.size() >= 2)
            link.uploadProgress = fields[1] / 100.0;
        break;
    case sub::endOfDump:
        handleEndOfDump();
        break;
    default:
        break;
    }
}

void IncomingDispatcher::handleOrganInfo(wire::ByteView fields)
{
    // The texts and the identity reply's version are not part of this message: start from the model.
    wire::WireReader in(fields);
    OrganInfo info = model.info;
    info.infoByte0 = in.byte();
    in.copy(info.modelCode.data(), info.modelCode.size());
    info.language = in.byte();
    info.sectionCount = in.byte();
    info.keyboardCount = in.byte();
    in.copy(info.tremulantCount.data(), info.tremulantCount.size());
    in.copy(info.features.data(), info.features.size());
    info.outputEqAvailable = in.byte() != 0;
    info.outputEqMode = in.byte();
    info.restrictedConsole = in.byte();
    if (!in.ok())
        return;
    model.info = info;
    // Counted per information message: a reset brings it back to 0.
    if (shiftsSubOutputs(info.feature(Feature::modelType)))
        model.settings.subOutputBase += 1;
}

void IncomingDispatcher::handleSection(wire::ByteView fields)
{
    wire::WireReader in(fields);
    SectionRecord section;
    section.index = in.byte();
    section.stopCount = in.byte();
    in.packedName(section.name.data(), section.name.size());
    if (in.ok() && isValidSection(section.index))
        model.sections[section.index] = section;
}

void IncomingDispatcher::handleStopRecord(wire::ByteView fields)
{
    // section, sectionDevice, code1, code2, number (byte pair), isOn, family, extra, packed name,
    // then the 201 bytes of key blocks, params and localOn, which start wherever the name ends.
    wire::WireReader in(fields);
    const std::uint8_t section = in.byte();
    const std::uint8_t sectionDevice = in.byte();
    const std::uint8_t code1 = in.byte();
    const std::uint8_t code2 = in.byte();
    const std::uint8_t number = in.bytePair();
    const std::uint8_t isOn = in.byte();
    const std::uint8_t family = in.byte();
    const std::uint8_t extra = in.byte();
    Text<textSize> name{};
    in.packedName(name.data(), name.size());
    const wire::ByteView block = fields.from(in.position()).first(stopWireBlockSize);
    in.skip(stopWireBlockSize);

    // A record cut short, or one more than the stop table holds, is not stored; the cursor stays on
    // the last stored stop, and the label and voices that follow the refused record are dropped.
    const int slot = model.download.stopCursor + 1;
    stopRecordRefused = !in.ok() || !isValidStopSlot(slot);
    if (stopRecordRefused)
        return;

    model.download.stopCursor = slot;
    StopRecord& stop = model.stops[static_cast<std::size_t>(slot)];
    stop.number = number;
    stop.indexByte = static_cast<std::uint8_t>(slot);
    stop.index = slot;
    stop.section = section;
    stop.sectionDevice = sectionDevice;
    stop.code1 = code1;
    stop.code2 = code2;
    stop.isOn = isOn;
    stop.family = family;
    stop.extra = extra;
    stop.name = name;
    storeStopWireBlock(stop, block.data(), block.size());
    model.download.stopsReceived += 1;
}

int IncomingDispatcher::currentStopSlot()
{
    const int slot = model.download.stopCursor;
    if (slot == -1)
    {
        actions.connectionError(linkErrorTitle, linkErrorMessage);
        return -1;
    }
    return isValidStopSlot(slot) && !stopRecordRefused ? slot : -1;
}

void IncomingDispatcher::handleStopLabel(wire::ByteView fields)
{
    // Two unused bytes, colour, voiceCount, packed label.
    const int slot = currentStopSlot();
    if (slot < 0)
        return;
    wire::WireReader in(fields);
    in.skip(2);
    const std::uint8_t colour = in.byte();
    const std::uint8_t voiceCount = in.byte();
    Text<textSize> label{};
    in.packedName(label.data(), label.size());
    if (!in.ok())
        return;
    StopRecord& stop = model.stops[static_cast<std::size_t>(slot)];
    stop.tabColour = colour == redTabColour ? 1 : 0;
    stop.voiceCount = voiceCount;
    stop.label = label;
}

void IncomingDispatcher::handleVoiceEntry(wire::ByteView fields)
{
    // Two unused bytes, voice index, voiceType, selected, packed name, the voice id's three septets.
    const int slot = currentStopSlot();
    if (slot < 0)
        return;
    wire::WireReader in(fields);
    in.skip(2);
    const int index = in.byte();
    VoiceEntry voice;
    voice.voiceType = in.byte();
    voice.selected = in.byte();
    in.packedName(voice.name.data(), voice.name.size());
    in.copy(voice.voiceId.data(), voice.voiceId.size());
    if (!in.ok() || !isValidVoiceIndex(index))
        return;
    VoiceEntry& entry = model.stops[static_cast<std::size_t>(slot)].voices[static_cast<std::size_t>(index)];
    entry.voiceType = voice.voiceType;
    entry.selected = voice.selected;
    entry.name = voice.name;
    entry.voiceId = voice.voiceId;
}

void IncomingDispatcher::handlePipeSet(wire::ByteView fields)
{
    // k, valid, and the packed name only when valid.
    wire::WireReader in(fields);
    const std::uint8_t index = in.byte();
    const std::uint8_t valid = in.byte();
    Text<textSize> name{};
    if (valid != 0)
        in.packedName(name.data(), name.size());
    if (!in.ok() || !isValidPipeSet(index))
        return;
    PipeSetRecord& pipeSet = model.pipeSets[index];
    pipeSet.index = index;
    pipeSet.valid = valid;
    if (valid != 0)
        pipeSet.name = name;
}

void IncomingDispatcher::handleEndOfDump()
{
    if (!model.download.downloading)
        return;
    model.download.downloading = false;
    model.download.stopCursor += 1; // from the last slot to the number of stops
    actions.post(InternalMessageType::DownloadComplete);
}
} // namespace orvane
