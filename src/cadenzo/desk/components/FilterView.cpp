/*
 * Shows the search fields and turns them into a SongFilter. An edit, a tick or a reset leads to
 * CHANGE_FILTER_EVENT, which carries no data, so a listener calls songFilter() to read the fields
 * afresh. The tick box starts from _checkArtistRecord and is written back to it, while the keyword
 * and the minutes start anew with each view.
 */
#include "cadenzo/desk/components/FilterView.h"

#include "cadenzo/data/Translation.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/fonts/FontsManager.h"

namespace cadenzo {

namespace {

constexpr const char* FORMAT = FontsManager::DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT;
constexpr const char* DEFAULT_MINUTES = "1";
constexpr double LABEL_WIDTH = 75;

} // namespace

FilterView::FilterView(double height, double rowHeight, double margin) : BaseView(height, margin) {
    _hideUnknownArtist->setLabel(Translation::_LOCALE_WORD_SHOW_UNKNOWN_ARTIST());
    _hideUnknownArtist->styleNameList().add(FORMAT);
    _hideUnknownArtist->setIsSelected(_checkArtistRecord.value().toBool());
    _txtMinDuration->setPrompt(DEFAULT_MINUTES);
    _txtMinDuration->setText(DEFAULT_MINUTES);
    // Limits the characters, not the value: 12 can still be typed.
    _txtMinDuration->setRestrict("1-7");
    layOut(rowHeight);

    // Attached last, so that filling in the starting values above reaches no handler.
    _txtKeyword->addEventListener(Event::CHANGE, this, &FilterView::dispatchChangeFilterEvent);
    _txtMinDuration->addEventListener(Event::CHANGE, this, &FilterView::dispatchChangeFilterEvent);
    _hideUnknownArtist->addEventListener(Event::CHANGE, this, &FilterView::checkArtistHandler);
}

SongFilter FilterView::songFilter() const {
    // Kept as a real, so that a very long number stays very large.
    const double minutes = std::max(orElse(textToNumber(_txtMinDuration->text()), Infinity), 1.0);
    return {_txtKeyword->text(), _hideUnknownArtist->isSelected(), minutes * 60};
}

void FilterView::clearFocus() {
    _txtKeyword->clearFocus();
    _txtMinDuration->clearFocus();
}

void FilterView::layOut(double rowHeight) {
    // The areas must exist before the calls below fill them. The blank cell of LABEL_WIDTH lines
    // the tick box up with the fields.
    _designer->buildStructure({{rowHeight, {{"keywordLabel", LABEL_WIDTH}, {"keyword"}}},
                               {rowHeight, {{LayoutCell::SPACE, LABEL_WIDTH}, {"unknown"}}},
                               {rowHeight, {{"durationLabel", LABEL_WIDTH}, {"minimum", 50}, {"maximum"}}},
                               {rowHeight, {{LayoutCell::SPACE}, {"reset", 100}}}});
    addText(GUIUtil::createGUIRenderer(Translation::_LOCALE_WORD_KEYWORD(), FORMAT), {"keywordLabel"});
    fill(_txtKeyword, {"keyword"});
    fill(_hideUnknownArtist, {"unknown"});
    addText(GUIUtil::createGUIRenderer(Translation::_LOCALE_WORD_DURATION(), FORMAT), {"durationLabel"});
    fill(_txtMinDuration, {"minimum"});
    // Only a caption: songFilter() passes on no upper limit.
    addText(GUIUtil::createGUIRenderer(" - " + Translation::_LOCALE_WORD_8_MINUTES(), FORMAT), {"maximum"});
    fill(GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_RESET(), FORMAT, [this] { resetHandler(); }),
         {"reset"});
}

void FilterView::checkArtistHandler() {
    // Stored first, so that a listener finds the record up to date.
    _checkArtistRecord.setValue(_hideUnknownArtist->isSelected());
    dispatchChangeFilterEvent();
}

void FilterView::resetHandler() {
    _txtKeyword->setText("");
    _hideUnknownArtist->setIsSelected(false);
    _txtMinDuration->setText(DEFAULT_MINUTES);
    dispatchChangeFilterEvent();
}

} // namespace cadenzo
