/*
 * Checks the organ's firmware version against the editor's minimum, builds the refusal text shown
 * when it is too old, and starts a configuration download. The minimum is packed into one number,
 * so a version compares as a single integer. requestDownload resets the model's download state
 * before it sends the request, so the stop records that answer it fill the stop table from slot 0.
 */
#include "protocol/Handshake.h"

#include "model/ProductIdentity.h"
#include "protocol/Codecs.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
// Packs the first three bytes big-endian. For 1.6.0 that is (1 * 256 + 6) * 256 + 0 = 67072. The
// fourth byte is not part of it.
constexpr std::uint32_t minimumFirmwareValue =
    (minimumFirmware[0] * 256u + minimumFirmware[1]) * 256u + minimumFirmware[2];
} // namespace

bool isFirmwareSupported(wire::ByteView osVersion)
{
    const auto value = wire::versionValue(osVersion);
    // A version that versionValue cannot read (no value) counts as unsupported.
    return value.has_value() && *value >= minimumFirmwareValue;
}

std::string firmwareTooOldMessage(wire::ByteView osVersion)
{
    return versionRefusalMessage("Organ Firmware version is too old, this could cause incompatibility issues."
                                 "\n\nPlease update Firmware and retry",
                                 osVersion, "O.S.", wire::ByteView(minimumFirmware));
}

std::string versionRefusalMessage(std::string_view introduction, wire::ByteView osVersion,
                                  std::string_view minimumLabel, wire::ByteView minimumVersion)
{
    std::string message(introduction);
    message += "\nO.S. VERSION: ";
    message += wire::formatVersion(osVersion);
    message += "\nEDITOR VERSION: ";
    message += editorVersionText;
    message += "\n\nMINIMUM ";
    message += minimumLabel;
    message += " VERSION: ";
    message += wire::formatVersion(minimumVersion);
    return message;
}

void beginDownload(OrganModel& model)
{
    // A cursor of -1 means no stop yet: the first stop record goes to slot -1 + 1 = 0, and a label
    // or voice that comes before it raises the link error.
    model.download.stopCursor = -1;
    model.download.stopsReceived = 0;
    model.download.downloading = true;
}

void requestDownload(OrganModel& model, LinkActions& actions)
{
    beginDownload(model);
    actions.send(messages::requestConfiguration());
}
} // namespace orvane
