/*
 * Checks the editor's look and feel: which knob frame a slider value selects and how it is drawn,
 * the colour and font table, and the layout, shortcuts and icon of its alert windows. Rendering
 * tests paint a component into a transparent image and locate pixels by colour, using a synthetic
 * knob strip whose frames each have one flat colour. The alert tests need a screen to size
 * against, so their fixture adds one when none exists and skips otherwise. Every test that
 * attaches the look to a component detaches it before the look is destroyed.
 */
#include "editor/LookAndFeelOrvaneEditor.h"
#include "pages/tuning/PMLookAndFeel.h"

#include "platform/Artwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvane
{
namespace
{
// Knob frames are 65 units square; the rotary test's pixel probes use this edge.
constexpr int frameSize = 65;

juce::Colour frameColour(int frame)
{
    // Red holds the frame number and green its complement, so each frame from 0 to 255 gets a
    // distinct opaque colour.
    return juce::Colour(static_cast<juce::uint8>(frame), static_cast<juce::uint8>(255 - frame), 0x40);
}

// A knob strip whose every frame is one flat colour, so a pixel tells which frame was drawn; like the
// editor's pictures it has artworkDensity pixels to a unit.
juce::Image syntheticStrip()
{
    // Frames are stacked vertically, each framePixels square, at the strip's pixel density.
    constexpr int framePixels = frameSize * artworkDensity;
    juce::Image strip(juce::Image::ARGB, framePixels, framePixels * knobFrameCount, true);
    juce::Graphics g(strip);
    for (int frame = 0; frame < knobFrameCount; ++frame)
    {
        g.setColour(frameColour(frame));
        g.fillRect(0, frame * framePixels, framePixels, framePixels);
    }
    return strip;
}

juce::Image paint(juce::Component& component)
{
    juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g(image);
    // The image starts transparent, so alpha 0 marks pixels the component did not paint.
    component.paintEntireComponent(g, false);
    return image;
}

// The smallest rectangle holding every pixel whose colour is `wanted`.
template <typename Predicate> juce::Rectangle<int> areaWhere(const juce::Image& image, Predicate wanted)
{
    // Starts empty and stays empty if no pixel matches; each match is merged into the union.
    juce::Rectangle<int> area;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (wanted(image.getPixelAt(x, y)))
                area = area.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1)
                                      : area.getUnion(juce::Rectangle<int>(x, y, 1, 1));
    return area;
}

// The smallest rectangle holding every pixel brighter than half grey.
juce::Rectangle<int> brightArea(const juce::Image& image)
{
    // Transparent pixels are excluded so an unpainted area does not count.
    return areaWhere(image, [](juce::Colour c) { return c.getAlpha() > 0 && c.getBrightness() > 0.5f; });
}

template <typename T> T* findChild(juce::Component& parent)
{
    // Only direct children are searched, and the first one of type T is returned.
    for (auto* child : parent.getChildren())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

TEST(KnobFrame, MapsTheValueOntoTheStripRoundingUp)
{
    struct Case
    {
        double value, minimum, maximum;
        int frame;
    };
    // The value's position in the range is scaled to 127 and rounded up: 0.5 in [0, 1] gives 63.5
    // and so frame 64, 0.001 gives frame 1, and 2 in [0, 254] gives exactly 1. Values outside the
    // range clamp to 0 or 127, and an empty range or a NaN gives frame 0.
    const Case cases[] = {
        {0.0, 0.0, 127.0, 0},        {127.0, 0.0, 127.0, 127}, {0.001, 0.0, 127.0, 1}, {64.0, 0.0, 127.0, 64},
        {0.5, 0.0, 1.0, 64},         {-12.0, -24.0, 0.0, 64},  {1e-9, 0.0, 1.0, 1},    {2.0, 0.0, 254.0, 1},
        {63.0, 0.0, 127.0, 63},      {-1.0, 0.0, 1.0, 0},      {2.0, 0.0, 1.0, 127},   {5.0, 5.0, 5.0, 0},
        {std::nan(""), 0.0, 1.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(knobFrame(c.value, c.minimum, c.maximum), c.frame)
            << c.value << " in [" << c.minimum << ", " << c.maximum << "]";
}

TEST(LookAndFeelOrvaneEditor, RotarySliderDrawsTheValuesFrameUnscaledAtTheTopLeft)
{
    LookAndFeelOrvaneEditor lookAndFeel;
    lookAndFeel.setKnobStrip(syntheticStrip());
    juce::Slider slider(juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    slider.setLookAndFeel(&lookAndFeel);
    slider.setRange(0.0, 1.0);
    slider.setSize(100, 100);

    // The slider's range is 0 to 1, so these values reach the same frames as the rounding cases
    // above.
    const std::pair<double, int> cases[] = {{0.0, 0}, {0.001, 1}, {0.5, 64}, {1.0, 127}};
    for (const auto& [value, frame] : cases)
    {
        SCOPED_TRACE(value);
        slider.setValue(value, juce::dontSendNotification);
        const auto image = paint(slider);
        // Corners and middle of the first 65 by 65 pixels carry the frame's colour, showing the
        // frame is drawn at the top-left without scaling.
        EXPECT_EQ(image.getPixelAt(0, 0), frameColour(frame));
        EXPECT_EQ(image.getPixelAt(32, 32), frameColour(frame));
        EXPECT_EQ(image.getPixelAt(frameSize - 1, frameSize - 1), frameColour(frame));
        // Just beyond the frame and at the far corner of the 100-pixel slider nothing is drawn.
        EXPECT_EQ(image.getPixelAt(frameSize, frameSize).getAlpha(), 0);
        EXPECT_EQ(image.getPixelAt(99, 99).getAlpha(), 0);
    }
    slider.setLookAndFeel(nullptr);
}

TEST(LookAndFeelOrvaneEditor, RotarySliderWithoutStripWritesNoImageInItsBox)
{
    LookAndFeelOrvaneEditor lookAndFeel;
    // An empty image means there is no strip to draw from.
    lookAndFeel.setKnobStrip({});
    juce::Slider slider(juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    slider.setLookAndFeel(&lookAndFeel);
    slider.setSize(200, 100);

    const auto text = brightArea(paint(slider));
    EXPECT_FALSE(text.isEmpty());
    // With no strip, all bright pixels fit in the box 66..136 by 50..100 and centre near x 101, so
    // nothing is drawn elsewhere in the slider.
    EXPECT_TRUE(juce::Rectangle<int>(66, 50, 70, 50).contains(text)) << text.toString();
    EXPECT_NEAR(text.getCentreX(), 66 + 35, 3);
    slider.setLookAndFeel(nullptr);
}

TEST(LookAndFeelOrvaneEditor, SetsTheEditorColours)
{
    // Pairs of colour id and the exact ARGB value the editor's look must return.
    const std::pair<int, juce::uint32> colours[] = {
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
    LookAndFeelOrvaneEditor lookAndFeel;
    for (const auto& [id, argb] : colours)
        EXPECT_EQ(lookAndFeel.findColour(id).getARGB(), argb) << std::hex << id;

    // The key editor's look shares the popup menu colours.
    PMLookAndFeel keyEditorLook;
    EXPECT_EQ(keyEditorLook.findColour(juce::PopupMenu::backgroundColourId).getARGB(), 0xff272727u);
    EXPECT_EQ(keyEditorLook.findColour(juce::PopupMenu::highlightedBackgroundColourId).getARGB(),
              0xfa0080ffu);
}

TEST(LookAndFeelOrvaneEditor, MenusAndComboBoxesUseTheBoldFont)
{
    // Menus and combo boxes use an 18-point bold font, while plainFont is 20-point plain.
    const juce::Font bold18(18.0f, juce::Font::bold);
    LookAndFeelOrvaneEditor lookAndFeel;
    juce::ComboBox box;
    EXPECT_EQ(lookAndFeel.getPopupMenuFont(), bold18);
    EXPECT_EQ(lookAndFeel.getComboBoxFont(box), bold18);
    EXPECT_EQ(lookAndFeel.plainFont, juce::Font(20.0f, juce::Font::plain));

    PMLookAndFeel keyEditorLook;
    EXPECT_EQ(keyEditorLook.getPopupMenuFont(), bold18);
}

// Which of return, escape and the letters a-z trigger the button, e.g. "return o".
std::string shortcutsOf(const juce::Button& button)
{
    std::string keys;
    // Joins the names with single spaces, in the order return, escape, then letters a to z.
    const auto add = [&keys](const char* name) { keys += (keys.empty() ? "" : " ") + std::string(name); };
    if (button.isRegisteredForShortcut(juce::KeyPress(juce::KeyPress::returnKey)))
        add("return");
    if (button.isRegisteredForShortcut(juce::KeyPress(juce::KeyPress::escapeKey)))
        add("escape");
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (button.isRegisteredForShortcut(juce::KeyPress(letter)))
            add(std::string(1, letter).c_str());
    return keys;
}

juce::TextButton* buttonNamed(juce::AlertWindow& window, const juce::String& text)
{
    for (auto* child : window.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*>(child); button && button->getButtonText() == text)
            return button;
    return nullptr;
}

// An alert window sizes itself against the screen it will appear on. Headless, the desktop has no
// screen, so the fixture lends it one for the test. Under a display server the framework tolerates
// the window system's errors only in a real program, so a test process cannot open windows there.
class AlertWindowLook : public testing::Test
{
protected:
    void SetUp() override
    {
        // With a real screen the test is skipped rather than opening windows under a display
        // server.
        if (displays().getPrimaryDisplay() != nullptr)
            GTEST_SKIP() << "alert windows are tested headless only";
        juce::Displays::Display screen{};
        screen.isMain = true;
        // A 1280 by 900 screen at scale 1 and 96 dpi gives the window a fixed area to size
        // against.
        screen.totalArea = screen.userArea = {0, 0, 1280, 900};
        screen.scale = 1.0;
        screen.dpi = 96.0;
        displays().displays.add(screen);
        lentScreen = true;
    }

    void TearDown() override
    {
        // Clears the list only when SetUp added the screen, so a skipped test leaves the desktop
        // untouched.
        if (lentScreen)
            displays().displays.clear();
    }

    static juce::Displays& displays()
    {
        // The desktop hands out its screen list read-only; the list itself is public.
        return const_cast<juce::Displays&>(juce::Desktop::getInstance().getDisplays());
    }

    // An alert window of the editor's look with one to three buttons.
    std::unique_ptr<juce::AlertWindow> alertWith(const std::vector<const char*>& buttons,
                                                 juce::MessageBoxIconType icon, const char* title = "Title",
                                                 const char* text = "Message")
    {
        // Missing buttons are passed as empty strings; the count passed alongside tells the window
        // how many are real.
        const auto button = [&buttons](size_t i)
        { return i < buttons.size() ? juce::String(buttons[i]) : juce::String(); };
        return std::unique_ptr<juce::AlertWindow>(lookAndFeel.createAlertWindow(
            title, text, button(0), button(1), button(2), icon, static_cast<int>(buttons.size()), nullptr));
    }

    LookAndFeelOrvaneEditor lookAndFeel;
    bool lentScreen = false;
};

TEST_F(AlertWindowLook, ButtonsAnswerTheirKeys)
{
    struct Case
    {
        std::vector<const char*> buttons;
        std::vector<const char*> shortcuts;
    };
    // One button answers both return and escape. With two, the first gets return and its first
    // letter, the second escape and its own first letter unless that letter is taken, as with
    // Cancel and Close. With three, only the last gets escape and none gets return.
    const Case cases[] = {
        {{"Ok"}, {"return escape"}},
        {{"Ok", "Cancel"}, {"return o", "escape c"}},
        {{"Cancel", "Close"}, {"return c", "escape"}},
        {{"Yes", "No", "Cancel"}, {"y", "n", "escape"}},
    };
    for (const auto& c : cases)
    {
        const auto window = alertWith(c.buttons, juce::MessageBoxIconType::QuestionIcon);
        ASSERT_EQ(window->getNumButtons(), static_cast<int>(c.buttons.size()));
        for (size_t i = 0; i < c.buttons.size(); ++i)
        {
            SCOPED_TRACE(c.buttons[i]);
            auto* button = buttonNamed(*window, c.buttons[i]);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(shortcutsOf(*button), c.shortcuts[i]);
        }
    }
}

TEST_F(AlertWindowLook, WindowHasAWiderMarginAndLowerDarkButtons)
{
    // The window lays itself out the same way for both; the plain framework window is the reference.
    juce::LookAndFeel_V4 framework;
    // The base createAlertWindow is called directly so the reference is laid out by the framework
    // alone.
    std::unique_ptr<juce::AlertWindow> reference(framework.LookAndFeel_V2::createAlertWindow(
        "Title", "Message", "Ok", "Cancel", {}, juce::MessageBoxIconType::WarningIcon, 2, nullptr));
    std::unique_ptr<juce::AlertWindow> window(lookAndFeel.createAlertWindow(
        "Title", "Message", "Ok", "Cancel", {}, juce::MessageBoxIconType::WarningIcon, 2, nullptr));

    EXPECT_EQ(&window->getLookAndFeel(), static_cast<juce::LookAndFeel*>(&lookAndFeel));
    // Setting the look again must not move the window or its buttons back to the framework's
    // layout.
    window->setLookAndFeel(&lookAndFeel); // as the editor's alerts do; must not undo the placement

    // The editor's window is 25 pixels larger on every side than the reference.
    EXPECT_EQ(window->getBounds(), reference->getBounds().expanded(25)) << reference->getBounds().toString();
    for (const char* text : {"Ok", "Cancel"})
    {
        SCOPED_TRACE(text);
        auto* button = buttonNamed(*window, text);
        auto* referenceButton = buttonNamed(*reference, text);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(referenceButton, nullptr);
        // Buttons move 25 right with the margin and 40 down, lower than the margin alone would put
        // them.
        EXPECT_EQ(button->getBounds(), referenceButton->getBounds().translated(25, 40))
            << button->getBounds().toString();
        EXPECT_EQ(button->findColour(juce::TextButton::buttonColourId).getARGB(), 0xff272727u);
    }
}

TEST_F(AlertWindowLook, IconShowsWholeInsideTheWindow)
{
    struct Case
    {
        juce::MessageBoxIconType icon;
        std::vector<const char*> buttons;
        const char* text;
    };
    const Case cases[] = {
        {juce::MessageBoxIconType::WarningIcon,
         {"Retry", "Demo", "Cancel"},
         "Device not found!\nPlease, check USB connection and retry or run in DEMO mode  "},
        {juce::MessageBoxIconType::InfoIcon, {"OK"}, "Message"},
        {juce::MessageBoxIconType::QuestionIcon, {"Yes", "No"}, "Message"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.buttons.front());
        const auto window = alertWith(c.buttons, c.icon, "Connection Failed", c.text);
        window->setLookAndFeel(&lookAndFeel); // as the editor's alerts do
        const auto image = paint(*window);

        // The icon is the only coloured thing in the grey window, and a large one. Where the
        // window's edge cuts it off, its pixels run up to the edge.
        const auto icon = areaWhere(image, [](juce::Colour colour) { return colour.getSaturation() > 0.3f; });
        // A height of at least 80 shows a large icon was found; a 4-pixel inset shows no edge cut
        // it off.
        ASSERT_GE(icon.getHeight(), 80) << icon.toString();
        EXPECT_TRUE(image.getBounds().reduced(4).contains(icon))
            << icon.toString() << " in " << image.getBounds().toString();
    }
}

TEST(LookAndFeelOrvaneEditor, OnlyIncDecSliderTextBoxesGetTheBoldFont)
{
    LookAndFeelOrvaneEditor lookAndFeel;
    juce::LookAndFeel_V4 framework;
    // Builds a slider with a left text box under the given look and reads the font of its first
    // Label child; a default font is returned if there is none.
    const auto textBoxFont = [](juce::Slider::SliderStyle style, juce::LookAndFeel& look)
    {
        juce::Slider slider(style, juce::Slider::TextBoxLeft);
        slider.setLookAndFeel(&look);
        auto* textBox = findChild<juce::Label>(slider);
        const auto font = textBox != nullptr ? textBox->getFont() : juce::Font();
        slider.setLookAndFeel(nullptr);
        return font;
    };
    EXPECT_EQ(textBoxFont(juce::Slider::IncDecButtons, lookAndFeel), juce::Font(18.0f, juce::Font::bold));
    // For a linear bar the editor's font matches the framework's and is not the 18-point bold one.
    EXPECT_EQ(textBoxFont(juce::Slider::LinearBar, lookAndFeel),
              textBoxFont(juce::Slider::LinearBar, framework));
    EXPECT_NE(textBoxFont(juce::Slider::LinearBar, lookAndFeel), juce::Font(18.0f, juce::Font::bold));
}

TEST(LookAndFeelOrvaneEditor, LabelIsRoundedAndItsTextAlwaysCentred)
{
    LookAndFeelOrvaneEditor lookAndFeel;
    juce::Label label("label", "Ab");
    label.setLookAndFeel(&lookAndFeel);
    // Left justification is asked for, yet the text must still come out centred.
    label.setJustificationType(juce::Justification::centredLeft);
    label.setColour(juce::Label::backgroundColourId, juce::Colours::black);
    label.setColour(juce::Label::outlineColourId, juce::Colours::transparentBlack);
    label.setColour(juce::Label::textColourId, juce::Colours::white);
    label.setSize(200, 30);

    const auto image = paint(label);
    // The corner pixel stays transparent because the background has rounded corners.
    EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 0); // rounded corner
    EXPECT_EQ(image.getPixelAt(100, 1), juce::Colours::black);
    const auto text = brightArea(image);
    ASSERT_FALSE(text.isEmpty());
    // The bright text centres near the middle of the 200 by 30 label, at x 100 within 2 and y 15
    // within 4.
    EXPECT_NEAR(text.getCentreX(), 100, 2) << text.toString();
    EXPECT_NEAR(text.getCentreY(), 15, 4) << text.toString();
    label.setLookAndFeel(nullptr);
}
} // namespace
} // namespace orvane
