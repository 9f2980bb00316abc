/*
 * Shows the organ's stops as tabs, one container per section with a radio section button above it.
 * buildFromModel fills each container with stop tabs on a grid (paired noise stops in a corner of
 * their own) and, for sections below couplerSectionLimit, adds 8' coupler tabs after the stops,
 * then records stopsLayout; refreshFromModel rebuilds only when that layout has changed, else
 * updates texts and toggle states. Clicks become edits through the context; a double-clicked
 * (dimmed) tab selects its stop and opens the stop menu, and while a swap waits, the next stop
 * click completes it. Stop tabs are indexed by stop number and coupler tabs by coupler slot;
 * either may be null.
 */
#include "pages/stops/StopsPage.h"

#include "editor/Panels.h"

#include "editor/PageMode.h"
#include "protocol/MessageCatalogue.h"

#include <algorithm>
#include <string>

namespace orvane
{
namespace
{
constexpr int couplerPitch = 2; // 8'
constexpr int sectionRadioGroup = 3;
constexpr int sectionFadeMs = 200;

// Section buttons run across the top of the page; below them each section has a container
// holding its tabs.
constexpr int sectionButtonY = 45;
constexpr int sectionButtonHeight = 40;
const juce::Rectangle<int> containerBounds{0, 78, 1024, 698};

// Positions inside a section's container.
constexpr int gridLeft = 57;
constexpr int gridTop = 41;
constexpr int columnStep = 92;
constexpr int rowStep = 121;
constexpr int tabWidth = 91;
constexpr int tabHeight = 120;
constexpr int pairedNoiseLeft[] = {748, 840};
constexpr int pairedNoiseTop = 473;
constexpr int pairedNoiseHeight = 60;

// The tracker noise corner of the page (label and panel), in page coordinates.
const juce::Rectangle<int> trackerNoiseLabelBounds{701, 511, 278, 40};
const juce::Rectangle<int> trackerNoisePanel{701, 511, 280, 105};

const juce::Colour redTabText{0xffc70202};
const juce::Colour blackTabText{0xff000000};

juce::Rectangle<int> gridBounds(int position)
{
    // Each column adds 92 to x and each row 121 to y: column 1, row 1 starts at (149, 162).
    const int column = position % StopsPage::gridColumns;
    const int row = position / StopsPage::gridColumns;
    return {gridLeft + columnStep * column, gridTop + rowStep * row, tabWidth, tabHeight};
}

juce::Rectangle<int> pairedNoiseBounds(int count)
{
    // Alternates between the two x positions by the running count: 0 gives 748, 1 gives 840, 2
    // gives 748 again.
    return {pairedNoiseLeft[count % 2], pairedNoiseTop, tabWidth, pairedNoiseHeight};
}

juce::String toString(std::string_view text)
{
    return juce::String(std::string(text));
}

// The sections, each stop's section and family, and the couplers: what decides where the tabs are.
std::vector<int> stopsLayout(const OrganModel& model)
{
    // A flat list: the section count, each section's stop count, each stop's section and family,
    // then each coupler's valid flag, source, target and pitch. Two layouts are equal only when
    // all of these match, so a stop changing section changes it.
    const int sections = std::min<int>(model.info.sectionCount, maxSections);
    if (sections == 0)
        return {};
    // Braces make a vector holding one element, the count, not one with that many elements.
    std::vector<int> layout{sections};
    for (int section = 0; section < sections; ++section)
        layout.push_back(model.sections[static_cast<std::size_t>(section)].stopCount);
    for (int stop = 0; stop < std::min(receivedStopCount(model), maxStops); ++stop)
    {
        const auto& record = model.stops[static_cast<std::size_t>(stop)];
        layout.insert(layout.end(), {record.section, record.family});
    }
    for (const auto& coupler : model.couplers)
        layout.insert(layout.end(), {coupler.valid, coupler.source, coupler.target, coupler.pitch});
    return layout;
}

template <typename Owned> Owned* elementAt(const std::vector<std::unique_ptr<Owned>>& items, int index)
{
    // Null for a negative or too large index, and for a slot that was sized but never filled.
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].get()
                                                                : nullptr;
}
} // namespace

StopsPage::StopsPage(EditorContext& editorContext) : context(editorContext)
{
    setSize(1024, 620);
    trackerNoiseLabel.setFont(juce::Font(20.0f, juce::Font::bold));
    trackerNoiseLabel.setBounds(trackerNoiseLabelBounds);
    // The label lets clicks through to what lies under it.
    trackerNoiseLabel.setInterceptsMouseClicks(false, false);
    addChildComponent(trackerNoiseLabel);

    // Shows the menu asynchronously at the mouse position; the chosen id reaches the callback
    // later.
    launchMenu = [](juce::PopupMenu menu, std::function<void(int)> chosen)
    { menu.showMenuAsync(juce::PopupMenu::Options().withMousePosition(), std::move(chosen)); };
    // The voice button belongs to the shared header, so the destructor removes this handler again.
    context.header.voiceButton.onClick = [this] { voiceButtonClicked(); };
    // A change to the stop list rewrites the tab texts.
    stopListSubscription = context.topics.stopListChanged.subscribe([this] { showStopTexts(); });
}

StopsPage::~StopsPage()
{
    context.header.voiceButton.onClick = nullptr;
}

juce::TextButton* StopsPage::getSectionButton(int section) const
{
    return elementAt(sectionButtons, section);
}

juce::Component* StopsPage::getSectionContainer(int section) const
{
    return elementAt(sectionContainers, section);
}

CustomTextButtonStop* StopsPage::getStopButton(int stop) const
{
    return elementAt(stopButtons, stop);
}

CustomTextButtonStop* StopsPage::getCouplerButton(int slot) const
{
    return elementAt(couplerButtons, slot);
}

// ---- Building ----------------------------------------------------------------------------------

void StopsPage::buildFromModel()
{
    // Starts from empty vectors, with any waiting swap forgotten.
    clearOrganData();
    const auto& model = context.model;
    const int sections = std::min<int>(model.info.sectionCount, maxSections);
    // Slots that get no tab stay null: couplers that are invalid or of another pitch, and stops
    // outside every section's range.
    stopButtons.resize(static_cast<std::size_t>(receivedStopCount(model)));
    couplerButtons.resize(maxCouplers);

    int pairedNoiseCount = 0; // one count over the whole organ
    for (int section = 0; section < sections; ++section)
    {
        auto& container = addSection(section, sections);
        int gridPosition = 0;
        const auto range = sectionStops(model, section);
        // The range end is capped at the received stop count, so a section's range cannot index
        // past stopButtons.
        for (int stop = range.first; stop < std::min(range.end(), getNumStops()); ++stop)
            addStopButton(stop, section, container, gridPosition, pairedNoiseCount);
        if (section < couplerSectionLimit)
            addCouplerButtons(section, container, gridPosition);
    }
    // The current stop's section is shown; with no current stop (-1) or no such section, section 0
    // is used instead.
    int shown = sectionOf(context.currentStop());
    if (getSectionButton(shown) == nullptr)
        shown = 0;
    if (auto* button = getSectionButton(shown))
        button->setToggleState(true, juce::dontSendNotification);
    showSection(shown);
    updateTrackerNoise();
    // Recorded last, from the model just built, for refreshFromModel to compare against.
    builtLayout = stopsLayout(model);
}

void StopsPage::stopsRearranged()
{
    builtLayout = stopsLayout(context.model);
}

int StopsPage::getNumStops() const
{
    return static_cast<int>(stopButtons.size());
}

juce::Component& StopsPage::addSection(int section, int sectionCount)
{
    auto& container = *sectionContainers.emplace_back(std::make_unique<juce::Component>());
    container.setBounds(containerBounds);
    container.setInterceptsMouseClicks(false, true);
    addChildComponent(container);

    // The page width is shared out: with 4 sections, each button is 256 wide. sectionCount is at
    // least 1 here, since only the build loop calls this.
    const int width = getWidth() / sectionCount;
    auto& button = *sectionButtons.emplace_back(std::make_unique<juce::TextButton>(
        toString(textOf(context.model.sections[static_cast<std::size_t>(section)].name))));
    button.setBounds(section * width, sectionButtonY, width, sectionButtonHeight);
    button.setRadioGroupId(sectionRadioGroup);
    button.setClickingTogglesState(true);
    button.onClick = [this, section] { sectionClicked(section); };
    addAndMakeVisible(button);
    return container;
}

void StopsPage::addStopButton(int stop, int section, juce::Component& container, int& gridPosition,
                              int& pairedNoiseCount)
{
    const auto& record = context.model.stops[static_cast<std::size_t>(stop)];
    // The tab is stored at the stop's own index, so getStopButton(stop) finds it.
    auto& button = *(stopButtons[static_cast<std::size_t>(stop)] = std::make_unique<CustomTextButtonStop>());
    showStopText(button, record, section);
    button.setToggleState(record.isOn != 0, juce::dontSendNotification);
    // Zero gives the red outline.
    button.setOutlineDark(record.localOn);
    button.setClickingTogglesState(true);
    // A paired noise stop takes no grid position, so the following tabs close up behind it.
    if (isPairedNoiseFamily(record.family))
    {
        button.setStopButtonColours(pairedNoiseStopColours);
        button.setBounds(pairedNoiseBounds(pairedNoiseCount++));
    }
    else
    {
        button.setBounds(gridBounds(gridPosition++));
    }
    button.onClick = [this, stop] { stopClicked(stop); };
    container.addAndMakeVisible(button);
}

void StopsPage::addCouplerButtons(int section, juce::Component& container, int& gridPosition)
{
    const auto sectionName = toString(textOf(context.model.sections[static_cast<std::size_t>(section)].name));
    for (int other = 0; other < maxSections; ++other)
    {
        // A negative slot means no coupler exists for this pair of sections.
        const int slot = couplerSlot(couplerPitch, section, other);
        if (slot < 0)
            continue;
        const auto& coupler = context.model.couplers[static_cast<std::size_t>(slot)];
        // A slot past the 8' rows belongs to another pitch; it is not this section's coupler.
        if (coupler.valid == 0 || coupler.pitch != couplerPitch || coupler.target != section ||
            coupler.source == coupler.target)
            continue;
        auto& button =
            *(couplerButtons[static_cast<std::size_t>(slot)] = std::make_unique<CustomTextButtonStop>());
        const auto name = toString(textOf(coupler.name));
        button.setStopText(name);
        button.setName(name);
        // The id joins the tab text and the section name with ':'.
        button.setComponentID(name + ":" + sectionName);
        button.setTextColour(blackTabText);
        button.setToggleState(coupler.state != 0, juce::dontSendNotification);
        button.setClickingTogglesState(true);
        button.setBounds(gridBounds(gridPosition++));
        button.onClick = [this, slot] { couplerClicked(slot); };
        container.addAndMakeVisible(button);
    }
}

void StopsPage::showStopText(CustomTextButtonStop& button, const StopRecord& record, int section)
{
    const auto label = toString(textOf(record.label));
    const auto sectionName = toString(textOf(context.model.sections[static_cast<std::size_t>(section)].name));
    button.setStopText(label);
    button.setName(toString(textOf(record.name)));
    button.setComponentID(label + ":" + sectionName);
    // Colour 1 gives red text; every other value gives black.
    button.setTextColour(record.tabColour == 1 ? redTabText : blackTabText);
    button.repaint();
}

void StopsPage::showStopTexts()
{
    for (int stop = 0; stop < getNumStops(); ++stop)
        if (auto* button = getStopButton(stop))
        {
            const auto& record = context.model.stops[static_cast<std::size_t>(stop)];
            // A stop whose section is out of range keeps its old text, since the section name is
            // read from model.sections.
            if (record.section < maxSections)
                showStopText(*button, record, record.section);
        }
}

// ---- Following the model -----------------------------------------------------------------------

void StopsPage::refreshFromModel()
{
    const auto& model = context.model;
    // When the layout still matches, only texts and toggle states are updated below.
    if (stopsLayout(model) != builtLayout)
        buildFromModel(); // a new configuration with other stops (a swap, another pipe set)
    showStopTexts();
    for (int stop = 0; stop < getNumStops(); ++stop)
        if (auto* button = getStopButton(stop))
        {
            const auto& record = model.stops[static_cast<std::size_t>(stop)];
            // No notification, so following the model sends no edit back.
            button->setToggleState(record.isOn != 0, juce::dontSendNotification);
            button->setOutlineDark(record.localOn);
        }
    // couplerButtons has maxCouplers slots after a build and none after clearOrganData.
    for (int slot = 0; slot < static_cast<int>(couplerButtons.size()); ++slot)
        if (auto* button = getCouplerButton(slot))
            button->setToggleState(model.couplers[static_cast<std::size_t>(slot)].state != 0,
                                   juce::dontSendNotification);
    updateTrackerNoise();
}

void StopsPage::clearOrganData()
{
    stopButtons.clear();
    couplerButtons.clear();
    sectionButtons.clear();
    sectionContainers.clear();
    builtLayout.clear();
    // The tabs are gone, so a waiting swap is dropped and no stop's menu stays pending.
    swap.forget();
    menuStop = -1;
    updateTrackerNoise();
}

void StopsPage::currentStopChanged(int stop)
{
    if (auto* button = getStopButton(stop))
        setVoiceButton(button->getToggleState());
    if (auto* sectionButton = getSectionButton(sectionOf(stop)))
        sectionButton->setToggleState(true, juce::sendNotificationSync);
    updateTrackerNoise();
}

void StopsPage::stopSwitched(int stop)
{
    if (auto* button = getStopButton(stop))
        button->setToggleState(context.model.stops[static_cast<std::size_t>(stop)].isOn != 0,
                               juce::dontSendNotification);
    // The voice button mirrors the current stop, which need not be the one switched.
    if (auto* current = getStopButton(context.currentStop()))
        setVoiceButton(current->getToggleState());
}

void StopsPage::pageShown()
{
    // Coming back to the page shows the current stop's section, whatever was shown before.
    const int section = sectionOf(context.currentStop());
    // With no current stop or no such section, the page shows what it showed before.
    if (auto* button = getSectionButton(section))
    {
        button->setToggleState(true, juce::dontSendNotification);
        showSection(section);
    }
}

void StopsPage::paint(juce::Graphics& g)
{
    // The label and its panel follow the current stop's section at every paint.
    updateTrackerNoise();
    if (!trackerNoiseLabel.isVisible())
        return;
    // The panel is drawn at the tracker noise rectangle shifted by the offset that
    // useWindowCoordinates returns.
    const auto place = panels::useWindowCoordinates(g, *this);
    panels::drawPanel(g, trackerNoisePanel + place);
}

// ---- Clicks ------------------------------------------------------------------------------------

void StopsPage::sectionClicked(int section)
{
    auto* button = getSectionButton(section);
    if (button == nullptr || !button->getToggleState() || !isStopsPageShown())
        return; // the radio group turning this button off, or another page is shown
    showSection(section);
    if (section == sectionOf(context.currentStop()))
        return;

    // The first stop of the section that is on is selected, else its first stop. Example: stops 10
    // to 15 with 12 and 14 on selects 12.
    const auto range = sectionStops(context.model, section);
    const int end = std::min(range.end(), getNumStops());
    // A section without stops is only shown; the current stop stays.
    if (range.first >= end)
        return;
    int chosen = range.first;
    for (int stop = range.first; stop < end; ++stop)
        if (context.model.stops[static_cast<std::size_t>(stop)].isOn != 0)
        {
            chosen = stop;
            break;
        }
    selectStop(chosen);
}

void StopsPage::stopClicked(int stop)
{
    auto* button = getStopButton(stop);
    if (button == nullptr)
        return;
    auto& record = context.model.stops[static_cast<std::size_t>(stop)];
    if (!isStopsPageShown())
    {
        // A click that arrives after the page was left changes nothing.
        button->clearDim();
        button->setToggleState(record.isOn != 0, juce::dontSendNotification);
        return;
    }

    // With a swap's source chosen, the click completes the swap instead of opening the menu.
    if (swap.isSourceChosen() && !swap.complete(stop))
    {
        button->setToggleState(record.isOn != 0, juce::dontSendNotification);
        return; // the source clicked again: the swap is given up
    }
    // A double click arrives with the dim flag set and the toggle state as it was, so the switch
    // below leaves the stop's state unchanged.
    const bool doubleClicked = button->isDimmed();
    if (doubleClicked)
    {
        selectStop(stop);
        menuStop = stop;
    }
    // A click on a stop of another section makes it current; after a double click selectStop has
    // already done so.
    if (sectionOf(context.currentStop()) != record.section)
        selectStop(stop);
    // The tab toggles itself on click, so its state is the state wanted for the stop; a partner
    // stop's tab is set to match.
    switchStop(stop, button->getToggleState());
    if (auto* current = getStopButton(context.currentStop()))
        setVoiceButton(current->getToggleState());
    // The menu opens last, once the stop is current and the voice button updated.
    if (doubleClicked)
        openStopMenu(stop);
}

void StopsPage::couplerClicked(int slot)
{
    auto* button = getCouplerButton(slot);
    if (button == nullptr)
        return;
    // A coupler opens no menu, so its dim flag is cleared at once and its next single click is not
    // blocked.
    button->clearDim();
    auto& coupler = context.model.couplers[static_cast<std::size_t>(slot)];
    if (!isStopsPageShown())
    {
        button->setToggleState(coupler.state != 0, juce::dontSendNotification);
        return;
    }
    auto edit = context.beginEdit();
    // The new toggle state becomes 1 or 0 in the model, and the edit sends setCoupler with it.
    edit.set(coupler.state, static_cast<std::uint8_t>(button->getToggleState() ? 1 : 0));
    edit.message([&coupler] { return messages::setCoupler(coupler); });
    context.edits.apply(edit);
}

void StopsPage::voiceButtonClicked()
{
    auto& voiceButton = context.header.voiceButton;
    const bool on = voiceButton.getToggleState();
    voiceButton.setButtonText(on ? "Voice ON" : "Voice OFF");
    const int stop = context.currentStop();
    // Without a valid current stop, only the button's own text changes.
    if (stop < 0 || stop >= receivedStopCount(context.model))
        return;
    if (auto* button = getStopButton(stop))
        button->setToggleState(on, juce::dontSendNotification);
    switchStop(stop, on);
}

// ---- Helpers -----------------------------------------------------------------------------------

void StopsPage::showSection(int section)
{
    // Every other container is hidden; the wanted one fades in only when hidden, so showing the
    // shown section again does not fade it a second time.
    for (int i = 0; i < static_cast<int>(sectionContainers.size()); ++i)
        if (i != section)
            sectionContainers[static_cast<std::size_t>(i)]->setVisible(false);
    auto* container = getSectionContainer(section);
    if (container != nullptr && !container->isVisible())
        juce::Desktop::getInstance().getAnimator().fadeIn(container, sectionFadeMs);
}

void StopsPage::selectStop(int stop)
{
    // Selector ids are the stop number plus one (stop 0 is id 1), because a ComboBox id of 0 means
    // no selection; the synchronous notification runs the selector's listeners before this
    // returns.
    context.header.stopSelector.setSelectedId(stop + 1, juce::sendNotificationSync);
}

void StopsPage::switchStop(int stop, bool on)
{
    // The edit may name a partner stop that switches along with this one; its tab is set to the
    // same state without notification.
    if (const auto partner = context.edits.switchStop(stop, on, {stopsPage, stop}))
        if (auto* button = getStopButton(*partner))
            button->setToggleState(on, juce::dontSendNotification);
}

void StopsPage::setVoiceButton(bool on)
{
    auto& voiceButton = context.header.voiceButton;
    voiceButton.setToggleState(on, juce::dontSendNotification);
    voiceButton.setButtonText(on ? "Voice ON" : "Voice OFF");
}

void StopsPage::updateTrackerNoise()
{
    const int section = sectionOf(context.currentStop());
    const auto range = sectionStops(context.model, section);
    bool hasPairedNoise = false;
    for (int stop = range.first; stop < std::min(range.end(), getNumStops()); ++stop)
        hasPairedNoise =
            hasPairedNoise || isPairedNoiseFamily(context.model.stops[static_cast<std::size_t>(stop)].family);
    // paint calls this on every paint, so it repaints only when the visibility actually changes;
    // otherwise each paint would ask for another.
    if (hasPairedNoise == trackerNoiseLabel.isVisible())
        return;
    trackerNoiseLabel.setVisible(hasPairedNoise);
    repaint();
}

int StopsPage::sectionOf(int stop) const
{
    // -1 for no stop or an index without a tab slot, which getSectionButton turns into null.
    return stop >= 0 && stop < getNumStops() ? context.model.stops[static_cast<std::size_t>(stop)].section
                                             : -1;
}

bool StopsPage::isStopsPageShown() const
{
    // A click on a tab while another page mode is active is treated as arriving after the page was
    // left.
    return context.hub.getPageMode() == stopsPage;
}
} // namespace orvane
