/*
 * Builds the Organ Info text from the model's information, joining the firmware version bytes with
 * dots.
 */
#include "pages/tools/OrganInfoText.h"

#include "model/ProductIdentity.h"

namespace orvane
{
std::string organInformationText(const OrganInfo& info)
{
    std::string osVersion;
    // Components {2, 1, 0} give "2.1.0"; an empty version gives an empty string.
    for (const std::uint8_t component : info.osVersion)
        osVersion += (osVersion.empty() ? "" : ".") + std::to_string(component);
    return "MODEL: " + std::string(textOf(info.modelName)) +
           "\n\nVERSION: " + std::string(textOf(info.versionText)) +
           "\n\nLANGUAGE: " + std::string(languageName(info.language)) +
           "\n\nSECTIONS: " + std::to_string(info.sectionCount) + "\n\nO.S. VERSION: " + osVersion +
           "\n\nEDITOR VERSION: " + editorVersionText;
}
} // namespace orvane
