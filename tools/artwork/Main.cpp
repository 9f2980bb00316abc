// Draws every picture of the editor and writes them as PNG files into the folder given on the command line.
#include "Picture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>
#include <set>

namespace
{

using orvane::artwork::Picture;
using orvane::artwork::Pictures;

Pictures allPictures()
{
    Pictures all;
    for (auto&& kind :
         {orvane::artwork::backgroundPictures, orvane::artwork::buttonPictures, orvane::artwork::knobPictures,
          orvane::artwork::keyboardPictures, orvane::artwork::iconPictures, orvane::artwork::appIconPictures})
        for (auto& picture : kind())
            all.push_back(std::move(picture));
    return all;
}

juce::Image render(const Picture& picture)
{
    juce::Image image(picture.opaque ? juce::Image::RGB : juce::Image::ARGB, picture.width, picture.height,
                      true);
    juce::Graphics g(image);
    picture.draw(g, static_cast<float>(picture.width), static_cast<float>(picture.height));
    return image;
}

bool write(const juce::Image& image, const juce::File& file)
{
    if (file.exists() && !file.deleteFile())
        return false;
    juce::FileOutputStream stream(file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: artwork <output folder>\n";
        return 2;
    }
    const juce::ScopedJuceInitialiser_GUI gui;
    const auto folder =
        juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(argv[1]));
    if (!folder.createDirectory())
    {
        std::cerr << "artwork: cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    std::set<juce::String> written;
    for (const auto& picture : allPictures())
    {
        if (!written.insert(picture.name).second)
        {
            std::cerr << "artwork: " << picture.name << " is drawn twice\n";
            return 1;
        }
        const auto file = folder.getChildFile(picture.name);
        if (!write(render(picture), file))
        {
            std::cerr << "artwork: cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
        std::cout << picture.name << " " << picture.width << "x" << picture.height << "\n";
    }
    return 0;
}
