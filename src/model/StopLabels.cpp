/*
 * Builds a label's one-line text in one pass, copying, replacing or skipping each character.
 */
#include "model/StopLabels.h"

namespace orvane
{
std::string selectorTextForLabel(std::string_view label)
{
    std::string text;
    text.reserve(label.size());
    for (std::size_t i = 0; i < label.size(); ++i)
    {
        const char c = label[i];
        // The '-' is dropped and ++i also skips the ':', so no blank is added.
        if (c == '-' && i + 1 < label.size() && label[i + 1] == ':')
            ++i; // a hyphenated break joins the two parts
        else if (c == ':')
            text += ' ';
        else if (c != '-')
            text += c;
    }
    return text;
}
} // namespace orvane
