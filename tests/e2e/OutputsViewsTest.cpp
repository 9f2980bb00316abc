#include "LinkedEditor.h"
#include "pages/outputs/OutputsPage.h"
#include "sim/OrganDescription.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvane
{
namespace
{
using testing::LinkedEditor;

// The whole window as the voicer sees it. With ORVANE_SCREENSHOT_DIR set, it is also saved there
// as <name>.png, for people to look at (the real program cannot link to the virtual organ without
// ALSA, so these stand in for window-test screenshots of the largest organ).
juce::Image windowShot(MainComponent& window, const char* name)
{
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations(true);
    auto image = window.createComponentSnapshot(window.getLocalBounds());
    if (const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR"))
    {
        const auto file = juce::File(folder).getChildFile(juce::String(name) + ".png");
        file.deleteFile();
        juce::FileOutputStream stream(file);
        juce::PNGImageFormat().writeImageToStream(image, stream);
    }
    return image;
}

int lightPixels(const juce::Image& image, juce::Rectangle<int> area)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += image.getPixelAt(x, y).getBrightness() > 0.85f ? 1 : 0;
    return count;
}

float brightness(const juce::Image& image, juce::Rectangle<int> area)
{
    float sum = 0.0f;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            sum += image.getPixelAt(x, y).getBrightness();
    return sum / static_cast<float>(area.getWidth() * area.getHeight());
}

TEST(OutputsViews, MaximalOrganColumnsEqualisersAndBypass)
{
    LinkedEditor linked(sim::maximalOrgan());
    ASSERT_TRUE(linked.linkAndDownload());
    auto& window = linked.component();
    window.showPage(outputsPage);
    auto& page = dynamic_cast<OutputsPage&>(window.getPage(outputsPage));
    windowShot(window, "maximal-outputs");
    EXPECT_EQ(page.column(0).title.getText(), "SUB. 1");
    EXPECT_TRUE(page.column(10).eqButton.isVisible());

    page.advancedButton.setToggleState(true, juce::sendNotificationSync);
    windowShot(window, "maximal-outputs-adv");
    EXPECT_TRUE(page.column(10).assignment.isVisible());

    // PEQ (the organ's mode) with bypass: the translucent overlay darkens the display.
    page.column(7).eqButton.onClick();
    const juce::Rectangle<int> textArea(790, 170, 130, 20);
    const juce::Rectangle<int> bands(400, 300, 300, 200);
    const auto shown = windowShot(window, "maximal-peq");
    page.bypassButton.setToggleState(true, juce::sendNotificationSync);
    const auto bypassed = windowShot(window, "maximal-peq-bypass");
    EXPECT_LT(brightness(bypassed, bands), brightness(shown, bands) - 0.02f);
    EXPECT_GT(lightPixels(bypassed, textArea), lightPixels(shown, textArea) + 20); // "EQ Bypassed!!"
    page.bypassButton.setToggleState(false, juce::sendNotificationSync);

    page.eqMode.setSelectedId(1, juce::sendNotificationSync);
    linked.editor.alerts->choose("Ok");
    page.timerCallback();
    page.openEqualiser(7);
    windowShot(window, "maximal-geq");
    EXPECT_EQ(page.bandView().getWidth(), 2015);
}
} // namespace
} // namespace orvane
