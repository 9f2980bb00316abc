/*
 * Lists the configuration fields whose bytes differ between a current and a reference OrganModel.
 * compareConfigurations walks configurationFields(); for each field, instanceCounts gives how many
 * instances its scope has, instanceExists skips those that neither organ has, and memcmp on the
 * bytes that field.bytes returns for each model decides whether a Difference is made. name then
 * fills its section, stop and parameter labels and describeChange its old and new texts, which
 * Difference::text joins into one line.
 */
#include "protocol/ConfigurationDiff.h"

#include "protocol/ConfigurationFields.h"
#include "protocol/ConfigurationText.h"

#include <algorithm>
#include <cstring>

namespace orvane
{
std::string Difference::text() const
{
    // Example: section "Great", stop "Trumpet", parameter "Volume", old "3", new "5" gives "Great,
    // Trumpet, Volume: 3 -> 5"; an empty stop drops its part, and an empty old text leaves only
    // the new one with no arrow.
    std::string line = section;
    if (!stop.empty())
        line += ", " + stop;
    line += ", " + parameter + ": ";
    if (oldText.empty())
        return line + newText;
    return line + oldText + " -> " + newText;
}

namespace
{
// Turns the int loop indices into size_t for indexing the model's arrays.
constexpr auto u = [](int index) { return static_cast<std::size_t>(index); };

// How many instances of a scope the two organs share: the first index runs up to `first`, the second
// up to `second`.
struct InstanceCounts
{
    int first = 1;
    int second = 1;
};

int sectionCountOf(const OrganModel& model)
{
    // Caps the reported count at maxSections so loops over sections stop there whatever the organ
    // reports.
    return std::min<int>(model.info.sectionCount, maxSections);
}

InstanceCounts instanceCounts(FieldScope scope, const OrganModel& current, const OrganModel& reference)
{
    switch (scope)
    {
    case FieldScope::organ:
    case FieldScope::information:
        return {};
    case FieldScope::section:
        // Sections run to the larger count, so a section present in only one organ is still
        // compared.
        return {std::max(sectionCountOf(current), sectionCountOf(reference)), 1};
    case FieldScope::stop:
        // Stops run only to the smaller received count, so stops beyond it in either organ are not
        // listed.
        return {std::min(receivedStopCount(current), receivedStopCount(reference)), 1};
    case FieldScope::tremulant:
        return {std::max(sectionCountOf(current), sectionCountOf(reference)), tremulantsPerSection};
    case FieldScope::userTemperament:
        return {userTemperamentCount, pitchClassCount};
    case FieldScope::internalEqBand:
        return {internalEqBandCount, 1};
    case FieldScope::consoleSetup:
        return {combinationSetupSize, 1};
    case FieldScope::reverbPreset:
        // Takes the larger reported preset count, then caps it at maxReverbPresets.
        return {std::min(std::max<int>(current.info.feature(Feature::reverbPresetCount),
                                       reference.info.feature(Feature::reverbPresetCount)),
                         maxReverbPresets),
                1};
    case FieldScope::coupler:
        return {maxCouplers, 1};
    case FieldScope::output:
        // The larger output count is clamped to 0..outputRecordRows, so a negative count yields no
        // rows.
        return {std::clamp(std::max(current.settings.outputCount, reference.settings.outputCount), 0,
                           outputRecordRows),
                1};
    case FieldScope::eqCell:
        // When neither organ reports output EQ there are zero rows, so no EQ cell is compared.
        return {current.info.outputEqAvailable || reference.info.outputEqAvailable ? eqOutputCount : 0,
                eqBandCount};
    }
    // A scope value outside the cases above yields no instances.
    return {0, 0};
}

// Instances that exist in neither organ are skipped: tremulants beyond the section's count and
// couplers that were never reported.
bool instanceExists(FieldScope scope, const OrganModel& model, int first, int second)
{
    if (scope == FieldScope::tremulant)
        return second < model.info.tremulantCount[u(first)];
    if (scope == FieldScope::coupler)
        return model.couplers[u(first)].valid != 0;
    return true;
}

std::string textOfName(std::string_view current, std::string_view reference)
{
    // Prefers the current organ's name and falls back to the reference's when the current one is
    // empty.
    return std::string(current.empty() ? reference : current);
}

// Section, stop and parameter of an instance.
void name(Difference& difference, const FieldDescription& field, const OrganModel& current,
          const OrganModel& reference, int first, int second)
{
    const auto sectionName = [&](int section)
    {
        // An invalid section index gives an empty section label instead of reading the sections
        // arrays.
        return isValidSection(section) ? textOfName(textOf(current.sections[u(section)].name),
                                                    textOf(reference.sections[u(section)].name))
                                       : std::string();
    };
    difference.parameter = field.name;
    switch (field.scope)
    {
    case FieldScope::organ:
        difference.section = "Organ";
        break;
    case FieldScope::information:
        difference.section = "Organ information";
        break;
    case FieldScope::section:
        difference.section = sectionName(first);
        break;
    case FieldScope::stop:
        difference.section = sectionName(current.stops[u(first)].section);
        difference.stop =
            textOfName(textOf(current.stops[u(first)].name), textOf(reference.stops[u(first)].name));
        break;
    case FieldScope::tremulant:
        difference.section = sectionName(first);
        // Labels count from 1 while indices count from 0: second 0 becomes "Tremulant 1".
        difference.stop = "Tremulant " + std::to_string(second + 1);
        break;
    case FieldScope::userTemperament:
        difference.section = "Temperament";
        difference.stop = "User " + std::to_string(first + 1);
        difference.parameter = std::string(vocabulary::PitchClassNames[second]);
        break;
    case FieldScope::internalEqBand:
        difference.section = "Organ";
        difference.parameter = "EQ " + std::string(vocabulary::EqBandLabels[first]);
        break;
    case FieldScope::consoleSetup:
        difference.section = "Combination setup";
        difference.parameter = "Setting " + std::to_string(first + 1);
        break;
    case FieldScope::reverbPreset:
        difference.section = "Reverb";
        difference.stop = textOfName(textOf(current.reverbPresets[u(first)].name),
                                     textOf(reference.reverbPresets[u(first)].name));
        break;
    case FieldScope::coupler:
        difference.section = "Couplers";
        difference.stop =
            textOfName(textOf(current.couplers[u(first)].name), textOf(reference.couplers[u(first)].name));
        break;
    case FieldScope::output:
        difference.section = "Outputs";
        difference.stop = "Output " + std::to_string(first + 1);
        break;
    case FieldScope::eqCell:
        difference.section = "Equaliser";
        difference.stop = "Output " + std::to_string(first + 1);
        difference.parameter = "Band " + std::to_string(second + 1) + " " + field.name;
        break;
    }
}
} // namespace

std::vector<Difference> compareConfigurations(const OrganModel& current, const OrganModel& reference)
{
    std::vector<Difference> differences;
    const auto& fields = configurationFields();
    for (int f = 0; f < static_cast<int>(fields.size()); ++f)
    {
        const auto& field = fields[u(f)];
        const auto counts = instanceCounts(field.scope, current, reference);
        for (int first = 0; first < counts.first; ++first)
            for (int second = 0; second < counts.second; ++second)
            {
                // An instance is skipped only when it is missing from both organs; one present in
                // just one organ is still compared.
                if (!instanceExists(field.scope, current, first, second) &&
                    !instanceExists(field.scope, reference, first, second))
                    continue;
                const auto* now = field.bytes(current, field, first, second);
                const auto* then = field.bytes(reference, field, first, second);
                // Equal bytes over field.size mean this instance has not changed.
                if (std::memcmp(now, then, u(field.size)) == 0)
                    continue;
                Difference difference;
                difference.page = field.page;
                // A field without messages is still reported, but marked as not settable.
                difference.settable = field.messages != nullptr;
                // location stores the field's index together with both instance indices, so the
                // entry leads back to its field and instance.
                difference.location = {f, first, second};
                name(difference, field, current, reference, first, second);
                describeChange(difference, field, now, then);
                differences.push_back(std::move(difference));
            }
    }
    return differences;
}
} // namespace orvane
