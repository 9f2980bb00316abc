// Keyboard pictures: the miniature keyboard, the key bar strips, the large keyboards and two small strips.
#include "Painting.h"
#include "Picture.h"

namespace orvane::artwork
{
namespace
{

// The key view covers F#1 (note 30) to F7 (note 101); its pictures start on the white key F1 below it.
constexpr int lowestWhite = 29;
// Both ends are white keys, so the picture starts and ends on a full white key. The inclusive
// range 29..101 holds 43 white keys: six octaves of seven, plus F7.
constexpr int highestWhite = 101;

// Reads note as a MIDI-style number with C at pitch class 0, so 1, 3, 6, 8 and 10 are the sharps.
// For example, 30 % 12 = 6 is F#, which is black. Only non-negative notes are passed here.
bool isBlack(int note)
{
    const int pitch = note % 12;
    return pitch == 1 || pitch == 3 || pitch == 6 || pitch == 8 || pitch == 10;
}

// Counts white keys with both ends included; whiteKeysBetween(29, 40) covers F1..E2 and returns 7.
int whiteKeysBetween(int low, int high)
{
    int count = 0;
    for (int note = low; note <= high; ++note)
        count += isBlack(note) ? 0 : 1;
    return count;
}

// A keyboard filling area; detail 0 is a flat miniature, 1 a fully modelled keyboard.
void drawKeyboard(juce::Graphics& g, juce::Rectangle<float> area, float detail)
{
    // Every white key gets an equal share of the width. On keysX1 this is 968 / 43 ≈ 22.5 units;
    // on the miniature it is 173 / 43 ≈ 4.0.
    const float whiteWidth =
        area.getWidth() / static_cast<float>(whiteKeysBetween(lowestWhite, highestWhite));
    const float blackWidth = whiteWidth * 0.6f;
    const float blackHeight = area.getHeight() * 0.62f;
    // With detail 0 the lip is zero, which also turns off the front edge and the side highlight
    // below.
    const float lip = area.getHeight() * 0.05f * detail;

    // One gradient in area coordinates is shared by every white key, so all keys shade alike from
    // the key slip down to the lip.
    juce::ColourGradient ivory(juce::Colour(0xffd6cdbd), area.getX(), area.getY(), juce::Colour(0xfff6f1e6),
                               area.getX(), area.getBottom() - lip, false);
    ivory.addColour(0.15, juce::Colour(0xffeee7da));
    // The running count of white keys drawn so far gives each key its x slot.
    int white = 0;
    for (int note = lowestWhite; note <= highestWhite; ++note)
    {
        if (isBlack(note))
            continue;
        const juce::Rectangle<float> key(area.getX() + whiteWidth * static_cast<float>(white), area.getY(),
                                         whiteWidth, area.getHeight());
        g.setGradientFill(ivory);
        g.fillRect(key);
        if (lip > 0.0f)
        {
            g.setColour(juce::Colour(0xffb9b0a0));
            g.fillRect(key.withTop(key.getBottom() - lip));
            g.setColour(juce::Colours::white.withAlpha(0.6f));
            // The side highlight is at least one unit wide, so it still shows on narrow keys, and
            // it stops above the lip.
            g.fillRect(key.withWidth(juce::jmax(1.0f, whiteWidth * 0.06f)).withTrimmedBottom(lip));
        }
        g.setColour(juce::Colour(0xff4a443c));
        // The divider straddles the key's right edge and is at most one unit wide.
        g.fillRect(key.withX(key.getRight() - 0.5f).withWidth(juce::jmin(1.0f, whiteWidth * 0.12f)));
        ++white;
    }

    // Black keys are painted in a second pass so they lie over the white keys they overlap.
    white = 0;
    for (int note = lowestWhite; note <= highestWhite; ++note)
    {
        if (!isBlack(note))
        {
            // White keys only advance the count, so each black key centres on the boundary after
            // the white keys below it. For example, F#1 (30) comes after F1, giving white = 1 and
            // x = whiteWidth - blackWidth / 2.
            ++white;
            continue;
        }
        const juce::Rectangle<float> key(area.getX() + whiteWidth * static_cast<float>(white) -
                                             blackWidth * 0.5f,
                                         area.getY(), blackWidth, blackHeight);
        if (detail > 0.0f)
            juce::DropShadow(juce::Colours::black.withAlpha(0.5f), juce::roundToInt(whiteWidth * 0.25f),
                             {juce::roundToInt(whiteWidth * 0.08f), juce::roundToInt(whiteWidth * 0.1f)})
                .drawForRectangle(g, key.toNearestInt());
        // Unlike the ivory, each black key gets its own left-to-right gradient, so every key has a
        // lit left side.
        juce::ColourGradient ebony(juce::Colour(0xff3a3a3c), key.getX(), key.getY(), juce::Colour(0xff050505),
                                   key.getRight(), key.getY(), false);
        g.setGradientFill(ebony);
        g.fillRect(key);
        if (detail > 0.0f)
        {
            // The sloping front and a gloss on the top surface.
            const float front = blackHeight * 0.1f;
            g.setColour(juce::Colour(0xff4c4c50));
            g.fillRect(key.withTop(key.getBottom() - front).reduced(blackWidth * 0.08f, 0.0f));
            juce::ColourGradient gloss(juce::Colours::white.withAlpha(0.22f), key.getX(), key.getY(),
                                       juce::Colours::transparentWhite, key.getX(), key.getBottom() - front,
                                       false);
            g.setGradientFill(gloss);
            g.fillRect(key.withTrimmedBottom(front)
                           .reduced(blackWidth * 0.18f, 0.0f)
                           .withTrimmedTop(blackHeight * 0.02f));
        }
    }

    // The shadow of the key slip on the key tops.
    juce::ColourGradient slip(juce::Colours::black.withAlpha(0.45f), area.getX(), area.getY(),
                              juce::Colours::transparentBlack, area.getX(),
                              area.getY() + area.getHeight() * 0.08f, false);
    // The key-slip shadow is drawn last, so it darkens the tops of white and black keys alike.
    g.setGradientFill(slip);
    g.fillRect(area.withHeight(area.getHeight() * 0.08f));
}

void drawMiniature(juce::Graphics& g, float width, float height)
{
    // The whole picture is a dark plate; the flat keyboard is inset one unit inside it.
    const juce::Rectangle<float> area(width, height);
    g.setColour(juce::Colour(0xff111111));
    g.fillRect(area);
    drawKeyboard(g, area.reduced(1.0f), 0.0f);
}

// Dark outside, transparent inside a gold frame of 2 x thumbRadius pixels in the middle of the strip.
void drawKeyBarStrip(juce::Graphics& g, float width, float height, float thumbRadius)
{
    const juce::Rectangle<float> area(width, height);
    // The window spans the full strip height and is 2 × thumbRadius wide. For keybar_maskX1 that
    // is 213 units, the whole strip; for keybar_maskX4 it is 56 of 369.
    const auto window = area.withSizeKeepingCentre(thumbRadius * 2.0f, height);
    juce::Path outside;
    outside.addRectangle(area);
    outside.addRoundedRectangle(window.reduced(1.0f), 3.0f);
    // Even-odd filling turns the inner rounded rectangle into a hole, so only the area outside the
    // window is darkened.
    outside.setUsingNonZeroWinding(false);
    g.setColour(juce::Colour(0xff0a0908).withAlpha(0.78f));
    g.fillPath(outside);

    // The same outline is stroked three times from widest to thinnest: a faint bright halo, the
    // gold body, then a pale highlight.
    g.setColour(juce::Colour(palette::goldBright).withAlpha(0.25f));
    g.drawRoundedRectangle(window.reduced(1.5f), 3.0f, 3.5f);
    g.setColour(juce::Colour(palette::gold));
    g.drawRoundedRectangle(window.reduced(1.5f), 3.0f, 2.0f);
    g.setColour(juce::Colour(palette::goldPale).withAlpha(0.7f));
    g.drawRoundedRectangle(window.reduced(1.5f), 3.0f, 0.6f);

    // Grip marks at the top and bottom of the frame.
    juce::Path grips;
    const float x = window.getCentreX();
    // Each grip triangle is 8 units wide and 4.5 deep, and points inward from the strip's top or
    // bottom edge.
    grips.addTriangle(x - 4.0f, 0.0f, x + 4.0f, 0.0f, x, 4.5f);
    grips.addTriangle(x - 4.0f, height, x + 4.0f, height, x, height - 4.5f);
    g.setColour(juce::Colour(palette::goldBright));
    g.fillPath(grips);
}

void drawLargeKeyboard(juce::Graphics& g, float width, float height)
{
    // A 14-unit key slip sits on top, and the modelled keyboard fills the rest, which is 188 units
    // for a height of 202.
    const juce::Rectangle<float> area(width, height);
    // Key slip: dark wood with a thin strip of red felt.
    const auto slip = area.withHeight(14.0f);
    juce::ColourGradient wood(juce::Colour(0xff3a2414), 0.0f, 0.0f, juce::Colour(0xff140b05), 0.0f,
                              slip.getBottom(), false);
    g.setGradientFill(wood);
    g.fillRect(slip);
    g.setColour(juce::Colour(0xff7a1a1a));
    g.fillRect(slip.withTop(slip.getBottom() - 3.0f));
    drawKeyboard(g, area.withTrimmedTop(slip.getHeight()), 1.0f);
}

void drawTriangle(juce::Graphics& g, float width, float height)
{
    juce::Path triangle;
    // The triangle points down. In a 12 × 12 picture its corners are (1,2), (11,2) and (6,10).
    triangle.addTriangle(1.0f, 2.0f, width - 1.0f, 2.0f, width * 0.5f, height - 2.0f);
    g.setGradientFill(goldFill({width, height}, 1.1f));
    g.fillPath(triangle);
    g.setColour(juce::Colour(0xff2a1e08));
    g.strokePath(triangle, juce::PathStrokeType(0.8f));
}

void drawKeyList(juce::Graphics& g, float width, float height)
{
    const juce::Rectangle<float> area(width, height);
    g.setColour(juce::Colour(0xff111111));
    g.fillRoundedRectangle(area, 3.0f);
    drawKeyboard(g, area.reduced(2.0f), 0.0f);
    g.setColour(juce::Colour(palette::gold).withAlpha(0.8f));
    // Inset by half a unit so the one-unit outline stays inside the picture bounds.
    g.drawRoundedRectangle(area.reduced(0.5f), 3.0f, 1.0f);
}

Picture keyBarStrip(const char* name, int width, float thumbRadius)
{
    // The lambda captures thumbRadius by value, so each strip keeps its own window width. Every
    // strip is 28 units tall.
    return {name, width, 28, false,
            [thumbRadius](juce::Graphics& g, float w, float h) { drawKeyBarStrip(g, w, h, thumbRadius); }};
}

} // namespace

Pictures keyboardPictures()
{
    // The three keyboard sizes use the same drawer at different widths, so the keys widen with the
    // width: 1936 / 43 ≈ 45 units on keysX2.
    return {
        {"keyboard_bg.png", 175, 24, true, drawMiniature},
        keyBarStrip("keybar_maskX1.png", 213, 106.5f),
        keyBarStrip("keybar_maskX2.png", 317, 54.0f),
        keyBarStrip("keybar_maskX4.png", 369, 28.0f),
        {"keysX1.png", 968, 202, true, drawLargeKeyboard},
        {"keysX2.png", 1936, 202, true, drawLargeKeyboard},
        {"keysX4.png", 3872, 202, true, drawLargeKeyboard},
        {"keylist.png", 200, 20, false, drawKeyList},
        {"triangle.png", 12, 12, false, drawTriangle},
    };
}

} // namespace orvane::artwork
