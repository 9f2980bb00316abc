#include "platform/Artwork.h"

#include <BinaryData.h>

namespace orvane
{
namespace
{
juce::Image compiledIn(const juce::String& fileName)
{
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        if (juce::String(BinaryData::originalFilenames[i]) != fileName)
            continue;
        int size = 0;
        const char* data = BinaryData::getNamedResource(BinaryData::namedResourceList[i], size);
        return data != nullptr ? juce::ImageCache::getFromMemory(data, size) : juce::Image();
    }
    return {};
}
} // namespace

juce::Image artwork(const char* resourceName)
{
    const juce::String name(resourceName);
    const auto dense =
        compiledIn(name.upToLastOccurrenceOf(".", false, false) + "@" + juce::String(artworkDensity) + "x" +
                   name.fromLastOccurrenceOf(".", true, false));
    return dense.isValid() ? dense : compiledIn(name);
}

juce::Rectangle<int> artworkBounds(const juce::Image& picture)
{
    return {picture.getWidth() / artworkDensity, picture.getHeight() / artworkDensity};
}

void drawArtworkAt(juce::Graphics& g, const juce::Image& picture, int x, int y)
{
    g.drawImage(picture, artworkBounds(picture).withPosition(x, y).toFloat());
}
} // namespace orvane
