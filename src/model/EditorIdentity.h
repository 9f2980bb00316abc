#pragma once

namespace orvane
{
// The editor's identity: shown in the window title and reported to the organ by the link.
inline constexpr const char* editorName = "OrvanePlus Editor";
inline constexpr const char* editorVersionText = "1.1.4";
inline constexpr int editorVersion[3] = { 1, 1, 4 };

// "OrvanePlus Editor v1.1.4"
const char* editorWindowTitle();
} // namespace orvane
