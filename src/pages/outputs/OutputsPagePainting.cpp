// The OUTPUTS page's painting: its group panels, the network logo and the equaliser display. It
// paints in window coordinates, so the panels' fill runs across the whole window like every page's.

#include "editor/Panels.h"
#include "pages/outputs/EqDisplay.h"
#include "pages/outputs/OutputsLayout.h"
#include "pages/outputs/OutputsPage.h"
#include "pages/outputs/OutputsRules.h"
#include "platform/Artwork.h"

namespace orvane
{
using namespace outputs;

namespace
{
const juce::Colour pictureOpacity(0xc0848585);
} // namespace

juce::Rectangle<int> OutputsPage::geqGraphBox() const
{
    // Right of the "Adv."/"Vol." button, from its top down to the band view, in window coordinates.
    const auto button = advancedButton.getBounds();
    const int x0 = button.getRight() + 2;
    const int y0 = button.getY() + getY() + 4;
    const int width = std::min(eqdisplay::graphWidth, view.getRight() - x0);
    const int height = view.getY() - button.getY() - 4;
    return {x0, y0, width, std::max(height, 0)};
}

void OutputsPage::paint(juce::Graphics& g)
{
    // The routing warnings follow the model at every paint.
    positions.updateWarnings();

    // The page lies in the window right under the header: its window coordinates are its own moved
    // down by its top.
    juce::Graphics::ScopedSaveState saved(g);
    g.setOrigin(0, -getY());
    paintPanels(g);
    if (context.model.info.outputEqAvailable)
    {
        g.setColour(pictureOpacity);
        drawArtworkAt(g, networkLogo, layout::networkLogo.x, layout::networkLogo.y + getY());
        paintEqualiserDisplay(g);
    }
}

std::vector<juce::Rectangle<int>> OutputsPage::panelAreas() const
{
    const int top = getY();
    const bool withSub = hasGeneralSub(context.model);
    std::vector<juce::Rectangle<int>> areas{
        {layout::rightPanelX, layout::panelTop + top,
         withSub ? layout::rightPanelWidthWithSub : layout::rightPanelWidth, layout::panelHeight},
        {(withSub ? layout::subBarX : layout::masterBarX) - layout::stripPanelInset, layout::panelTop + top,
         withSub ? layout::stripPanelWidthWithSub : layout::stripPanelWidth, layout::panelHeight},
        layout::speakerPanel.translated(0, top)};
    if (subSetup.isVisible())
        areas.push_back(subSetup.subControlsArea() + subSetup.getPosition().translated(0, top));
    if (positions.isVisible())
        for (const auto& area : {positions.externalInputArea(), positions.orchestralArea()})
            areas.push_back(area + positions.getPosition().translated(0, top));
    if (context.model.info.outputEqAvailable)
        areas.push_back(layout::networkPanel.translated(0, top));
    return areas;
}

void OutputsPage::paintPanels(juce::Graphics& g)
{
    // Large translucent gradient panels are slow to fill, and they change only with the layout: each
    // is drawn once, with the window's background picture behind it, into an opaque layer that every
    // paint copies. The layers have as many pixels as the screen shows of them, at any UI scale.
    auto areas = panelAreas();
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    if (areas != panelLayerAreas || scale != panelLayerScale)
    {
        const auto background = artwork(layout::backgroundPicture);
        panelLayers.clear();
        for (const auto& area : areas)
        {
            const auto pixels = (area.toFloat() * scale).getSmallestIntegerContainer();
            juce::Image layer(juce::Image::RGB, std::max(pixels.getWidth(), 1),
                              std::max(pixels.getHeight(), 1), false);
            juce::Graphics painter(layer);
            painter.addTransform(juce::AffineTransform::scale(scale));
            painter.setOrigin(-area.getPosition());
            painter.fillAll(juce::Colours::black);
            drawArtworkAt(painter, background, 0, layout::pageTop);
            panels::drawPanel(painter, area);
            panelLayers.push_back(std::move(layer));
        }
        panelLayerAreas = std::move(areas);
        panelLayerScale = scale;
    }
    for (std::size_t i = 0; i < panelLayers.size(); ++i)
        g.drawImage(panelLayers[i], panelLayerAreas[i].toFloat());
}

void OutputsPage::paintEqualiserDisplay(juce::Graphics& g)
{
    if (eqOutput < 0)
        return;
    const auto& settings = context.model.settings;
    const auto k = static_cast<std::size_t>(eqOutput);
    if (eqBands.mode() == peqMode)
    {
        std::array<eqdisplay::PeqBand, peqBandCount> bands{};
        for (std::size_t b = 0; b < bands.size(); ++b)
            bands[b] = {settings.eqOn[k][b] != 0, settings.eqType[k][b]};
        eqdisplay::drawPeqIcons(g, layout::peqIcons, bands);
    }
    else
    {
        std::array<double, geqBandCount> gains{};
        for (int b = 0; b < geqBandCount; ++b)
            gains[static_cast<std::size_t>(b)] = eqBands.gainDecibels(b);
        eqdisplay::drawGeqGraph(g, geqGraphBox(), gains);
    }

    if (eqBands.isBypassed())
    {
        const auto button = advancedButton.getBounds();
        const int width = std::min(layout::bypassOverlayWidth, view.getRight() - button.getRight() + 1);
        eqdisplay::drawBypassOverlay(g,
                                     {button.getRight() + 1, button.getY() + layout::bypassOverlayTopOffset,
                                      width, layout::bypassOverlayHeight},
                                     layout::bypassText);
    }
}
} // namespace orvane
