/*
 * Keeps one mouse gesture open at a time with goingOn, so each onGestureStart is paired with one
 * onGestureEnd. A press, or an edit made while a button is held, starts the gesture. A release or
 * a move with no button held ends it. pressAwaited is set when an edit starts the gesture, and is
 * cleared by the next press or by the end.
 */
#include "editor/MouseGestures.h"

namespace orvane
{
MouseGestures::MouseGestures()
{
    juce::Desktop::getInstance().addGlobalMouseListener(this);
}

MouseGestures::~MouseGestures()
{
    juce::Desktop::getInstance().removeGlobalMouseListener(this);
}

void MouseGestures::editMade()
{
    if (goingOn || !juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        return;
    start();
    pressAwaited = true;
}

void MouseGestures::mouseDown(const juce::MouseEvent&)
{
    // The press that an edit already started the gesture for, or a second button during it.
    pressAwaited = false;
    if (!goingOn)
        start();
}

void MouseGestures::mouseUp(const juce::MouseEvent&)
{
    end();
}

void MouseGestures::mouseMove(const juce::MouseEvent&)
{
    end();
}

void MouseGestures::start()
{
    goingOn = true;
    if (onGestureStart)
        onGestureStart();
}

void MouseGestures::end()
{
    pressAwaited = false;
    // Ending twice, as when a move follows a release, calls onGestureEnd only once.
    if (!goingOn)
        return;
    goingOn = false;
    if (onGestureEnd)
        onGestureEnd();
}
} // namespace orvane
