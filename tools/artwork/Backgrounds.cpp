// The page background (a darkened organ front) and the splash picture.
#include "Painting.h"
#include "Picture.h"

namespace orvane::artwork
{
namespace
{

// A fixed seed makes the wood grain come out the same on every run. drawSplash reuses it, so its
// cornice starts from the same random sequence.
constexpr juce::int64 facadeSeed = 1749;

// How the pipe tops of a field run from left to right: 0 is the tallest pipe, 1 the shortest.
enum class Profile
{
    arch,
    valley
};

float profileDrop(Profile profile, float t)
{
    // A valley inverts the arch: the pipes at the ends become the tallest.
    return profile == Profile::arch ? archDrop(t) : 1.0f - archDrop(t);
}

// One compartment of the case filled with a rank of front pipes.
struct Field
{
    float x, width; // between the posts
    float top;      // underside of the cornice above
    float bottom;   // top of the toe board below
    // Must be at least 1: drawShade divides the field width by it, and drawPipes has a special
    // case for exactly one pipe.
    int pipes;
    Profile profile;
    // Scales both the alpha of the recess glow and each pipe's brightness. The fields use values
    // from 0.7 to 1.0.
    float light;
};

void drawRecess(juce::Graphics& g, const Field& field)
{
    const juce::Rectangle<float> area(field.x, field.top, field.width, field.bottom - field.top);
    g.setColour(juce::Colour(0xff070504));
    g.fillRect(area);
    fillGlow(g, area.getCentre(), area.getWidth() * 0.7f, area.getHeight() * 0.6f,
             juce::Colour(0xff3a2614).withAlpha(0.6f * field.light));
}

// Gilded tracery hanging from the cornice: a row of pointed arches, one above each pipe.
void drawShade(juce::Graphics& g, const Field& field, float depth)
{
    // The outline runs along the cornice edge from left to right, then down the right post to the
    // shade depth. It then comes back leftwards through one pointed arch per pipe, so the path
    // stays one closed shape.
    const float pitch = field.width / static_cast<float>(field.pipes);
    juce::Path shade;
    shade.startNewSubPath(field.x, field.top);
    shade.lineTo(field.x + field.width, field.top);
    shade.lineTo(field.x + field.width, field.top + depth);
    // Pipes are walked from right to left because the outline is already at the right edge. Each
    // pass curves up to an apex at 35% of the depth over the middle of the pipe, then down to the
    // pipe's left edge at full depth.
    for (int i = field.pipes - 1; i >= 0; --i)
    {
        const float left = field.x + pitch * static_cast<float>(i);
        const float apex = field.top + depth * 0.35f;
        shade.quadraticTo(left + pitch, apex + depth * 0.25f, left + pitch * 0.5f, apex);
        shade.quadraticTo(left, apex + depth * 0.25f, left, field.top + depth);
    }
    shade.closeSubPath();

    juce::ColourGradient fill(juce::Colour(0xff6b5022), field.x, field.top, juce::Colour(0xff2a1c0a), field.x,
                              field.top + depth, false);
    g.setGradientFill(fill);
    g.fillPath(shade);
    g.setColour(juce::Colour(palette::gold).withAlpha(0.35f));
    g.strokePath(shade, juce::PathStrokeType(1.0f));
}

void drawPipes(juce::Graphics& g, const Field& field, float shadeDepth)
{
    constexpr float gap = 3.0f;
    const int n = field.pipes;
    // There are n + 1 gaps, so a 3 px gap sits beside each post as well as between pipes. For the
    // tower (156 wide, 5 pipes) each pipe is (156 − 18) / 5 = 27.6 px wide.
    const float width = (field.width - gap * static_cast<float>(n + 1)) / static_cast<float>(n);
    const float height = field.bottom - field.top;
    const float rise = height * 0.2f;
    const float foot = height * 0.24f;
    for (int i = 0; i < n; ++i)
    {
        // A single pipe takes the middle of the profile; this also avoids dividing by zero.
        const float t = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
        const float drop = profileDrop(field.profile, t);
        Pipe pipe;
        pipe.x = field.x + gap + static_cast<float>(i) * (width + gap);
        pipe.width = width;
        // Tops start at 70% of the shade depth so the tracery drawn afterwards overlaps them. The
        // drop lowers a pipe by up to 20% of the field height.
        pipe.top = field.top + shadeDepth * 0.7f + drop * rise;
        // With foot = 24% of the height, the tallest pipe (drop 0) has its mouth 1.35 × foot above
        // the toe board and the shortest exactly one foot above it.
        pipe.mouth = field.bottom - foot - (1.0f - drop) * foot * 0.35f;
        pipe.toe = field.bottom;
        // Brightness runs from the field's light × 1.0 for the tallest pipe down to × 0.92 for the
        // shortest.
        drawPipe(g, pipe, field.light * (0.92f + 0.08f * (1.0f - drop)));
    }
}

// A horizontal moulding: a bright fillet, a gilded bead and a shadowed cove.
void drawCornice(juce::Graphics& g, juce::Rectangle<float> band, juce::Random& random)
{
    // The order matters: the wood goes first, then the cove shading over it. After that come the
    // gold bead at 30% of the band height, a 1 px highlight on top and a 2 px shadow at the
    // bottom.
    fillWood(g, band, 0.9f, random);
    juce::ColourGradient cove(juce::Colours::white.withAlpha(0.12f), band.getX(), band.getY(),
                              juce::Colours::black.withAlpha(0.55f), band.getX(), band.getBottom(), false);
    g.setGradientFill(cove);
    g.fillRect(band);
    g.setColour(juce::Colour(palette::gold).withAlpha(0.45f));
    g.fillRect(band.withY(band.getY() + band.getHeight() * 0.3f).withHeight(1.5f));
    g.setColour(juce::Colours::white.withAlpha(0.18f));
    g.fillRect(band.withHeight(1.0f));
    g.setColour(juce::Colours::black.withAlpha(0.7f));
    g.fillRect(band.withTrimmedTop(band.getHeight() - 2.0f));
}

// Raised panels of the lower case.
void drawPanel(juce::Graphics& g, juce::Rectangle<float> area)
{
    // The panel is inset 12 px at the sides and 16 px at top and bottom; a second gold outline
    // sits a further 8 px inside.
    const auto inner = area.reduced(12.0f, 16.0f);
    g.setColour(juce::Colours::black.withAlpha(0.35f));
    g.fillRoundedRectangle(inner, 3.0f);
    juce::ColourGradient bevel(juce::Colours::white.withAlpha(0.10f), inner.getX(), inner.getY(),
                               juce::Colours::black.withAlpha(0.40f), inner.getRight(), inner.getBottom(),
                               false);
    g.setGradientFill(bevel);
    g.drawRoundedRectangle(inner, 3.0f, 2.0f);
    g.setColour(juce::Colour(palette::gold).withAlpha(0.18f));
    g.drawRoundedRectangle(inner.reduced(8.0f), 2.0f, 1.0f);
}

void drawFacade(juce::Graphics& g, float width, float height)
{
    // Each fillWood and drawCornice call below takes its values from this generator in turn, so
    // reordering those calls changes the grain of every later piece.
    juce::Random random(facadeSeed);
    g.fillAll(juce::Colour(0xff0a0806));

    // Pipes stand on the board at y = 520. The lower case starts at 540, so the toe-board cornice
    // below is 20 px high.
    constexpr float toeBoard = 520.0f;
    constexpr float impost = 540.0f;
    const float w = width;
    // Left half; the right half mirrors it around the centre.
    const Field leftTower{22.0f, 156.0f, 38.0f, toeBoard, 5, Profile::arch, 0.85f};
    const Field leftFlat{198.0f, 196.0f, 170.0f, toeBoard, 9, Profile::valley, 0.9f};
    const Field leftUpper{198.0f, 196.0f, 26.0f, 126.0f, 13, Profile::arch, 0.7f};
    const Field centre{414.0f, 196.0f, 22.0f, toeBoard, 7, Profile::arch, 1.0f};
    // Mirrors a field about the picture's centre line: x' = w − x − width. With w = 1024 the tower
    // at x = 22, width 156, lands at 846. The centre field (414 to 610) is already symmetric and
    // is not mirrored.
    const auto mirrored = [w](Field field)
    {
        field.x = w - field.x - field.width;
        return field;
    };
    const Field fields[] = {leftTower, mirrored(leftTower), leftFlat, mirrored(leftFlat),
                            leftUpper, mirrored(leftUpper), centre};

    for (const auto& field : fields)
    {
        // Fields taller than 200 px get a 30 px shade and shorter ones 14 px. The tower (482 px)
        // gets 30 and the upper flat (100 px) gets 14.
        const float shadeDepth = field.bottom - field.top > 200.0f ? 30.0f : 14.0f;
        // The shade is drawn after the pipes so the tracery covers their tops.
        drawRecess(g, field);
        drawPipes(g, field, shadeDepth);
        drawShade(g, field, shadeDepth);
    }

    // Casework: posts between the fields, cornices, toe board and the lower case.
    const float posts[] = {0.0f, 178.0f, 394.0f, 610.0f, 826.0f, 1002.0f};
    for (const float x : posts)
        fillWood(g, {x, 0.0f, x == 0.0f || x == 1002.0f ? 22.0f : 20.0f, impost}, 1.0f, random);
    drawCornice(g, {0.0f, 0.0f, 178.0f, 38.0f}, random);
    drawCornice(g, {w - 178.0f, 0.0f, 178.0f, 38.0f}, random);
    drawCornice(g, {414.0f, 0.0f, 196.0f, 22.0f}, random);
    drawCornice(g, {178.0f, 0.0f, 236.0f, 26.0f}, random);
    drawCornice(g, {w - 414.0f, 0.0f, 236.0f, 26.0f}, random);
    drawCornice(g, {178.0f, 126.0f, 236.0f, 44.0f}, random);
    drawCornice(g, {w - 414.0f, 126.0f, 236.0f, 44.0f}, random);
    drawCornice(g, {0.0f, toeBoard, w, impost - toeBoard}, random);
    fillWood(g, {0.0f, impost, w, height - impost}, 0.75f, random);
    for (int i = 0; i < 6; ++i)
    {
        // Each panel runs from one post to 20 px past the next post's left edge. The first panel
        // starts at 0 and the last ends at the picture's right edge; for example, panel 0 spans 0
        // to 198.
        const float left = i == 0 ? 0.0f : posts[i];
        const float right = i == 5 ? w : posts[i + 1] + 20.0f;
        drawPanel(g, {left, impost, right - left, height - impost});
    }

    // Warm candle-like light, then darken the whole front and close it in with a vignette:
    // it lies behind every control.
    g.fillAll(juce::Colour(0xff6a3a10).withAlpha(0.10f));
    g.fillAll(juce::Colours::black.withAlpha(0.42f));
    const juce::Point<float> middle(width * 0.5f, height * 0.42f);
    juce::Graphics::ScopedSaveState saved(g);
    // Squashing the y axis to 0.8 about the centre point turns the radial vignette into an
    // ellipse: 0.62 × width across and 0.8 of that vertically.
    g.addTransform(juce::AffineTransform::scale(1.0f, 0.8f, middle.x, middle.y));
    juce::ColourGradient vignette(juce::Colours::transparentBlack, middle,
                                  juce::Colours::black.withAlpha(0.95f),
                                  middle.translated(width * 0.62f, 0.0f), true);
    // The darkness reaches 12% at 40% of the radius, then climbs to 95% at the rim, so the centre
    // stays open.
    vignette.addColour(0.4, juce::Colours::black.withAlpha(0.12f));
    g.setGradientFill(vignette);
    // The height is divided by 0.8 and then expanded by a full height, so the rectangle still
    // covers the whole picture after the 0.8 vertical scale.
    g.fillRect(juce::Rectangle<float>(width, height / 0.8f).withCentre(middle).expanded(0.0f, height));
}

void drawSplash(juce::Graphics& g, float width, float height)
{
    const juce::Rectangle<float> area(width, height);
    juce::ColourGradient sky(juce::Colour(0xff1a150f), 0.0f, 0.0f, juce::Colour(0xff040302), 0.0f, height,
                             false);
    g.setGradientFill(sky);
    g.fillAll();
    fillGlow(g, {width * 0.5f, height * 0.62f}, width * 0.55f, height * 0.45f,
             juce::Colour(0xff5a3d18).withAlpha(0.7f));

    // A rank of pipes rising towards the middle.
    constexpr int pipes = 17;
    constexpr float left = 58.0f;
    constexpr float gap = 4.0f;
    // 17 pipes fit between 58 px margins with 4 px gaps. At 640 px wide, each is (640 − 116 − 64)
    // / 17 ≈ 27.1 px.
    const float pipeWidth = (width - 2.0f * left - gap * (pipes - 1)) / pipes;
    constexpr float toe = 430.0f;
    for (int i = 0; i < pipes; ++i)
    {
        const float t = static_cast<float>(i) / (pipes - 1);
        const float drop = profileDrop(Profile::arch, t);
        Pipe pipe;
        pipe.x = left + static_cast<float>(i) * (pipeWidth + gap);
        pipe.width = pipeWidth;
        // Tops fall from y = 196 to 286 and mouths from 352 to 370 as the drop grows. Brightness
        // goes from 0.95 down to 0.70, and every toe rests on the cornice at 430.
        pipe.top = 196.0f + drop * 90.0f;
        pipe.mouth = 352.0f + drop * 18.0f;
        pipe.toe = toe;
        drawPipe(g, pipe, 0.95f - 0.25f * drop);
    }
    // A fresh generator with the facade seed makes the cornice grain repeat exactly from run to
    // run.
    juce::Random random(facadeSeed);
    drawCornice(g, {0.0f, toe, width, 14.0f}, random);
    // The fade darkens the picture from y = 300 down to the bottom. The veil darkens the top 250
    // px, behind the title.
    juce::ColourGradient fade(juce::Colours::transparentBlack, 0.0f, 300.0f,
                              juce::Colours::black.withAlpha(0.85f), 0.0f, height, false);
    g.setGradientFill(fade);
    g.fillAll();
    juce::ColourGradient veil(juce::Colours::black.withAlpha(0.75f), 0.0f, 0.0f,
                              juce::Colours::transparentBlack, 0.0f, 250.0f, false);
    g.setGradientFill(veil);
    g.fillAll();

    drawWordmark(g, {100.0f, 38.0f, width - 200.0f, 88.0f}, 1.05f);

    auto subtitle = textPath("The Editor", sansFont(26.0f, false), 0.18f, {0.0f, 138.0f, width, 30.0f},
                             juce::Justification::centred);
    g.setColour(juce::Colour(palette::cream).withAlpha(0.92f));
    g.fillPath(subtitle);
    const auto rule = subtitle.getBounds();
    g.setColour(juce::Colour(palette::gold).withAlpha(0.7f));
    // Each rule is 80 px long and ends 16 px from the subtitle's measured bounds, at its vertical
    // centre, so the rules follow the text's real width.
    g.fillRect(juce::Rectangle<float>(rule.getX() - 96.0f, rule.getCentreY(), 80.0f, 1.0f));
    g.fillRect(juce::Rectangle<float>(rule.getRight() + 16.0f, rule.getCentreY(), 80.0f, 1.0f));

    g.setColour(juce::Colour(0xffb8b0a0));
    g.fillPath(textPath("Version 1.1.4", sansFont(14.0f, false), 0.08f, {0.0f, height - 34.0f, width, 16.0f},
                        juce::Justification::centred));

    // A double gold frame.
    g.setColour(juce::Colour(palette::gold).withAlpha(0.8f));
    // The two frames are inset 6 and 10 px, leaving a thin dark line between them.
    g.drawRect(area.reduced(6.0f), 1.5f);
    g.setColour(juce::Colour(palette::goldDeep).withAlpha(0.6f));
    g.drawRect(area.reduced(10.0f), 1.0f);
}

} // namespace

Pictures backgroundPictures()
{
    // The facade is laid out in fixed coordinates for a 1024 px wide picture, which matches the
    // size listed here.
    return {{"BG1.png", 1024, 683, true, drawFacade}, {"SplashScreen.png", 640, 480, true, drawSplash}};
}

} // namespace orvane::artwork
