#pragma once

#include "pages/tuning/KeyEdit.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane::testing
{
// Plays mouse events on the key editor as the framework would deliver them.
struct KeyEditDriver
{
    explicit KeyEditDriver(KeyView::KeyEdit& keyEdit) : edit(keyEdit) {}

    juce::MouseEvent event(int x, int y,
                           juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier) const
    {
        const juce::Point<float> position{static_cast<float>(x), static_cast<float>(y)};
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                                juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &edit, &edit,
                                now, position, now, 1, false);
    }

    // The middle of a key's column.
    int xOf(int key) const { return key * edit.getKeyWidth() + edit.getKeyWidth() / 2; }

    void press(int key, int y) { edit.mouseDown(event(xOf(key), y)); }
    void drag(int key, int y) { edit.mouseDrag(event(xOf(key), y)); }
    void release(int key, int y) { edit.mouseUp(event(xOf(key), y)); }
    void click(int key, int y)
    {
        press(key, y);
        release(key, y);
    }
    void move(int key, int y) { edit.mouseMove(event(xOf(key), y, {})); }
    void holdShift(bool held)
    {
        edit.modifierKeysChanged(held ? juce::ModifierKeys(juce::ModifierKeys::shiftModifier)
                                      : juce::ModifierKeys());
    }
    // Chooses an item of the menu a double-click on the key shows.
    void chooseFromMenu(int key, int itemId)
    {
        edit.prepareMenu({xOf(key), 100});
        edit.menuItemChosen(itemId);
    }

    KeyView::KeyEdit& edit;
};
} // namespace orvane::testing
