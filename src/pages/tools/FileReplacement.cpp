/*
 * Writes the bytes into a sibling temporary file and moves it over the target, deleting the
 * temporary on any failure so the target keeps its old content.
 */
#include "pages/tools/FileReplacement.h"

namespace orvane
{
bool replaceFileContent(const juce::File& target, const void* data, std::size_t size)
{
    const juce::File temporary = target.getSiblingFile(target.getFileName() + ".tmp");
    if (temporary.existsAsFile())
        temporary.deleteFile(); // left by a write that failed
    bool written = false;
    {
        juce::FileOutputStream out(temporary);
        written = out.openedOk() && out.write(data, size);
        out.flush();
        written = written && !out.getStatus().failed();
    }
    if (written && temporary.replaceFileIn(target))
        return true;
    if (temporary.existsAsFile())
        temporary.deleteFile();
    return false;
}
} // namespace orvane
