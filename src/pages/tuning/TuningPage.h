#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "pages/tuning/CurveTools.h"
#include "pages/tuning/KeyBar.h"
#include "pages/tuning/KeyCurveStore.h"
#include "pages/tuning/KeyView.h"
#include "pages/tuning/PresetCurveFile.h"
#include "platform/PresetNamePrompt.h"

#include <memory>

namespace orvane
{
// The key tuning page (TUNING): the selected stop's per-key volume or pitch curve in the key view,
// drawn with the mouse and sent key by key; the curve tools that change the whole curve; the
// library of preset curves kept in the documents folder; zoom and the key bar that scrolls the view.
class TuningPage : public Page, private KeyView::Listener
{
public:
    // What the page takes from the machine. An empty member gets the real one: a clock-seeded
    // random generator, the user's documents folder, an alert window over the page.
    struct Environment
    {
        std::function<RandomInt()> makeRandom;
        juce::File documentsFolder;
        std::unique_ptr<PresetNamePrompt> namePrompt;
    };

    explicit TuningPage(EditorContext& context, Environment environment = {});
    ~TuningPage() override;

    // Page
    void buildFromModel() override;
    void clearOrganData() override;
    void currentStopChanged(int stop) override;

    void paint(juce::Graphics&) override;

    // Larger steps for Offset, Scale and Smooth (the ctrl+alt+1 shortcut), without a visible sign.
    void toggleCoarseStep() { coarseSteps = !coarseSteps; }
    bool isCoarseStep() const { return coarseSteps; }

    int getZoom() const { return keyZoom; }
    const KeyBlock& getWorkCurve() const { return curves.work; }
    const PresetCurves& getPresets() const { return presets; }

    juce::Label presetTitle{{}, "PRESET LOADING"};
    juce::ComboBox presetChoice;
    juce::TextButton addButton{"Add"};
    juce::TextButton removeButton{"Remove"};
    juce::ComboBox modeChoice;
    juce::TextButton copyButton{"Copy"};
    juce::TextButton pasteButton{"Paste"};
    juce::TextButton scaleDownButton{"Scale -"};
    juce::TextButton scaleUpButton{"Scale +"};
    juce::TextButton offsetDownButton{"Offset -"};
    juce::TextButton offsetUpButton{"Offset +"};
    juce::Label valueDisplay{{}, "Note -- Value"};
    juce::Label noteDisplay; // empty until a key is pointed at
    KeyView keyView;
    juce::TextButton resetButton{"Reset"};
    juce::TextButton randomButton{"Random"};
    juce::TextButton smoothButton{"Smooth"};
    juce::TextButton zoomOutButton{"Zoom -"};
    juce::TextButton zoomInButton{"Zoom +"};
    juce::ImageComponent keyboardPicture;
    KeyBar keyBar;

private:
    void createControls();
    void placeControls();

    // KeyView::Listener
    void keyValueChanged(KeyView* view, int key, int value) override;
    void keyRangeChanged(KeyView* view, int firstKey, int lastKey) override;

    void modeChosen();
    void switchCurveMode(KeyEditMode mode);
    void showCurve(const KeyBlock& curve);
    void stepZoom(bool in);
    // A stroke or a preset changed the selected stop's mutes and curves: the keyboard marks its keys again.
    void keyMarksChanged();

    // The curve tools (TuningPageTools.cpp).
    void offset(int direction);
    void scale(int direction);
    void randomise();
    void smooth();
    void reset(bool send);
    void copy();
    void paste();
    void storeWorkCurve(bool send);
    void refreshAfterTool();

    // The preset library (TuningPagePresets.cpp).
    void readPresetFile();
    void fillPresetChoice();
    void writePresetFile();
    void addPresetPressed();
    void addPreset(const juce::String& name);
    void removePreset();
    void applyPreset();

    EditorContext& context;
    std::function<RandomInt()> makeRandom;
    std::unique_ptr<PresetNamePrompt> namePrompt;
    PresetCurveStore presetStore;
    PresetCurves presets;

    KeyEditMode keyEditMode = KeyEditMode::volume;
    KeyEditMode previousKeyEditMode = KeyEditMode::volume;
    ModeCurves curves;
    CurveClipboard clipboard;
    bool coarseSteps = false;
    int keyZoom = 1;
    Subscription noteSoundingSubscription;
    Subscription coarseStepSubscription;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningPage)
};
} // namespace orvane
