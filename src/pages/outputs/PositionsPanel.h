#pragma once

#include "editor/EditorContext.h"
#include "model/RoutingChecks.h"

#include <functional>

namespace orvane::outputs
{
// The "Ext.In & Orch." panel: the windchest selector and, for the chosen windchest, where the
// external input and the orchestral voices lie across the outputs (left and right positions in
// quarter outputs, the left one switched Off below 1), each group with its routing warning.
class PositionsPanel : public juce::Component
{
public:
    static constexpr int width = 305;
    static constexpr int height = 310;

    PositionsPanel(EditorContext& context, RoutingCheckState& routing);

    // Fills the windchest selector and loads the sliders of the chosen windchest, without sending.
    void refreshFromModel();
    // Shows each warning icon when its group's positions meet a sub or general output.
    void updateWarnings();

    // The two framed groups, in this panel's coordinates.
    juce::Rectangle<int> externalInputArea() const;
    juce::Rectangle<int> orchestralArea() const;

    // A position moved (the main component repaints: its warnings follow the model).
    std::function<void()> onPositionsChanged;

    // One group: its title, the left and right sliders with their captions, and the warning.
    struct Group
    {
        juce::Label title;
        juce::Slider left;
        juce::Slider right;
        juce::Label leftCaption;
        juce::Label rightCaption;
        juce::ImageComponent warning;
    };

    juce::ComboBox windchestSelector;
    Group externalInput;
    Group orchestral;

private:
    struct Fields
    {
        WindchestBytes OrganSettings::*left;
        WindchestBytes OrganSettings::*right;
        WindchestBytes OrganSettings::*off;
        int leftCommand;
        int rightCommand;
    };

    void setUpGroup(Group& group, const juce::String& title, int top, const Fields& fields);
    void loadGroup(Group& group, const Fields& fields);
    void showRight(Group& group, bool shown);
    void leftMoved(Group& group, const Fields& fields);
    void rightMoved(Group& group, const Fields& fields);
    void windchestChosen();
    void positionsEdited();
    int windchest() const { return routing.outputsWindchest; }

    EditorContext& context;
    RoutingCheckState& routing;
    juce::Label windchestCaption;
    Fields externalFields;
    Fields orchestralFields;
};
} // namespace orvane::outputs
