/*
 * Wraps the key editor in a viewport without scroll bars or drag scrolling and forwards each
 * operation to it. The editor calls back through the two notify methods, which fan out to the
 * registered listeners.
 */
#include "pages/tuning/KeyView.h"

#include "pages/tuning/KeyEdit.h"

namespace orvane
{
KeyView::KeyView() : edit(std::make_unique<KeyEdit>(*this))
{
    setScrollBarsShown(false, false);
    setScrollOnDragMode(ScrollOnDragMode::never);
    // false: the viewport does not delete the editor, which the unique_ptr owns.
    setViewedComponent(edit.get(), false);
}

KeyView::~KeyView()
{
    // Detaches the editor before the unique_ptr destroys it, so the viewport keeps no pointer to a
    // deleted component.
    setViewedComponent(nullptr, false);
}

void KeyView::addListener(Listener* listener)
{
    // Duplicates are ignored, so each listener is called once per change.
    listeners.addIfNotAlreadyThere(listener);
}

void KeyView::removeListener(Listener* listener)
{
    listeners.removeFirstMatchingValue(listener);
}

KeyBlock KeyView::getValues() const
{
    return edit->getCurve();
}

void KeyView::setValues(const KeyBlock& curve)
{
    edit->setCurve(curve);
}

KeyFlags KeyView::getMuted() const
{
    return edit->getMuted();
}

void KeyView::setMuted(int key, bool shouldBeMuted)
{
    edit->setMuted(key, shouldBeMuted);
}

void KeyView::clearMarks()
{
    edit->clearMarks();
}

void KeyView::setMuteItemEnabled(bool shouldBeEnabled)
{
    edit->setMuteItemEnabled(shouldBeEnabled);
}

void KeyView::setBarColour(juce::Colour colour)
{
    edit->setBarColour(colour);
}

void KeyView::setSounding(int key, bool isSounding)
{
    edit->setSounding(key, isSounding);
}

void KeyView::addToAll(float delta)
{
    edit->addToAll(delta);
}

void KeyView::scaleAll(float factor)
{
    edit->scaleAll(factor);
}

void KeyView::setZoom(int zoom)
{
    edit->setZoom(zoom);
}

// A listener may remove itself while it is called, so each call goes through a copy of the list.
void KeyView::notifyKeyValueChanged(int key, int value)
{
    for (auto* listener : juce::Array<Listener*>(listeners))
        listener->keyValueChanged(this, key, value);
}

void KeyView::notifyKeyRangeChanged(int firstKey, int lastKey)
{
    for (auto* listener : juce::Array<Listener*>(listeners))
        listener->keyRangeChanged(this, firstKey, lastKey);
}
} // namespace orvane
