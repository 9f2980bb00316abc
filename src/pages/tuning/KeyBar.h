#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// The slider that scrolls the key view: a window sliding over a miniature keyboard. It draws only a
// part of its strip picture, a dark strip with a gold-framed window in its middle: the window is the
// thumb, and the wider the editor is zoomed, the smaller the window and the longer the strip.
class KeyBar : public juce::Slider
{
public:
    class KeyBarLookAndFeel : public juce::LookAndFeel_V3
    {
    public:
        explicit KeyBarLookAndFeel(const juce::Image& stripPicture) : picture(stripPicture) {}

        void drawLinearSlider(juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                              float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                              juce::Slider&) override;
        int getSliderThumbRadius(juce::Slider&) override { return thumbRadius; }

        int thumbRadius = 0;

    private:
        const juce::Image& picture;
    };

    KeyBar();
    ~KeyBar() override;

    // Shows a strip picture (from the image cache, so each is decoded once).
    void setPicture(const juce::Image& stripPicture);
    const juce::Image& getPicture() const { return picture; }
    // The picture and thumb radius of zoom 1, 2 or 4, then a new layout of the slider.
    void setZoom(int zoom);
    int getThumbRadius() const { return lookAndFeel.thumbRadius; }

    static const char* pictureNameForZoom(int zoom);

private:
    juce::Image picture;
    KeyBarLookAndFeel lookAndFeel{picture};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KeyBar)
};
} // namespace orvane
