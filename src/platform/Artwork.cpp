/*
 * Finds compiled-in pictures by file name, preferring the variant drawn at artworkDensity, and
 * draws them at their size in window units. At a physical scale of one it draws a downsampled copy
 * made once per picture; at other scales the graphics context scales the dense picture.
 */
#include "platform/Artwork.h"

#include <BinaryData.h>

#include <algorithm>
#include <map>
#include <utility>

namespace orvane
{
namespace
{
juce::Image compiledIn(const juce::String& fileName)
{
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        // A linear search of the generated resource list that compares original file names
        // exactly.
        if (juce::String(BinaryData::originalFilenames[i]) != fileName)
            continue;
        int size = 0;
        const char* data = BinaryData::getNamedResource(BinaryData::namedResourceList[i], size);
        return data != nullptr ? juce::ImageCache::getFromMemory(data, size) : juce::Image();
    }
    return {};
}

// The picture at one pixel per unit, made once: at 100 % it is copied rather than resampled at
// every paint. The entry keeps the picture too, so that its pixels are never another's.
const juce::Image& atOnePixelPerUnit(const juce::Image& picture)
{
    static std::map<const juce::ImagePixelData*, std::pair<juce::Image, juce::Image>> copies;
    auto& entry = copies[picture.getPixelData()];
    if (!entry.second.isValid())
    {
        // Integer division: a 401-pixel-wide picture gives 200 units, and the max with 1 keeps a
        // tiny picture from being rescaled to zero.
        const auto size = artworkBounds(picture);
        entry = {picture, picture.rescaled(std::max(size.getWidth(), 1), std::max(size.getHeight(), 1),
                                           juce::Graphics::highResamplingQuality)};
    }
    return entry.second;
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
    if (!picture.isValid())
        return;
    // At scale one the cached copy is drawn pixel for pixel; otherwise the dense picture is
    // resampled into its unit rectangle.
    if (g.getInternalContext().getPhysicalPixelScaleFactor() == 1.0f)
        g.drawImageAt(atOnePixelPerUnit(picture), x, y);
    else
        g.drawImage(picture, artworkBounds(picture).withPosition(x, y).toFloat());
}
} // namespace orvane
