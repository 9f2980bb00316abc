/*
 * Returns the window title as a literal that lives forever.
 */
#include "model/EditorIdentity.h"

namespace orvane
{
const char* editorWindowTitle()
{
    return "OrvanePlus Editor v1.1.4";
}
} // namespace orvane
