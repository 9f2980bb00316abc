#include "platform/Artwork.h"

#include <BinaryData.h>

namespace orvane
{
juce::Image artwork(const char* resourceName)
{
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        if (juce::String(BinaryData::originalFilenames[i]) != resourceName)
            continue;
        int size = 0;
        const char* data = BinaryData::getNamedResource(BinaryData::namedResourceList[i], size);
        return data != nullptr ? juce::ImageCache::getFromMemory(data, size) : juce::Image();
    }
    return {};
}
} // namespace orvane
