/*
 * Runs the TREMULANT tab, with one row for each shown section from section 1 on. Each row has a
 * selector for that section's tremulants, and depth, speed, amplitude and shape controls for the
 * selected one. Picking a tremulant only redisplays its values from the model tables. Changing a
 * control writes one cell of the matching table for the row's section and tremulant, then sends
 * setTremulant with that parameter's number. The panel paints a background panel behind each row.
 */
#include "pages/setup/TremulantPanel.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "editor/Panels.h"
#include "pages/setup/SettingsValues.h"
#include "pages/setup/SetupControls.h"
#include "protocol/MessageCatalogue.h"

namespace orvane
{
namespace
{
constexpr int rowX = 30;
constexpr int rowWidth = 989;
constexpr int rowHeight = 55;
constexpr int controlY = 7;
constexpr int stepWidth = 100;

// Parameter numbers passed to setTremulant to say which value a message sets.
enum TremulantParam
{
    depthParam = 0,
    speedParam = 1,
    amplitudeParam = 2,
    shapeParam = 3,
};

juce::String sectionName(const OrganModel& model, int section)
{
    return setup::shownText(textOf(model.sections[static_cast<std::size_t>(section)].name));
}
} // namespace

TremulantRow::TremulantRow(EditorContext& editorContext, int sectionIndex)
    : section(sectionIndex), context(editorContext)
{
    setInterceptsMouseClicks(false, true);
    name.setFont(juce::Font(20.0f, juce::Font::bold));
    name.setJustificationType(juce::Justification::centredLeft);
    name.setBounds(10, controlY, 130, setup::stepSliderHeight);
    addAndMakeVisible(name);

    setUpChoiceBox(selector);
    selector.setBounds(140, controlY + 5, 105, setup::choiceBoxHeight);
    addAndMakeVisible(selector);
    // Changing the selection only redisplays values; it makes no edit.
    selector.onChange = [this] { refresh(); };

    // Each Step ties a slider and caption to its range, parameter number and the OrganSettings
    // table it writes, so the three sliders share one setup loop.
    struct Step
    {
        juce::Slider& slider;
        juce::Label& caption;
        const char* text;
        int x;
        double minimum;
        double maximum;
        int param;
        TremulantTable OrganSettings::*table;
    };
    // Depth and speed run 4..32, amplitude 0..7.
    for (const Step& step :
         {Step{depth, depthCaption, "Depth", 320, 4, 32, depthParam, &OrganSettings::tremulantDepth},
          Step{speed, speedCaption, "Speed", 500, 4, 32, speedParam, &OrganSettings::tremulantSpeed},
          Step{amplitude, amplitudeCaption, "Ampl", 670, 0, 7, amplitudeParam,
               &OrganSettings::tremulantAmplitude}})
    {
        setup::setUpWideStepSlider(step.slider, step.minimum, step.maximum, 1.0, stepWidth);
        setup::placeWithCaption(*this, step.slider, step.caption, step.text,
                                {step.x, controlY, stepWidth, setup::stepSliderHeight});
        // The slider is captured by reference; it is a member of this row and lives as long as the
        // lambda.
        step.slider.onValueChange = [this, &slider = step.slider, param = step.param, table = step.table]
        { changed(param, table, setup::shownInteger(slider)); };
    }

    setUpChoiceBox(shape);
    fillChoiceBox(shape, vocabulary::TremulantShapeNames);
    setup::placeWithCaption(*this, shape, shapeCaption, "Shape",
                            {845, controlY + 5, 130, setup::choiceBoxHeight});
    shape.onChange = [this]
    {
        // An empty selection (-1) makes no edit.
        if (selectedChoiceIndex(shape) >= 0)
            changed(shapeParam, &OrganSettings::tremulantShape, selectedChoiceIndex(shape));
    };
}

void TremulantRow::build()
{
    name.setText(sectionName(context.model, section), juce::dontSendNotification);
    selector.clear(juce::dontSendNotification);
    // The organ's count is kept to tremulantsPerSection, the size of the tables.
    const int count = std::min<int>(context.model.info.tremulantCount[static_cast<std::size_t>(section)],
                                    tremulantsPerSection);
    for (int k = 0; k < count; ++k)
        selector.addItem("Trem. " + juce::String(k + 1), k + 1);
    const bool hasTremulant = count > 0;
    for (juce::Component* control :
         std::initializer_list<juce::Component*>{&selector, &depth, &speed, &amplitude, &shape})
        control->setEnabled(hasTremulant);
    // With no tremulant, id 0 leaves the selector empty and every control is disabled.
    selector.setSelectedId(hasTremulant ? 1 : 0, juce::dontSendNotification);
}

void TremulantRow::refresh()
{
    const int k = tremulant();
    // Without a valid selected tremulant the controls keep what they show.
    if (!isValidTremulant(k))
        return;
    const auto& settings = context.model.settings;
    const auto at = [this, k](const TremulantTable& table)
    { return table[static_cast<std::size_t>(section)][static_cast<std::size_t>(k)]; };
    depth.setValue(at(settings.tremulantDepth), juce::dontSendNotification);
    speed.setValue(at(settings.tremulantSpeed), juce::dontSendNotification);
    amplitude.setValue(at(settings.tremulantAmplitude), juce::dontSendNotification);
    selectChoiceIndex(shape, at(settings.tremulantShape));
}

void TremulantRow::changed(int param, TremulantTable OrganSettings::*table, int value)
{
    const int k = tremulant();
    if (!isValidTremulant(k))
        return;
    // The member pointer picks the table, then the row's section and the selected tremulant pick
    // the cell.
    auto& field =
        (context.model.settings.*table)[static_cast<std::size_t>(section)][static_cast<std::size_t>(k)];
    // byteOf keeps the value within 0..127.
    setup::applyFieldEdit(context, field, setup::byteOf(value),
                          [&field, s = section, k, param]
                          { return messages::setTremulant(s, k, param, field); });
}

TremulantPanel::TremulantPanel(EditorContext& editorContext) : context(editorContext)
{
    setInterceptsMouseClicks(false, true);
    setup::setUpTitle(title, "TREMULANT", {rowX, 25, rowWidth, 30});
    addAndMakeVisible(title);
}

void TremulantPanel::buildFromModel()
{
    rows.clear();
    // The loop starts at 1, so section 0 gets no row; section s sits at firstRowY + rowSpacing ×
    // (s − 1).
    for (int section = 1; section < shownSectionCount(context.model.info); ++section)
    {
        auto row = std::make_unique<TremulantRow>(context, section);
        row->setBounds(rowX, firstRowY + rowSpacing * (section - 1), rowWidth, rowHeight);
        row->build();
        addAndMakeVisible(*row);
        rows.push_back(std::move(row));
    }
}

void TremulantPanel::refreshFromModel()
{
    // Each row keeps the tremulant it shows: the organ reports changes while the voicer works.
    for (auto& row : rows)
        row->refresh();
}

void TremulantPanel::clearOrganData()
{
    // After the rows are dropped, paint draws no row panels.
    rows.clear();
}

void TremulantPanel::paint(juce::Graphics& g)
{
    // A panel is drawn under each row's bounds, so rows and panels always match.
    for (const auto& row : rows)
        panels::drawPanel(g, row->getBounds());
}
} // namespace orvane
