#pragma once

#include "platform/Artwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// Gives a header button its picture set: <baseName>_off.png, _over.png and _on.png.
inline void setButtonPictures(juce::ImageButton& button, const juce::String& baseName)
{
    button.setImages(false, true, true, artwork((baseName + "_off.png").toRawUTF8()), 1.0f, {},
                     artwork((baseName + "_over.png").toRawUTF8()), 1.0f, {},
                     artwork((baseName + "_on.png").toRawUTF8()), 1.0f, {});
}
} // namespace orvane
