#include "model/UiScale.h"
#include "InMemoryMidiPorts.h"
#include "RecordingAlerts.h"
#include "TestEnvironment.h"
#include "TestFolder.h"
#include "app/MainComponent.h"
#include "app/UiScaleSetting.h"
#include "pages/tools/ToolsPage.h"
#include "platform/EditorSettings.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
// The scale is the framework's, shared by the whole process: every test leaves it at 100 %.
class UiScaleTest : public ::testing::Test
{
protected:
    ~UiScaleTest() override { applyUiScale(uiscale::defaultPercent); }
};

// The tests run without a display: the size on the screen is the one the framework gives the
// window's peer, the component's size times its desktop scale (the window test measures the real one).
juce::Rectangle<int> sizeOnTheScreen(const juce::Component& component)
{
    return (component.getLocalBounds().toFloat() * component.getDesktopScaleFactor()).toNearestInt();
}

TEST_F(UiScaleTest, TheWindowOnTheScreenGrowsWithTheScaleAndStaysTheSameInTheEditorsUnits)
{
    testing::TestEditor test;
    auto& editor = *test.component;
    for (const int percent : uiscale::percents)
        for (const bool withKeyboard : {false, true})
        {
            editor.setKeyboardShown(withKeyboard);
            editor.setUiScale(percent);
            const int height = withKeyboard ? MainComponent::heightWithKeyboard : MainComponent::height;
            EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(MainComponent::width, height));
            EXPECT_EQ(sizeOnTheScreen(editor),
                      (juce::Rectangle<int>(MainComponent::width, height).toFloat() * (percent / 100.0f))
                          .toNearestInt())
                << percent << " % " << (withKeyboard ? "with" : "without") << " the keyboard";
            EXPECT_EQ(editor.getUiScale(), percent);
        }
}

TEST_F(UiScaleTest, TheScaleChosenOnTheToolsPageIsAppliedAndReadBackByTheNextRun)
{
    testing::TestEditor first;
    auto& box = dynamic_cast<ToolsPage&>(first.component->getPage(toolsPage)).uiScale.box;
    juce::StringArray offered;
    for (int i = 0; i < box.getNumItems(); ++i)
        offered.add(box.getItemText(i));
    EXPECT_EQ(offered.joinIntoString(","), "100 %,125 %,150 %,175 %,200 %");
    EXPECT_EQ(box.getSelectedId(), 100);

    box.setSelectedId(175, juce::sendNotificationSync);
    EXPECT_EQ(uiScaleInForce(), 175);
    EXPECT_EQ(rememberedUiScale(*openEditorSettings(first.settings.get())), 175);

    // Another run starts from the same settings; a change made elsewhere shows in the box.
    applyUiScale(125);
    first.component->getPage(toolsPage).pageShown();
    EXPECT_EQ(box.getSelectedId(), 125);
    EXPECT_EQ(uiscale::startScale("", rememberedUiScale(*openEditorSettings(first.settings.get()))).percent,
              175);
}

TEST_F(UiScaleTest, ANewOrDamagedSettingsFileGivesOneHundredPercent)
{
    testing::TestFolder settings;
    EXPECT_EQ(rememberedUiScale(*openEditorSettings(settings.get())), 100);
    const auto file = openEditorSettings(settings.get())->getFile();
    for (const char* content : {"", "not xml at all",
                                "<?xml version=\"1.0\"?><PROPERTIES><VALUE name=\"uiScalePercent\" "
                                "val=\"abc\"/></PROPERTIES>"})
    {
        file.replaceWithText(content);
        EXPECT_EQ(rememberedUiScale(*openEditorSettings(settings.get())), 100) << content;
    }
    EXPECT_EQ(file.getParentDirectory(), settings.get());
}
} // namespace
} // namespace orvane
