/*
 * Shows a modal alert window asking for a preset curve name and passes the typed text to a
 * callback when "Ok" closes it. createWindow builds the window and ask keeps it in window, so a
 * second ask destroys the first window; the SafePointer captured by the first callback then reads
 * null and that callback returns without reporting anything.
 */
#include "platform/PresetNamePrompt.h"

namespace orvane
{
namespace
{
constexpr const char* textFieldName = "text";
constexpr int okResult = 1;
constexpr int cancelResult = 0;
} // namespace

AlertWindowNamePrompt::AlertWindowNamePrompt(juce::Component& ownerComponent) : owner(ownerComponent) {}

AlertWindowNamePrompt::~AlertWindowNamePrompt() = default;

std::unique_ptr<juce::AlertWindow> AlertWindowNamePrompt::createWindow(juce::Component* associatedComponent)
{
    auto created = std::make_unique<juce::AlertWindow>("Enter Preset Curve Name",
                                                       "Before saving preset curve please enter name ID",
                                                       juce::MessageBoxIconType::NoIcon, associatedComponent);
    created->addTextEditor(textFieldName, "Please enter your curve preset name here", "Name:");
    created->addButton("Ok", okResult);
    created->addButton("Cancel", cancelResult);
    return created;
}

void AlertWindowNamePrompt::ask(OnName onName)
{
    // Assigning here destroys any window still open from an earlier ask, which is what silences
    // that earlier callback.
    window = createWindow(&owner);
    window->setLookAndFeel(&owner.getLookAndFeel());

    // The answer of a window replaced in the meantime is never reported.
    juce::Component::SafePointer<juce::AlertWindow> shown(window.get());
    // The final false leaves the window to the unique_ptr in window instead of having it deleted
    // on dismissal.
    window->enterModalState(true,
                            juce::ModalCallbackFunction::create(
                                [this, shown, onName](int result)
                                {
                                    if (shown == nullptr)
                                        return;
                                    // The text is read before window is reset, because the reset
                                    // destroys the AlertWindow that shown points to.
                                    const juce::String name = shown->getTextEditorContents(textFieldName);
                                    window = nullptr;
                                    if (result == okResult && onName)
                                        onName(name);
                                }),
                            false);
}
} // namespace orvane
