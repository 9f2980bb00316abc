#include "editor/MouseGestures.h"
#include "MouseEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane
{
namespace
{
using testing::mouseEventOn;

// What the gestures told, as a string of starts (+) and ends (-).
struct GestureLog
{
    GestureLog()
    {
        gestures.onGestureStart = [this] { told += '+'; };
        gestures.onGestureEnd = [this] { told += '-'; };
    }

    void buttonHeld(bool held)
    {
        juce::ModifierKeys::currentModifiers =
            held ? juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys();
    }

    juce::Component component;
    MouseGestures gestures;
    std::string told;
};

TEST(MouseGestures, AGestureLastsFromPressOrFirstEditToReleaseOrAMoveWithoutButton)
{
    GestureLog log;
    const auto event = mouseEventOn(log.component);

    log.gestures.mouseDown(event); // a press that does not edit
    log.gestures.editMade();
    log.gestures.mouseDown(event); // a second button
    log.gestures.mouseUp(event);
    EXPECT_EQ(log.told, "+-");

    log.buttonHeld(true);
    log.gestures.editMade(); // the pressed control edited before the desktop heard of the press
    log.gestures.mouseDown(event);
    log.gestures.editMade();
    log.buttonHeld(false);
    log.gestures.mouseUp(event);
    EXPECT_EQ(log.told, "+-+-");

    log.gestures.editMade(); // no button held: no gesture
    log.gestures.mouseUp(event);
    EXPECT_EQ(log.told, "+-+-");

    log.gestures.mouseDown(event);
    log.gestures.mouseMove(event); // the release went to a component that is gone
    EXPECT_EQ(log.told, "+-+-+-");
}
} // namespace
} // namespace orvane
