/*
 * Shared painting helpers for the picture drawers: outlined text, a gold gradient, an elliptical
 * glow, organ pipes in a metal gradient, a wood board with random grain, and the gold wordmark.
 * Each gradient is built in the coordinates of the area passed in, and a brightness or light
 * factor multiplies every stop. The wood grain draws on a caller-owned Random, so the result
 * depends on its seed and on how many values were taken before. fillGlow and fillWood's grain
 * strokes change the graphics state only inside saved scopes.
 */
#include "Painting.h"

namespace orvane::artwork
{

juce::Font sansFont(float height, bool bold)
{
    return juce::Font(juce::Font::getDefaultSansSerifFontName(), height,
                      bold ? juce::Font::bold : juce::Font::plain);
}

// Text is laid out at the origin and turned into outlines. Its ink bounds, not the font metrics,
// are then moved into area by the justification. Nothing is scaled, so text larger than area
// spills over.
juce::Path textPath(const juce::String& text, const juce::Font& font, float extraKerning,
                    juce::Rectangle<float> area, juce::Justification justification)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(font.withExtraKerningFactor(extraKerning), text, 0.0f, 0.0f);
    juce::Path path;
    glyphs.createPath(path);
    const auto bounds = path.getBounds();
    const auto placed = justification.appliedToRectangle(bounds, area);
    path.applyTransform(
        juce::AffineTransform::translation(placed.getX() - bounds.getX(), placed.getY() - bounds.getY()));
    return path;
}

// A vertical gradient from the top of area to its bottom. The dark stop at 0.52 just before the
// bright one at 0.58 gives polished gold a sharp horizon. A brightness of 1.1 lightens every stop.
juce::ColourGradient goldFill(juce::Rectangle<float> area, float brightness)
{
    const auto shade = [brightness](juce::uint32 argb)
    { return juce::Colour(argb).withMultipliedBrightness(brightness); };
    juce::ColourGradient fill(shade(0xfffff4c4), area.getX(), area.getY(), shade(0xff7a5a1c), area.getX(),
                              area.getBottom(), false);
    fill.addColour(0.30, shade(0xffe9c466));
    fill.addColour(0.52, shade(0xffb8892c));
    fill.addColour(0.58, shade(0xffd9b04e));
    fill.addColour(0.80, shade(0xffa87a26));
    return fill;
}

// A circle of radius radiusX is squashed vertically about the centre by radiusY / radiusX. For
// example, radiusX 40 and radiusY 10 give a scale of 0.25 and an ellipse 80 × 20. The colour falls
// to 55% alpha at 0.35 and is transparent at the edge.
void fillGlow(juce::Graphics& g, juce::Point<float> centre, float radiusX, float radiusY, juce::Colour colour)
{
    juce::Graphics::ScopedSaveState saved(g);
    g.addTransform(juce::AffineTransform::scale(1.0f, radiusY / radiusX, centre.x, centre.y));
    juce::ColourGradient glow(colour, centre, colour.withAlpha(0.0f), centre.translated(radiusX, 0.0f), true);
    glow.addColour(0.35, colour.withMultipliedAlpha(0.55f));
    g.setGradientFill(glow);
    g.fillEllipse(juce::Rectangle<float>(radiusX * 2.0f, radiusX * 2.0f).withCentre(centre));
}

namespace
{

// Polished tin: dark edges, a sharp highlight left of centre and a warm reflection on the right.
juce::ColourGradient metalFill(float left, float width, float y, float light)
{
    // A horizontal gradient across the pipe width, taken at height y.
    const auto shade = [light](juce::uint32 argb)
    { return juce::Colour(argb).withMultipliedBrightness(light); };
    juce::ColourGradient fill(shade(0xff1c1c1e), left, y, shade(0xff161617), left + width, y, false);
    fill.addColour(0.10, shade(0xff4a4b4f));
    fill.addColour(0.24, shade(0xffa9aaae));
    fill.addColour(0.31, shade(0xffeeece6));
    fill.addColour(0.40, shade(0xff9c9da1));
    fill.addColour(0.62, shade(0xff505155));
    fill.addColour(0.80, shade(0xff7d746a));
    fill.addColour(0.90, shade(0xff3a3836));
    return fill;
}

} // namespace

void drawPipe(juce::Graphics& g, const Pipe& pipe, float light)
{
    const float w = pipe.width;
    const float centreX = pipe.x + w * 0.5f;
    // For w = 20: the mouth is 13.6 × 4.8 and the lip rises 14 above it. The mouth height never
    // drops below one unit.
    const float mouthWidth = w * 0.68f;
    const float mouthHeight = juce::jmax(1.0f, w * 0.24f);
    const float lipHeight = w * 0.7f;

    // Foot: a cone from the full diameter down to a narrow toe.
    juce::Path foot;
    foot.startNewSubPath(pipe.x, pipe.mouth);
    foot.lineTo(pipe.x + w, pipe.mouth);
    // The toe is 0.22 × w wide, centred under the pipe. The foot uses 0.72 of the light, so it
    // reads darker than the body.
    foot.lineTo(centreX + w * 0.11f, pipe.toe);
    foot.lineTo(centreX - w * 0.11f, pipe.toe);
    foot.closeSubPath();
    g.setGradientFill(metalFill(pipe.x, w, pipe.mouth, light * 0.72f));
    g.fillPath(foot);

    // Body.
    const juce::Rectangle<float> body(pipe.x, pipe.top, w, pipe.mouth - pipe.top);
    g.setGradientFill(metalFill(pipe.x, w, pipe.top, light));
    g.fillRect(body);

    // Upper lip: a flattened mitre above the mouth, duller than the round body.
    const float lipBase = pipe.mouth - mouthHeight;
    juce::Path lip;
    lip.startNewSubPath(centreX - mouthWidth * 0.5f, lipBase);
    lip.lineTo(centreX, lipBase - lipHeight);
    lip.lineTo(centreX + mouthWidth * 0.5f, lipBase);
    lip.closeSubPath();
    juce::ColourGradient lipFill(
        juce::Colour(0xff7c7b78).withMultipliedBrightness(light), centreX, lipBase - lipHeight,
        juce::Colour(0xffc4c2bc).withMultipliedBrightness(light), centreX, lipBase, false);
    g.setGradientFill(lipFill);
    g.fillPath(lip);
    g.setColour(juce::Colours::white.withAlpha(0.25f * light));
    g.strokePath(lip, juce::PathStrokeType(juce::jmax(0.5f, w * 0.025f)));

    // Mouth opening.
    g.setColour(juce::Colour(0xff060606));
    g.fillRect(juce::Rectangle<float>(centreX - mouthWidth * 0.5f, lipBase, mouthWidth, mouthHeight));

    // Rim at the top and a shadow line where body and foot meet.
    g.setColour(juce::Colours::black.withAlpha(0.45f));
    g.fillRect(body.withHeight(juce::jmax(1.0f, w * 0.05f)));
    g.fillRect(juce::Rectangle<float>(pipe.x, pipe.mouth, w, juce::jmax(0.8f, w * 0.04f)));
}

void fillWood(juce::Graphics& g, juce::Rectangle<float> area, float light, juce::Random& random)
{
    const auto shade = [light](juce::uint32 argb)
    { return juce::Colour(argb).withMultipliedBrightness(light); };
    juce::ColourGradient base(shade(0xff4a2d18), area.getX(), area.getY(), shade(0xff24140a), area.getRight(),
                              area.getY(), false);
    base.addColour(0.35, shade(0xff3d2413));
    g.setGradientFill(base);
    g.fillRect(area);

    // Grain: gently wandering lines along the board.
    const int lines = juce::roundToInt(area.getWidth() * 0.7f);
    for (int i = 0; i < lines; ++i)
    {
        const float x = area.getX() + random.nextFloat() * area.getWidth();
        juce::Path grain;
        grain.startNewSubPath(x, area.getY());
        // Sway is within ±1.5 units, so the control points can leave the board; the clip below
        // trims them.
        const float sway = (random.nextFloat() - 0.5f) * 3.0f;
        grain.cubicTo(x + sway, area.getY() + area.getHeight() * 0.33f, x - sway,
                      area.getY() + area.getHeight() * 0.66f, x + sway * 0.5f, area.getBottom());
        const bool dark = random.nextBool();
        g.setColour((dark ? juce::Colours::black : juce::Colour(0xffc08850))
                        .withAlpha(0.04f + random.nextFloat() * 0.08f));
        juce::Graphics::ScopedSaveState saved(g);
        // The clip is set inside each line's saved scope and is restored before the next line.
        g.reduceClipRegion(area.toNearestInt());
        g.strokePath(grain, juce::PathStrokeType(0.5f + random.nextFloat() * 0.8f));
    }

    // Edges: light on the left, shadow on the right.
    g.setColour(juce::Colours::white.withAlpha(0.10f * light));
    // A 1-unit highlight on the left and a 1.5-unit shadow on the right.
    g.fillRect(area.withWidth(1.0f));
    g.setColour(juce::Colours::black.withAlpha(0.45f));
    g.fillRect(area.withTrimmedLeft(area.getWidth() - 1.5f));
}

void drawWordmark(juce::Graphics& g, juce::Rectangle<float> area, float brightness)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(sansFont(100.0f, true).withExtraKerningFactor(0.02f), "Orvane+", 0.0f, 0.0f);
    juce::Path name;
    juce::Path plus;
    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
    {
        juce::Path glyph;
        glyphs.getGlyph(i).createPath(glyph);
        // The '+' is split from the name so it can be shrunk to 80% around its own centre and
        // raised, giving a superscript.
        if (glyphs.getGlyph(i).getCharacter() == '+')
        {
            const auto box = glyph.getBounds();
            plus.addPath(glyph, juce::AffineTransform::scale(0.8f, 0.8f, box.getCentreX(), box.getCentreY())
                                    .translated(-4.0f, -16.0f));
        }
        else
            name.addPath(glyph);
    }
    juce::Path whole(name);
    whole.addPath(plus);
    // One fit transform is applied to all three paths, so the name and plus stay aligned while the
    // whole mark is centred and scaled in proportion into area.
    const auto fit = whole.getTransformToScaleToFit(area, true, juce::Justification::centred);
    name.applyTransform(fit);
    plus.applyTransform(fit);
    whole.applyTransform(fit);

    const auto bounds = whole.getBounds();
    // Effects scale with the fitted height against 72 units. A height of 36 gives scale 0.5: a
    // shadow radius of 3, an offset of 1 and an outline width of 0.6.
    const float scale = bounds.getHeight() / 72.0f;
    juce::DropShadow(juce::Colours::black.withAlpha(0.8f), juce::jmax(2, juce::roundToInt(6.0f * scale)),
                     {0, juce::jmax(1, juce::roundToInt(2.0f * scale))})
        .drawForPath(g, whole);

    g.setGradientFill(goldFill(name.getBounds(), brightness));
    g.fillPath(name);
    // The plus gets its own gradient over its smaller bounds, 10% brighter than the name.
    g.setGradientFill(goldFill(plus.getBounds(), brightness * 1.1f));
    g.fillPath(plus);

    // A fine dark edge keeps the letters crisp on any background.
    g.setColour(juce::Colour(0xff3a2808).withAlpha(0.8f));
    g.strokePath(whole, juce::PathStrokeType(juce::jmax(0.6f, 1.2f * scale)));
}

} // namespace orvane::artwork
