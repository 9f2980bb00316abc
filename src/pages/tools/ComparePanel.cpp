#include "pages/tools/ComparePanel.h"

namespace orvane
{
namespace
{
constexpr float titleFontHeight = 20.0f;
} // namespace

ComparePanel::ComparePanel(EditorContext& editorContext) : context(editorContext)
{
    setInterceptsMouseClicks(false, true);
    setBounds(left, top, width, height);
    title.setText("COMPARE", juce::dontSendNotification);
    title.setFont(juce::Font(titleFontHeight, juce::Font::bold));
    title.setJustificationType(juce::Justification::centred);
    title.setBounds(0, 10, width, 30);
    hint.setText("Changes since the configuration was downloaded", juce::dontSendNotification);
    hint.setJustificationType(juce::Justification::centred);
    hint.setBounds(10, 45, width - 20, 30);
    compareButton.setBounds((width - 140) / 2, 88, 140, 40);
    compareButton.onClick = [this] { compareWithDownload(); };
    for (juce::Component* child : std::initializer_list<juce::Component*>{&title, &hint, &compareButton})
        addAndMakeVisible(child);
}

ComparePanel::~ComparePanel()
{
    closeView();
}

void ComparePanel::compareWithDownload()
{
    if (context.downloadedConfiguration == nullptr)
    {
        context.alerts.show(
            {"Compare", "No configuration has been downloaded yet.", {}, juce::MessageBoxIconType::InfoIcon});
        return;
    }
    compareWith(context.downloadedConfiguration, "Changes since the download");
}

void ComparePanel::compareWith(std::shared_ptr<const OrganModel> reference, const juce::String& viewTitle)
{
    closeView();
    auto* editor = getTopLevelComponent();
    view = std::make_unique<CompareView>(context, std::move(reference), viewTitle);
    // Closed after the click that asks for it has finished with the view's button.
    view->onClose = [this]
    {
        juce::MessageManager::callAsync(
            [panel = juce::Component::SafePointer<ComparePanel>(this)]
            {
                if (panel != nullptr)
                    panel->closeView();
            });
    };
    view->setBounds(editor->getLocalBounds());
    editor->addAndMakeVisible(*view);
    view->toFront(true);
}

void ComparePanel::closeView()
{
    if (view == nullptr)
        return;
    if (auto* parent = view->getParentComponent())
        parent->removeChildComponent(view.get());
    view.reset();
}
} // namespace orvane
