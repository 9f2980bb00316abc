#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvane
{
// Lets a text editor take only what its organ text field can hold: typed or pasted text beyond the
// field's bytes of UTF-8 is left out, whole characters only, so the editor shows what is stored.
class FieldTextFilter : public juce::TextEditor::InputFilter
{
public:
    juce::String filterNewText(juce::TextEditor& editor, const juce::String& newInput) override;
};
} // namespace orvane
