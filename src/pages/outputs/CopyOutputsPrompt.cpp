/*
 * Builds the "Copy External Outs" window and runs it asynchronously. createWindow fills both lists
 * with the outputs numbered from 1, disables entries copyEntryEnabled rejects and preselects
 * firstCopyEntry in each. ask keeps the window in its window member and, on "Ok", reports the two
 * choices as 0-based outputs.
 */
#include "pages/outputs/CopyOutputsPrompt.h"

#include "pages/outputs/OutputsRules.h"

namespace orvane::outputs
{
namespace
{
constexpr const char* sourceList = "Copy";
constexpr const char* destinationList = "Paste";
constexpr int okResult = 1;
constexpr int cancelResult = 0;
} // namespace

AlertWindowCopyPrompt::AlertWindowCopyPrompt(juce::Component& ownerComponent) : owner(ownerComponent) {}

AlertWindowCopyPrompt::~AlertWindowCopyPrompt() = default;

std::unique_ptr<juce::AlertWindow> AlertWindowCopyPrompt::createWindow(const OrganModel& model,
                                                                       juce::Component* associatedComponent)
{
    auto created = std::make_unique<juce::AlertWindow>("Copy External Outs", "Select channels to copy",
                                                       juce::MessageBoxIconType::NoIcon, associatedComponent);
    juce::StringArray outputs;
    // Items added from a list get ids 1..n, so an item's id is its output number.
    for (int entry = 1; entry <= columnCount(model.settings); ++entry)
        outputs.add(juce::String(entry));
    for (const auto* name : {sourceList, destinationList})
    {
        created->addComboBox(name, outputs, name);
        auto* list = created->getComboBoxComponent(name);
        for (int entry = 1; entry <= outputs.size(); ++entry)
            list->setItemEnabled(entry, copyEntryEnabled(model, entry));
        list->setSelectedId(firstCopyEntry(model), juce::dontSendNotification);
    }
    created->addButton("Ok", okResult);
    created->addButton("Cancel", cancelResult);
    return created;
}

void AlertWindowCopyPrompt::ask(const OrganModel& model, OnChosen onChosen)
{
    window = createWindow(model, &owner);
    // The window takes the owner's look so it matches the page.
    window->setLookAndFeel(&owner.getLookAndFeel());

    // The answer of a window replaced in the meantime is never reported.
    juce::Component::SafePointer<juce::AlertWindow> shown(window.get());
    // The last argument leaves deletion to window, which a later ask replaces, destroying this
    // window.
    window->enterModalState(true,
                            juce::ModalCallbackFunction::create(
                                [this, shown, onChosen](int result)
                                {
                                    if (shown == nullptr)
                                        return;
                                    // The ids are read before window is reset below, since the
                                    // reset destroys the lists; id 0 (nothing selected) gives -1
                                    // and is not reported.
                                    const int source =
                                        shown->getComboBoxComponent(sourceList)->getSelectedId() - 1;
                                    const int destination =
                                        shown->getComboBoxComponent(destinationList)->getSelectedId() - 1;
                                    window = nullptr;
                                    if (result == okResult && onChosen && source >= 0 && destination >= 0)
                                        onChosen(source, destination);
                                }),
                            false);
}
} // namespace orvane::outputs
