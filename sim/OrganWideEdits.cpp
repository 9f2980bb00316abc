/*
 * Applies one organ-wide edit from the editor to an OrganModel and reports in an EditOutcome
 * whether it was understood, whether the configuration changed and any refusal code.
 * applyOrganWideEdit first tries the table of one-byte settings, then the per-windchest table,
 * then dispatches by command to the voice entry, pipe set, voice operation, reverb and coupler
 * handlers. Any other command goes to the output handler and then the tuning handler. Each handler
 * checks payload size and index ranges before it writes, so a rejected message leaves the model as
 * it was. Stops are addressed by their number, which stopNumbered maps to a slot.
 */
#include "sim/EditParts.h"

#include "protocol/Codecs.h"
#include "protocol/WireReader.h"
#include "sim/OrganDescription.h"

#include <algorithm>
#include <array>

namespace orvane::sim
{
namespace
{
// Reply codes the organ answers voice operations with.
constexpr std::uint8_t stopNotValid = 0x14;
// These codes are placed in outcome.refusal; the message still counts as understood.
constexpr std::uint8_t voiceNotValid = 0x15;
constexpr std::uint8_t tooManyVoices = 0x1A;
constexpr std::uint8_t onlyTwoVoices = 0x1B;
// Removal is refused once a stop has two voices or fewer, so removing from a stop with 3 leaves 2.
constexpr int fewestVoicesKept = 2;

// Row bytes of command 0x3A that address the master and sub volumes instead of an output row.
constexpr std::uint8_t masterVolumeIndex = 0x40;
constexpr std::uint8_t subVolumeIndex = 0x7F;
// Same value as subVolumeIndex, but it is checked only in the command 0x39 reverb-send form.
constexpr std::uint8_t subReverbSendIndex = 0x7F; // the SUB strip's reverb sends
// For model types 7 and 8, command 0x77 caps the routing output count at 26.
constexpr int routingCapModelTypeA = 7;
constexpr int routingCapModelTypeB = 8;
constexpr int cappedRoutingOutputs = 26;

// Negative input wraps to a huge index, so callers check ranges before using it.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// The settings the organ keeps as one byte, each set by its command with that byte alone.
std::uint8_t* singleByteSetting(OrganSettings& settings, std::uint8_t command)
{
    // Returns a pointer the caller writes through; null means the command is not one of these, and
    // applyOrganWideEdit moves on to the next table.
    switch (command)
    {
    case 0x2E:
        return &settings.windPressure;
    case 0x2F:
        return &settings.baseKey;
    case 0x31:
        return &settings.temperament;
    case 0x32:
        return &settings.ensemble;
    case 0x3C:
        return &settings.extReverb;
    case 0x3E:
        return &settings.subLoudness;
    case 0x72:
        return &settings.orchestraVolume;
    case 0x7A:
        return &settings.speakerControlMode;
    default:
        return nullptr;
    }
}

// The settings the organ keeps per windchest, each set by its command with the windchest and the byte.
WindchestBytes* windchestSetting(OrganSettings& settings, std::uint8_t command)
{
    // The returned table is indexed by the windchest byte, which the caller checks with
    // isValidWindchest first.
    switch (command)
    {
    case 0x41:
        return &settings.orchLeft;
    case 0x42:
        return &settings.orchRight;
    case 0x45:
        return &settings.extInputLeft;
    case 0x46:
        return &settings.extInputRight;
    default:
        return nullptr;
    }
}

int stopNumberAt(wire::ByteView pair)
{
    // Returns -1 when the pair does not decode.
    const auto number = wire::decodeBytePair(pair);
    return number ? *number : -1;
}

void selectOnly(StopRecord& stop, int voice)
{
    // Clears every voice slot, including those past voiceCount, so with an in-range voice exactly
    // one ends up selected.
    for (int v = 0; v < maxVoicesPerStop; ++v)
        stop.voices[at(v)].selected = v == voice ? 1 : 0;
}

// StopVoiceEntry: 07 sn vIdx voiceType selected name label tabColour id0 id1 id2.
bool applyVoiceEntry(OrganModel& organ, wire::ByteView p)
{
    // Skips the 07 sub-command byte. Every field is read before anything is checked, so one ok()
    // test catches a short payload, and remaining() != 0 rejects trailing bytes.
    wire::WireReader reader(p.from(1));
    const int number = reader.bytePair();
    const int voice = reader.byte();
    const std::uint8_t voiceType = reader.byte();
    const std::uint8_t selected = reader.byte();
    Text<textSize> name{};
    Text<textSize> label{};
    reader.packedText(name.data(), name.size());
    reader.packedText(label.data(), label.size());
    const std::uint8_t colour = reader.byte();
    const auto id = reader.septets(wire::voiceIdGroups);
    const int slot = stopNumbered(organ, number);
    if (!reader.ok() || reader.remaining() != 0 || slot < 0 || !isValidVoiceIndex(voice))
        return false;

    auto& stop = organ.stops[at(slot)];
    auto& entry = stop.voices[at(voice)];
    entry.voiceType = voiceType;
    entry.name = name;
    setVoiceId(entry, static_cast<int>(id));
    // Selecting makes this the stop's only selected voice; a zero only clears this entry and
    // leaves the others alone.
    if (selected != 0)
        selectOnly(stop, voice);
    else
        entry.selected = 0;
    // The count only grows to cover the index: with 3 voices, an entry for voice 5 makes it 6.
    stop.voiceCount = static_cast<std::uint8_t>(std::max<int>(stop.voiceCount, voice + 1));
    stop.label = label;
    // Any nonzero colour is stored as 1, matching how stopLabel sends it.
    stop.tabColour = colour != 0 ? 1 : 0;
    return true;
}

// The two stops trade their sounds: names, labels, voices and voicing. Each console position keeps its
// code, number, section and state.
void swapSounds(StopRecord& a, StopRecord& b)
{
    std::swap(a.name, b.name);
    std::swap(a.label, b.label);
    std::swap(a.voices, b.voices);
    std::swap(a.voiceCount, b.voiceCount);
    std::swap(a.params, b.params);
    std::swap(a.keyBlockA, b.keyBlockA);
    std::swap(a.keyBlockB, b.keyBlockB);
    std::swap(a.family, b.family);
    std::swap(a.tabColour, b.tabColour);
}

void removeVoice(StopRecord& stop, int voice)
{
    // Shifts the counted voices after the removed one down by one. With 4 voices, removing voice 1
    // moves slots 2 and 3 to 1 and 2, and the freed slot 3 is reset. The caller keeps voice below
    // voiceCount.
    std::move(stop.voices.begin() + voice + 1, stop.voices.begin() + stop.voiceCount,
              stop.voices.begin() + voice);
    --stop.voiceCount;
    stop.voices[stop.voiceCount] = VoiceEntry{};
}

// StopVoiceParam (sn p v), StopPairCommand (01 snA snB), StopPairParam (snA snB v).
void applyVoiceOperation(OrganModel& organ, std::uint8_t command, wire::ByteView p, EditOutcome& outcome)
{
    // Payload shapes: 0x50 is 01, number A (two bytes), number B (two bytes); 0x51 is number,
    // operation, voice; 0x52 is number A, number B, voice.
    const bool pairCommand = command == 0x50;
    const std::size_t first = pairCommand ? 1 : 0;
    const std::size_t expected = command == 0x51 ? 4 : 5;
    if (p.size() != expected || (pairCommand && p[0] != 1))
        return;
    // Set as soon as the shape fits, so the refusals below still report an understood message.
    outcome.understood = true;
    const int slotA = stopNumbered(organ, stopNumberAt(p.from(first)));
    // Command 0x51 names a single stop, so other then refers to the same stop as stop.
    const int slotB = command == 0x51 ? slotA : stopNumbered(organ, stopNumberAt(p.from(first + 2)));
    if (slotA < 0 || slotB < 0)
    {
        outcome.refusal = stopNotValid;
        return;
    }
    auto& stop = organ.stops[at(slotA)];
    auto& other = organ.stops[at(slotB)];

    if (command == 0x50)
    {
        swapSounds(stop, other);
        outcome.configurationChanged = true;
        return;
    }
    if (command == 0x52)
    {
        const int voice = p[4];
        if (voice >= other.voiceCount)
            outcome.refusal = voiceNotValid;
        else if (stop.voiceCount >= maxVoicesPerStop)
            outcome.refusal = tooManyVoices;
        else
        {
            // The voice is copied from the second stop onto the end of the first. The copy is
            // unselected, so the first stop's sounding voice stays as it was.
            stop.voices[stop.voiceCount] = other.voices[at(voice)];
            stop.voices[stop.voiceCount].selected = 0;
            ++stop.voiceCount;
            outcome.configurationChanged = true;
        }
        return;
    }

    const int operation = p[2];
    const int voice = p[3];
    // Operations above 3 are refused with the same code as an out-of-range voice.
    if (voice >= stop.voiceCount || operation > 3)
    {
        outcome.refusal = voiceNotValid;
        return;
    }
    if (operation == 1) // make it the stop's voice
    {
        selectOnly(stop, voice);
        outcome.configurationChanged = true;
    }
    else if (operation == 3) // remove it
    {
        // The same refusal code covers both a stop with two voices or fewer and an attempt to
        // remove the selected voice.
        if (stop.voiceCount <= fewestVoicesKept || stop.voices[at(voice)].selected != 0)
            outcome.refusal = onlyTwoVoices;
        else
        {
            removeVoice(stop, voice);
            outcome.configurationChanged = true;
        }
    }
    // 0 (audition) and 2 (end of audition) only change what sounds for a while.
}

bool applyOutputSetting(OrganModel& organ, std::uint8_t command, wire::ByteView p)
{
    auto& settings = organ.settings;
    // Branches are tried in order, and the first whose command, length and leading bytes match is
    // applied. The 0x7F and 0x40 rows are tested before the general output-row forms so they reach
    // the sub and master fields.
    if (command == 0x39 && p.size() == 2 && p[0] == 4)
        settings.airConfig = p[1];
    else if (command == 0x39 && p.size() == 3 && p[0] <= 1 && isValidOutputRow(p[1]))
        settings.outputRecords[p[1]][p[0] == 0 ? outputByte::mainAntiphonal : outputByte::assignment] = p[2];
    else if (command == 0x39 && p.size() == 4 && p[0] == 2 && p[1] == subReverbSendIndex && p[2] < 2)
        (p[2] == 0 ? settings.subRevLeft : settings.subRevRight) = p[3];
    else if (command == 0x39 && p.size() == 4 && p[0] == 2 && isValidOutputRow(p[1]) && p[2] < 2)
        settings.outputRecords[p[1]][at(outputByte::reverbLeft + p[2])] = p[3];
    else if (command == 0x39 && p.size() == 3 && p[0] == 3 && isValidSubRow(p[1]))
        settings.subRecords[p[1]][subByte::extra] = p[2];
    else if (command == 0x3A && p.size() == 2 && p[0] == masterVolumeIndex)
        settings.masterVolume = settings.masterVolumeCopy = p[1];
    else if (command == 0x3A && p.size() == 2 && p[0] == subVolumeIndex)
        settings.subVolume = p[1];
    else if (command == 0x3A && p.size() == 2 && isValidOutputRow(p[0]))
        settings.outputRecords[p[0]][outputByte::volume] = settings.outputVolumeCopy[p[0]] = p[1];
    else if (command == 0x3B && p.size() == 3 && isValidOutputRow(p[0]) && isValidOutputByte(p[1]))
        settings.outputRecords[p[0]][p[1]] = p[2];
    else if ((command == 0x3D || command == 0x3F) && p.size() == 3 && isValidSubRow(p[0]))
    {
        // Each command writes a pair of adjacent bytes: 0x3D starts at from and 0x3F at slope.
        const int firstByte = command == 0x3D ? subByte::from : subByte::slope;
        settings.subRecords[p[0]][at(firstByte)] = p[1];
        settings.subRecords[p[0]][at(firstByte + 1)] = p[2];
    }
    else if (command == 0x77 && p.size() == 2)
    {
        const int modelType = organ.info.feature(Feature::modelType);
        const bool capped = modelType == routingCapModelTypeA || modelType == routingCapModelTypeB;
        settings.outputCount = p[0];
        // With model type 7 and p[0] = 32, outputCount becomes 32 and routingOutputCount becomes
        // 26.
        settings.routingOutputCount = capped ? std::min<int>(p[0], cappedRoutingOutputs) : p[0];
        settings.subOutputCount = p[1];
    }
    else if (command == 0x02 && p.size() == 2 && p[0] == 1)
        organ.info.outputEqMode = p[1];
    else if (command == 0x02 && p.size() == 8 && p[0] == 2 && isValidEqOutput(p[1]) && isValidEqBand(p[2]))
    {
        // The 8-byte form is 02, output, band, then on, gain, frequency, Q and type, each stored
        // in its table at [output][band].
        const std::array<EqTable*, 5> tables{&settings.eqOn, &settings.eqGain, &settings.eqFreq,
                                             &settings.eqQ, &settings.eqType};
        for (std::size_t t = 0; t < tables.size(); ++t)
            (*tables[t])[p[1]][p[2]] = p[3 + t];
    }
    else
        return false;
    return true;
}

bool applyTuningAndSetup(OrganModel& organ, std::uint8_t command, wire::ByteView p)
{
    auto& settings = organ.settings;
    if (command == 0x30 && p.size() == 1 + pitchClassCount * wire::offsetNibbleQuadSize &&
        isValidUserTemperament(p[0]))
    {
        // The deviation for pitch class pc starts at byte 1 + pc * offsetNibbleQuadSize.
        for (int pc = 0; pc < pitchClassCount; ++pc)
            settings.userTemperaments[p[0]][at(pc)] =
                *wire::decodeOffsetNibbleQuad(p.from(1 + at(pc) * wire::offsetNibbleQuadSize));
    }
    else if (command == 0x67 && p.size() == wire::offsetNibbleQuadSize)
        settings.fineTune = *wire::decodeOffsetNibbleQuad(p);
    else if (command == 0x75 && p.size() == 2 && isValidInternalEqBand(p[0]))
        settings.internalEq[p[0]] = p[1];
    else if (command == 0x76 && p.size() == 2 && p[0] == 1)
        settings.trackerTouch = p[1];
    else if (command == 0x76 && p.size() == 1 + combinationSetupSize && p[0] == 2)
        std::copy(p.begin() + 1, p.end(), settings.combinationSetup.begin());
    else
        return false;
    return true;
}

bool applyReverb(OrganModel& organ, wire::ByteView p)
{
    // Valid preset indices are below the reported preset count, capped at maxReverbPresets.
    const int presets = std::min<int>(organ.info.feature(Feature::reverbPresetCount), maxReverbPresets);
    if (p.size() != 6 || p[0] >= presets)
        return false;
    auto& preset = organ.reverbPresets[p[0]];
    // The dry/wet mode is one for every preset.
    for (int k = 0; k < presets; ++k)
        organ.reverbPresets[at(k)].dryWetMode = p[1];
    // A nonzero selected byte clears the whole array first, so at most one preset ends up
    // selected. A zero only deselects this preset. The preset's name is not part of this payload
    // and stays as it was.
    if (p[2] != 0)
        for (auto& each : organ.reverbPresets)
            each.selected = 0;
    preset.selected = p[2];
    preset.amount = p[3];
    preset.diffusion = p[4];
    preset.earlyReflections = p[5];
    return true;
}

// SetCoupler: 7F (target * 16 + source) (pitch * 16 + state); only a coupler the organ has.
bool applyCoupler(OrganModel& organ, wire::ByteView p)
{
    if (p.size() != 3)
        return false;
    // The nibble split mirrors organMessage::coupler: where gives target (high) and source (low),
    // and what gives pitch (high) and state (low).
    const auto where = wire::decodeNibbleByte(p[1]);
    const auto what = wire::decodeNibbleByte(p[2]);
    const int slot = couplerSlot(what.high, where.high, where.low);
    // A coupler slot the organ does not have is rejected, so only existing couplers change state.
    if (slot < 0 || organ.couplers[at(slot)].valid == 0)
        return false;
    organ.couplers[at(slot)].state = what.low;
    return true;
}

bool applyPipeSet(OrganModel& organ, wire::ByteView p)
{
    const int pipeSets = std::min<int>(organ.info.feature(Feature::pipeSetCount), maxPipeSets);
    if (p.size() != 1 || p[0] >= pipeSets || organ.pipeSets[p[0]].valid == 0)
        return false;
    // Exactly one pipe set is left selected, and its name is copied so currentPipeSetName follows
    // the selection.
    for (auto& set : organ.pipeSets)
        set.selected = 0;
    organ.pipeSets[p[0]].selected = 1;
    organ.currentPipeSetName = organ.pipeSets[p[0]].name;
    return true;
}
} // namespace

int stopNumbered(const OrganModel& organ, int number)
{
    // Linear search over the organ's stop slots; the first match wins and -1 means no stop has
    // that number.
    for (int slot = 0; slot < organStopCount(organ); ++slot)
        if (organ.stops[at(slot)].number == number)
            return slot;
    return -1;
}

void applyOrganWideEdit(OrganModel& organ, std::uint8_t command, wire::ByteView p, EditOutcome& outcome)
{
    if (auto* single = singleByteSetting(organ.settings, command))
    {
        // Any length other than one byte marks the message not understood, and nothing is written.
        outcome.understood = p.size() == 1;
        if (outcome.understood)
            *single = p[0];
        return;
    }
    if (auto* chest = windchestSetting(organ.settings, command))
    {
        outcome.understood = p.size() == 2 && isValidWindchest(p[0]);
        if (outcome.understood)
            (*chest)[p[0]] = p[1];
        return;
    }

    switch (command)
    {
    case 0x00: // configuration request, voice attributes saved, transfer request: nothing to store
        outcome.understood = p.size() == 1 && (p[0] == 0x00 || p[0] == 0x50 || p[0] == 0x7D);
        return;
    case 0x01:
        // Through command 01, only sub 07 voice entries change the model.
        outcome.understood = !p.empty() && p[0] == 0x07 && applyVoiceEntry(organ, p);
        return;
    case 0x47:
        outcome.understood = applyPipeSet(organ, p);
        // Here only a pipe set change marks the configuration changed; the voice operations set
        // that flag themselves.
        outcome.configurationChanged = outcome.understood;
        return;
    case 0x50:
    case 0x51:
    case 0x52:
        applyVoiceOperation(organ, command, p, outcome);
        return;
    case 0x68:
        outcome.understood = applyReverb(organ, p);
        return;
    case 0x70:
        outcome.understood = applyCoupler(organ, p);
        return;
    default:
        // The tuning handler runs only when the output handler matched no form.
        outcome.understood = applyOutputSetting(organ, command, p) || applyTuningAndSetup(organ, command, p);
        return;
    }
}
} // namespace orvane::sim
