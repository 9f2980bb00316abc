// The header's image buttons: six tabs, the link button and the keyboard toggle, each in three states.
#include "Painting.h"
#include "Picture.h"

#include <cmath>

namespace orvane::artwork
{
namespace
{

// JUCE arc angles are in radians, measured clockwise from twelve o'clock; the symbols below rely
// on this.
constexpr float pi = juce::MathConstants<float>::pi;

// The three looks of every image button.
enum class ButtonState
{
    normal,
    over,
    on
};

// Colour of text and symbols in each state: warm gold, brighter under the mouse, pale and glowing when lit.
juce::Colour inkFor(ButtonState state)
{
    switch (state)
    {
    case ButtonState::over:
        return juce::Colour(palette::goldBright);
    case ButtonState::on:
        return juce::Colour(palette::goldPale);
    case ButtonState::normal:
        break;
    }
    return juce::Colour(palette::gold).withMultipliedBrightness(0.85f);
}

// Black face with a faint sheen; the lit state glows from below and carries a gold bar.
void drawButtonFace(juce::Graphics& g, float width, float height, ButtonState state)
{
    // Lift is 0 for normal, 0.5 under the mouse and 1 when lit. It blends both ends of the face
    // gradient towards warmer colours.
    const float lift = state == ButtonState::normal ? 0.0f : (state == ButtonState::over ? 0.5f : 1.0f);
    juce::ColourGradient face(
        juce::Colour(0xff141210).interpolatedWith(juce::Colour(0xff2a2214), lift), 0.0f, 0.0f,
        juce::Colour(palette::ink).interpolatedWith(juce::Colour(0xff0e0b06), lift), 0.0f, height, false);
    g.setGradientFill(face);
    g.fillAll();

    // The glow is centred on the bottom edge. When lit it is taller (90% of the height) and
    // stronger (alpha 0.42) than under the mouse.
    if (state != ButtonState::normal)
        fillGlow(g, {width * 0.5f, height}, width * 0.6f, height * (state == ButtonState::on ? 0.9f : 0.6f),
                 juce::Colour(palette::gold).withAlpha(state == ButtonState::on ? 0.42f : 0.14f));

    // Fine separators at both sides join the buttons into one bar.
    juce::ColourGradient edge(
        juce::Colour(palette::gold).withAlpha(0.0f), 0.0f, 0.0f,
        juce::Colour(palette::gold).withAlpha(state == ButtonState::normal ? 0.30f : 0.6f), 0.0f,
        height * 0.6f, false);
    g.setGradientFill(edge);
    // The edge gradient runs from transparent at the top to gold at 60% of the height, and is
    // painted as 1 px strips at x = 0 and x = width − 1.
    g.fillRect(0.0f, 0.0f, 1.0f, height);
    g.fillRect(width - 1.0f, 0.0f, 1.0f, height);

    if (state == ButtonState::on)
    {
        // The bar is inset 6 px at each side and sits 4 px above the bottom, 3 px high, with its
        // own glow beneath the gold.
        const juce::Rectangle<float> bar(6.0f, height - 4.0f, width - 12.0f, 3.0f);
        fillGlow(g, bar.getCentre(), bar.getWidth() * 0.6f, 6.0f,
                 juce::Colour(palette::goldBright).withAlpha(0.5f));
        g.setGradientFill(goldFill(bar, 1.2f));
        g.fillRoundedRectangle(bar, 1.5f);
    }
}

// Text or symbols, with a soft halo when lit.
void fillInk(juce::Graphics& g, const juce::Path& path, ButtonState state)
{
    // When lit, a gold halo of radius 7 with no offset replaces the small black shadow that is
    // pushed 1 px down.
    if (state == ButtonState::on)
        juce::DropShadow(juce::Colour(palette::goldBright).withAlpha(0.75f), 7, {}).drawForPath(g, path);
    else
        juce::DropShadow(juce::Colours::black, 3, {0, 1}).drawForPath(g, path);
    g.setColour(inkFor(state));
    g.fillPath(path);
}

// ---- Tab symbols, drawn in a unit square and scaled into place ----

juce::Path stroked(const juce::Path& line, float thickness)
{
    // Turns a line into a filled outline with rounded ends, so it can be merged into one symbol
    // path and filled like the solid shapes.
    juce::Path outline;
    juce::PathStrokeType(thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath(outline, line);
    return outline;
}

// A drawstop pulled out of its jamb: plate, shank and the knob with its name face.
juce::Path stopsSymbol()
{
    juce::Path symbol;
    // The plate is at the left and the shank runs out of it. A stroked oval rim surrounds an inner
    // oval knob face.
    symbol.addRoundedRectangle(0.02f, 0.20f, 0.10f, 0.60f, 0.03f);
    symbol.addRectangle(0.12f, 0.43f, 0.33f, 0.14f);
    juce::Path rim;
    rim.addEllipse(0.495f, 0.075f, 0.43f, 0.85f);
    symbol.addPath(stroked(rim, 0.07f));
    symbol.addEllipse(0.60f, 0.24f, 0.22f, 0.52f);
    return symbol;
}

// A flue pipe and the sound leaving its mouth.
juce::Path voicingSymbol()
{
    juce::Path symbol;
    symbol.addRectangle(0.20f, 0.02f, 0.30f, 0.62f);
    symbol.addRectangle(0.26f, 0.50f, 0.18f, 0.07f);
    symbol.addTriangle(0.35f, 0.36f, 0.26f, 0.50f, 0.44f, 0.50f);
    // The even-odd rule makes areas covered twice come out as holes. The mouth slot and the
    // triangular lip, which lie inside the pipe body, are cut out of it.
    symbol.setUsingNonZeroWinding(false);
    juce::Path foot;
    foot.addQuadrilateral(0.20f, 0.66f, 0.50f, 0.66f, 0.385f, 0.98f, 0.315f, 0.98f);
    symbol.addPath(foot);
    for (int i = 0; i < 2; ++i)
    {
        juce::Path wave;
        const float r = 0.16f + 0.15f * static_cast<float>(i);
        // An angle from 0.28π to 0.72π spans about 50° on each side of three o'clock, so each wave
        // opens to the right of the mouth. The second wave's radius is 0.31.
        wave.addCentredArc(0.52f, 0.53f, r, r, 0.0f, pi * 0.28f, pi * 0.72f, true);
        symbol.addPath(stroked(wave, 0.07f));
    }
    return symbol;
}

// A tuning fork.
juce::Path tuningSymbol()
{
    juce::Path fork;
    // The two prongs and their rounded base form one U-shaped line, stroked 0.10 wide. The handle
    // rectangle starts at 0.58, just inside the bend.
    fork.startNewSubPath(0.34f, 0.04f);
    fork.lineTo(0.34f, 0.42f);
    fork.quadraticTo(0.34f, 0.60f, 0.50f, 0.60f);
    fork.quadraticTo(0.66f, 0.60f, 0.66f, 0.42f);
    fork.lineTo(0.66f, 0.04f);
    auto symbol = stroked(fork, 0.10f);
    symbol.addRoundedRectangle(0.455f, 0.58f, 0.09f, 0.40f, 0.04f);
    return symbol;
}

// Three faders.
juce::Path setupSymbol()
{
    juce::Path symbol;
    const float knobs[] = {0.62f, 0.28f, 0.50f};
    for (int i = 0; i < 3; ++i)
    {
        // The faders stand at x = 0.2, 0.5 and 0.8. Each track is 0.05 wide, and each 0.22 × 0.14
        // knob is centred on its height in knobs.
        const float x = 0.20f + 0.30f * static_cast<float>(i);
        symbol.addRoundedRectangle(x - 0.025f, 0.04f, 0.05f, 0.92f, 0.025f);
        symbol.addRoundedRectangle(x - 0.11f, knobs[i] - 0.07f, 0.22f, 0.14f, 0.03f);
    }
    return symbol;
}

// A loudspeaker sending out sound.
juce::Path outputsSymbol()
{
    juce::Path symbol;
    symbol.addRectangle(0.06f, 0.36f, 0.16f, 0.28f);
    symbol.addQuadrilateral(0.24f, 0.36f, 0.48f, 0.14f, 0.48f, 0.86f, 0.24f, 0.64f);
    for (int i = 0; i < 2; ++i)
    {
        juce::Path wave;
        const float r = 0.18f + 0.17f * static_cast<float>(i);
        wave.addCentredArc(0.52f, 0.50f, r, r, 0.0f, pi * 0.27f, pi * 0.73f, true);
        symbol.addPath(stroked(wave, 0.07f));
    }
    return symbol;
}

// An open-ended wrench lying across the square.
juce::Path toolsSymbol()
{
    // Built along the x axis, then turned.
    juce::Path handle;
    // The handle runs along the x axis from 0 to 0.62, 0.14 thick and centred on y = 0.
    handle.addRoundedRectangle(0.0f, -0.07f, 0.62f, 0.14f, 0.07f);
    constexpr float cx = 0.78f;
    constexpr float r = 0.21f;
    constexpr float jaw = 0.075f;
    // The jaw edges at y = ±jaw meet the head circle at cx + reach. Here reach = √(0.21² − 0.075²)
    // ≈ 0.196.
    const float reach = std::sqrt(r * r - jaw * jaw);
    const float from = std::atan2(reach, jaw); // angle of (cx + reach, -jaw), clockwise from twelve o'clock
    juce::Path head;
    head.startNewSubPath(cx + reach, -jaw);
    // The arc runs from the upper jaw tip at angle from (≈ 1.2 rad) down to π − from − 2π (≈ −4.35
    // rad). Because the end angle is smaller, the arc goes the long way round the back of the head
    // and ends at the lower jaw tip (cx + reach, +jaw). This leaves the opening on the right.
    head.addCentredArc(cx, 0.0f, r, r, 0.0f, from, pi - from - 2.0f * pi, false);
    // These lines close the slot at cx + 0.02, giving the jaw an inner floor.
    head.lineTo(cx + 0.02f, jaw);
    head.lineTo(cx + 0.02f, -jaw);
    head.closeSubPath();
    juce::Path symbol;
    // Rotating by −π/4 turns the +x axis up and to the right on screen. The handle then starts at
    // (0.16, 0.84) in the bottom left, and the head lands near (0.71, 0.29).
    const auto turn = juce::AffineTransform::rotation(-pi * 0.25f).translated(0.16f, 0.84f);
    symbol.addPath(handle, turn);
    symbol.addPath(head, turn);
    return symbol;
}

struct Tab
{
    // Base of the picture file name; the state suffix and ".png" are appended to it.
    const char* file;
    const char* label;
    // Builds the symbol in the unit square; it is called anew for each picture.
    juce::Path (*symbol)();
};

// The order of this array is the order of the tab pictures within each state.
constexpr Tab tabs[] = {
    {"edit", "STOPS", stopsSymbol},  {"voices", "VOICING", voicingSymbol}, {"tuning", "TUNING", tuningSymbol},
    {"setup", "SETUP", setupSymbol}, {"output", "OUTPUTS", outputsSymbol}, {"settings", "TOOLS", toolsSymbol},
};

void drawTab(juce::Graphics& g, float width, float height, const Tab& tab, ButtonState state)
{
    drawButtonFace(g, width, height, state);
    auto symbol = tab.symbol();
    // The symbol is scaled, with its proportions kept, into a 28 px square centred horizontally,
    // 10 px from the top. The label sits below it at y = 46.
    symbol.applyTransform(symbol.getTransformToScaleToFit({width * 0.5f - 14.0f, 10.0f, 28.0f, 28.0f}, true));
    fillInk(g, symbol, state);
    fillInk(g,
            textPath(tab.label, sansFont(15.0f, true), 0.14f, {0.0f, 46.0f, width, 14.0f},
                     juce::Justification::centred),
            state);
}

// ---- The link button ----

// Five small gilded pipes as the product's mark.
void drawMark(juce::Graphics& g, juce::Rectangle<float> area, float brightness)
{
    constexpr int count = 5;
    // The five pipes split the area evenly, each 2 px narrower than its pitch. The arch drop
    // lowers a pipe top by up to 32% of the height, and a triangular foot fills the bottom 28%.
    const float pitch = area.getWidth() / count;
    for (int i = 0; i < count; ++i)
    {
        const float drop = archDrop(static_cast<float>(i) / (count - 1));
        const juce::Rectangle<float> body(area.getX() + pitch * static_cast<float>(i) + 1.0f,
                                          area.getY() + drop * area.getHeight() * 0.32f, pitch - 2.0f, 0.0f);
        const float mouth = area.getBottom() - area.getHeight() * 0.28f;
        juce::Path pipe;
        pipe.addRectangle(body.withBottom(mouth));
        pipe.addTriangle(body.getX(), mouth, body.getRight(), mouth, body.getCentreX(), area.getBottom());
        // The gold gradient spans the whole mark area rather than each pipe, so the shading runs
        // continuously across all five.
        g.setGradientFill(goldFill(area, brightness));
        g.fillPath(pipe);
        g.setColour(juce::Colours::black.withAlpha(0.75f));
        // A dark slit just above the foot draws each pipe's mouth.
        g.fillRect(juce::Rectangle<float>(body.getX() + pitch * 0.22f, mouth - 2.5f, pitch * 0.4f, 1.5f));
    }
}

void drawLink(juce::Graphics& g, float width, float height, ButtonState state)
{
    drawButtonFace(g, width, height, state);
    // The mark and wordmark brightness is 0.8 normal, 1.0 under the mouse and 1.15 when lit.
    const float brightness =
        state == ButtonState::normal ? 0.8f : (state == ButtonState::over ? 1.0f : 1.15f);
    drawMark(g, {14.0f, 12.0f, 40.0f, 50.0f}, brightness);
    drawWordmark(g, {66.0f, 6.0f, 180.0f, 40.0f}, brightness);

    // Status line: a lamp, the word LINK and two chain links that close when linked.
    const bool linked = state == ButtonState::on;
    const juce::Point<float> lamp(82.0f, 58.0f);
    if (linked)
        fillGlow(g, lamp, 12.0f, 12.0f, juce::Colour(palette::linkGreen).withAlpha(0.7f));
    // The radial lens highlight is offset up and to the left of the lamp centre.
    juce::ColourGradient lens(linked ? juce::Colour(0xffe8ffe8) : juce::Colour(0xff3a463a), lamp.x - 1.5f,
                              lamp.y - 2.0f,
                              linked ? juce::Colour(palette::linkGreen) : juce::Colour(0xff141a14),
                              lamp.x + 4.0f, lamp.y + 4.0f, true);
    g.setGradientFill(lens);
    g.fillEllipse(juce::Rectangle<float>(9.0f, 9.0f).withCentre(lamp));
    g.setColour(juce::Colours::black);
    g.drawEllipse(juce::Rectangle<float>(10.0f, 10.0f).withCentre(lamp), 1.0f);

    const auto word = textPath("LINK", sansFont(15.0f, true), 0.35f, {96.0f, 51.0f, 80.0f, 14.0f},
                               juce::Justification::left);
    fillInk(g, word, state);

    juce::Path chain;
    // The chain follows the measured right edge of the word, 16 px past it.
    const float chainX = word.getBounds().getRight() + 16.0f;
    // Each ring is 22 px wide. Linked, the rings start 14 px apart and overlap by 8 px. Unlinked,
    // each moves 5 px outward, leaving a 2 px gap between them.
    const float gapX = linked ? 0.0f : 5.0f;
    chain.addRoundedRectangle(chainX - gapX, 53.0f, 22.0f, 10.0f, 5.0f);
    chain.addRoundedRectangle(chainX + 14.0f + gapX, 53.0f, 22.0f, 10.0f, 5.0f);
    fillInk(g, stroked(chain, 2.4f), state);
}

// ---- The keyboard toggle ----

void drawKeyboardToggle(juce::Graphics& g, float width, float height, ButtonState state)
{
    // The half-pixel inset keeps the 1 px outline inside the 21 × 24 picture.
    const auto frame = juce::Rectangle<float>(width, height).reduced(0.5f);
    juce::ColourGradient face(juce::Colour(state == ButtonState::normal ? 0xff2a2824 : 0xff3a3428), 0.0f,
                              0.0f, juce::Colour(0xff0c0b09), 0.0f, height, false);
    g.setGradientFill(face);
    g.fillRoundedRectangle(frame, 3.0f);
    if (state == ButtonState::on)
        fillGlow(g, frame.getCentre(), width * 0.7f, height * 0.7f,
                 juce::Colour(palette::gold).withAlpha(0.45f));
    g.setColour(inkFor(state).withAlpha(state == ButtonState::normal ? 0.6f : 1.0f));
    g.drawRoundedRectangle(frame, 3.0f, 1.0f);

    // Four white keys and three black ones.
    const juce::Rectangle<float> keys(3.5f, 6.0f, 14.0f, 12.0f);
    const juce::Colour ivory =
        state == ButtonState::on ? juce::Colour(palette::goldPale) : juce::Colour(0xffe8e2d6);
    g.setColour(ivory.withMultipliedBrightness(state == ButtonState::normal ? 0.85f : 1.0f));
    g.fillRect(keys);
    g.setColour(juce::Colour(0xff111111));
    for (int i = 1; i < 4; ++i)
        g.fillRect(juce::Rectangle<float>(keys.getX() + 3.5f * static_cast<float>(i) - 0.25f, keys.getY(),
                                          0.5f, keys.getHeight()));
    for (int i = 1; i < 4; ++i)
        g.fillRect(juce::Rectangle<float>(keys.getX() + 3.5f * static_cast<float>(i) - 1.1f, keys.getY(),
                                          2.2f, 7.0f));
    g.drawRect(keys, 0.6f);
}

const char* suffix(ButtonState state)
{
    // The normal state is named "off" in file names.
    switch (state)
    {
    case ButtonState::over:
        return "over";
    case ButtonState::on:
        return "on";
    case ButtonState::normal:
        break;
    }
    return "off";
}

} // namespace

Pictures buttonPictures()
{
    Pictures pictures;
    // States form the outer loop, so the pictures are grouped by state. Each state adds six tabs,
    // the link button and the keyboard toggle: 24 pictures in all, named for example
    // "edit_over.png", "logo_on.png" and "keyboard_btn_off_bg.png".
    for (const auto state : {ButtonState::normal, ButtonState::over, ButtonState::on})
    {
        for (const auto& tab : tabs)
            pictures.push_back({juce::String(tab.file) + "_" + suffix(state) + ".png", 128, 74, true,
                                [&tab, state](juce::Graphics& g, float w, float h)
                                { drawTab(g, w, h, tab, state); }});
        pictures.push_back({juce::String("logo_") + suffix(state) + ".png", 256, 74, true,
                            [state](juce::Graphics& g, float w, float h) { drawLink(g, w, h, state); }});
        pictures.push_back({juce::String("keyboard_btn_") + suffix(state) + "_bg.png", 21, 24, false,
                            [state](juce::Graphics& g, float w, float h)
                            { drawKeyboardToggle(g, w, h, state); }});
    }
    return pictures;
}

} // namespace orvane::artwork
