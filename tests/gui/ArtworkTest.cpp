#include "platform/Artwork.h"

#include <gtest/gtest.h>

#include <utility>

namespace orvane
{
namespace
{
// The layout places pictures by their size in units: the background under the header, the knob's
// 128 frames of 65 x 65, the key bar strips of one height whose window the slider's thumb is.
TEST(Artwork, WindowPicturesComeAtTwiceTheirSizeInUnitsAndIconsAtTheirOwn)
{
    const struct
    {
        const char* name;
        int width, height; // in units
        int density;
    } cases[] = {
        {"BG1.png", 1024, 683, 2},
        {"SplashScreen.png", 640, 480, 2},
        {"rotarySliderImage_1749.png", 65, 65 * 128, 2},
        {"keybar_maskX1.png", 213, 28, 2},
        {"keybar_maskX2.png", 317, 28, 2},
        {"keybar_maskX4.png", 369, 28, 2},
        {"logo_on.png", 256, 74, 2},
        {"icon_256.png", 256, 256, 1},
    };
    for (const auto& c : cases)
    {
        const auto picture = artwork(c.name);
        ASSERT_TRUE(picture.isValid()) << c.name;
        EXPECT_EQ(picture.getWidth(), c.width * c.density) << c.name;
        EXPECT_EQ(picture.getHeight(), c.height * c.density) << c.name;
        if (c.density == artworkDensity)
        {
            EXPECT_EQ(artworkBounds(picture), juce::Rectangle<int>(c.width, c.height)) << c.name;
        }
    }
    EXPECT_FALSE(artwork("no_such_picture.png").isValid());
}

// At 200 % every pixel of the picture reaches the screen as it is; at 100 % each screen pixel is the
// mean of the picture's two by two pixels under it.
TEST(Artwork, DrawnAtItsSizeInUnitsAtEveryScale)
{
    const auto picture = artwork("BG1.png");
    const auto units = artworkBounds(picture);
    for (const int scale : {1, 2})
    {
        juce::Image screen(juce::Image::RGB, units.getWidth() * scale + 4, units.getHeight() * scale + 4,
                           true);
        {
            juce::Graphics g(screen);
            g.addTransform(juce::AffineTransform::scale(static_cast<float>(scale)));
            drawArtworkAt(g, picture, 1, 1);
        }
        for (const auto& [x, y] : {std::pair{0, 0}, {300, 200}, {511, 341}, {1023, 682}})
        {
            const auto shown = screen.getPixelAt((1 + x) * scale, (1 + y) * scale);
            if (scale == 2)
            {
                EXPECT_EQ(shown, picture.getPixelAt(2 * x, 2 * y)) << x << "," << y;
                continue;
            }
            int red = 0;
            for (const int dy : {0, 1})
                for (const int dx : {0, 1})
                    red += picture.getPixelAt(2 * x + dx, 2 * y + dy).getRed();
            EXPECT_NEAR(shown.getRed(), red / 4, 3) << x << "," << y;
        }
    }
}
} // namespace
} // namespace orvane
