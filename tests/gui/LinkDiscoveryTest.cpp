/*
 * Exercises how the editor finds and opens the organ's MIDI ports when the link button is pressed,
 * using in-memory ports and recorded alerts. Each test builds its own editor, adds devices,
 * toggles the link and then answers the resulting alert by button name or calls the timers
 * directly. It covers the name matching, the Retry, Demo and Cancel choices, a port that won't
 * open and the link timeout after the first message.
 */
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace orvane
{
namespace
{
using testing::runMessageLoopUntil;
using testing::TestEditor;

// Toggling with a synchronous notification runs the connect attempt before the call returns.
void pressLink(MainComponent& component, bool on)
{
    component.getLinkButton().setToggleState(on, juce::sendNotificationSync);
}

TEST(LinkDiscovery, OrganPortsAreFoundByContainedNames)
{
    // Matching is by contained name and is case-sensitive: "orvane+ midi" in lower case does not
    // match.
    const std::pair<const char*, bool> names[] = {
        {"Orvane+ MIDI", true},     {"USB Orvane+ MIDI 1", true}, {"f_midi MIDI function", true},
        {"MIDI Gadget 20:0", true}, {"orvane+ midi", false},      {"Through Port", false},
    };
    for (const auto& [name, organ] : names)
        EXPECT_EQ(OrganLink::isOrganPortName(name), organ) << name;
}

TEST(LinkDiscovery, NoOrganPortOffersRetryDemoAndCancel)
{
    TestEditor editor;
    // An unrelated port is counted as an input but never opened.
    editor.ports->addDevice("Through Port");
    pressLink(*editor.component, true);

    ASSERT_TRUE(editor.alerts->hasOpenAlert());
    EXPECT_EQ(editor.alerts->last().title, "Connection Failed");
    EXPECT_EQ(editor.alerts->last().text,
              "Device not found!\nPlease, check USB connection and retry or run in DEMO mode  ");
    EXPECT_EQ(editor.alerts->last().buttons, juce::StringArray({"Retry", "Demo", "Cancel"}));
    EXPECT_EQ(editor.component->getLink().getInputDeviceCount(), 1);
    EXPECT_EQ(editor.ports->openInputCount(), 0);
}

TEST(LinkDiscovery, DemoLoadsTheDemoOrganWithTheLinkDown)
{
    TestEditor editor;
    auto& component = *editor.component;
    pressLink(component, true);

    editor.alerts->choose("Demo");

    // The demo organ has 71 stops and selects the first.
    EXPECT_EQ(component.getModel().download.stopCursor, 71);
    EXPECT_EQ(component.getHeader().stopSelector.getNumItems(), 71);
    EXPECT_EQ(component.getHeader().currentStop(), 0);
    for (int tab = 0; tab < tabCount; ++tab)
        EXPECT_TRUE(component.getTabButton(tab).isEnabled()) << "tab " << tab;
    // Demo mode keeps the output closed while still enabling all tabs.
    EXPECT_FALSE(component.getLink().isOutputOpen());
    EXPECT_TRUE(component.getHeader().voiceButton.isEnabled());
    EXPECT_FALSE(component.getModel().download.firstLoad);
}

TEST(LinkDiscovery, CancelLeavesTheLinkOffAndTheComponentDisabledForTwoSeconds)
{
    TestEditor editor;
    auto& component = *editor.component;
    pressLink(component, true);

    editor.alerts->choose("Cancel");
    // The link button turns off on a later pass of the message loop, so the test runs the loop
    // until it does.
    ASSERT_TRUE(runMessageLoopUntil([&] { return !component.getLinkButton().getToggleState(); }));

    EXPECT_FALSE(component.isEnabled());
    EXPECT_TRUE(component.isTimerRunning(enableComponentTimer));
    EXPECT_EQ(component.getTimerInterval(enableComponentTimer), 2000);
    // Firing the timer by hand ends the two-second wait without waiting in real time.
    component.timerCallback(enableComponentTimer);
    EXPECT_TRUE(component.isEnabled());
}

TEST(LinkDiscovery, RetryLooksForTheOrganAgain)
{
    TestEditor editor;
    pressLink(*editor.component, true);
    // The organ appears only after the first failure, so Retry is what finds it.
    editor.ports->addDevice("Orvane+ MIDI");

    editor.alerts->choose("Retry");

    EXPECT_EQ(editor.ports->openInputCount(), 1);
    EXPECT_TRUE(editor.component->getLink().isOutputOpen());
    EXPECT_TRUE(editor.component->getLink().isTimerRunning(OrganLink::linkTimeoutTimer));
}

TEST(LinkDiscovery, APortThatDoesNotOpenFailsTheConnection)
{
    TestEditor editor;
    // outputOpens set to false makes the output fail to open after the port has been found.
    editor.ports->addDevice("Orvane+ MIDI").outputOpens = false;
    pressLink(*editor.component, true);

    ASSERT_TRUE(editor.alerts->hasOpenAlert());
    EXPECT_EQ(editor.alerts->last().title, "Connection Failed");
    EXPECT_EQ(editor.alerts->last().text,
              "The midi port may be in use by another\napplication. Please, close it and retry.  ");
    // No input remains open after the failure.
    EXPECT_EQ(editor.ports->openInputCount(), 0);
    ASSERT_TRUE(runMessageLoopUntil([&] { return !editor.component->getLinkButton().getToggleState(); }));
    EXPECT_FALSE(editor.component->isEnabled());
}

TEST(LinkDiscovery, OpeningThePortsSendsActiveSensingAndWaitsTwoSecondsForAHeartbeat)
{
    TestEditor editor;
    auto& organ = editor.ports->addDevice("Orvane+ MIDI");
    std::vector<std::vector<std::uint8_t>> heard;
    organ.onEditorSent = [&](const juce::MidiMessage& m)
    { heard.emplace_back(m.getRawData(), m.getRawData() + m.getRawDataSize()); };
    pressLink(*editor.component, true);

    ASSERT_EQ(heard.size(), 1u);
    // Opening the ports sends exactly one message, the single Active Sensing byte 0xFE.
    EXPECT_EQ(heard[0], std::vector<std::uint8_t>{0xFE});
    EXPECT_EQ(editor.component->getLink().getTimerInterval(OrganLink::linkTimeoutTimer), 2000);

    // Firing the timeout before any answer arrives closes both sides and shows the timeout alert.
    editor.component->getLink().timerCallback(OrganLink::linkTimeoutTimer);

    EXPECT_EQ(editor.alerts->last().title, "Connection Link Timeout!");
    EXPECT_EQ(editor.alerts->last().text,
              "Connection to organ Timeout.\n\nDevice does not respond, please check "
              "connection and reconnect.");
    EXPECT_EQ(editor.ports->openInputCount(), 0);
    EXPECT_FALSE(editor.component->getLink().isOutputOpen());
}
} // namespace
} // namespace orvane
