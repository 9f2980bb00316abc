#pragma once

#include "platform/FileDialogs.h"
#include "platform/ReverbPresetPrompt.h"

#include <vector>

namespace orvane::testing
{
// File dialogs that record what the editor asked and answer when the test says so.
class ScriptedFileDialogs : public FileDialogs
{
public:
    struct Asked
    {
        bool save = false;
        Request request;
        OnChosen onChosen;
    };

    void chooseFileToOpen(const Request& request, OnChosen onChosen) override
    {
        asked.push_back({false, request, std::move(onChosen)});
    }
    void chooseFileToSave(const Request& request, OnChosen onChosen) override
    {
        asked.push_back({true, request, std::move(onChosen)});
    }

    // The user chooses this file in the last dialog.
    void choose(const juce::File& file)
    {
        if (!asked.empty() && asked.back().onChosen)
            asked.back().onChosen(file);
    }

    std::vector<Asked> asked;
};

// A reverb preset prompt that records the question and answers as the test says.
class ScriptedReverbPresetPrompt : public ReverbPresetPrompt
{
public:
    void ask(const juce::String& suggestedName, const NameRule& nameRule, OnChosen onChosen) override
    {
        suggestions.add(suggestedName);
        rule = nameRule;
        pending = std::move(onChosen);
    }

    // "Ok" with this preset (0..3) and name.
    void answer(int presetIndex, const juce::String& name)
    {
        if (auto onChosen = std::exchange(pending, nullptr))
            onChosen(presetIndex, name);
    }
    // "Cancel".
    void cancel() { pending = nullptr; }

    juce::StringArray suggestions;
    NameRule rule;
    OnChosen pending;
};
} // namespace orvane::testing
