/*
 * Routes one incoming message to the part of the organ model it changes. Control changes go to
 * applyControlChange, and well-formed organ SysEx frames are split by destination into organ-wide,
 * division and stop-switch edits. Anything else, including other SysEx families and unknown
 * destinations, returns an outcome left at its defaults.
 */
#include "sim/EditApplier.h"

#include "protocol/SysExFrame.h"
#include "sim/EditParts.h"

namespace orvane::sim
{
namespace
{
constexpr std::uint8_t controlChangeStatus = 0xB0;
constexpr std::uint8_t volumeController = 7;
constexpr std::uint8_t allNotesOffController = 123;

// Section volume (controller 7) and All Notes Off (controller 123) on a section's channel.
void applyControlChange(OrganModel& organ, wire::ByteView message, EditOutcome& outcome)
{
    // Needs a status byte plus two data bytes below 0x80. The channel nibble picks the section,
    // and All Notes Off counts as understood only with value 0 and changes no state.
    if (message.size() != 3 || message[1] >= 0x80 || message[2] >= 0x80)
        return;
    const int channel = message[0] & 0x0F;
    if (message[1] == volumeController && isValidSection(channel))
    {
        organ.settings.sectionSettings[static_cast<std::size_t>(channel)][sectionSettingByte::volume] =
            message[2];
        outcome.understood = true;
    }
    else if (message[1] == allNotesOffController)
        outcome.understood = message[2] == 0;
}
} // namespace

EditOutcome applyEdit(OrganModel& organ, wire::ByteView message)
{
    EditOutcome outcome;
    if (!message.empty() && (message[0] & 0xF0) == controlChangeStatus)
    {
        applyControlChange(organ, message, outcome);
        return outcome;
    }
    if (wire::sysExFamily(message) != wire::SysExFamily::organ || !wire::isSysExFrame(message) ||
        message.size() <= wire::commandIndex + 1)
        return outcome;

    const std::uint8_t destination = message[wire::destinationIndex];
    const std::uint8_t command = message[wire::commandIndex];
    const wire::ByteView payload = wire::organPayload(message);
    if (destination == wire::organWideDestination)
        applyOrganWideEdit(organ, command, payload, outcome);
    else if (wire::isDivisionDestination(destination))
        applyDivisionEdit(organ, wire::divisionOf(destination), command, payload, outcome);
    else if (wire::isStopSwitchDestination(destination))
        applyStopSwitch(organ, wire::divisionOf(destination), wire::isStopSwitchOn(destination),
                        message.from(wire::commandIndex).first(message.size() - wire::commandIndex - 1),
                        outcome);
    return outcome;
}
} // namespace orvane::sim
