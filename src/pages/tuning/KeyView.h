#pragma once

#include "model/OrganModel.h"
#include "pages/tuning/CurveTools.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orvane
{
// The window on the key editor: a viewport without scroll bars (the key bar scrolls it) whose one
// viewed component is the key editor, which draws the 72 per-key values as bars and turns mouse
// strokes into values. The view tells its listeners what the pointer shows and which keys changed.
class KeyView : public juce::Viewport
{
public:
    class KeyEdit;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        // Show this key (0..71) and value (4..124).
        virtual void keyValueChanged(KeyView* view, int key, int value) = 0;
        // The values of keys firstKey .. lastKey have changed: store and send them.
        virtual void keyRangeChanged(KeyView* view, int firstKey, int lastKey) = 0;
    };

    KeyView();
    ~KeyView() override;

    // Adding a listener that is already there does nothing.
    void addListener(Listener* listener);
    void removeListener(Listener* listener);

    // The curve shown: 3 for a muted key, else the whole part of its value.
    KeyBlock getValues() const;
    // Shows a curve: its 3s become the muted keys, its other bytes the values (limited to 4..124).
    void setValues(const KeyBlock& curve);
    KeyFlags getMuted() const;
    // Muting sets the key to 3, unmuting a muted key sets it to 64; no repaint and no callback.
    void setMuted(int key, bool shouldBeMuted);
    // Clears all break points and mutes.
    void clearMarks();
    // The context menu's mute item is enabled only while the volume curve is shown.
    void setMuteItemEnabled(bool shouldBeEnabled);
    void setBarColour(juce::Colour colour);
    // Marks a key whose note sounds now.
    void setSounding(int key, bool isSounding);
    void addToAll(float delta);
    void scaleAll(float factor);
    // Zoom 1, 2 or 4: keys 13, 26 or 52 pixels wide, the editor 937 x zoom pixels wide.
    void setZoom(int zoom);

    KeyEdit& getKeyEdit() { return *edit; }

    static constexpr juce::uint32 volumeBarColour = 0x900080ffu;
    static constexpr juce::uint32 pitchBarColour = 0x90dfb003u;

private:
    void notifyKeyValueChanged(int key, int value);
    void notifyKeyRangeChanged(int firstKey, int lastKey);

    std::unique_ptr<KeyEdit> edit;
    juce::Array<Listener*> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KeyView)
};
} // namespace orvane
