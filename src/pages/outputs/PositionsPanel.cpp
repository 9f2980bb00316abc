/*
 * Edits, for the windchest chosen in the selector, where the external input and the orchestral
 * voices lie across the outputs, as a left and a right slider per group. Both groups run through
 * the same methods; each group's Fields value says which per-windchest byte arrays of
 * OrganSettings it reads and writes and which commands carry them. refreshFromModel sets the
 * slider ranges and loads both groups without notifications. A slider move is settled by the rules
 * in OutputsRules, stored through an edit with its messages, and then handed to positionsEdited.
 * The chosen windchest lives in the shared RoutingCheckState, not in this panel.
 */
#include "pages/outputs/PositionsPanel.h"

#include "editor/ChoiceBoxes.h"
#include "editor/ControlStyles.h"
#include "editor/RoutingAlerts.h"
#include "model/WindchestLayout.h"
#include "pages/outputs/OutputControls.h"
#include "pages/outputs/OutputsRules.h"
#include "platform/Artwork.h"
#include "protocol/CommandBytes.h"
#include "protocol/MessageCatalogue.h"

namespace orvane::outputs
{
namespace
{
constexpr int externalInputTop = 40;
constexpr int orchestralTop = 165;
constexpr int groupHeight = 115;
constexpr int warningSize = 30;
constexpr int sliderX = 60;
constexpr int sliderWidth = 200;
constexpr int rowHeight = 30;
constexpr int offFlag = 1;
} // namespace

// Each Fields value binds one group to its left, right and off byte arrays as member pointers and
// to its two command codes, so setUpGroup, loadGroup and the move handlers serve both groups.
PositionsPanel::PositionsPanel(EditorContext& editorContext, RoutingCheckState& routingState)
    : context(editorContext),
      routing(routingState), externalFields{&OrganSettings::extInputLeft, &OrganSettings::extInputRight,
                                            &OrganSettings::extInputOff, wire::organWide::extInputLeft,
                                            wire::organWide::extInputRight},
      orchestralFields{&OrganSettings::orchLeft, &OrganSettings::orchRight, &OrganSettings::orchOff,
                       wire::organWide::orchLeft, wire::organWide::orchRight}
{
    setSize(width, height);
    // The panel itself takes no clicks, but its sliders and selector still receive them.
    setInterceptsMouseClicks(false, true);

    setUpChoiceBox(windchestSelector);
    windchestSelector.setBounds(75, 3, 155, rowHeight);
    windchestSelector.onChange = [this] { windchestChosen(); };
    addAndMakeVisible(windchestSelector);

    setUpGroup(externalInput, "External Input", externalInputTop, externalFields);
    setUpGroup(orchestral, "Orchestral Voices", orchestralTop, orchestralFields);
}

void PositionsPanel::setUpGroup(Group& group, const juce::String& title, int top, const Fields& fields)
{
    setUpCaption(group.title, title, juce::Justification::centredLeft);
    group.title.setBounds(width / 2 - 15, top, width / 2, warningSize);
    addAndMakeVisible(group.title);

    group.warning.setImage(artwork("warning.png"), juce::RectanglePlacement::centred);
    group.warning.setBounds(width / 2 - 50, top, warningSize, warningSize);
    group.warning.setInterceptsMouseClicks(false, false);
    addChildComponent(group.warning);

    // The sliders start 38 below the group's top and sit 35 apart; for the external input at top
    // 40 that puts the left slider at 78 and the right one at 113.
    int row = top + 38;
    for (auto* slider : {&group.left, &group.right})
    {
        setUpStepSlider(*slider);
        slider->setBounds(sliderX, row, sliderWidth, rowHeight);
        addAndMakeVisible(slider);
        row += rowHeight + 5;
    }
    setUpCaption(group.leftCaption, "L");
    setUpCaption(group.rightCaption, "R");
    group.leftCaption.setBounds(sliderX - 35, group.left.getY(), 30, rowHeight);
    group.rightCaption.setBounds(sliderX - 35, group.right.getY(), 30, rowHeight);
    addAndMakeVisible(group.leftCaption);
    addAndMakeVisible(group.rightCaption);

    // Values below 1 read "Off", matching loadGroup, which shows an Off channel as 0.
    group.left.textFromValueFunction = [](double value)
    { return value < 1.0 ? juce::String("Off") : juce::String(value, 2); };
    // The lambdas capture the group and its Fields by reference; both are members of this panel,
    // so they live as long as the sliders.
    group.left.onValueChange = [this, &group, &fields] { leftMoved(group, fields); };
    group.right.onValueChange = [this, &group, &fields] { rightMoved(group, fields); };
}

juce::Rectangle<int> PositionsPanel::externalInputArea() const
{
    return {5, externalInputTop - 5, width - 10, groupHeight};
}

juce::Rectangle<int> PositionsPanel::orchestralArea() const
{
    return {5, orchestralTop - 5, width - 10, groupHeight};
}

void PositionsPanel::refreshFromModel()
{
    fillWindchestSelector(windchestSelector, context.model.settings.outputCount, routing.outputsWindchest);

    const double highest = highestOutput(context.model.settings);
    for (auto* group : {&externalInput, &orchestral})
    {
        group->left.setRange(0.0, highest, positionStep);
        // The right slider never goes below 1, and its top is at least 1 + positionStep, so its
        // range is not empty when highestOutput gives 1.
        group->right.setRange(1.0, std::max(highest, 1.0 + positionStep), positionStep);
    }
    loadGroup(externalInput, externalFields);
    loadGroup(orchestral, orchestralFields);
    updateWarnings();
}

void PositionsPanel::loadGroup(Group& group, const Fields& fields)
{
    const auto& settings = context.model.settings;
    const auto w = static_cast<std::size_t>(windchest());
    const int left = (settings.*fields.left)[w];
    // A stored left byte equal to positionOff means Off: the left slider shows 0 and the right
    // slider and its caption are hidden.
    const bool off = left == positionOff;
    // Loading uses dontSendNotification, so leftMoved and rightMoved do not run and nothing is
    // sent.
    group.left.setValue(off ? 0.0 : positionOfByte(left), juce::dontSendNotification);
    group.left.updateText();
    group.right.setValue(positionOfByte((settings.*fields.right)[w]), juce::dontSendNotification);
    showRight(group, !off);
}

void PositionsPanel::showRight(Group& group, bool shown)
{
    group.right.setVisible(shown);
    group.rightCaption.setVisible(shown);
}

void PositionsPanel::updateWarnings()
{
    const auto& settings = context.model.settings;
    const auto w = static_cast<std::size_t>(windchest());
    for (auto [group, fields] :
         {std::pair{&externalInput, &externalFields}, std::pair{&orchestral, &orchestralFields}})
        group->warning.setVisible(outputPairRoutingWarning(settings, (settings.*(fields->left))[w],
                                                           (settings.*(fields->right))[w]));
}

void PositionsPanel::leftMoved(Group& group, const Fields& fields)
{
    auto& settings = context.model.settings;
    const auto w = static_cast<std::size_t>(windchest());
    auto& offFlagByte = (settings.*fields.off)[w];
    auto& left = (settings.*fields.left)[w];
    auto& right = (settings.*fields.right)[w];
    // The channel counts as Off when either its off flag or its left byte says so.
    const bool wasOff = offFlagByte != 0 || left == positionOff;
    // moveLeftPosition limits the request by the right slider's value; its result can differ from
    // the request, so it is written back to the slider.
    const auto moved = moveLeftPosition(group.left.getValue(), group.right.getValue(), wasOff);
    group.left.setValue(moved.position, juce::dontSendNotification);
    group.left.updateText();
    showRight(group, !moved.off);

    auto edit = context.beginEdit();
    edit.set(left, moved.byte);
    edit.set(offFlagByte, static_cast<std::uint8_t>(moved.off ? offFlag : 0));
    // Both channels are sent, because the right message depends on the left one's Off state
    // (rightMessageByte). The lambda reads the model bytes by reference when it is called.
    edit.messages(
        [&left, &right, &offFlagByte, &fields, w]
        {
            return std::vector<wire::Bytes>{
                messages::organSetting(fields.leftCommand, static_cast<int>(w), left),
                messages::organSetting(fields.rightCommand, static_cast<int>(w),
                                       rightMessageByte(offFlagByte != 0, right))};
        });
    context.edits.apply(edit);
    positionsEdited();
}

void PositionsPanel::rightMoved(Group& group, const Fields& fields)
{
    // The right slider cannot pass the left one; it is only reset when the limit changed the
    // value.
    const double position = moveRightPosition(group.right.getValue(), group.left.getValue());
    if (position != group.right.getValue())
        group.right.setValue(position, juce::dontSendNotification);

    auto& right = (context.model.settings.*fields.right)[static_cast<std::size_t>(windchest())];
    auto edit = context.beginEdit();
    // The stored byte comes from the limited position, not from the raw slider value.
    edit.set(right, static_cast<std::uint8_t>(byteOfPosition(position)));
    // The windchest is captured by value now, while the right byte is read by reference when the
    // message is built.
    edit.message([&right, &fields, w = windchest()]
                 { return messages::organSetting(fields.rightCommand, w, right); });
    context.edits.apply(edit);
    positionsEdited();
}

void PositionsPanel::positionsEdited()
{
    // Every position edit rechecks the routing before the warning icons are refreshed, so the
    // icons follow the updated check.
    checkWindchestRouting(context.model, routing, context.alerts);
    updateWarnings();
    if (onPositionsChanged)
        onPositionsChanged();
}

void PositionsPanel::windchestChosen()
{
    // Selector ids start at 1, so the windchest index is id - 1; an index isValidWindchest rejects
    // leaves everything as it was.
    const int chosen = windchestSelector.getSelectedId() - 1;
    if (!isValidWindchest(chosen))
        return;
    // Storing the choice in the shared routing state makes later edits and loads address this
    // windchest.
    routing.outputsWindchest = chosen;
    loadGroup(externalInput, externalFields);
    loadGroup(orchestral, orchestralFields);
    updateWarnings();
    if (onPositionsChanged)
        onPositionsChanged();
}
} // namespace orvane::outputs
