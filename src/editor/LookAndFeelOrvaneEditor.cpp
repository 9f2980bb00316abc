/*
 * Defines the editor's look. It applies a colour table when constructed, uses bold and plain fonts
 * for buttons, labels, menus and combo boxes, and draws a filmstrip knob whose frame knobFrame
 * chooses. createAlertWindow and drawAlertBox work as a pair. The first enlarges the framework's
 * alert by a 25-pixel margin and moves its buttons by a fixed offset. The second paints inside
 * that margin and shifts the framework's text area to match, so a translucent icon can reach out
 * past the box's corner.
 */
#include "editor/LookAndFeelOrvaneEditor.h"

#include "platform/Artwork.h"

#include <cmath>
#include <utility>

namespace orvane
{
namespace
{
constexpr float labelCornerSize = 8.0f;
constexpr float labelOutlineThickness = 2.0f;
constexpr int alertMargin = 25;
const juce::Point<int> alertButtonShift{25, 40};
constexpr juce::uint32 alertButtonColour = 0xff272727;
constexpr float alertCornerSize = 4.0f;
constexpr float alertOutlineThickness = 2.0f;
// The icon is a translucent square picture in the top-left corner of the alert's content, reaching
// a tenth of its size out into the margin; the text starts right of its column.
constexpr int alertIconMaximumSize = 130;
constexpr int alertIconColumnWidth = 80;
// The largest overhang is 130 / 10 = 13; with the 2-pixel outline that makes 15, which is under
// the 25-pixel margin, so the icon never crosses the window's edge.
static_assert(alertIconMaximumSize / 10 + alertOutlineThickness < alertMargin,
              "the icon must fit in the margin");

struct ColourEntry
{
    int id;
    juce::uint32 argb;
};

// The constructor sets each colour on the look by its id.
constexpr ColourEntry editorColours[] = {
    {juce::TextButton::buttonColourId, 0xff272727},
    {juce::TextButton::buttonOnColourId, 0xfa0080ff},
    {juce::TextEditor::backgroundColourId, 0xff272727},
    {juce::ScrollBar::thumbColourId, 0xffdddddd},
    {juce::PopupMenu::backgroundColourId, 0xff272727},
    {juce::PopupMenu::highlightedBackgroundColourId, 0xfa0080ff},
    {juce::ComboBox::backgroundColourId, 0xff272727},
    {juce::Slider::thumbColourId, 0xfffffbe8},
    {juce::Slider::trackColourId, 0xf074a5ed},
    {juce::Slider::rotarySliderFillColourId, 0xf074a5ed},
    {juce::Slider::textBoxBackgroundColourId, 0xff272727},
    {juce::AlertWindow::backgroundColourId, 0xff272727},
};

// A warning triangle, or a circle for information and questions, with its sign cut out.
juce::Path alertIcon(juce::MessageBoxIconType type, juce::Rectangle<float> area)
{
    juce::Path icon;
    const bool warning = type == juce::MessageBoxIconType::WarningIcon;
    if (warning)
    {
        icon.addTriangle(area.getCentreX(), area.getY(), area.getRight(), area.getBottom(), area.getX(),
                         area.getBottom());
        icon = icon.createPathWithRoundedCorners(5.0f);
    }
    else
    {
        icon.addEllipse(area);
    }

    // Any icon type other than warning or info gets a question mark.
    const char* sign = warning ? "!" : type == juce::MessageBoxIconType::InfoIcon ? "i" : "?";
    juce::GlyphArrangement glyphs;
    // The sign is bold, 0.9 of the icon's height, and fitted on one line inside the icon's area.
    glyphs.addFittedText({area.getHeight() * 0.9f, juce::Font::bold}, sign, area.getX(), area.getY(),
                         area.getWidth(), area.getHeight(), juce::Justification::centred, 1);
    glyphs.createPath(icon);
    // With even-odd filling, the glyph's outline inside the shape becomes a hole, so the sign is
    // cut out of the icon.
    icon.setUsingNonZeroWinding(false);
    return icon;
}

juce::Colour alertIconColour(juce::MessageBoxIconType type)
{
    return juce::Colour(type == juce::MessageBoxIconType::WarningIcon ? 0x66ff2a00 : 0x6600b0b9);
}
} // namespace

int knobFrame(double value, double minimum, double maximum)
{
    // Rounds up to the next of the strip's frames. A value at the minimum gives frame 0, any value
    // just above it gives frame 1, and a value at or beyond the maximum gives the last frame.
    constexpr int lastFrame = knobFrameCount - 1;
    const double range = maximum - minimum;
    // A zero, negative or NaN range gives frame 0 instead of a division by it.
    if (!(range > 0.0))
        return 0;
    // Multiplying before dividing keeps whole-number positions exact, so that exactly
    // reached frames are not pushed one further by rounding noise.
    const double frame = std::ceil((value - minimum) * lastFrame / range);
    if (!(frame > 0.0)) // also catches NaN
        return 0;
    // Values past the maximum stay on the last frame.
    return frame >= lastFrame ? lastFrame : static_cast<int>(frame);
}

// drawRotarySlider checks knobStrip.isValid() before use, so the knob still draws when the picture
// failed to load.
LookAndFeelOrvaneEditor::LookAndFeelOrvaneEditor() : knobStrip(artwork("rotarySliderImage_1749.png"))
{
    for (const auto& entry : editorColours)
        setColour(entry.id, juce::Colour(entry.argb));
}

void LookAndFeelOrvaneEditor::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto colourId =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    // A disabled button's text is drawn at half its colour's alpha.
    g.setColour(button.findColour(colourId).withMultipliedAlpha(button.isEnabled() ? 1.0f : 0.5f));
    g.setFont(boldFont);

    // For example, a 30-pixel button gets min(4, 9) = 4, while a 10-pixel button gets 3.
    const int verticalInset = juce::jmin(4, button.proportionOfHeight(0.3f));
    const int cornerSize = juce::jmin(button.getWidth(), button.getHeight()) / 2;
    const int fontInset = juce::roundToInt(boldFont.getHeight() * 0.6f);
    // For example, with a corner size of 15 (a 30-pixel-high button), the inset is 2 + 7 = 9 on a
    // free side and 2 + 3 = 5 on a connected one, each capped at 0.6 of the font height.
    const auto sideInset = [&](bool connected)
    { return juce::jmin(fontInset, 2 + cornerSize / (connected ? 4 : 2)); };

    const auto textArea = button.getLocalBounds()
                              .reduced(0, verticalInset)
                              .withTrimmedLeft(sideInset(button.isConnectedOnLeft()))
                              .withTrimmedRight(sideInset(button.isConnectedOnRight()));
    // When the insets leave no width, no text is drawn.
    if (textArea.getWidth() > 0)
        g.drawFittedText(button.getButtonText(), textArea, juce::Justification::centred, 2);
}

void LookAndFeelOrvaneEditor::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button,
                                               bool shouldDrawButtonAsHighlighted,
                                               bool shouldDrawButtonAsDown)
{
    // For example, a 30-pixel toggle gets 22 × 1.1 = 24.2, and a 20-pixel one gets 15 × 1.1 =
    // 16.5.
    const float tickSize = juce::jmin(static_cast<float>(button.getHeight()) * 0.75f, 22.0f) * 1.1f;
    // The tick box sits 4 pixels from the left and is centred vertically.
    drawTickBox(g, button, 4.0f, (static_cast<float>(button.getHeight()) - tickSize) * 0.5f, tickSize,
                tickSize, button.getToggleState(), button.isEnabled(), shouldDrawButtonAsHighlighted,
                shouldDrawButtonAsDown);

    g.setColour(button.findColour(juce::ToggleButton::textColourId));
    g.setFont(plainFont);
    if (!button.isEnabled())
        g.setOpacity(0.5f);

    // The text starts 10 pixels right of the tick box.
    const auto textArea =
        button.getLocalBounds().withTrimmedLeft(juce::roundToInt(tickSize) + 10).withTrimmedRight(2);
    g.drawFittedText(button.getButtonText(), textArea, juce::Justification::centredLeft, 10);
}

juce::AlertWindow*
LookAndFeelOrvaneEditor::createAlertWindow(const juce::String& title, const juce::String& message,
                                           const juce::String& button1, const juce::String& button2,
                                           const juce::String& button3, juce::MessageBoxIconType iconType,
                                           int numButtons, juce::Component* associatedComponent)
{
    // The framework creates the window and gives the buttons their key bindings. The window takes
    // this look before it is widened: changing the look later would lay it out afresh and undo
    // the margin.
    auto* window = juce::LookAndFeel_V2::createAlertWindow(title, message, button1, button2, button3,
                                                           iconType, numButtons, associatedComponent);
    window->setLookAndFeel(this);
    // Expanding by 25 on each side adds 50 to the width and height and moves the window's origin
    // 25 up and left.
    window->setBounds(window->getBounds().expanded(alertMargin));
    for (auto* child : window->getChildren())
    {
        if (auto* button = dynamic_cast<juce::TextButton*>(child))
        {
            // Only the TextButton children are moved, each 25 right and 40 down inside the larger
            // window, and recoloured.
            button->setBounds(button->getBounds() + alertButtonShift);
            button->setColour(juce::TextButton::buttonColourId, juce::Colour(alertButtonColour));
        }
    }
    return window;
}

// The window lays its text out for the box it had before createAlertWindow widened it; that box is
// drawn here inside the margin, so that the icon, which reaches out of the box's corner, shows whole.
void LookAndFeelOrvaneEditor::drawAlertBox(juce::Graphics& g, juce::AlertWindow& alert,
                                           const juce::Rectangle<int>& textArea, juce::TextLayout& textLayout)
{
    // The box is inset by half the outline's thickness so the whole stroke stays inside the
    // window.
    const auto box = alert.getLocalBounds().toFloat().reduced(alertOutlineThickness / 2);
    g.setColour(alert.findColour(juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle(box, alertCornerSize);
    g.setColour(alert.findColour(juce::AlertWindow::outlineColourId));
    g.drawRoundedRectangle(box, alertCornerSize, alertOutlineThickness);

    const auto content = alert.getLocalBounds().reduced(alertMargin);
    // textArea is relative to the original box; adding the content origin, (25, 25), places it
    // inside the margin.
    auto text = textArea + content.getPosition();
    if (const auto type = alert.getAlertType(); type != juce::MessageBoxIconType::NoIcon)
    {
        // For example, content 200 high gets a 130-pixel icon at (12, 12), which is 13 pixels into
        // the margin; content 100 high gets a 100-pixel icon offset by 10.
        const int size = juce::jmin(alertIconMaximumSize, content.getHeight());
        const auto icon = juce::Rectangle<int>(size, size)
                              .withPosition(content.getPosition() - juce::Point<int>(size / 10, size / 10));
        g.setColour(alertIconColour(type));
        g.fillPath(alertIcon(type, icon.toFloat()));
        // The text loses 80 pixels on its left whenever there is an icon, whatever the icon's
        // size.
        text.removeFromLeft(alertIconColumnWidth);
    }
    g.setColour(alert.findColour(juce::AlertWindow::textColourId));
    textLayout.draw(g, text.toFloat());
}

juce::Font LookAndFeelOrvaneEditor::getPopupMenuFont()
{
    // Popup menus use the same bold font as the combo boxes that open them.
    return boldFont;
}

juce::Font LookAndFeelOrvaneEditor::getComboBoxFont(juce::ComboBox&)
{
    return boldFont;
}

void LookAndFeelOrvaneEditor::drawLabel(juce::Graphics& g, juce::Label& label)
{
    const auto bounds = label.getLocalBounds().toFloat();
    g.setColour(label.findColour(juce::Label::backgroundColourId));
    g.fillRoundedRectangle(bounds, labelCornerSize);
    g.setColour(label.findColour(juce::Label::outlineColourId));
    g.drawRoundedRectangle(bounds, labelCornerSize, labelOutlineThickness);

    // While the label is being edited, only its background and outline are painted here.
    if (label.isBeingEdited())
        return;

    const auto font = label.getFont();
    // The horizontal inset is at most 2 pixels; the vertical inset follows the same rule as the
    // buttons.
    const int horizontalInset = juce::jmin(2, juce::roundToInt(font.getHeight() * 0.6f));
    const int verticalInset = juce::jmin(4, label.proportionOfHeight(0.3f));
    g.setColour(label.findColour(juce::Label::textColourId));
    g.setFont(font);
    g.drawFittedText(label.getText(), label.getLocalBounds().reduced(horizontalInset, verticalInset),
                     juce::Justification::centred, 2, label.getMinimumHorizontalScale());
}

// The knob picture always sits at the slider's top-left corner, whatever area the slider offers.
void LookAndFeelOrvaneEditor::drawRotarySlider(juce::Graphics& g, int, int, int width, int height, float,
                                               float, float, juce::Slider& slider)
{
    // Used when the strip picture did not load.
    if (!knobStrip.isValid())
    {
        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(height);
        g.setColour(juce::Colours::white);
        g.drawText("No Image", juce::Rectangle<float>(w * 0.325f + 1.0f, h / 2, w * 0.35f, h / 2),
                   juce::Justification::centred);
        return;
    }

    // A frame's pixels, drawn into its size in units.
    const int frameWidth = knobStrip.getWidth();
    // The strip stacks knobFrameCount frames vertically, so each frame's height is the strip's
    // height divided by that count.
    const int frameHeight = knobStrip.getHeight() / knobFrameCount;
    const int frame = knobFrame(slider.getValue(), slider.getMinimum(), slider.getMaximum());
    // The source rectangle is in the strip's pixels, and the destination size is divided by
    // artworkDensity to convert it to units; at a density of 2, for example, a 200-pixel frame is
    // drawn 100 units wide.
    g.drawImage(knobStrip, 0, 0, frameWidth / artworkDensity, frameHeight / artworkDensity, 0,
                frame * frameHeight, frameWidth, frameHeight);
}

juce::Label* LookAndFeelOrvaneEditor::createSliderTextBox(juce::Slider& slider)
{
    auto* textBox = juce::LookAndFeel_V4::createSliderTextBox(slider);
    // Only the increment/decrement step sliders get the bold font; other styles keep the
    // framework's text box as it is.
    if (slider.getSliderStyle() == juce::Slider::IncDecButtons)
        textBox->setFont(boldFont);
    return textBox;
}
} // namespace orvane
