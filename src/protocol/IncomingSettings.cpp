// The organ's settings: the organ-wide messages (destination 0x2F) of the incoming dispatcher other
// than the configuration download.

#include "protocol/CommandBytes.h"
#include "protocol/IncomingDispatcher.h"
#include "protocol/SettingCommands.h"
#include "protocol/SysExFrame.h"
#include "protocol/WireReader.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace orvane
{
namespace
{
namespace command = wire::organWide;

// Reverb sends are consecutive output bytes starting at reverbLeft. handleOutputSetting adds the
// side to this index and checks the sum with isValidOutputByte.
constexpr int firstReverbSendByte = outputByte::reverbLeft;
// Routing output cap for model types 7 and 8; handleOutputCounts applies it.
constexpr int routingOutputLimit = 26;

// Coupler messages of 6 bytes carry one of six common couplers at 8' as payload e:
// (source, target) by e & 0x0F, drawn when e is below 16.
constexpr std::size_t shortCouplerLength = 6;
// The long form, 8 bytes through F7, carries x, the sections byte and the pitch-and-state byte.
constexpr std::size_t longCouplerLength = 8;
// Every short coupler is stored at this pitch index.
constexpr int shortCouplerPitch = 2;
// Indexed by e & 0x0F. For example e = 0x13 gives pair 3, which is (2, 1), with state 0 because 19
// is not below 16. Pairs 6 to 15 leave source and target at 0.
constexpr std::array<std::pair<int, int>, 6> shortCouplers{{{2, 0}, {1, 0}, {3, 0}, {2, 1}, {3, 1}, {2, 3}}};

// Only casts the index; each caller does its own bounds check.
template <typename Row> std::uint8_t& cell(Row& row, int index)
{
    return row[static_cast<std::size_t>(index)];
}
} // namespace

void IncomingDispatcher::handleOrganWideMessage(wire::ByteView message)
{
    // handleSysEx has already checked that the command byte is present.
    const std::uint8_t cmd = message[wire::commandIndex];
    const wire::ByteView payload = wire::organPayload(message);
    // The two tables are looked up before the switch, so a command listed in them never reaches
    // it. An empty payload leaves the setting as it was.
    if (const auto* single = settingForCommand(singleByteSettings, cmd))
    {
        if (!payload.empty())
            model.settings.*(single->field) = payload[0];
        return;
    }
    if (const auto* chest = settingForCommand(windchestSettings, cmd))
    {
        // i v: windchest i of the orchestral voices' or external input's left or right position.
        if (payload.size() >= 2 && isValidWindchest(payload[0]))
            (model.settings.*(chest->field))[payload[0]] = payload[1];
        return;
    }

    switch (cmd)
    {
    case command::configuration:
        // The configuration payload starts with its sub byte, which handleConfigurationMessage
        // switches on.
        handleConfigurationMessage(payload);
        break;
    case command::outputEq:
        handleOutputEq(payload);
        break;
    case command::userTemperament:
        handleUserTemperament(payload);
        break;
    case command::outputSetting:
        handleOutputSetting(payload);
        break;
    case command::outputVolume:
        handleOutputVolume(payload);
        break;
    case command::outputByte:
        handleOutputByte(payload);
        break;
    case command::subFromTo:
        handleSubBytes(payload, subByte::from);
        break;
    case command::subSlopeLowpass:
        handleSubBytes(payload, subByte::slope);
        break;
    case command::pipeSet:
        handlePipeSetChoice(payload);
        break;
    case command::fineTune:
        handleFineTune(payload);
        break;
    case command::reverbPreset:
        handleReverbPreset(payload);
        break;
    case command::coupler:
        handleCoupler(message);
        break;
    case command::internalEq:
        // Band and value are needed, and the band must be valid.
        if (payload.size() >= 2 && isValidInternalEqBand(payload[0]))
            model.settings.internalEq[payload[0]] = payload[1];
        break;
    case command::consoleSetting:
        handleConsoleSetting(payload);
        break;
    case command::outputCounts:
        handleOutputCounts(payload);
        break;
    default:
        break;
    }
}

void IncomingDispatcher::refreshUnlessDownloading()
{
    // During a download the change is left to the download's own ModelChanged handling, and no
    // refresh is forced.
    if (!model.download.downloading)
        refreshRequested = true;
}

void IncomingDispatcher::handleOutputEq(wire::ByteView payload)
{
    // sub 1: the mode; sub 2: output, band, on, gain, frequency, Q, type.
    if (payload.size() >= 2 && payload[0] == wire::outputEqSub::mode)
    {
        // The mode is stored in the organ info, next to the mode the information message brings,
        // not in the settings.
        model.info.outputEqMode = payload[1];
        return;
    }
    // A cell needs the sub byte and seven fields, so eight bytes.
    if (payload.size() < 8 || payload[0] != wire::outputEqSub::cell)
        return;
    const int output = payload[1];
    const int band = payload[2];
    if (!isValidEqOutput(output) || !isValidEqBand(band))
        return;
    auto& settings = model.settings;
    // The lambda addresses the same output and band cell in each of the five EQ tables.
    const auto at = [output, band](EqTable& table) -> std::uint8_t&
    { return table[static_cast<std::size_t>(output)][static_cast<std::size_t>(band)]; };
    at(settings.eqOn) = payload[3];
    at(settings.eqGain) = payload[4];
    at(settings.eqFreq) = payload[5];
    at(settings.eqQ) = payload[6];
    at(settings.eqType) = payload[7];
}

void IncomingDispatcher::handleOutputSetting(wire::ByteView payload)
{
    // sub i v: 0 main/antiphonal, 1 assignment, 2 (i side v) a reverb send, 3 a sub's extra byte;
    // sub 4 v: the air configuration.
    if (payload.size() >= 2 && payload[0] == wire::outputSettingSub::airConfig)
    {
        model.settings.airConfig = payload[1];
        return;
    }
    // Every sub left needs sub, index and value.
    if (payload.size() < 3)
        return;
    const int sub = payload[0];
    const int index = payload[1];
    auto& settings = model.settings;
    if (sub == wire::outputSettingSub::subExtra)
    {
        // The row is the sub's number shifted through subRecordRow by subOutputBase, and it is not
        // checked with isValidOutputRow.
        cell(settings.subRecords[static_cast<std::size_t>(subRecordRow(index, settings.subOutputBase))],
             subByte::extra) = payload[2];
        refreshUnlessDownloading();
        return;
    }
    // The remaining subs address an output row.
    if (!isValidOutputRow(index))
        return;
    auto& output = settings.outputRecords[static_cast<std::size_t>(index)];
    if (sub == wire::outputSettingSub::mainAntiphonal)
        cell(output, outputByte::mainAntiphonal) = payload[2];
    else if (sub == wire::outputSettingSub::assignment)
        cell(output, outputByte::assignment) = payload[2];
    else if (sub == wire::outputSettingSub::reverbSend && payload.size() >= 4 &&
             isValidOutputByte(firstReverbSendByte + payload[2]))
        cell(output, firstReverbSendByte + payload[2]) = payload[3];
}

void IncomingDispatcher::handleOutputVolume(wire::ByteView payload)
{
    // i v: the master volume (0x40), the sub volume (0x7F) or the volume of output i.
    if (payload.size() < 2)
        return;
    const int index = payload[0];
    const std::uint8_t value = payload[1];
    auto& settings = model.settings;
    // The master volume is kept in two fields, and both are written.
    if (index == wire::outputVolumeIndex::master)
    {
        settings.masterVolume = value;
        settings.masterVolumeCopy = value;
    }
    else if (index == wire::outputVolumeIndex::sub)
        settings.subVolume = value;
    else if (isValidOutputRow(index))
    {
        // The output volume is written to its copy and to the output record's volume byte.
        settings.outputVolumeCopy[static_cast<std::size_t>(index)] = value;
        cell(settings.outputRecords[static_cast<std::size_t>(index)], outputByte::volume) = value;
    }
}

void IncomingDispatcher::handleOutputByte(wire::ByteView payload)
{
    // i j v: byte j of output i.
    if (payload.size() >= 3 && isValidOutputRow(payload[0]) && isValidOutputByte(payload[1]))
        cell(model.settings.outputRecords[payload[0]], payload[1]) = payload[2];
}

void IncomingDispatcher::handleSubBytes(wire::ByteView payload, int firstByte)
{
    // i a b: two bytes of sub i, whose row is shifted by the lowest sub output number.
    if (payload.size() < 3)
        return;
    auto& settings = model.settings;
    auto& sub =
        settings.subRecords[static_cast<std::size_t>(subRecordRow(payload[0], settings.subOutputBase))];
    // The two bytes land at firstByte and firstByte + 1, which is the from/to pair or the
    // slope/lowpass pair depending on the command.
    cell(sub, firstByte) = payload[1];
    cell(sub, firstByte + 1) = payload[2];
    refreshUnlessDownloading();
}

void IncomingDispatcher::handlePipeSetChoice(wire::ByteView payload)
{
    if (payload.empty() || !isValidPipeSet(payload[0]))
        return;
    // Every selected flag is cleared first, so only the chosen pipe set ends up selected. Its
    // stored name becomes the current name even when the set was never given one.
    for (auto& pipeSet : model.pipeSets)
        pipeSet.selected = 0;
    PipeSetRecord& chosen = model.pipeSets[payload[0]];
    chosen.selected = 1;
    model.currentPipeSetName = chosen.name;
}

void IncomingDispatcher::handleUserTemperament(wire::ByteView payload)
{
    // t, then twelve offset nibble quads.
    wire::WireReader in(payload);
    const int temperament = in.byte();
    std::array<std::int32_t, pitchClassCount> deviations{};
    // All twelve deviations are read before anything is stored, so a short message leaves the
    // temperament unchanged.
    for (auto& deviation : deviations)
        deviation = in.offsetNibbleQuad();
    if (in.ok() && isValidUserTemperament(temperament))
        model.settings.userTemperaments[static_cast<std::size_t>(temperament)] = deviations;
}

void IncomingDispatcher::handleFineTune(wire::ByteView payload)
{
    wire::WireReader in(payload);
    const std::int32_t value = in.offsetNibbleQuad();
    // A payload too short for one quad leaves the fine tune as it was.
    if (in.ok())
        model.settings.fineTune = value;
}

void IncomingDispatcher::handleReverbPreset(wire::ByteView payload)
{
    // k, dryWetMode, selected, amount, diffusion, earlyReflections, packed name (taken as it is).
    wire::WireReader in(payload);
    const int index = in.byte();
    ReverbPreset preset;
    preset.dryWetMode = in.byte();
    preset.selected = in.byte();
    preset.amount = in.byte();
    preset.diffusion = in.byte();
    preset.earlyReflections = in.byte();
    // packedText takes the name as it is, where the stop and voice records use packedName.
    in.packedText(preset.name.data(), preset.name.size());
    if (in.ok() && isValidReverbPreset(index))
        model.reverbPresets[static_cast<std::size_t>(index)] = preset;
}

void IncomingDispatcher::handleCoupler(wire::ByteView message)
{
    // The length decides the form: up to the first F7 in the receive buffer.
    const auto* end = std::find(message.begin(), message.end(), wire::sysExEnd);
    if (end == message.end())
        return;
    // The + 1 counts the F7 itself, so the length runs from F0 through F7.
    const auto length = static_cast<std::size_t>(end - message.begin()) + 1;

    int source = 0;
    int target = 0;
    int pitch = 0;
    std::uint8_t state = 0;
    if (length == shortCouplerLength)
    {
        const std::uint8_t code = message[wire::payloadIndex];
        const std::size_t pair = code & 0x0F;
        // Below 16 means drawn: e = 0x02 gives pair 2, which is (3, 0), with state 1.
        state = code < 16 ? 1 : 0;
        if (pair < shortCouplers.size())
            std::tie(source, target) = shortCouplers[pair];
        pitch = shortCouplerPitch;
    }
    else if (length == longCouplerLength)
    {
        // x (not used), target * 16 + source, pitch * 16 + state.
        const std::uint8_t sections = message[wire::payloadIndex + 1];
        const std::uint8_t pitchAndState = message[wire::payloadIndex + 2];
        // For example, sections 0x21 gives source 1 and target 2, and pitchAndState 0x31 gives
        // pitch 3 and state 1.
        source = sections & 0x0F;
        target = sections >> 4;
        state = pitchAndState & 0x0F;
        pitch = pitchAndState >> 4;
    }
    else
        return;

    // The pages are refreshed only when storeCoupler returns true.
    if (storeCoupler(model, pitch, target, source, state))
        refreshUnlessDownloading();
}

void IncomingDispatcher::handleConsoleSetting(wire::ByteView payload)
{
    // sub 1 v: tracker touch; sub 2 and 27 bytes: the combination setup.
    if (payload.size() >= 2 && payload[0] == wire::consoleSettingSub::trackerTouch)
        model.settings.trackerTouch = payload[1];
    else if (payload.size() >= 1 + combinationSetupSize &&
             payload[0] == wire::consoleSettingSub::combinationSetup)
        std::copy_n(payload.begin() + 1, combinationSetupSize, model.settings.combinationSetup.begin());
}

void IncomingDispatcher::handleOutputCounts(wire::ByteView payload)
{
    // a b: the outputs (routing capped at 26 on model types 7 and 8) and the sub outputs.
    if (payload.size() < 2)
        return;
    const int outputs = payload[0];
    const int modelType = model.info.feature(Feature::modelType);
    auto& settings = model.settings;
    settings.outputCount = outputs;
    // For example, model type 8 with 30 outputs keeps outputCount at 30 and sets
    // routingOutputCount to 26. Model type 6 with 30 outputs gets 30 for both.
    settings.routingOutputCount =
        (modelType == 7 || modelType == 8) && outputs > routingOutputLimit ? routingOutputLimit : outputs;
    settings.subOutputCount = payload[1];
}
} // namespace orvane
