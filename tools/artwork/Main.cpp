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

// The file of a picture: its name, with "@2x" before the extension for one drawn at twice its size.
juce::String fileName(const Picture& picture)
{
    if (picture.density == 1)
        return picture.name;
    return picture.name.upToLastOccurrenceOf(".", false, false) + "@" + juce::String(picture.density) + "x" +
           picture.name.fromLastOccurrenceOf(".", true, false);
}

// The same drawing at every density: the picture draws in its units, the transform makes the pixels.
juce::Image render(const Picture& picture)
{
    juce::Image image(picture.opaque ? juce::Image::RGB : juce::Image::ARGB, picture.width * picture.density,
                      picture.height * picture.density, true);
    juce::Graphics g(image);
    g.addTransform(juce::AffineTransform::scale(static_cast<float>(picture.density)));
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
        const auto name = fileName(picture);
        if (!written.insert(name).second)
        {
            std::cerr << "artwork: " << name << " is drawn twice\n";
            return 1;
        }
        const auto image = render(picture);
        const auto file = folder.getChildFile(name);
        if (!write(image, file))
        {
            std::cerr << "artwork: cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
        std::cout << name << " " << image.getWidth() << "x" << image.getHeight() << "\n";
    }
    return 0;
}
