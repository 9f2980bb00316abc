/*
 * Paints the equaliser display's three layers as functions that keep no state: the GEQ bar graph
 * from 31 gains, the PEQ filter icons from six on/type pairs, and the bypass overlay. Each call
 * draws straight into the given Graphics, so the caller sets the order, and drawing the
 * translucent overlay last darkens whatever lies beneath it.
 */
#include "pages/outputs/EqDisplay.h"

#include "editor/Panels.h"
#include "pages/outputs/OutputsRules.h"
#include "platform/Artwork.h"

namespace orvane::outputs::eqdisplay
{
namespace
{
const juce::Colour graphFill(0xff272727);
const juce::Colour zeroLineColour(0xfaff4800);
const juce::Colour gridColour(0xffd0d0d0);
const juce::Colour barColour(0x900080ff);
const juce::Colour overlayColour(0x4c000000);
const juce::Colour overlayTextColour(0xfffffbe8);
const juce::Colour iconOpacity(0xc0ffffff);
constexpr float gridLineWidth = 0.3f;
constexpr int barInset = 6;
constexpr int widestBarPitch = 16;
constexpr int gridEvery = 3;

// PeqFilterTypeNames order: LSF1 HSF1 LPF1 HPF1 LSF2 HSF2 LPF2 HPF2 PKF.
constexpr const char* iconOfType[] = {"shelfL_filter.png", "shelfH_filter.png", "lp_filter.png",
                                      "hp_filter.png",     "shelfL_filter.png", "shelfH_filter.png",
                                      "lp_filter.png",     "hp_filter.png",     "bell_filter.png"};
} // namespace

void drawGeqGraph(juce::Graphics& g, juce::Rectangle<int> box, const std::array<double, 31>& gains)
{
    panels::drawPanel(g, box, graphFill);

    const int x0 = box.getX();
    const int y0 = box.getY();
    const int h = box.getHeight();
    const int right = box.getRight();
    // The zero line sits at mid-height, and the grid lines at a quarter and three quarters of the
    // height mark +6 and -6 dB of the 24 dB span.
    const int zero = y0 + h / 2;
    g.setColour(zeroLineColour);
    g.drawHorizontalLine(zero, static_cast<float>(x0), static_cast<float>(right));
    g.setColour(gridColour);
    for (const int y : {y0 + h / 4, y0 + 3 * h / 4})
        g.drawLine(static_cast<float>(x0), static_cast<float>(y), static_cast<float>(right),
                   static_cast<float>(y), gridLineWidth);

    // The bar pitch is the inner width divided among the 31 bands, capped at 16. A 509-pixel box
    // gives (509 - 12) / 31 = 16, and a 400-pixel box gives (400 - 12) / 31 = 12.
    const int pitch =
        std::min(widestBarPitch, (box.getWidth() - 2 * barInset) / static_cast<int>(gains.size()));
    for (int i = 0; i < static_cast<int>(gains.size()); ++i)
    {
        const int x = x0 + barInset + pitch * i;
        // Vertical grid lines fall at bands 0, 3, ..., 30, eleven in all.
        if (i % gridEvery == 0)
        {
            g.setColour(gridColour);
            g.drawLine(static_cast<float>(x), static_cast<float>(y0), static_cast<float>(x),
                       static_cast<float>(y0 + h), gridLineWidth);
        }
        const double gain = gains[static_cast<std::size_t>(i)];
        const int height = geqBarHeight(gain, h);
        g.setColour(barColour);
        // Positive gains grow up from the zero line and other gains grow down from it. Each bar is
        // one pixel narrower than the pitch, which leaves a gap between bars.
        g.fillRect(x, gain > 0.0 ? zero - height : zero, pitch - 1, height);
    }
}

void drawPeqIcons(juce::Graphics& g, juce::Point<int> topLeft, const std::array<PeqBand, 6>& bands)
{
    g.setColour(iconOpacity);
    for (int b = 0; b < static_cast<int>(bands.size()); ++b)
    {
        const auto& band = bands[static_cast<std::size_t>(b)];
        // Off bands are skipped, and the type is checked against the nine-entry table before it is
        // used as an index.
        if (!band.on || band.type < 0 || band.type >= static_cast<int>(std::size(iconOfType)))
            continue;
        drawArtworkAt(g, artwork(iconOfType[band.type]), topLeft.x + columnWidth * b, topLeft.y);
    }
}

void drawBypassOverlay(juce::Graphics& g, juce::Rectangle<int> area, juce::Rectangle<int> textArea)
{
    g.setColour(overlayColour);
    g.fillRoundedRectangle(area.toFloat(), 8.0f);
    g.setColour(overlayTextColour);
    g.setFont(14.0f);
    g.drawText("EQ Bypassed!!", textArea, juce::Justification::centred, true);
}
} // namespace orvane::outputs::eqdisplay
