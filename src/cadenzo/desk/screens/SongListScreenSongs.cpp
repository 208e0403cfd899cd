/*
 * Fills the song list and keeps the buttons, the details and the preview sound in step with the
 * selected row. readSongs gathers the rows in _originalData; changeFilterHandler narrows them to
 * _filteredData, and changeSortHandler orders a copy, adds the tutorial row and hands it to the
 * list. A new selection reaches changeSelectHandler through the list's CHANGE event. readSongs
 * comes before the first filtering, and filtering before sorting, as each step starts from what
 * the one before has stored.
 */
#include "cadenzo/desk/screens/SongListScreen.h"

#include "cadenzo/av/AVCenter.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/songs/BuiltInSongs.h"
#include "cadenzo/data/songs/EmbedSongData.h"
#include "cadenzo/desk/components/FilterView.h"
#include "cadenzo/desk/components/SongDetailView.h"
#include "cadenzo/desk/components/SongListItemRenderer.h"
#include "cadenzo/desk/components/SortView.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "vantor/data/settings/SettingManager.h"
#include "vantor/services/FacebookAnalytics.h"
#include "vantor/util/Shuffle.h"

namespace cadenzo {

namespace {

constexpr size_t ENOUGH_SONGS = 20;
constexpr double MIN_MISSION_DURATION = 150;
constexpr double PREVIEW_DELAY = 1.2;
constexpr double SCROLL_DURATION = 0.5;

template <class Song>
Ref<SongListItem> builtInRow(const BuiltInSong& song, const std::string& titleSuffix = {}) {
    return make<SongListItem>(nullptr, song.title + titleSuffix, song.artist, SongListItem::UNKNOWN, song.duration,
                              make<Song>(song.title, song.url, song.soundAsset));
}

bool isFitForMission(const SongListItem* row) {
    return row->isSupported() && row->duration() >= MIN_MISSION_DURATION &&
           row->duration() <= SongFilter::MAX_DURATION && row->artist() != SongListItem::UNKNOWN;
}

void setAvailable(Button* button, bool isAvailable) {
    button->setIsEnabled(isAvailable);
    button->setAlpha(isAvailable ? 0.999 : 0.5);
}

void explainDuplicate(const SoundItem& song) {
    using T = Translation;
    GUIUtil::createAlertOnIssue(
        verbatim(fmt::format("{}: \"{}\".\n\n{}:\n\n1. {}\n\n2. {}", T::_LOCALE_TITLE_DUPLICATE_SONG_INFO_A(),
                             song.title, T::_LOCALE_TITLE_DUPLICATE_SONG_INFO_B(),
                             T::_LOCALE_TITLE_DUPLICATE_SONG_INFO_C(), T::_LOCALE_TITLE_DUPLICATE_SONG_INFO_D())));
}

/// The blink of the selected row, which passes from skin to skin.
Ref<EffectJuggler> createRowBlink(DefaultTemplate* frame) {
    auto blink = startPulse(frame, nullptr, 0.5, 1);
    // A skin that loses the blink in mid-fade would stay faded, so it gets its opacity back. The
    // effect is held by a plain pointer, since a Ref inside its own callback would keep it alive
    // for good.
    blink->onPurgeFunc = [effect = blink.get()] {
        if (effect->target()) {
            effect->target()->setAlpha(0.9999);
        }
    };
    return blink;
}

} // namespace

Ref<BaseSongData> SongListScreen::selectedSongData() const {
    return selectedRow() ? selectedRow()->songData() : nullptr;
}

Ref<BaseSongData> SongListScreen::randomMissionSongData() const {
    return _missionData.empty() ? nullptr : _missionData[Shuffle::randomIndex(_missionData.size())]->songData();
}

void SongListScreen::chooseTutorial() {
    // The tutorial row is first only while no keyword is set, see changeSortHandler; during a
    // search this selects nothing.
    if (_list->dataProvider()->itemAt<SongListItem>(0) == tutorialData) {
        selectAndShow(0);
    }
}

void SongListScreen::readSongs() {
    // The tutorial row stays out of _originalData, so it is never filtered, sorted or drawn for a
    // mission.
    tutorialData = builtInRow<TutorialSongData>(TUTORIAL_SONG, " (" + GUIUtil::_LOCALE_TITLE_TUTORIAL() + ")");
    embedAData = builtInRow<EmbedSongData>(BUILT_IN_SONG_A);
    embedBData = builtInRow<EmbedSongData>(BUILT_IN_SONG_B);
    AVCenter* library = Constants::AV_CENTER_ANE();
    if (library->isSupported()) {
        library->refreshSoundItemList();
        for (const SoundItem& item : library->getSoundItemList()) {
            _originalData.emplace_back(make<SongListItem>()->setSoundItem(item));
        }
        _hasTooFewSongs = _originalData.size() < ENOUGH_SONGS;
    } else {
        FacebookAnalytics::track("NOT SUPPORT AV CENTER");
        _originalData = {embedAData, embedBData};
    }
    std::ranges::copy_if(_originalData, std::back_inserter(_missionData), isFitForMission);
}

void SongListScreen::setUpList() {
    _list->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    _list->setDataProvider(make<ListCollection>());
    // The capture is made once, with the factory, so all renderers share one blink that moves
    // along with the selection.
    _list->setItemRendererFactory([blink = createRowBlink(getTemplate())] {
        const auto separator = createPatch(FONT_SONG_COLOR, 0.75);
        separator->setHeight(1.5);
        const auto renderer = make<SongListItemRenderer>(separator);
        renderer->selectedSkinAnimator = blink;
        return renderer;
    });
    _list->hasInteractiveScrollBars = true;
    _list->minimumDragDistance = 0.1;
    _list->pageThrowDuration = 2;
    _list->minimumPageThrowVelocity = 40;
    _list->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);

    _list->addEventListener(Event::CHANGE, this, &SongListScreen::changeSelectHandler);
    for (const char* type : {Event::CHANGE, Event::SCROLL, Event::RESIZE}) {
        _list->addEventListener(type, this, &SongListScreen::renewFocusBtn);
    }
}

void SongListScreen::changeFilterHandler() {
    _filteredData = _filterView->songFilter().apply(_originalData);
    changeSortHandler();
}

void SongListScreen::changeSortHandler() {
    // Works on a copy, so that _filteredData never takes in the tutorial row and can be sorted
    // again by another key.
    SongRows rows = _filteredData;
    sortSongs(rows, _sortView->sortKey());
    if (_filterView->songFilter().keyword.empty()) {
        rows.insert(rows.begin(), tutorialData);
    }
    _list->dataProvider()->setItems(rows);
    restoreLastSelection();
}

void SongListScreen::restoreLastSelection() {
    // Selects by row, not by index, because the row may have moved: after sorting, the third can
    // be the ninth.
    _list->setSelectedItem(_lastSelectedItem);
}

void SongListScreen::changeSelectHandler() {
    // Comes before the test for a row, so that clearing the selection silences the preview too.
    stopPreviewSoundHandler();
    SongListItem* row = selectedRow();
    if (!row) {
        return;
    }
    // An empty selection has returned above, so this keeps the last real row for
    // restoreLastSelection.
    _lastSelectedItem = row;
    if (const SoundItem* twin = row->duplicatedItem()) {
        explainDuplicate(*twin);
    }
    btnNext()->setIsEnabled(!row->isDuplicated());
    btnNext()->setLabel(row == tutorialData ? "0" : "25");
    refreshRemoveBeatsButton();
    showSelectedSong();
}

void SongListScreen::showSelectedSong() {
    if (SongListItem* row = selectedRow()) {
        _songView->showDetails(row->coverArt(), row);
        schedulePreview();
    }
}

void SongListScreen::selectAndShow(int index) {
    _list->setSelectedIndex(index);
    _list->scrollToDisplayIndex(index, SCROLL_DURATION);
}

void SongListScreen::schedulePreview() {
    Juggler* clock = getTemplate()->juggler();
    // Dropping the call still waiting keeps quick browsing silent: with rows selected at 0 and at
    // 0.8, only the second is played, at 2.0.
    clock->remove(_pendingPreview);
    _pendingPreview = clock->delayCall(this, PREVIEW_DELAY, [this] { playPreviewSound(); });
}

void SongListScreen::playPreviewSound() const {
    const SongListItem* row = selectedRow();
    AVCenter* library = Constants::AV_CENTER_ANE();
    if (row && library->isSupported() && row->soundId() >= 0 && row->isSupported()) {
        library->playSound(row->soundId());
        library->setVolume(SettingManager::CurrentManager()->BGMVolume());
    }
}

void SongListScreen::stopPreviewSoundHandler() {
    getTemplate()->juggler()->remove(_pendingPreview);
    if (Constants::AV_CENTER_ANE()->isSupported()) {
        Constants::AV_CENTER_ANE()->stopSound();
    }
}

void SongListScreen::renewFocusBtn() {
    _btnFocus->setVisible(selectedRow() != nullptr);
    if (selectedRow()) {
        const double top = _list->selectedIndex() * SongListItemRenderer::ROW_HEIGHT - _list->verticalScrollPosition();
        // The button works only while the row is wholly out of view. With rows 50 high, the fifth
        // one starts at 200: at a scroll position of 250 its lower edge is at 0 and the button is
        // on, while at 249 a strip of 1 is still visible and it is off.
        setAvailable(_btnFocus, top >= _list->height() || top + SongListItemRenderer::ROW_HEIGHT <= 0);
    }
}

void SongListScreen::focusSelectionHandler() {
    if (selectedRow()) {
        _list->scrollToDisplayIndex(_list->selectedIndex(), SCROLL_DURATION);
    }
}

void SongListScreen::randomSelectHandler() {
    const int selected = _list->selectedIndex();
    const int others = _list->dataProvider()->length() - (selected < 0 ? 0 : 1);
    if (others > 0) {
        // The draw skips the selected row: of 5 rows with index 2 selected it gives 0 to 3, where
        // 0 and 1 stay and 2 and 3 become 3 and 4.
        const int index = static_cast<int>(Shuffle::randomIndex(others));
        selectAndShow(selected >= 0 && index >= selected ? index + 1 : index);
    }
}

void SongListScreen::refreshRemoveBeatsButton() {
    setAvailable(_btnRemoveBeats, selectedRow() && selectedRow()->hasBeatsRecord());
}

void SongListScreen::removeBeatsRecordHandler() {
    if (!selectedRow()) {
        return;
    }
    // The row is kept from the moment of asking, so the answer applies to it even if the selection
    // has changed by then.
    const auto confirm = [this, row = Ref<SongListItem>(selectedRow())] { confirmRemoveBeatsRecordHandler(*row); };
    GUIUtil::createAlert(Translation::_LOCALE_MESSAGE_REMOVE_NOTES(), GUIUtil::_LOCALE_ALERT_TITLE_WARNING(),
                         {{GUIUtil::_LOCALE_LABEL_NO()}, {GUIUtil::_LOCALE_LABEL_DELETE(), tied(this, confirm)}});
}

void SongListScreen::confirmRemoveBeatsRecordHandler(SongListItem& row) {
    row.removeBeatsRecord();
    // Looks at the row selected now, which need not be the one just cleared.
    refreshRemoveBeatsButton();
}

} // namespace cadenzo
