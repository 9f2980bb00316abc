/*
 * Draws the key bar slider by cutting a slider-wide window out of a strip picture chosen for the
 * zoom, offset by the thumb position. setZoom swaps the picture and the thumb radius, then lays
 * the slider out again. The look-and-feel holds a reference to the bar's picture member, so a new
 * picture shows at the next paint.
 */
#include "pages/tuning/KeyBar.h"

#include "pages/tuning/KeyCurveEditing.h"
#include "platform/Artwork.h"

namespace orvane
{
void KeyBar::KeyBarLookAndFeel::drawLinearSlider(juce::Graphics& g, int, int, int, int, float sliderPos,
                                                 float, float, juce::Slider::SliderStyle,
                                                 juce::Slider& slider)
{
    // Nothing is drawn until a valid picture is loaded.
    if (!picture.isValid())
        return;
    // Placed in units; the picture's pixels are artworkDensity to a unit.
    const auto size = artworkBounds(picture);
    const int width = slider.getWidth();
    const int height = juce::jmin(slider.getHeight(), size.getHeight());
    // The source x is in units; it is multiplied by artworkDensity to address picture pixels.
    const int sourceX = keycurve::keyBarSourceX(size.getWidth(), sliderPos, width);
    g.drawImage(picture, 0, 0, width, height, sourceX * artworkDensity, 0, width * artworkDensity,
                height * artworkDensity);
}

KeyBar::KeyBar() : juce::Slider(juce::Slider::LinearHorizontal, juce::Slider::NoTextBox)
{
    setRange(0.0, 1.0);
    setValue(0.5, juce::dontSendNotification);
    setLookAndFeel(&lookAndFeel);
    setPicture(artwork(pictureNameForZoom(1)));
}

KeyBar::~KeyBar()
{
    // Detaches the look-and-feel before the bar's members are destroyed.
    setLookAndFeel(nullptr);
}

void KeyBar::setPicture(const juce::Image& stripPicture)
{
    picture = stripPicture;
    repaint();
}

void KeyBar::setZoom(int zoom)
{
    setPicture(artwork(pictureNameForZoom(zoom)));
    lookAndFeel.thumbRadius = keycurve::keyBarThumbRadius(zoom);
    // Lays the slider out again with the new thumb radius.
    resized();
}

const char* KeyBar::pictureNameForZoom(int zoom)
{
    // Any zoom other than 2 or 4 gets the zoom-1 picture.
    return zoom == 4 ? "keybar_maskX4.png" : zoom == 2 ? "keybar_maskX2.png" : "keybar_maskX1.png";
}
} // namespace orvane
