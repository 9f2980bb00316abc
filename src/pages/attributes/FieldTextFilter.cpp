/*
 * Cuts typed or pasted input so that the text left after replacing the selection fits the field's
 * UTF-8 byte limit.
 */
#include "pages/attributes/FieldTextFilter.h"

#include "pages/attributes/FieldText.h"

#include <string>

namespace orvane
{
juce::String FieldTextFilter::filterNewText(juce::TextEditor& editor, const juce::String& newInput)
{
    // The new input replaces the selection.
    const auto kept = editor.getText().getNumBytesAsUTF8() - editor.getHighlightedText().getNumBytesAsUTF8();
    // The subtraction is done only when kept is below the limit. Once the kept text fills the
    // field, room is 0 and all new input is dropped.
    const auto room = kept < fieldTextBytes ? fieldTextBytes - kept : 0;
    const auto input = newInput.toStdString();
    const auto fitted = fitUtf8(input, room);
    return juce::String::fromUTF8(fitted.data(), static_cast<int>(fitted.size()));
}
} // namespace orvane
