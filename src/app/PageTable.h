#pragma once

#include "editor/EditorContext.h"
#include "editor/Page.h"
#include "editor/PageMode.h"
#include "pages/tools/ToolsPage.h"
#include "pages/tuning/TuningPage.h"
#include "pages/voices/AlternativeVoicesPage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

namespace orvane
{
// What the pages are made from.
struct PageMaterials
{
    EditorContext& context;
    // The editor's own look (the voicing page's step sliders take it).
    juce::LookAndFeel& lookAndFeel;
    // The documents folder, random source and name prompt of the key-curve tools.
    TuningPage::Environment tuning;
    // The file dialogs, MIDI devices and link services of the TOOLS page.
    ToolsPage::Environment tools;
    // The voice file chooser and the upload of the alternative-voices page.
    AlternativeVoicesPage::Environment voices;
};

// One page of the editor: its id, the picture set and title of its tab (the six tab pages only),
// and how it is made. A page that is not built yet is an empty page.
struct PageEntry
{
    PageMode mode;
    const char* tabPicture;
    const char* tabTitle;
    std::unique_ptr<Page> (*make)(PageMaterials& materials);
};

// Every page in the order of its id; the first six are the tab pages (STOPS, VOICING, TUNING,
// SETUP, OUTPUTS, TOOLS), the last three the voicing sub-pages.
extern const std::array<PageEntry, pageCount> pageTable;
} // namespace orvane
