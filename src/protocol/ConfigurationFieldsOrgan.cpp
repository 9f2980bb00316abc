// The organ-wide settings, the outputs and the organ information of the configuration field table.

#include "model/PageMode.h"
#include "protocol/CommandBytes.h"
#include "protocol/ConfigurationFields.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
using Bytes = std::vector<wire::Bytes>;
using Field = FieldDescription;
using Model = OrganModel;
namespace vocab = vocabulary;
namespace organWide = wire::organWide;

// Turns the int indices the table passes around into size_t subscripts; the callers must pass
// non-negative indices, since a negative one converts to a huge value.
constexpr auto u = [](int index) { return static_cast<std::size_t>(index); };
// The byte most signed settings take as zero: a row with offset `centre` reads byte 67 as "+3" and
// byte 60 as "-4".
constexpr int centre = 64;

// Lets the accessors add a byte offset to any record's address.
const std::uint8_t* asBytes(const void* field)
{
    return static_cast<const std::uint8_t*>(field);
}

// ---- Organ-wide settings ------------------------------------------------------------------------------

// A one-byte setting of OrganSettings, at its offset in the settings (`index`).
const std::uint8_t* settingByte(const Model& model, const Field& field, int, int)
{
    // `index` is a byte offset from the start of OrganSettings, as settingAt gives it; the row's
    // size says how many bytes from here are compared and restored.
    return asBytes(&model.settings) + field.index;
}

// Where a member lies in its record, in bytes from the record's start.
template <typename Record, typename Member> int offsetIn(Member Record::*member)
{
    // Measures the offset on one default-constructed record kept per Record type, so Record must
    // be default-constructible; the result is the member's address minus the record's.
    static const Record probe{};
    return static_cast<int>(asBytes(&(probe.*member)) - asBytes(&probe));
}
// Fixes the record to OrganSettings, so the offset it gives can be stored in a row's `index` and
// read back by settingByte.
template <typename Member> int settingAt(Member OrganSettings::*member)
{
    return offsetIn(member);
}

// One value after the command (`detail`).
Bytes organSettingMessage(const Model& model, const Field& field, int, int)
{
    // The value sent is read through the same offset the comparison uses, so the message always
    // carries the byte the model holds for this row.
    return {messages::organSetting(field.detail, *settingByte(model, field, 0, 0))};
}
// Air Config goes out as a sub-command of the output setting, which is why its row passes no
// command in `detail`.
Bytes airConfigMessage(const Model& model, const Field&, int, int)
{
    return {messages::organSetting(organWide::outputSetting, wire::outputSettingSub::airConfig,
                                   model.settings.airConfig)};
}
// Tracker Touch likewise goes out as a sub-command of the console setting and needs no `detail`.
Bytes trackerTouchMessage(const Model& model, const Field&, int, int)
{
    return {messages::organSetting(organWide::consoleSetting, wire::consoleSettingSub::trackerTouch,
                                   model.settings.trackerTouch)};
}
// Points at the whole int32; its row gives size 4, so comparison and restore cover all four bytes.
const std::uint8_t* fineTune(const Model& model, const Field&, int, int)
{
    return asBytes(&model.settings.fineTune);
}
Bytes fineTuneMessage(const Model& model, const Field&, int, int)
{
    return {messages::setFineTune(model.settings.fineTune)};
}
const std::uint8_t* internalEqBand(const Model& model, const Field&, int band, int)
{
    // `band` comes straight from the instance index with no range check, so it must lie inside
    // internalEq.
    return &model.settings.internalEq[u(band)];
}
Bytes internalEqMessage(const Model& model, const Field&, int band, int)
{
    return {messages::organSetting(organWide::internalEq, band, model.settings.internalEq[u(band)])};
}
const std::uint8_t* userTemperamentValue(const Model& model, const Field&, int temperament, int pitchClass)
{
    // Each instance is one int32 value, addressed by temperament and pitch class.
    return asBytes(&model.settings.userTemperaments[u(temperament)][u(pitchClass)]);
}
Bytes userTemperamentMessage(const Model& model, const Field&, int temperament, int)
{
    // The message carries the temperament's whole row whatever pitch class changed, so several
    // changed pitch classes of one temperament ask for the same kind of message.
    return {messages::setTemperament(temperament, model.settings.userTemperaments[u(temperament)])};
}
const std::uint8_t* consoleSetupByte(const Model& model, const Field&, int byte, int)
{
    return &model.settings.combinationSetup[u(byte)];
}
Bytes consoleSetupMessage(const Model& model, const Field&, int, int)
{
    // As with temperaments, one changed byte sends the whole combination setup.
    return {messages::setConsoleSetup(model.settings.combinationSetup)};
}
// A byte of a reverb preset, at its offset in the record (`index`).
const std::uint8_t* reverbByte(const Model& model, const Field& field, int preset, int)
{
    // `index` is a byte offset inside ReverbPreset, as offsetIn gives it.
    return asBytes(&model.reverbPresets[u(preset)]) + field.index;
}
// The dry/wet mode is one for every preset: the organ sets them all from any preset's message.
std::vector<const std::uint8_t*> everyPresetsByte(const Model& model, const Field& field)
{
    // Collects the byte at the same offset from every preset, so a restore writes the dry/wet mode
    // into each of them, not just the one that differed.
    std::vector<const std::uint8_t*> bytes;
    for (const auto& preset : model.reverbPresets)
        bytes.push_back(asBytes(&preset) + field.index);
    return bytes;
}
Bytes reverbMessage(const Model& model, const Field&, int preset, int)
{
    // Sends the preset's whole record, so the dry/wet mode travels with any of its bytes.
    return {messages::setReverb(preset, model.reverbPresets[u(preset)])};
}
const std::uint8_t* couplerState(const Model& model, const Field&, int slot, int)
{
    return &model.couplers[u(slot)].state;
}
Bytes couplerMessage(const Model& model, const Field&, int slot, int)
{
    // Only the state byte is compared, but the message carries the coupler's whole record.
    return {messages::setCoupler(model.couplers[u(slot)])};
}

Field setting(const char* name, int offsetInSettings, ValueFormat format, FieldMessages messages,
              int command = 0, const vocab::Table* table = nullptr)
{
    // Every row built here takes `centre` as its offset, so a choice row reads its table at byte -
    // 64: a Base Key byte of 64 shows PitchClassNames entry 0.
    return {setupPage, FieldScope::organ, name,   offsetInSettings, settingByte, 1, format, table,
            centre,    messages,          command};
}

// ---- Outputs ----------------------------------------------------------------------------------------

const std::uint8_t* outputRecordByte(const Model& model, const Field& field, int output, int)
{
    // Output records are indexed by output, then by byte; the band rows use bytes from 0, and the
    // named bytes come from outputByte.
    return &model.settings.outputRecords[u(output)][u(field.index)];
}
const std::uint8_t* outputVolumeCopy(const Model& model, const Field&, int output, int)
{
    // The companion of each output's Volume byte, set with it on restore.
    return &model.settings.outputVolumeCopy[u(output)];
}
Bytes outputMessage(const Model& model, const Field& field, int output, int)
{
    const auto& bytes = model.settings.outputRecords[u(output)];
    const int value = bytes[u(field.index)];
    // Chooses the message by which byte of the output record the row names; any index not listed
    // falls to the band message.
    switch (field.index)
    {
    case outputByte::volume:
        return {messages::organSetting(organWide::outputVolume, output, value)};
    case outputByte::reverbLeft:
    case outputByte::reverbRight:
        // The side sent is the byte's distance from reverbLeft, so Reverb L sends 0.
        return {messages::setOutputReverbSend(output, field.index - outputByte::reverbLeft, value)};
    case outputByte::assignment:
        return {messages::organSetting(organWide::outputSetting, wire::outputSettingSub::assignment, output,
                                       value)};
    case outputByte::mainAntiphonal:
        return {messages::organSetting(organWide::outputSetting, wire::outputSettingSub::mainAntiphonal,
                                       output, value)};
    default: // the five bands
        // The band message names both the output and the byte number, because the five bands share
        // one command.
        return {messages::organSetting(organWide::outputByte, output, field.index, value)};
    }
}
const std::uint8_t* masterVolumeCopy(const Model& model, const Field&, int, int)
{
    // The companion of Master Volume, set with it on restore.
    return &model.settings.masterVolumeCopy;
}
Bytes volumeIndexMessage(const Model& model, const Field& field, int, int)
{
    // `detail` holds the volume index, master or sub; the value comes from the settings byte at
    // `index`.
    return {messages::organSetting(organWide::outputVolume, field.detail, *settingByte(model, field, 0, 0))};
}
const std::uint8_t* outputEqMode(const Model& model, const Field&, int, int)
{
    // The output EQ mode is kept in the information block, yet unlike the other information rows
    // it has a message.
    return &model.info.outputEqMode;
}
Bytes outputEqModeMessage(const Model& model, const Field&, int, int)
{
    return {messages::setOutputEqMode(model.info.outputEqMode)};
}
// A cell of one of the five equaliser tables (`index`: on, gain, frequency, Q, type).
const std::uint8_t* eqCell(const Model& model, const Field& field, int output, int band)
{
    // The order here fixes the meaning of `index`: 0 on, 1 gain, 2 frequency, 3 Q, 4 type, which
    // are the numbers the cell rows below pass; other values fall outside the array.
    const EqTable* tables[] = {&model.settings.eqOn, &model.settings.eqGain, &model.settings.eqFreq,
                               &model.settings.eqQ, &model.settings.eqType};
    return &(*tables[field.index])[u(output)][u(band)];
}
Bytes eqCellMessage(const Model& model, const Field&, int output, int band)
{
    // The message is built from the whole settings and the cell's on flag, so every one of the
    // five tables produces the same message for a given output and band.
    return {messages::setEqCell(model.settings, output, band, model.settings.eqOn[u(output)][u(band)] != 0)};
}

// ---- Organ information (no message sets it) --------------------------------------------------------------

// A field of the information block, at its offset there (`index`).
const std::uint8_t* infoBytes(const Model& model, const Field& field, int, int)
{
    // `index` is a byte offset inside OrganInfo, as offsetIn gives it.
    return asBytes(&model.info) + field.index;
}
const std::uint8_t* pipeSetName(const Model& model, const Field&, int, int)
{
    // The pipe set name is not part of OrganInfo, so it has its own accessor; its row compares
    // textSize bytes.
    return asBytes(model.currentPipeSetName.data());
}
} // namespace

void addOrganFields(std::vector<Field>& fields)
{
    // Temperament is built by hand with offset 0 because its format maps the byte as a temperament
    // code, not as byte - offset.
    fields.push_back({setupPage, FieldScope::organ, "Temperament", settingAt(&OrganSettings::temperament),
                      settingByte, 1, ValueFormat::temperament, nullptr, 0, organSettingMessage,
                      organWide::temperament});
    fields.push_back(setting("Base Key", settingAt(&OrganSettings::baseKey), ValueFormat::choice,
                             organSettingMessage, organWide::baseKey, &vocab::PitchClassNames));
    // Fine tune ignores `index` and reads its own int32, so the row gives 0 there and size 4.
    fields.push_back({setupPage, FieldScope::organ, "Cents", 0, fineTune, 4, ValueFormat::tenthsOfCent,
                      nullptr, 0, fineTuneMessage});
    // One row covers every temperament and pitch class; its scope supplies the two indices and its
    // name is left empty.
    fields.push_back({setupPage, FieldScope::userTemperament, "", 0, userTemperamentValue, 4,
                      ValueFormat::tenthsOfCent, nullptr, 0, userTemperamentMessage});
    // An internal EQ byte of 60 reads "-4" through the `centre` offset.
    fields.push_back({setupPage, FieldScope::internalEqBand, "EQ", 0, internalEqBand, 1, ValueFormat::offset,
                      nullptr, centre, internalEqMessage});
    // With offset 64, an Air Config byte of 65 shows AirConfigNames entry 1; `detail` stays 0
    // because airConfigMessage picks its own command.
    fields.push_back(setting("Air Config", settingAt(&OrganSettings::airConfig), ValueFormat::choice,
                             airConfigMessage, 0, &vocab::AirConfigNames));
    fields.push_back(setting("Pressure", settingAt(&OrganSettings::windPressure), ValueFormat::offset,
                             organSettingMessage, organWide::windPressure));
    fields.push_back(setting("Ensemble", settingAt(&OrganSettings::ensemble), ValueFormat::offset,
                             organSettingMessage, organWide::ensemble));
    fields.push_back(setting("Tracker Touch", settingAt(&OrganSettings::trackerTouch), ValueFormat::choice,
                             trackerTouchMessage, 0, &vocab::TrackerTouchNames));
    fields.push_back(setting("Sub Loud.", settingAt(&OrganSettings::subLoudness), ValueFormat::offset,
                             organSettingMessage, organWide::subLoudness));
    // levelDb converts the whole byte and ignores the offset that setting() fills in.
    fields.push_back(setting("Orchestra Volume", settingAt(&OrganSettings::orchestraVolume),
                             ValueFormat::levelDb, organSettingMessage, organWide::orchestraVolume));
    // One row per byte of the combination setup, each shown as a plain number.
    fields.push_back({setupPage, FieldScope::consoleSetup, "Setting", 0, consoleSetupByte, 1,
                      ValueFormat::number, nullptr, 0, consoleSetupMessage});

    // Reverb rows take offset 0, so a choice reads its table at the byte itself; `detail` is
    // unused because reverbMessage sends the whole preset.
    const auto reverb = [&fields](const char* name, int offsetInPreset, ValueFormat format,
                                  const vocab::Table* table = nullptr, FieldSharers sharers = nullptr)
    {
        fields.push_back({setupPage, FieldScope::reverbPreset, name, offsetInPreset, reverbByte, 1, format,
                          table, 0, reverbMessage, 0, nullptr, sharers});
    };
    reverb("Selected", offsetIn(&ReverbPreset::selected), ValueFormat::onOff);
    // Only the dry/wet mode gets sharers, since it is the one value every preset holds alike.
    reverb("D/W Mode", offsetIn(&ReverbPreset::dryWetMode), ValueFormat::choice, &vocab::DryWetModeNames,
           everyPresetsByte);
    reverb("Amount", offsetIn(&ReverbPreset::amount), ValueFormat::percent);
    reverb("Diffusion", offsetIn(&ReverbPreset::diffusion), ValueFormat::percent);
    reverb("Early Reflections", offsetIn(&ReverbPreset::earlyReflections), ValueFormat::percent);

    // Coupler state is shown on the stops page although it is built with the organ-wide rows.
    fields.push_back({stopsPage, FieldScope::coupler, "Coupler", 0, couplerState, 1, ValueFormat::onOff,
                      nullptr, 0, couplerMessage});
}

void addOutputFields(std::vector<Field>& fields)
{
    // `index` becomes the row's `detail`, the volume index volumeIndexMessage sends; a companion,
    // where given, is written with the volume on restore.
    const auto volume = [&fields](const char* name, int offsetInSettings, int index, FieldBytes companion)
    {
        fields.push_back({outputsPage, FieldScope::organ, name, offsetInSettings, settingByte, 1,
                          ValueFormat::offsetDb, nullptr, centre, volumeIndexMessage, index, companion});
    };
    volume("Master Volume", settingAt(&OrganSettings::masterVolume), wire::outputVolumeIndex::master,
           masterVolumeCopy);
    // Sub Volume has no second copy in the model, so it passes no companion.
    volume("Sub Volume", settingAt(&OrganSettings::subVolume), wire::outputVolumeIndex::sub, nullptr);
    fields.push_back({outputsPage, FieldScope::organ, "Ext. Reverb", settingAt(&OrganSettings::extReverb),
                      settingByte, 1, ValueFormat::number, nullptr, 0, organSettingMessage,
                      organWide::extReverb});
    fields.push_back({outputsPage, FieldScope::organ, "Speaker Control",
                      settingAt(&OrganSettings::speakerControlMode), settingByte, 1, ValueFormat::choice,
                      &vocab::SpeakerControlModeNames, 0, organSettingMessage,
                      organWide::speakerControlMode});
    fields.push_back({outputsPage, FieldScope::organ, "EQ Mode", 0, outputEqMode, 1, ValueFormat::number,
                      nullptr, 0, outputEqModeMessage});

    // There are five names, so internalEqBandCount must not exceed five for this loop to stay
    // inside the array.
    const char* const bandNames[] = {"100 Hz", "320 Hz", "1 kHz", "3.2 kHz", "10 kHz"};
    for (int band = 0; band < internalEqBandCount; ++band)
        fields.push_back({outputsPage, FieldScope::output, bandNames[band], band, outputRecordByte, 1,
                          ValueFormat::offset, nullptr, centre, outputMessage});
    // A Volume byte of 58 reads "-6 dB"; restoring it also writes the output's volume copy.
    fields.push_back({outputsPage, FieldScope::output, "Volume", outputByte::volume, outputRecordByte, 1,
                      ValueFormat::offsetDb, nullptr, centre, outputMessage, 0, outputVolumeCopy});
    fields.push_back({outputsPage, FieldScope::output, "Reverb L", outputByte::reverbLeft, outputRecordByte,
                      1, ValueFormat::percent, nullptr, 0, outputMessage});
    fields.push_back({outputsPage, FieldScope::output, "Reverb R", outputByte::reverbRight, outputRecordByte,
                      1, ValueFormat::percent, nullptr, 0, outputMessage});
    // Assignment reads OutputAssignNames at byte - 64.
    fields.push_back({outputsPage, FieldScope::output, "Assignment", outputByte::assignment, outputRecordByte,
                      1, ValueFormat::choice, &vocab::OutputAssignNames, centre, outputMessage});
    fields.push_back({outputsPage, FieldScope::output, "Main/Antiphonal", outputByte::mainAntiphonal,
                      outputRecordByte, 1, ValueFormat::offset, nullptr, centre, outputMessage});

    // `table` becomes the row's `index`, which eqCell uses to pick one of its five tables.
    const auto cell = [&fields](const char* name, int table, ValueFormat format, const vocab::Table* names)
    {
        fields.push_back(
            {outputsPage, FieldScope::eqCell, name, table, eqCell, 1, format, names, 0, eqCellMessage});
    };
    cell("On", 0, ValueFormat::onOff, nullptr);
    cell("Gain", 1, ValueFormat::eqGainDb, nullptr);
    cell("Frequency", 2, ValueFormat::choice, &vocab::PeqFrequencies);
    cell("Q", 3, ValueFormat::choice, &vocab::PeqQValues);
    cell("Type", 4, ValueFormat::choice, &vocab::PeqFilterTypeNames);
}

void addInformationFields(std::vector<Field>& fields)
{
    const auto info = [&fields](const char* name, auto member, ValueFormat format)
    {
        // Offset and size both come from the member, so a text or list row covers the member's
        // whole width; these rows have no message, so a restore passes them by.
        fields.push_back({toolsPage, FieldScope::information, name, offsetIn(member), infoBytes,
                          static_cast<int>(sizeof(OrganInfo{}.*member)), format});
    };
    info("MODEL", &OrganInfo::modelName, ValueFormat::text);
    info("VERSION", &OrganInfo::versionText, ValueFormat::text);
    info("Info text 3", &OrganInfo::infoText3, ValueFormat::text);
    info("Info text 4", &OrganInfo::infoText4, ValueFormat::text);
    info("Language", &OrganInfo::language, ValueFormat::language);
    info("Model code", &OrganInfo::modelCode, ValueFormat::byteList);
    info("Sections", &OrganInfo::sectionCount, ValueFormat::number);
    info("Keyboards", &OrganInfo::keyboardCount, ValueFormat::number);
    info("Tremulants", &OrganInfo::tremulantCount, ValueFormat::byteList);
    info("Features", &OrganInfo::features, ValueFormat::byteList);
    info("Restricted console", &OrganInfo::restrictedConsole, ValueFormat::number);
    info("Firmware", &OrganInfo::osVersion, ValueFormat::byteList);
    // The pipe set row is added by hand because its bytes lie outside OrganInfo.
    fields.push_back(
        {toolsPage, FieldScope::information, "Pipe set", 0, pipeSetName, textSize, ValueFormat::text});
}
} // namespace orvane
