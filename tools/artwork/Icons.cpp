// Small pictures: equaliser filter types, the routing warning, the list arrows and the network logo.
#include "Painting.h"
#include "Picture.h"

namespace orvane::artwork
{
namespace
{

// The light grey shared by every filter curve and the dashed cut line.
constexpr juce::uint32 strokeGrey = 0xffd8d8d8;

// ---- Filter type icons: light grey response curves on transparency ----

// Curves are given in a unit box (y = 0 at the top) and drawn inside the icon with a small margin.
juce::AffineTransform iconPlacement(float width, float height)
{
    // Scaling comes before the translation, so the unit box maps to x from 3 to w − 3 and y from 4
    // to h − 4. A 34 × 27 icon gets a 28 × 19 drawing area.
    return juce::AffineTransform::scale(width - 6.0f, height - 8.0f).translated(3.0f, 4.0f);
}

void strokeCurve(juce::Graphics& g, const juce::Path& unitCurve, float width, float height)
{
    // The curve is copied so the caller's unit path is left unchanged.
    auto curve = unitCurve;
    curve.applyTransform(iconPlacement(width, height));
    // A wider dark stroke under the grey one gives each curve a thin outline against any
    // background.
    g.setColour(juce::Colours::black.withAlpha(0.35f));
    g.strokePath(curve,
                 juce::PathStrokeType(3.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour(juce::Colour(strokeGrey));
    g.strokePath(curve,
                 juce::PathStrokeType(1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void drawLowPass(juce::Graphics& g, float w, float h)
{
    juce::Path curve;
    // The flat pass band sits at 30% from the top, and the curve drops to the bottom edge at x =
    // 0.86. The high pass is the same shape mirrored.
    curve.startNewSubPath(0.0f, 0.3f);
    curve.lineTo(0.42f, 0.3f);
    curve.quadraticTo(0.58f, 0.28f, 0.68f, 0.55f);
    curve.lineTo(0.86f, 1.0f);
    strokeCurve(g, curve, w, h);
}

void drawHighPass(juce::Graphics& g, float w, float h)
{
    juce::Path curve;
    curve.startNewSubPath(0.14f, 1.0f);
    curve.lineTo(0.32f, 0.55f);
    curve.quadraticTo(0.42f, 0.28f, 0.58f, 0.3f);
    curve.lineTo(1.0f, 0.3f);
    strokeCurve(g, curve, w, h);
}

// Low shelf: two levels on the left (boost drawn, cut dashed) joining one level on the right; high shelf
// mirrors it.
void drawShelf(juce::Graphics& g, float w, float h, bool mirrored)
{
    // Both paths end at the shared right-hand level 0.75: the boost starts high at 0.15 and the
    // cut starts at the bottom at 1.0.
    juce::Path boost;
    boost.startNewSubPath(0.0f, 0.15f);
    boost.lineTo(0.3f, 0.15f);
    boost.cubicTo(0.5f, 0.15f, 0.5f, 0.75f, 0.7f, 0.75f);
    boost.lineTo(1.0f, 0.75f);
    juce::Path cut;
    cut.startNewSubPath(0.0f, 1.0f);
    cut.lineTo(0.3f, 1.0f);
    cut.cubicTo(0.5f, 1.0f, 0.5f, 0.75f, 0.7f, 0.75f);
    if (mirrored)
    {
        // Maps x to 1 − x inside the unit box, turning the low shelf into the high shelf before
        // either path is placed.
        const auto flip = juce::AffineTransform::scale(-1.0f, 1.0f).translated(1.0f, 0.0f);
        boost.applyTransform(flip);
        cut.applyTransform(flip);
    }
    strokeCurve(g, boost, w, h);

    // The cut line is placed here by hand because it is dashed rather than drawn through
    // strokeCurve. The dashed stroke is an outline, 2 on and 2 off, which is then filled.
    cut.applyTransform(iconPlacement(w, h));
    juce::Path dashed;
    const float dashes[] = {2.0f, 2.0f};
    juce::PathStrokeType(1.1f).createDashedStroke(dashed, cut, dashes, 2);
    g.setColour(juce::Colour(strokeGrey).withAlpha(0.7f));
    g.fillPath(dashed);
}

void drawBell(juce::Graphics& g, float w, float h)
{
    juce::Path curve;
    curve.startNewSubPath(0.0f, 0.8f);
    curve.lineTo(0.22f, 0.8f);
    // Two cubics rise from the 0.8 level to a peak at the top centre and fall back, giving a
    // symmetric bell.
    curve.cubicTo(0.38f, 0.8f, 0.40f, 0.0f, 0.5f, 0.0f);
    curve.cubicTo(0.60f, 0.0f, 0.62f, 0.8f, 0.78f, 0.8f);
    curve.lineTo(1.0f, 0.8f);
    strokeCurve(g, curve, w, h);
}

// ---- Warning: a dark red triangle with a white exclamation mark ----

void drawWarning(juce::Graphics& g, float w, float h)
{
    // The apex is at the top centre, and the base sits 1.6 margins above the bottom. At 225 px the
    // margin is 13.5 and the base is at y = 203.4.
    const float margin = w * 0.06f;
    juce::Path triangle;
    triangle.addTriangle(w * 0.5f, margin, w - margin, h - margin * 1.6f, margin, h - margin * 1.6f);
    triangle = triangle.createPathWithRoundedCorners(w * 0.07f);

    // The shadow scales with the icon. At 225 px its radius is roundToInt(6.75) = 7 and its offset
    // roundToInt(3.375) = 3.
    juce::DropShadow(juce::Colours::black.withAlpha(0.6f), juce::roundToInt(w * 0.03f),
                     {0, juce::roundToInt(w * 0.015f)})
        .drawForPath(g, triangle);
    const auto box = triangle.getBounds();
    juce::ColourGradient red(juce::Colour(0xffc0262a), box.getX(), box.getY(), juce::Colour(0xff5c0608),
                             box.getX(), box.getBottom(), false);
    red.addColour(0.5, juce::Colour(0xff8b0f12));
    g.setGradientFill(red);
    g.fillPath(triangle);

    // A narrow bright edge on top and a darker rim.
    g.setColour(juce::Colour(0xff3a0204));
    // The rim stroke is centred on the outline, so half of it lies outside the red fill.
    g.strokePath(triangle, juce::PathStrokeType(w * 0.018f));
    juce::Graphics::ScopedSaveState saved(g);
    // The clip keeps the sheen inside the triangle. It stays in force until the function returns,
    // so the mark is clipped too.
    g.reduceClipRegion(triangle);
    juce::ColourGradient sheen(juce::Colours::white.withAlpha(0.28f), box.getX(), box.getY(),
                               juce::Colours::transparentWhite, box.getX(),
                               box.getY() + box.getHeight() * 0.55f, false);
    g.setGradientFill(sheen);
    g.fillRect(box);

    // The mark: a tapering bar and a dot.
    const float cx = w * 0.5f;
    juce::Path mark;
    // The bar tapers from 11% of the width at 30% of the height to 6% at 64%. The dot, 11% of the
    // width across, is centred at 75% of the height.
    mark.startNewSubPath(cx - w * 0.055f, h * 0.30f);
    mark.lineTo(cx + w * 0.055f, h * 0.30f);
    mark.lineTo(cx + w * 0.03f, h * 0.64f);
    mark.lineTo(cx - w * 0.03f, h * 0.64f);
    mark.closeSubPath();
    mark = mark.createPathWithRoundedCorners(w * 0.02f);
    mark.addEllipse(juce::Rectangle<float>(w * 0.11f, w * 0.11f).withCentre({cx, h * 0.75f}));
    juce::DropShadow(juce::Colours::black.withAlpha(0.5f), juce::roundToInt(w * 0.02f), {0, 2})
        .drawForPath(g, mark);
    g.setColour(juce::Colours::white);
    g.fillPath(mark);
}

// ---- Arrows between the two voice lists: right on top, left below ----

juce::Path arrowShape(juce::Rectangle<float> box, bool pointsRight)
{
    // The arrow is built around y = 0, from x = 0 to the box width. The head is as tall as the box
    // and starts 0.8 of its height back from the tip; the shaft is 42% of the box height.
    const float head = box.getHeight();
    const float shaft = box.getHeight() * 0.42f;
    juce::Path arrow;
    arrow.startNewSubPath(0.0f, -shaft * 0.5f);
    arrow.lineTo(box.getWidth() - head * 0.8f, -shaft * 0.5f);
    arrow.lineTo(box.getWidth() - head * 0.8f, -head * 0.5f);
    arrow.lineTo(box.getWidth(), 0.0f);
    arrow.lineTo(box.getWidth() - head * 0.8f, head * 0.5f);
    arrow.lineTo(box.getWidth() - head * 0.8f, shaft * 0.5f);
    arrow.lineTo(0.0f, shaft * 0.5f);
    arrow.closeSubPath();
    arrow = arrow.createPathWithRoundedCorners(3.0f);
    auto place = juce::AffineTransform::translation(box.getX(), box.getCentreY());
    if (!pointsRight)
        place = juce::AffineTransform::scale(-1.0f, 1.0f).translated(box.getRight(), box.getCentreY());
    arrow.applyTransform(place);
    return arrow;
}

void drawArrow(juce::Graphics& g, const juce::Path& arrow)
{
    // The layers go shadow, then a three-stop metal gradient over the arrow's bounds, then a dark
    // outline.
    juce::DropShadow(juce::Colours::black.withAlpha(0.7f), 6, {0, 3}).drawForPath(g, arrow);
    const auto box = arrow.getBounds();
    juce::ColourGradient metal(juce::Colour(0xfff2f2f0), box.getX(), box.getY(), juce::Colour(0xff8c8c8e),
                               box.getX(), box.getBottom(), false);
    metal.addColour(0.5, juce::Colour(0xffc8c8ca));
    g.setGradientFill(metal);
    g.fillPath(arrow);
    g.setColour(juce::Colour(0xff2a2a2a));
    g.strokePath(arrow, juce::PathStrokeType(1.5f));
}

void drawArrows(juce::Graphics& g, float w, float h)
{
    // Both arrows span 12% to 88% of the width and are each 30% of the height tall, at 14% and 56%
    // from the top.
    drawArrow(g, arrowShape({w * 0.12f, h * 0.14f, w * 0.76f, h * 0.30f}, true));
    drawArrow(g, arrowShape({w * 0.12f, h * 0.56f, w * 0.76f, h * 0.30f}, false));
}

// ---- Network audio logo: three linked nodes and spaced capitals ----

void drawNetworkLogo(juce::Graphics& g, float w, float h)
{
    // The nodes sit at fixed x positions, so only their heights follow the picture height. The
    // link path returns to its first node, drawing a closed triangle.
    const juce::Point<float> nodes[] = {{30.0f, h * 0.5f}, {58.0f, h * 0.24f}, {58.0f, h * 0.76f}};
    juce::Path links;
    links.startNewSubPath(nodes[1]);
    links.lineTo(nodes[0]);
    links.lineTo(nodes[2]);
    links.lineTo(nodes[1]);
    g.setColour(juce::Colours::white.withAlpha(0.75f));
    g.strokePath(links, juce::PathStrokeType(3.0f));
    for (const auto node : nodes)
    {
        g.setColour(juce::Colour(0xffd8282e));
        g.fillEllipse(juce::Rectangle<float>(16.0f, 16.0f).withCentre(node));
        g.setColour(juce::Colours::white);
        g.drawEllipse(juce::Rectangle<float>(16.0f, 16.0f).withCentre(node), 2.5f);
    }

    // The name is letter-spaced and left-aligned in the area right of the nodes.
    const auto name = textPath("DANTE", sansFont(44.0f, true), 0.16f, {84.0f, 8.0f, w - 92.0f, 40.0f},
                               juce::Justification::left);
    juce::DropShadow(juce::Colours::black.withAlpha(0.6f), 3, {0, 2}).drawForPath(g, name);
    juce::ColourGradient white(juce::Colours::white, 0.0f, 8.0f, juce::Colour(0xffc8c8cc), 0.0f, 48.0f,
                               false);
    g.setGradientFill(white);
    g.fillPath(name);

    // The caption and the red rule above it both end at the name's measured right edge, so the
    // caption is centred under the name whatever its width.
    const auto caption =
        textPath("AUDIO NETWORK", sansFont(13.0f, false), 0.42f,
                 {86.0f, 53.0f, name.getBounds().getRight() - 86.0f, 12.0f}, juce::Justification::centred);
    g.setColour(juce::Colour(0xffd8282e));
    g.fillRect(juce::Rectangle<float>(86.0f, 48.5f, name.getBounds().getRight() - 86.0f, 1.5f));
    g.setColour(juce::Colours::white.withAlpha(0.85f));
    g.fillPath(caption);
}

} // namespace

Pictures iconPictures()
{
    // The two shelf pictures share drawShelf and differ only in the mirrored flag.
    return {
        {"lp_filter.png", 34, 27, false, drawLowPass},
        {"hp_filter.png", 34, 27, false, drawHighPass},
        {"shelfL_filter.png", 34, 24, false,
         [](juce::Graphics& g, float w, float h) { drawShelf(g, w, h, false); }},
        {"shelfH_filter.png", 34, 24, false,
         [](juce::Graphics& g, float w, float h) { drawShelf(g, w, h, true); }},
        {"bell_filter.png", 34, 24, false, drawBell},
        {"warning.png", 225, 225, false, drawWarning},
        {"arrows.png", 180, 135, false, drawArrows},
        {"dante_logo.png", 300, 71, false, drawNetworkLogo},
    };
}

} // namespace orvane::artwork
