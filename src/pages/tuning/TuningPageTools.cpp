// The curve tools of the key tuning page: each changes the whole curve of the current mode, then
// stores it in the selected stop and sends the whole key block.

#include "pages/tuning/TuningPage.h"

#include "model/Vocabulary.h"

namespace orvane
{
void TuningPage::offset(int direction)
{
    keyView.addToAll(static_cast<float>(offsetStep(coarseSteps) * direction));
    curves.work = keyView.getValues();
    storeWorkCurve(true);
    refreshAfterTool();
}

void TuningPage::scale(int direction)
{
    keyView.scaleAll(scaleFactor(direction, coarseSteps));
    curves.work = keyView.getValues();
    storeWorkCurve(true);
    refreshAfterTool();
}

void TuningPage::randomise()
{
    curves.work = randomiseCurve(curves.work, makeRandom());
    keyView.setValues(curves.work);
    storeWorkCurve(true);
    refreshAfterTool();
}

void TuningPage::smooth()
{
    curves.work = smoothCurve(curves.work, coarseSteps);
    keyView.setValues(curves.work);
    storeWorkCurve(true);
    refreshAfterTool();
}

void TuningPage::reset(bool send)
{
    curves.work = resetCurve(curves.work);
    keyView.setValues(curves.work);
    storeWorkCurve(send);
    refreshAfterTool();
}

void TuningPage::copy()
{
    clipboard.copy(keyView.getValues());
}

void TuningPage::paste()
{
    const auto pasted = clipboard.paste();
    if (!pasted)
        return;
    curves.work = *pasted;
    keyView.setValues(curves.work);
    storeWorkCurve(true);
}

void TuningPage::storeWorkCurve(bool send)
{
    StopRecord* stop = context.currentStopRecord();
    if (stop == nullptr)
        return;
    auto edit = context.beginEdit();
    if (send)
        storeAndSendCurve(edit, *stop, keyEditMode, curves.work);
    else
        storeCurve(edit, *stop, keyEditMode, curves.work);
    context.edits.apply(edit);
}

// The value display follows the key it shows, and the preset choice no longer names the curve.
void TuningPage::refreshAfterTool()
{
    const auto name = noteDisplay.getText().toStdString();
    const auto& names = vocabulary::NoteNamesFs1ToF7;
    for (int key = 0; key < names.size(); ++key)
        if (names[key] == name)
            keyValueChanged(
                &keyView, key,
                juce::jlimit(lowestKeyValue, highestKeyValue, int(curves.work[std::size_t(key)])));
    presetChoice.setSelectedId(0, juce::dontSendNotification);
}
} // namespace orvane
