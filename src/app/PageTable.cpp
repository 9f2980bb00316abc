/*
 * Builds the table through which the deck makes its pages by id: for each page, its tab picture,
 * its tab title and the function that makes it. Most pages are made from the editor context alone.
 * The voicing page and the outputs page get extra pieces of the materials, and the makers for
 * TUNING, the alternative voices and TOOLS move their environment out of the materials. A
 * compile-time check keeps the entries in id order, with tab titles only on the tab pages.
 */
#include "app/PageTable.h"

#include "pages/attributes/VoiceAttributesPage.h"
#include "pages/outputs/OutputsPage.h"
#include "pages/setup/SetupPage.h"
#include "pages/stops/StopsPage.h"
#include "pages/voicing/AdvancedStopPage.h"
#include "pages/voicing/VoiceParametersPage.h"
#include "pages/voicing/WindchestPanel.h"

namespace orvane
{
namespace
{
// The maker for every page whose constructor takes nothing but the editor context.
template <typename PageType> std::unique_ptr<Page> makePage(PageMaterials& materials)
{
    return std::make_unique<PageType>(materials.context);
}

// The parameter panels above, the windchest below. The panels' refresh pairs a basic voice's stop
// with its neighbour before the windchest mirrors onto it, so the panels come first.
std::unique_ptr<Page> makeVoicingPage(PageMaterials& materials)
{
    auto voicing = std::make_unique<CompositePage>();
    voicing->addPart(std::make_unique<VoiceParametersPage>(materials.context, materials.lookAndFeel));
    voicing->addPart(std::make_unique<WindchestPanel>(materials.context));
    return voicing;
}

std::unique_ptr<Page> makeOutputsPage(PageMaterials& materials)
{
    // The outputs page gets the context and, as a second argument, the routing-check state held in
    // that same context, which the voicing page also reads.
    return std::make_unique<OutputsPage>(materials.context, materials.context.routing);
}

std::unique_ptr<Page> makeTuningPage(PageMaterials& materials)
{
    // std::move hands the page the tuning environment, so the materials hold only a moved-from one
    // after this call.
    return std::make_unique<TuningPage>(materials.context, std::move(materials.tuning));
}

std::unique_ptr<Page> makeAlternativeVoicesPage(PageMaterials& materials)
{
    return std::make_unique<AlternativeVoicesPage>(materials.context, std::move(materials.voices));
}

std::unique_ptr<Page> makeToolsPage(PageMaterials& materials)
{
    return std::make_unique<ToolsPage>(materials.context, std::move(materials.tools));
}

constexpr bool listsEveryPageInOrder(const std::array<PageEntry, pageCount>& table)
{
    // For each id, the entry at that position must carry that id and must have a tab title exactly
    // when the id is below tabCount. For example, entry 6 passes with a null title, but a null
    // title at entry 2 fails.
    for (int mode = 0; mode < pageCount; ++mode)
        if (table[static_cast<std::size_t>(mode)].mode != mode ||
            (table[static_cast<std::size_t>(mode)].tabTitle != nullptr) != (mode < tabCount))
            return false;
    return true;
}
} // namespace

// Constexpr so that the static_assert below can check it while compiling; other files see it
// through the extern const declaration.
constexpr std::array<PageEntry, pageCount> pageTable{{
    {stopsPage, "edit", "STOPS", makePage<StopsPage>},
    {voicingPage, "voices", "VOICING", makeVoicingPage},
    {tuningPage, "tuning", "TUNING", makeTuningPage},
    {setupPage, "setup", "SETUP", makePage<SetupPage>},
    {outputsPage, "output", "OUTPUTS", makeOutputsPage},
    {toolsPage, "settings", "TOOLS", makeToolsPage},
    {voiceAttributesPage, nullptr, nullptr, makePage<VoiceAttributesPage>},
    {alternativeVoicesPage, nullptr, nullptr, makeAlternativeVoicesPage},
    {advancedStopPage, nullptr, nullptr, makePage<AdvancedStopPage>},
}};
// An entry added out of id order, or a tab title on a sub-page, stops the build here instead of
// showing the wrong page at run time.
static_assert(listsEveryPageInOrder(pageTable), "one entry per page id, in id order, the tab pages first");
} // namespace orvane
