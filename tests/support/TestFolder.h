#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace orvane::testing
{
// A folder of a test's own for the files a user would choose, removed with the test.
class TestFolder
{
public:
    TestFolder() { folder.createDirectory(); }
    ~TestFolder() { folder.deleteRecursively(); }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const juce::File& get() const { return folder; }

    // A file of these bytes in the folder (an empty one too), replacing one of that name.
    juce::File fileWith(const juce::String& name, const std::vector<std::uint8_t>& bytes) const
    {
        const juce::File file = folder.getChildFile(name);
        file.deleteFile();
        file.create();
        file.appendData(bytes.data(), bytes.size());
        return file;
    }

private:
    juce::File folder = juce::File::createTempFile("test-folder");
};
} // namespace orvane::testing
