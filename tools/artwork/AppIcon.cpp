// The application icon at every size: organ pipes behind a gold "O+" on a dark tile.
#include "Painting.h"
#include "Picture.h"

namespace orvane::artwork
{
namespace
{

// Corner radius is a fifth of the whole picture size, for example 0.2 × 256 = 51.2 px. drawTile
// and the pipe clip in drawIcon both use it, so their two outlines match.
float cornerFor(float size)
{
    return size * 0.2f;
}

void drawTile(juce::Graphics& g, juce::Rectangle<float> tile, float size)
{
    // Layers are painted in order: a vertical gradient face, a warm glow centred at 45% of the
    // tile height, then a gold rim on top.
    const float corner = cornerFor(size);
    juce::ColourGradient face(juce::Colour(0xff2a2119), tile.getX(), tile.getY(), juce::Colour(0xff060504),
                              tile.getX(), tile.getBottom(), false);
    g.setGradientFill(face);
    g.fillRoundedRectangle(tile, corner);
    fillGlow(g, {tile.getCentreX(), tile.getY() + tile.getHeight() * 0.45f}, tile.getWidth() * 0.55f,
             tile.getHeight() * 0.45f, juce::Colour(0xff6a4a1e).withAlpha(0.55f));
    g.setGradientFill(goldFill(tile, 1.0f));
    // The rim is inset by 1.2% of the size so the stroke stays inside the tile. The stroke width
    // never falls below 1 px; at 16 px, 0.025 × 16 = 0.4 is raised to 1.
    g.drawRoundedRectangle(tile.reduced(size * 0.012f), corner, juce::jmax(1.0f, size * 0.025f));
}

void drawPipes(juce::Graphics& g, juce::Rectangle<float> tile)
{
    constexpr int count = 7;
    // Seven pipes share the tile width minus a 14% margin on each side. For a tile of width W the
    // rank is 0.72W and each gap is 0.018W, so each pipe is (0.72 − 6 × 0.018) / 7 ≈ 0.087W wide.
    const auto rank = tile.reduced(tile.getWidth() * 0.14f, 0.0f);
    const float gap = rank.getWidth() * 0.025f;
    const float width = (rank.getWidth() - gap * (count - 1)) / count;
    const float toe = tile.getY() + tile.getHeight() * 0.66f;
    for (int i = 0; i < count; ++i)
    {
        // Dividing by count − 1 gives t = 0 for the first pipe and exactly 1 for the last.
        const float drop = archDrop(static_cast<float>(i) / (count - 1));
        Pipe pipe;
        pipe.x = rank.getX() + static_cast<float>(i) * (width + gap);
        pipe.width = width;
        // A larger drop lowers the pipe top by up to 18% of the tile height, lowers the mouth by
        // up to 4%, and dims the pipe by up to 20%. All toes share the line at 66%.
        pipe.top = tile.getY() + tile.getHeight() * (0.12f + 0.18f * drop);
        pipe.mouth = tile.getY() + tile.getHeight() * (0.50f + 0.04f * drop);
        pipe.toe = toe;
        drawPipe(g, pipe, 1.0f - 0.2f * drop);
    }
}

void drawIcon(juce::Graphics& g, float size)
{
    const auto tile = juce::Rectangle<float>(size, size).reduced(size * 0.04f);
    drawTile(g, tile, size);
    // Below 48 px the pipes and the fade are skipped, and the letters fill the tile with only a
    // 12% margin.
    const bool detailed = size >= 48.0f;
    if (detailed)
    {
        // The saved state restores the clip when this block ends, so the letters drawn afterwards
        // are not clipped to the inner rectangle.
        juce::Graphics::ScopedSaveState saved(g);
        juce::Path inside;
        // The clip is slightly inside the rim, so the pipes cannot paint over the gold edge.
        inside.addRoundedRectangle(tile.reduced(size * 0.03f), cornerFor(size));
        g.reduceClipRegion(inside);
        drawPipes(g, tile);
        // Both gradient points share x = 0, so the fade is purely vertical. It darkens from 45% to
        // 72% of the tile height, behind where the letters go.
        juce::ColourGradient fade(
            juce::Colours::transparentBlack, 0.0f, tile.getY() + tile.getHeight() * 0.45f,
            juce::Colours::black.withAlpha(0.85f), 0.0f, tile.getY() + tile.getHeight() * 0.72f, false);
        g.setGradientFill(fade);
        g.fillRect(tile);
    }

    // In the detailed form, the letters sit in the bottom 44% of the tile, with 20% side and 7%
    // vertical margins.
    const auto letters = detailed ? tile.withTrimmedTop(tile.getHeight() * 0.56f)
                                        .reduced(tile.getWidth() * 0.2f, tile.getHeight() * 0.07f)
                                  : tile.reduced(tile.getWidth() * 0.12f);
    // The text is laid out once at a fixed size, then scaled to fit the letter box with its
    // proportions kept.
    juce::Path mark = textPath("O+", sansFont(100.0f, true), 0.0f, {0.0f, 0.0f, 200.0f, 100.0f},
                               juce::Justification::centred);
    mark.applyTransform(mark.getTransformToScaleToFit(letters, true));
    // The shadow is drawn only at 32 px and above. At 32 px its radius is roundToInt(0.96) = 1 and
    // its vertical offset roundToInt(0.32) = 0.
    if (size >= 32.0f)
        juce::DropShadow(juce::Colours::black, juce::jmax(1, juce::roundToInt(size * 0.03f)),
                         {0, juce::roundToInt(size * 0.01f)})
            .drawForPath(g, mark);
    g.setGradientFill(goldFill(mark.getBounds(), 1.1f));
    g.fillPath(mark);
}

} // namespace

Pictures appIconPictures()
{
    Pictures pictures;
    // One square picture is made per listed size, named for example "icon_256.png". Only the width
    // is passed on, since width and height are equal.
    for (const int size : {16, 32, 48, 64, 256, 1024})
        pictures.push_back({"icon_" + juce::String(size) + ".png", size, size, false,
                            [](juce::Graphics& g, float w, float) { drawIcon(g, w); }, 1});
    return pictures;
}

} // namespace orvane::artwork
