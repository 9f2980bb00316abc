/*
 * Builds the table of configuration fields that the comparison and restore code walk. Each entry
 * gives a page, a scope, a page label, an index, a locator returning a pointer to the field's
 * bytes in a model, a byte length, a value format, an optional vocabulary table and offset, and
 * optionally a function that builds the messages setting the field on the organ. Locators and
 * message functions share one signature: the model, the field and up to two instance indices. They
 * use field.index and field.detail to pick the byte, the voice control, the windchest or the
 * sub-command. configurationFields builds the table once, in the order organ-wide, sections,
 * stops, outputs, information, and that order is the order in which differences are listed.
 */
#include "protocol/ConfigurationFields.h"

#include "model/PageMode.h"
#include "model/WindchestLayout.h"
#include "protocol/CommandBytes.h"
#include "protocol/EditPath.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/StopSettingMessages.h"
#include "protocol/VoiceParameters.h"

namespace orvane
{
namespace
{
using Bytes = std::vector<wire::Bytes>;
using Field = FieldDescription;
using Model = OrganModel;
namespace vocab = vocabulary;

// Turns an index into a container subscript.
constexpr auto u = [](int index) { return static_cast<std::size_t>(index); };
// The offset given to most offset-format and choice fields on the voicing, advanced and setup
// pages.
constexpr int centre = 64;

// Text and voice arrays are handed to the comparison as raw bytes, read for the field's length.
const std::uint8_t* asBytes(const void* field)
{
    return static_cast<const std::uint8_t*>(field);
}

const StopRecord& stopOf(const Model& model, int stop)
{
    // The stop index is a slot in model.stops, the same slot order the encoder writes.
    return model.stops[u(stop)];
}

// ---- Stops -----------------------------------------------------------------------------------------

const std::uint8_t* stopParamByte(const Model& model, const Field& field, int stop, int)
{
    // Reads the params byte chosen by field.index; the second instance index is not used for
    // stops.
    return &stopOf(model, stop).params[u(field.index)];
}

// Builds a field that covers one params byte, with an optional table and offset.
Field stopParamField(int page, const char* name, int paramByte, ValueFormat format, FieldMessages messages,
                     const vocab::Table* table = nullptr, int offset = 0)
{
    return {page, FieldScope::stop, name, paramByte, stopParamByte, 1, format, table, offset, messages};
}

// Indexed by the VoiceControl value, so the entries must stay in the order of that enumeration;
// the array size is voiceControlCount.
const char* const voiceControlNames[voiceControlCount] = {
    "Volume Main",
    "Volume Lo Keys",
    "Volume Hi Keys",
    "Attack Main",
    "Attack Lo Keys",
    "Attack Hi Keys",
    "Character Main",
    "Character Lo Keys",
    "Character Hi Keys",
    "Noise Main",
    "Noise Lo Keys",
    "Noise Hi Keys",
    "Chiff",
    "Rel. Detune",
    "Wavering",
    "Celeste Type",
    "Celeste Depth",
    "Ens. Rescale",
    "Freq Skew",
    "Brilliance",
    "Ranks Swirl",
    "Tremulant Type",
    "Tremulant Sensitivity",
    "Volume 1",
    "Volume 2",
    "Brilliance 1",
    "Brilliance 2",
    "Octave 1",
    "Octave 2",
    "Sustain 1",
    "Sustain 2",
    "Split Key",
    "Pan 1",
    "Pan 2",
};

// The voice control whose byte the field keeps; its message is the one the parameter panels send.
Bytes voiceControlMessage(const Model& model, const Field& field, int stop, int)
{
    // field.detail holds the voice control. The message is built from the stop's current byte for
    // that control, which is also the byte the field compares.
    const auto control = static_cast<VoiceControl>(field.detail);
    return voiceControlMessages(stopOf(model, stop), control,
                                stopOf(model, stop).params[u(voiceControlDefinition(control).paramIndex)]);
}

Field voiceControlField(VoiceControl control)
{
    // Celeste and tremulant type are choices and the sustains are no/yes. Split key is a key. The
    // rest show in half-step dB when their encoding is half steps, and otherwise as an offset.
    const auto& definition = voiceControlDefinition(control);
    ValueFormat format = ValueFormat::offset;
    const vocab::Table* table = nullptr;
    switch (control)
    {
    case VoiceControl::celesteType:
        format = ValueFormat::choice;
        table = &vocab::CelesteModeNames;
        break;
    case VoiceControl::tremulantType:
        format = ValueFormat::choice;
        table = &vocab::TremulantSelectNames;
        break;
    case VoiceControl::sustain1:
    case VoiceControl::sustain2:
        format = ValueFormat::noYes;
        break;
    case VoiceControl::splitKey:
        format = ValueFormat::key;
        break;
    default:
        if (definition.encoding == ByteEncoding::halfSteps)
            format = ValueFormat::halfStepDb;
    }
    // Key fields get no table and a zero offset; every other voice control is shown relative to
    // centre.
    if (format == ValueFormat::key)
        return {voicingPage,
                FieldScope::stop,
                voiceControlNames[static_cast<int>(control)],
                definition.paramIndex,
                stopParamByte,
                1,
                format,
                nullptr,
                0,
                voiceControlMessage,
                static_cast<int>(control)};
    return {voicingPage,
            FieldScope::stop,
            voiceControlNames[static_cast<int>(control)],
            definition.paramIndex,
            stopParamByte,
            1,
            format,
            table,
            centre,
            voiceControlMessage,
            static_cast<int>(control)};
}

Bytes keyRangeMessage(const Model& model, const Field&, int stop, int)
{
    // Lo Key and Hi Key share this message, so restoring either one resends both bounds of the
    // range.
    return {messages::setKeyRange(stopOf(model, stop))};
}
Bytes swellKeyRangeMessage(const Model& model, const Field&, int stop, int)
{
    // The same pairing, for the swell-box key range.
    return {messages::setSwellBoxKeyRange(stopOf(model, stop))};
}
Bytes vpiKeyRangeMessage(const Model& model, const Field&, int stop, int)
{
    // The same pairing, for the VPI key range.
    return {messages::setVpiKeyRange(stopOf(model, stop))};
}
Bytes internalLayoutMessage(const Model& model, const Field& field, int stop, int)
{
    // Sends the internal layout byte the field points at, under the stop-parameter command.
    return {messages::stopParam(wire::division::internalLayout, stopOf(model, stop),
                                stopOf(model, stop).params[u(field.index)])};
}
// Layout, From and To of an external windchest travel together.
Bytes externalWindchestMessage(const Model& model, const Field& field, int stop, int)
{
    const auto& record = stopOf(model, stop);
    // field.detail holds the windchest, so the three fields of one windchest all send the same
    // message.
    const int w = field.detail;
    return {messages::setExternalWindchest(record, w, record.params[u(windchestByte::externalLayout(w))],
                                           record.params[u(windchestByte::from(w))],
                                           record.params[u(windchestByte::to(w))])};
}

// The setting is fixed at compile time, so one message function exists for each stop setting
// without any per-field state.
template <const StopSettingMessage& setting>
Bytes stopSettingMessageOf(const Model& model, const Field&, int stop, int)
{
    return {stopSettingMessage(stopOf(model, stop), setting)};
}

template <const StopSettingMessage& setting>
Field stopSettingField(const char* name, const vocab::Table* table, int offset = centre)
{
    return stopParamField(advancedStopPage, name, setting.paramByte,
                          table != nullptr ? ValueFormat::choice : ValueFormat::offset,
                          stopSettingMessageOf<setting>, table, offset);
}

Field externalWindchestField(const char* name, int paramByte, int windchest, ValueFormat format)
{
    // Only the layout field is a choice and gets the external layout names; From and To are
    // positions.
    Field field = stopParamField(voicingPage, name, paramByte, format, externalWindchestMessage,
                                 format == ValueFormat::choice ? &vocab::WindchestLayoutNamesExt : nullptr);
    // The windchest goes in detail for externalWindchestMessage.
    field.detail = windchest;
    return field;
}

const std::uint8_t* stopIsOn(const Model& model, const Field&, int stop, int)
{
    // Drawn compares the stop's on byte and restores it with the stop-state message.
    return &stopOf(model, stop).isOn;
}
Bytes stopIsOnMessage(const Model& model, const Field&, int stop, int)
{
    return {stopStateMessage(stopOf(model, stop))};
}
const std::uint8_t* stopLocalOn(const Model& model, const Field&, int stop, int)
{
    // Local ON is stored apart from the params block and is sent under its own division command.
    return &stopOf(model, stop).localOn;
}
Bytes stopLocalOnMessage(const Model& model, const Field&, int stop, int)
{
    return {messages::stopParam(wire::division::localOn, stopOf(model, stop), stopOf(model, stop).localOn)};
}
const std::uint8_t* stopName(const Model& model, const Field&, int stop, int)
{
    // Text fields point at the name and are compared over textSize bytes.
    return asBytes(stopOf(model, stop).name.data());
}
const std::uint8_t* stopLabel(const Model& model, const Field&, int stop, int)
{
    return asBytes(stopOf(model, stop).label.data());
}
const std::uint8_t* stopVoices(const Model& model, const Field&, int stop, int)
{
    // The voice list is compared as raw bytes over its whole size, and shown as the selected
    // voice.
    return asBytes(stopOf(model, stop).voices.data());
}
const std::uint8_t* stopKeyVolumes(const Model& model, const Field&, int stop, int)
{
    // The per-key blocks are compared over keyCount bytes each and shown as curves.
    return stopOf(model, stop).keyBlockA.data();
}
const std::uint8_t* stopKeyPitches(const Model& model, const Field&, int stop, int)
{
    return stopOf(model, stop).keyBlockB.data();
}
Bytes keyVolumesMessage(const Model& model, const Field&, int stop, int)
{
    // The whole block travels in one message, so any difference in a key resends every key.
    return {messages::setKeyBlockA(stopOf(model, stop), stopOf(model, stop))};
}
Bytes keyPitchesMessage(const Model& model, const Field&, int stop, int)
{
    return {messages::setKeyBlockB(stopOf(model, stop), stopOf(model, stop))};
}

void addStopFields(std::vector<Field>& fields)
{
    // Name and Label are given no message function.
    fields.push_back({stopsPage, FieldScope::stop, "Name", 0, stopName, textSize, ValueFormat::text});
    fields.push_back({stopsPage, FieldScope::stop, "Label", 0, stopLabel, textSize, ValueFormat::text});
    fields.push_back({stopsPage, FieldScope::stop, "Drawn", 0, stopIsOn, 1, ValueFormat::onOff, nullptr, 0,
                      stopIsOnMessage});
    fields.push_back({stopsPage, FieldScope::stop, "Local ON", 0, stopLocalOn, 1, ValueFormat::onOff, nullptr,
                      0, stopLocalOnMessage});
    // The Voice field is given no message function either.
    fields.push_back({voicingPage, FieldScope::stop, "Voice", 0, stopVoices,
                      static_cast<int>(sizeof(StopRecord::voices)), ValueFormat::selectedVoice});
    // One field per voice control, in enumeration order, which sets their order on the voicing
    // page.
    for (int control = 0; control < voiceControlCount; ++control)
        fields.push_back(voiceControlField(static_cast<VoiceControl>(control)));

    fields.push_back(
        stopParamField(voicingPage, "Lo Key", windchestByte::lowKey, ValueFormat::key, keyRangeMessage));
    fields.push_back(
        stopParamField(voicingPage, "Hi Key", windchestByte::highKey, ValueFormat::key, keyRangeMessage));
    fields.push_back(stopParamField(voicingPage, "Internal Layout", windchestByte::internalLayout,
                                    ValueFormat::choice, internalLayoutMessage,
                                    &vocab::WindchestLayoutNames));
    // Names per windchest, indexed by w below.
    const char* const layoutNames[windchestCount] = {"External Layout 1", "External Layout 2"};
    const char* const fromNames[windchestCount] = {"External From 1", "External From 2"};
    const char* const toNames[windchestCount] = {"External To 1", "External To 2"};
    for (int w = 0; w < windchestCount; ++w)
    {
        fields.push_back(
            externalWindchestField(layoutNames[w], windchestByte::externalLayout(w), w, ValueFormat::choice));
        fields.push_back(
            externalWindchestField(fromNames[w], windchestByte::from(w), w, ValueFormat::position));
        fields.push_back(externalWindchestField(toNames[w], windchestByte::to(w), w, ValueFormat::position));
    }

    fields.push_back(stopParamField(advancedStopPage, "Swell Lo Key", windchestByte::swellLowKey,
                                    ValueFormat::key, swellKeyRangeMessage));
    fields.push_back(stopParamField(advancedStopPage, "Swell Hi Key", windchestByte::swellHighKey,
                                    ValueFormat::key, swellKeyRangeMessage));
    fields.push_back(stopParamField(advancedStopPage, "VPI Lo Key", windchestByte::vpiLowKey,
                                    ValueFormat::key, vpiKeyRangeMessage));
    fields.push_back(stopParamField(advancedStopPage, "VPI Hi Key", windchestByte::vpiHighKey,
                                    ValueFormat::key, vpiKeyRangeMessage));
    // The advanced stop settings, each tied to its own stop-setting message.
    fields.push_back(stopSettingField<stopSettings::swellKeyboard>("Keyboard", nullptr));
    fields.push_back(stopSettingField<stopSettings::reversible>("Reversible", &vocab::ReversibleTypeNames));
    fields.push_back(stopSettingField<stopSettings::cancel>("Cancel", &vocab::CancelTypeNames));
    fields.push_back(stopSettingField<stopSettings::appel>("Appel", &vocab::AppelTypeNames));
    fields.push_back(stopSettingField<stopSettings::airPressure>("Air Pressure", &vocab::AirPressureNames));
    fields.push_back(stopSettingField<stopSettings::ensembleLink>("Ensemble Link", nullptr, 0));
    fields.push_back(
        stopSettingField<stopSettings::couplerPolicy>("Coupler Policy", &vocab::CouplerPolicyNames));

    // Key volumes and key pitches appear in differences as summaries rather than old and new
    // values.
    fields.push_back({tuningPage, FieldScope::stop, "Key volumes", 0, stopKeyVolumes, keyCount,
                      ValueFormat::keyCurve, nullptr, 0, keyVolumesMessage});
    fields.push_back({tuningPage, FieldScope::stop, "Key pitches", 0, stopKeyPitches, keyCount,
                      ValueFormat::keyCurve, nullptr, 0, keyPitchesMessage});
}

// ---- Sections and tremulants -----------------------------------------------------------------------

const std::uint8_t* sectionName(const Model& model, const Field&, int section, int)
{
    // Section fields are indexed by the section's position in model.sections.
    return asBytes(model.sections[u(section)].name.data());
}
const std::uint8_t* sectionStopCount(const Model& model, const Field&, int section, int)
{
    // The stop count is compared but has no message function.
    return &model.sections[u(section)].stopCount;
}
const std::uint8_t* sectionSetting(const Model& model, const Field& field, int section, int)
{
    // field.index selects the byte within the section's settings row.
    return &model.settings.sectionSettings[u(section)][u(field.index)];
}
Bytes sectionSettingMessage(const Model& model, const Field& field, int section, int)
{
    const auto& bytes = model.settings.sectionSettings[u(section)];
    namespace byte = sectionSettingByte;
    namespace sub = wire::sectionSettingSub;
    switch (field.index)
    {
    case byte::encPedal:
    case byte::swsPedal:
        // Both pedals share the expression-pedal sub-command; the byte index goes in as the second
        // value.
        return {messages::setSectionParam(section, sub::expressionPedal, field.index, bytes[u(field.index)])};
    case byte::velocityCurve:
    case byte::fixedVelocity: // the curve and the fixed velocity travel together
        // Whichever of the two changed, both bytes are sent together.
        return {messages::setSectionParam(section, sub::velocity, bytes[byte::velocityCurve],
                                          bytes[byte::fixedVelocity])};
    case byte::volume:
        // Volume is the one section setting with a message of its own, outside the section-setting
        // sub-commands.
        return {messages::sectionVolume(section, bytes[byte::volume])};
    default:
        // Every other setting uses the sub-command kept in field.detail and its single byte.
        return {messages::setSectionParam(section, field.detail, bytes[u(field.index)])};
    }
}

const std::uint8_t* tremulantByte(const Model& model, const Field& field, int section, int tremulant)
{
    // Same parameter order as the encoder: depth, speed, amplitude, shape. field.index picks the
    // table, and section and tremulant pick the cell.
    const TremulantTable* tables[] = {&model.settings.tremulantDepth, &model.settings.tremulantSpeed,
                                      &model.settings.tremulantAmplitude, &model.settings.tremulantShape};
    return &(*tables[field.index])[u(section)][u(tremulant)];
}
Bytes tremulantMessage(const Model& model, const Field& field, int section, int tremulant)
{
    // The parameter index goes with the section and tremulant, so each cell is restored by itself.
    return {messages::setTremulant(section, tremulant, field.index,
                                   *tremulantByte(model, field, section, tremulant))};
}

void addSectionFields(std::vector<Field>& fields)
{
    fields.push_back({stopsPage, FieldScope::section, "Name", 0, sectionName, textSize, ValueFormat::text});
    // The stop count is shown as a plain number and has no message function.
    fields.push_back({stopsPage, FieldScope::section, "Stops", 0, sectionStopCount, 1, ValueFormat::number});
    namespace byte = sectionSettingByte;
    namespace sub = wire::sectionSettingSub;
    // One row of the table below: label, byte index, sub-command, format, vocabulary and offset.
    struct SectionSetting
    {
        const char* name;
        int byte;
        int sub;
        ValueFormat format;
        const vocab::Table* table;
        int offset;
    };
    // Volume's sub-command 0 is not used, because sectionSettingMessage sends the volume by its
    // byte index instead.
    const SectionSetting settings[] = {
        {"ENC", byte::encPedal, sub::expressionPedal, ValueFormat::choice, &vocab::ExpressionPedalNames, 63},
        {"SWS", byte::swsPedal, sub::expressionPedal, ValueFormat::choice, &vocab::ExpressionPedalNames, 63},
        {"Swell Steps", byte::swellSteps, sub::swellSteps, ValueFormat::choice, &vocab::SwellStepNames,
         centre},
        {"Wind Sens.", byte::windSensitivity, sub::windSensitivity, ValueFormat::offset, nullptr, centre},
        {"Vel. Curve", byte::velocityCurve, sub::velocity, ValueFormat::choice, &vocab::VelocityCurveNames,
         61},
        {"Velocity", byte::fixedVelocity, sub::velocity, ValueFormat::number, nullptr, 0},
        {"Short Octave", byte::shortOctave, sub::shortOctave, ValueFormat::choice, &vocab::ShortOctaveNames,
         centre},
        {"Sostenuto", byte::sostenuto, sub::sostenuto, ValueFormat::noYes, nullptr, centre},
        {"Volume", byte::volume, 0, ValueFormat::levelDb, nullptr, 0},
        {"Swell Range", byte::swellRange, sub::swellRange, ValueFormat::choice, &vocab::SwellRangeNames,
         centre},
        {"Swell Filter", byte::swellFilter, sub::swellFilter, ValueFormat::offset, nullptr, centre},
    };
    // The sub-command goes into detail, where sectionSettingMessage's default case reads it.
    for (const auto& setting : settings)
        fields.push_back({setupPage, FieldScope::section, setting.name, setting.byte, sectionSetting, 1,
                          setting.format, setting.table, setting.offset, sectionSettingMessage, setting.sub});

    const char* const tremulantNames[] = {"Depth", "Speed", "Amplitude", "Shape"};
    // Shape (param 3) is a choice from the shape names; the other three are plain numbers.
    for (int param = 0; param < 4; ++param)
        fields.push_back({setupPage, FieldScope::tremulant, tremulantNames[param], param, tremulantByte, 1,
                          param == 3 ? ValueFormat::choice : ValueFormat::number,
                          param == 3 ? &vocab::TremulantShapeNames : nullptr, 0, tremulantMessage});
}
} // namespace

// The organ-wide, output and information fields are added in ConfigurationFieldsOrgan.cpp.
void addOrganFields(std::vector<FieldDescription>& fields);
void addOutputFields(std::vector<FieldDescription>& fields);
void addInformationFields(std::vector<FieldDescription>& fields);

const std::vector<FieldDescription>& configurationFields()
{
    // The table is built on the first call and kept for the program's life; initialising a
    // function-local static happens once even across threads.
    static const std::vector<FieldDescription> fields = []
    {
        std::vector<FieldDescription> all;
        // This order is the order of the field table, and so the order in which differences are
        // listed.
        addOrganFields(all);
        addSectionFields(all);
        addStopFields(all);
        addOutputFields(all);
        addInformationFields(all);
        return all;
    }();
    return fields;
}
} // namespace orvane
