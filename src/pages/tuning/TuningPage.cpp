/*
 * Builds the key tuning page: it creates, places and paints the controls and keeps three curves
 * (volume, pitch, and the work curve shown in the key view) in step with the selected stop. It
 * also answers the key view's listener calls. A range drawn in the view is stored through one edit
 * from context.beginEdit, applied via context.edits, and then the keyboard marks are republished.
 * Choosing Volume or Pitch saves the curves and switches the view only when the mode differs from
 * previousKeyEditMode. buildFromModel selects the mode with a synchronous notification, while
 * currentStopChanged sets it silently. Zoom steps move the key bar and the view together.
 */
#include "pages/tuning/TuningPage.h"

#include "model/Vocabulary.h"
#include "platform/Artwork.h"

namespace orvane
{
namespace
{
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 40;
// Combo box item ids start at 1, since JUCE reserves 0 for nothing selected; the mode itself is
// later read back from the item text, not from the id.
constexpr int volumeItem = 1;
constexpr int pitchItem = 2;
// These are both the item texts and what modeChosen and keyValueChanged compare
// modeChoice.getText() against to find the mode.
const juce::String volumeText = "Volume";
const juce::String pitchText = "Pitch";
// The spaces between the note name and its value in the value display.
const juce::String valueGap = "    ";

// The page lies 78 pixels below the top of the window, whose panels share one gradient.
constexpr float pageTop = 78.0f;

// Builds the string from pointer and length because a string_view need not end in a zero.
juce::String keyName(int key)
{
    const std::string_view name = vocabulary::NoteNamesFs1ToF7[key];
    return juce::String(name.data(), name.size());
}

// One of the framed group panels of the editor's pages.
void drawPanel(juce::Graphics& g, juce::Rectangle<float> area, juce::ColourGradient fill)
{
    constexpr float cornerSize = 8.0f;
    g.setGradientFill(fill);
    // Fill first, then draw a 2-pixel outline over the fill's edge.
    g.fillRoundedRectangle(area, cornerSize);
    g.setColour(juce::Colour(0xff272727u));
    g.drawRoundedRectangle(area, cornerSize, 2.0f);
}

// The gradient runs from y = −78 to 698 − 78 = 620 in page coordinates, which is 0 to 698 in the
// window, so each panel shows its own part of one shared gradient.
juce::ColourGradient panelGradient()
{
    return juce::ColourGradient(juce::Colour(0xc0848585u), 0.0f, -pageTop, juce::Colour(0xc0807f76u), 1024.0f,
                                698.0f - pageTop, false);
}

KeyBlock neutralCurve()
{
    // Each key is set to neutralKeyValue, which keyValueChanged shows as 0 dB or 0 cents.
    KeyBlock curve{};
    curve.fill(neutralKeyValue);
    return curve;
}
} // namespace

// A default-constructed documentsFolder selects the user's documents directory; presetStore
// receives the chosen folder as a full path string.
TuningPage::TuningPage(EditorContext& editorContext, Environment environment)
    : context(editorContext), makeRandom(std::move(environment.makeRandom)),
      namePrompt(std::move(environment.namePrompt)),
      presetStore((environment.documentsFolder == juce::File()
                       ? juce::File::getSpecialLocation(juce::File::userDocumentsDirectory)
                       : environment.documentsFolder)
                      .getFullPathName()
                      .toStdString())
{
    // Empty Environment members get their real versions here, after the initialisers have moved in
    // whatever the caller supplied; the default prompt is built over this page.
    if (!makeRandom)
        makeRandom = clockSeededRandom;
    if (namePrompt == nullptr)
        namePrompt = std::make_unique<AlertWindowNamePrompt>(*this);

    // All three curves start from the values the key view already holds, before any stop is
    // loaded.
    curves.volume = curves.pitch = curves.work = keyView.getValues();
    // Controls must exist before they are placed and before readPresetFile fills presetChoice.
    createControls();
    placeControls();
    readPresetFile();
    // Sounding notes are shifted by firstKeyNote into key indexes before they are marked in the
    // view.
    noteSoundingSubscription = context.topics.noteSounding.subscribe(
        [this](int note, bool on) { keyView.setSounding(note - firstKeyNote, on); });
    coarseStepSubscription = context.topics.coarseStepToggled.subscribe([this] { toggleCoarseStep(); });
}

TuningPage::~TuningPage()
{
    // Undoes the addListener made in createControls.
    keyView.removeListener(this);
}

void TuningPage::createControls()
{
    presetTitle.setFont(juce::Font(20.0f, juce::Font::bold));
    addAndMakeVisible(presetTitle);
    presetChoice.setTextWhenNothingSelected("Select Preset");
    // Elsewhere on this page the selection is cleared with dontSendNotification, so clearing it
    // never applies a preset; only a notifying change reaches applyPreset.
    presetChoice.onChange = [this] { applyPreset(); };
    addAndMakeVisible(presetChoice);
    addButton.onClick = [this] { addPresetPressed(); };
    removeButton.onClick = [this] { removePreset(); };

    modeChoice.addItem(volumeText, volumeItem);
    modeChoice.addItem(pitchText, pitchItem);
    modeChoice.setTextWhenNothingSelected("Tuning Parameters");
    // buildFromModel selects an item with a synchronous notification to run this at once, while
    // currentStopChanged selects one without running it.
    modeChoice.onChange = [this] { modeChosen(); };
    addAndMakeVisible(modeChoice);

    copyButton.onClick = [this] { copy(); };
    pasteButton.onClick = [this] { paste(); };
    scaleDownButton.onClick = [this] { scale(-1); };
    scaleUpButton.onClick = [this] { scale(1); };
    offsetDownButton.onClick = [this] { offset(-1); };
    offsetUpButton.onClick = [this] { offset(1); };
    resetButton.onClick = [this] { reset(true); };
    randomButton.onClick = [this] { randomise(); };
    smoothButton.onClick = [this] { smooth(); };
    zoomOutButton.onClick = [this] { stepZoom(false); };
    zoomInButton.onClick = [this] { stepZoom(true); };
    for (auto* button : {&addButton, &removeButton, &copyButton, &pasteButton, &scaleDownButton,
                         &scaleUpButton, &offsetDownButton, &offsetUpButton, &resetButton, &randomButton,
                         &smoothButton, &zoomOutButton, &zoomInButton})
        addAndMakeVisible(*button);

    valueDisplay.setFont(juce::Font(20.0f, juce::Font::bold));
    valueDisplay.setColour(juce::Label::backgroundColourId, juce::Colour(0xff404040u));
    valueDisplay.setColour(juce::Label::textColourId, juce::Colour(0xffd0d0d0u));
    valueDisplay.setColour(juce::Label::outlineColourId, juce::Colour(0xff24211au));
    addAndMakeVisible(valueDisplay);
    noteDisplay.setFont(juce::Font(88.0f, juce::Font::bold));
    noteDisplay.setJustificationType(juce::Justification::centred);
    addAndMakeVisible(noteDisplay);

    // The page receives keyValueChanged and keyRangeChanged from the view.
    keyView.addListener(this);
    addAndMakeVisible(keyView);

    keyboardPicture.setImage(artwork("keyboard_bg.png"), juce::RectanglePlacement::stretchToFit);
    addAndMakeVisible(keyboardPicture);
    // The bar's value is the view's horizontal scroll proportion; stepZoom applies it again after
    // each zoom step.
    keyBar.onValueChange = [this] { keyView.setViewPositionProportionately(keyBar.getValue(), 0.0); };
    addAndMakeVisible(keyBar);
}

void TuningPage::placeControls()
{
    presetTitle.setBounds(253, 70, 177, 40);
    presetChoice.setBounds(27, 125, 340, 40);
    addButton.setBounds(420, 125, buttonWidth, buttonHeight);
    removeButton.setBounds(500, 125, buttonWidth, buttonHeight);
    modeChoice.setBounds(27, 230, 160, 40);
    copyButton.setBounds(207, 230, buttonWidth, buttonHeight);
    pasteButton.setBounds(287, 230, buttonWidth, buttonHeight);
    scaleDownButton.setBounds(420, 230, buttonWidth, buttonHeight);
    scaleUpButton.setBounds(500, 230, buttonWidth, buttonHeight);
    offsetDownButton.setBounds(600, 230, buttonWidth, buttonHeight);
    offsetUpButton.setBounds(680, 230, buttonWidth, buttonHeight);
    valueDisplay.setBounds(780, 230, 177, 40);
    noteDisplay.setBounds(780, 55, 177, 147);
    keyView.setBounds(37, 300, keycurve::baseEditorWidth, keycurve::editorHeight);
    resetButton.setBounds(27, 572, buttonWidth, buttonHeight);
    randomButton.setBounds(127, 572, buttonWidth, buttonHeight);
    smoothButton.setBounds(227, 572, buttonWidth, buttonHeight);
    zoomOutButton.setBounds(600, 572, buttonWidth, buttonHeight);
    zoomInButton.setBounds(680, 572, buttonWidth, buttonHeight);
    // The picture and the key bar share one rectangle; the bar, added after the picture, lies on
    // top of it.
    keyboardPicture.setBounds(780, 572, 213, 30);
    keyBar.setBounds(780, 572, 213, 30);
}

void TuningPage::paint(juce::Graphics& g)
{
    // The two framed panels lie behind the preset row and the tool row placed in placeControls.
    drawPanel(g, {17.0f, 60.0f, 573.0f, 125.0f}, panelGradient());
    drawPanel(g, {17.0f, 215.0f, 753.0f, 70.0f}, panelGradient());

    // A plain dark area lies behind the key view and the bottom row of buttons.
    const juce::Rectangle<float> keyArea(17.0f, 290.0f, 990.0f, 328.0f);
    g.setColour(juce::Colour(0xff404040u));
    g.fillRoundedRectangle(keyArea, 8.0f);
    g.setColour(juce::Colour(0xff24211au));
    g.drawRoundedRectangle(keyArea, 8.0f, 1.0f);

    const juce::Colour black(0xff000000u);
    // The key view gets a black-filled frame one pixel larger than the view on each side.
    drawPanel(g, keyView.getBounds().expanded(1).toFloat(),
              juce::ColourGradient(black, 0.0f, 0.0f, black, 1024.0f, 698.0f, false));
}

// ---- The editor's hooks --------------------------------------------------------------------------

void TuningPage::buildFromModel()
{
    // Rebuilding resets the curves to the view's values and rereads the preset file, so changes
    // made on disk since construction appear.
    curves.volume = curves.pitch = curves.work = keyView.getValues();
    readPresetFile();
    // The synchronous notification runs modeChosen now, which switches curves only if the mode
    // differs from previousKeyEditMode.
    modeChoice.setSelectedId(keyEditMode == KeyEditMode::pitch ? pitchItem : volumeItem,
                             juce::sendNotificationSync);
}

void TuningPage::clearOrganData()
{
    keyView.clearMarks();
    // Both curves return to neutral, and the work curve follows them through showCurve.
    curves.volume = curves.pitch = neutralCurve();
    showCurve(curves.volume);
    // Both labels return to the texts they start with.
    valueDisplay.setText("Note -- Value", juce::dontSendNotification);
    noteDisplay.setText({}, juce::dontSendNotification);
}

void TuningPage::currentStopChanged(int stop)
{
    // An invalid slot leaves the page as it is.
    if (!isValidStopSlot(stop))
        return;
    const StopRecord& record = context.model.stops[std::size_t(stop)];
    curves.volume = record.keyBlockA;
    curves.pitch = record.keyBlockB;
    keyView.clearMarks();
    // The stop's curve for the current mode replaces the work curve in the view.
    showCurve(keyEditMode == KeyEditMode::pitch ? curves.pitch : curves.volume);
    // Recording the mode as already shown keeps a later modeChosen for the same mode from
    // switching and saving curves.
    previousKeyEditMode = keyEditMode;
    modeChoice.setSelectedId(keyEditMode == KeyEditMode::pitch ? pitchItem : volumeItem,
                             juce::dontSendNotification);
}

void TuningPage::showCurve(const KeyBlock& curve)
{
    keyView.setValues(curve);
    // The work curve is read back from the view rather than copied from curve, so it is exactly
    // what the view now holds.
    curves.work = keyView.getValues();
}

// ---- What the key view reports -------------------------------------------------------------------

void TuningPage::keyValueChanged(KeyView*, int key, int value)
{
    const juce::String name = keyName(key);
    // Keys without a name in the note table are ignored.
    if (name.isEmpty())
        return;

    juce::String valueText;
    // A muted key shows MUTED in any mode; otherwise the value's distance from neutralKeyValue is
    // scaled, so 10 above neutral gives 1.0 (dB) in volume mode or 5.0 (cents) in pitch mode
    // before formatting.
    if (keyView.getMuted()[std::size_t(key)])
        valueText = name + valueGap + "MUTED";
    else if (modeChoice.getText() == volumeText)
        valueText = name + valueGap + keycurve::signedNumberText((value - neutralKeyValue) * 0.1) + " dB";
    else if (modeChoice.getText() == pitchText)
        valueText = name + valueGap + keycurve::signedNumberText((value - neutralKeyValue) * 0.5) + " cents";

    // If the mode choice shows neither item, the value display keeps its old text while the note
    // display still updates.
    if (valueText.isNotEmpty())
        valueDisplay.setText(valueText, juce::dontSendNotification);
    noteDisplay.setText(name, juce::dontSendNotification);
}

void TuningPage::keyRangeChanged(KeyView*, int firstKey, int lastKey)
{
    // Ranges that fall outside 0..keyCount−1 or run backwards are ignored.
    if (firstKey < 0 || lastKey >= keyCount || firstKey > lastKey)
        return;
    // The stroke's values are taken from the view and stored for keys firstKey..lastKey of the
    // current stop in one edit, which is then applied as a whole.
    curves.work = keyView.getValues();
    auto edit = context.beginEdit();
    storeKeyRange(edit, context.model, context.currentStop(), keyEditMode, curves.work, {firstKey, lastKey});
    context.edits.apply(edit);
    // In pitch mode, a key whose new value equals mutedKeyValue is also shown as muted in the
    // view.
    if (keyEditMode == KeyEditMode::pitch)
        for (int key = firstKey; key <= lastKey; ++key)
            if (curves.work[std::size_t(key)] == mutedKeyValue)
                keyView.setMuted(key, true);
    // Drawing breaks the match with the chosen preset, so its selection is cleared without
    // applying anything.
    presetChoice.setSelectedId(0, juce::dontSendNotification);
    keyMarksChanged();
}

void TuningPage::keyMarksChanged()
{
    context.topics.keyMarksChanged.publish();
}

// ---- Mode and zoom -------------------------------------------------------------------------------

void TuningPage::modeChosen()
{
    // The mode is found from the item text.
    const juce::String text = modeChoice.getText();
    if (text == volumeText || text == pitchText)
    {
        const KeyEditMode mode = text == volumeText ? KeyEditMode::volume : KeyEditMode::pitch;
        // The view's mute item is enabled only in volume mode.
        keyView.setMuteItemEnabled(mode == KeyEditMode::volume);
        keyEditMode = mode;
        // A switch saves curves and reloads the view, so it runs only on a real change.
        if (previousKeyEditMode != mode)
            switchCurveMode(mode);
    }
    // The preset selection is cleared even when the mode did not change.
    presetChoice.setSelectedId(0, juce::dontSendNotification);
}

void TuningPage::switchCurveMode(KeyEditMode mode)
{
    auto edit = context.beginEdit();
    // The curves and the view's mute flags are saved to the current stop through one edit before
    // the view changes to the new mode's curve.
    saveCurvesForModeSwitch(curves, edit, context.currentStopRecord(), keyView.getMuted(), mode);
    context.edits.apply(edit);
    const bool volume = mode == KeyEditMode::volume;
    keyView.setBarColour(juce::Colour(volume ? KeyView::volumeBarColour : KeyView::pitchBarColour));
    showCurve(volume ? curves.volume : curves.pitch);
    // This is updated last, after the new curve is shown.
    previousKeyEditMode = mode;
}

void TuningPage::stepZoom(bool in)
{
    // zoomIn and zoomOut map the current level to the next one.
    keyZoom = in ? keycurve::zoomIn(keyZoom) : keycurve::zoomOut(keyZoom);
    keyBar.setZoom(keyZoom);
    keyView.setZoom(keyZoom);
    // After the zoom, the view is scrolled again to the bar's proportion so the two stay aligned.
    keyView.setViewPositionProportionately(keyBar.getValue(), 0.0);
}
} // namespace orvane
