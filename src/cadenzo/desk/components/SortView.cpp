/*
 * Offers the sort keys as a grid of checks and keeps exactly one ticked. Every choice, the initial
 * one included, passes through dispatchChangeSortEvent, which updates the key, the ticks and the
 * stored value before it announces the change. Listeners can therefore read the new key from
 * sortKey when the event arrives.
 */
#include "cadenzo/desk/components/SortView.h"

#include "cadenzo/data/Translation.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/fonts/FontsManager.h"

namespace cadenzo {

namespace {

constexpr const char* FORMAT = FontsManager::DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT;

/// Column by column.
constexpr std::pair<SortKey, SharedText> CHOICES[] = {
    {SortKey::title, Translation::_LOCALE_WORD_TITLE},
    {SortKey::albumTitle, Translation::_LOCALE_WORD_ALBUM},
    {SortKey::artist, Translation::_LOCALE_WORD_ARTIST},
    {SortKey::lastDate, Translation::_LOCALE_WORD_LAST_PLAY},
    {SortKey::difficultyScale, Translation::_LOCALE_LABEL_DIFFICULTY},
    {SortKey::rank, Translation::_LOCALE_WORD_RANK},
};
// Two columns of this many rows must offer a cell for each entry in CHOICES, now 2 * 3 = 6.
constexpr size_t NUM_ROWS = 3;
constexpr double COLUMN_WIDTH = 130;

std::string checkArea(size_t index) {
    return GUIDesigner::partName("check", index);
}

} // namespace

SortView::SortView(double height, double rowHeight, double margin) : BaseView(height, margin) {
    const LayoutCell side{LayoutCell::SPACE};
    std::vector<LayoutRow> rows = {{rowHeight, {side, {"label", 2 * COLUMN_WIDTH}, side}}};
    for (size_t row = 0; row < NUM_ROWS; ++row) {
        // Cells are numbered down the columns: the first row holds checks 0 and 3, so the
        // last-play choice heads the second column.
        rows.push_back(
            {rowHeight, {side, {checkArea(row), COLUMN_WIDTH}, {checkArea(row + NUM_ROWS), COLUMN_WIDTH}, side}});
    }
    _designer->buildStructure(rows);
    addText(GUIUtil::createGUIRenderer(Translation::_LOCALE_WORD_SORT_BY(), FORMAT), {"label"});

    for (const auto& [key, label] : CHOICES) {
        const auto check = make<Check>();
        check->setLabel(label());
        check->styleNameList().add(FORMAT);
        // The view decides which check is ticked, not the tap.
        check->setIsToggle(false);
        check->addEventListener(Event::TRIGGERED, this, [this, chosen = key] { dispatchChangeSortEvent(chosen); });
        // The number of checks so far serves as the cell's index, so this must run before the
        // check is added to the map.
        fill(check, {checkArea(_checks.size())});
        _checks[key] = check;
    }
    // Ticks the default and overwrites the value stored by an earlier run.
    dispatchChangeSortEvent(_sortKey);
}

void SortView::dispatchChangeSortEvent(SortKey key) {
    _sortKey = key;
    for (const auto& entry : _checks) {
        entry.second->setIsSelected(entry.first == key);
    }
    _recorder.setValue(static_cast<int>(key));
    dispatchEventWith(CHANGE_SORT_EVENT);
}

} // namespace cadenzo
