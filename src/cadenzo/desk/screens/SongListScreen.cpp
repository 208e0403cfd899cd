/*
 * Sets up the screen for choosing a song, and keeps its tab drawer and song list in step. The
 * constructor makes the views and buttons, onCreated fills the tabs and the list, and
 * templateInitializeHandler lays them out. A tap on a tab goes through changeTabHandler to
 * changeTab, which opens, switches or closes the drawer and fits the list to the room that is
 * left. On each visit, screenAddedToStageHandler returns to the info tab, selects the first row if
 * none is selected, and refreshes what a play may have changed.
 */
#include "cadenzo/desk/screens/SongListScreen.h"

#include "cadenzo/data/BaseFeedContainer.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/components/FilterView.h"
#include "cadenzo/desk/components/GeneralView.h"
#include "cadenzo/desk/components/SongDetailView.h"
#include "cadenzo/desk/components/SortView.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "cadenzo/desk/responseBoxes/GameModeResponseBox.h"
#include "cadenzo/desk/theme/MainTheme.h"
#include "cadenzo/game/CoreScript.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "platform/display/Engine.h"
#include "platform/ui/Drawers.h"

namespace cadenzo {

namespace {

constexpr double MARGIN = 10;
constexpr double GAP = 5;
constexpr double LIST_BUTTON_SIZE = 40;
constexpr int INFO_TAB = 0;
const AreaNames TAB_AREAS = {"tabs1", "tabs2", "tabs3", "tabs4"};

// Set by the constructor. Being weak, it does not keep the screen alive.
Weak<SongListScreen> currentScreen;

/// Only the tabs open and close it.
class UntouchDrawers : public Drawers {
    void touchHandler(TouchEvent&) override {}
};

Ref<Button> createBackButton() {
    return GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_BACK(), ResponseData::LEFT_RESPONSE_STYLE);
}

Ref<Button> createNextButton() {
    const auto icon = createIcon("icons/energy", 0.55);
    EffectSteps shake = QueuePropertyJuggler::PROPERTIES_SHAKE;
    // Works on a copy, so other users of the shared shake are not affected. Alpha drops to 0.3 and
    // later to 0.5 and returns to 1 both times, so the icon ends fully visible. Steps 1, 2, 4 and
    // 5 must exist, or at() throws.
    for (const auto& [step, alpha] : {std::pair{1, 0.3}, {2, 1.0}, {4, 0.5}, {5, 1.0}}) {
        shake.at(step).emplace_back("alpha", alpha);
    }
    make<QueuePropertyJuggler>(icon, 0.05, shake, "easeIn");

    auto button = GUIUtil::createGUIButton(icon, "25", MainSoundManager::SFX_Start_Song);
    button->setHorizontalAlign(HorizontalAlign::Center);
    button->setPaddingLeft(1);
    button->setIconOffsetX(-10);
    return button;
}

Ref<Image> createToolIcon(const char* picture, double scale) {
    auto icon = createIcon(picture, scale);
    icon->setAlpha(0.85);
    return icon;
}

} // namespace

SongListScreen* SongListScreen::CurrentScreen() {
    return currentScreen;
}

SongListScreen::SongListScreen(std::string name, DefaultTemplate* prototype, GUIDesigner* designer,
                               ITransitionListener* listener)
    : InBetweenScreen(std::move(name), {}, createBackButton(), createNextButton(), prototype, designer, listener),
      instructions(createIntroduction("FirstIntro")), instructions2(createIntroduction("AfterTutorialIntro")),
      _gameModeBox(make<GameModeResponseBox>()), _drawers(make<UntouchDrawers>()), _topDrawer(make<LayoutGroup>()),
      // Less than the others' margin: at theirs, its two rows would reach over the tabs.
      _generalView(make<GeneralView>(70, 35, 5)),
      _songView(make<SongDetailView>(atlasPicture("coverArt"), 98, 12, MARGIN, GAP)),
      _sortView(make<SortView>(110, 25, MARGIN)), _filterView(make<FilterView>(128, 28, MARGIN)),
      _btnGameMode(GUIUtil::createGUIButton(createToolIcon("icons/control", 0.55), {}, DefaultTheme::INVERT_SKIN,
                                            [this] { showGameMode(); })),
      _btnFocus(createIconButton(createToolIcon("icons/target", 0.5), [this] { focusSelectionHandler(); })),
      _btnRandom(createIconButton(createToolIcon("icons/dice", 0.5), [this] { randomSelectHandler(); })),
      _btnRemoveBeats(createIconButton(createToolIcon("icons/bin", 0.45), [this] { removeBeatsRecordHandler(); })) {
    currentScreen = this;
    _btnFocus->name = "focus";
    _btnRandom->name = "random";
    _btnRemoveBeats->name = "removeBeats";
    _btnGameMode->name = "gameMode";
}

void SongListScreen::onCreated() {
    InBetweenScreen::onCreated();
    createTabs();
    // The songs have to be read before the filter can pick from them. Its handler is called
    // directly, as no change event has come from the filter view yet.
    readSongs();
    setUpList();
    changeFilterHandler();

    for (Button* button : {btnBack(), btnNext()}) {
        button->addEventListener(Event::TRIGGERED, this, &SongListScreen::stopPreviewSoundHandler);
    }
    addEventListener(ControlEvent::TRANSITION_IN_COMPLETE, this, &SongListScreen::startAniLevelHandler);
    addEventListener(ControlEvent::TRANSITION_OUT_START, this, &SongListScreen::stopAniLevelHandler);
}

// The counters climb, and a level-up is announced, only while the player can see them.
void SongListScreen::startAniLevelHandler() {
    mainJuggler()->add(PlayerProxy::CURRENT_PROXY());
}

void SongListScreen::stopAniLevelHandler() {
    mainJuggler()->remove(PlayerProxy::CURRENT_PROXY());
}

BaseGameMode* SongListScreen::selectedGameMode() const {
    return _gameModeBox->currentMode();
}

void SongListScreen::showGameMode() {
    // Once Next has made a play, the chosen mode is that play's own: a change saved now would reach it half-way.
    if (CoreScript::PLANE_TRACKS) {
        return;
    }
    _gameModeBox->show();
}

void SongListScreen::templateInitializeHandler() {
    // NaN lets the list take the height that the fixed rows leave.
    designer()->buildStructure(
        {{3}, GUIDesigner::buildEvenObjectWidthRow(25, 0, 0, 0, TAB_AREAS), {2, {{"line"}}}, {3}, {NaN, {{"list"}}}},
        {Highlight::CONTENT});
    placeTabs();
    _content->addChild(_list);
    _drawers->setContent(_content);
    _drawers->setTopDrawer(_topDrawer);
    _drawers->setSize(mainStage()->stageWidth(), designer()->getRect({"list"}).bottom());
    _drawers->addEventListener(Event::CLOSE, this, &SongListScreen::closeDrawer);
    addChild(_drawers);
    // No tab has been chosen yet and the drawer is shut, so this opens it on the info view. The
    // buttons are added after the drawers, and so lie over the list.
    changeTab(INFO_TAB);
    placeButtons();
}

void SongListScreen::screenAddedToStageHandler() {
    InBetweenScreen::screenAddedToStageHandler();
    getTemplate()->validate();
    // Skipped if info was the last tab, as choosing it again would toggle the drawer.
    if (_tabsLastIndex != INFO_TAB) {
        changeTab(INFO_TAB);
    }
    if (!selectedRow()) {
        _list->setSelectedIndex(0);
    }
    // The play that has just ended may have stored beats and earned a rank.
    refreshRemoveBeatsButton();
    greetPlayer();
    showSelectedSong();
    // The rows are kept from visit to visit, so the list has to be told to draw them anew.
    _list->invalidateData();
}

void SongListScreen::createTabs() {
    const struct {
        const char* picture;
        SharedText label;
        BaseView* view;
    } tabs[] = {
        {"icons/info", Translation::_LOCALE_WORD_INFO, _generalView},
        {"icons/note", Translation::_LOCALE_WORD_SONG, _songView},
        {"icons/sort", Translation::_LOCALE_WORD_SORT, _sortView},
        {"icons/search", Translation::_LOCALE_WORD_FIND, _filterView},
    };
    // The order of the table matters: its position gives a tab its area in TAB_AREAS, and info has
    // to stay first to match INFO_TAB.
    for (const auto& tab : tabs) {
        const auto button =
            GUIUtil::createGUIToggleButton(createIcon(tab.picture, 0.25), tab.label(), {}, MainTheme::SKIN_TAB);
        // A tab is selected while its view is open, whatever the tap.
        button->setIsToggle(false);
        button->addEventListener(Event::TRIGGERED, this, &SongListScreen::changeTabHandler);
        _topDrawer->addChild(tab.view);
        _tabs.push_back({button, tab.view});
    }
    _sortView->addEventListener(SortView::CHANGE_SORT_EVENT, this, &SongListScreen::changeSortHandler);
    _filterView->addEventListener(FilterView::CHANGE_FILTER_EVENT, this, &SongListScreen::changeFilterHandler);
}

void SongListScreen::placeTabs() {
    const Resize reach{-20, 0, -20, 0};
    _content->addChild(designer()->getRect(TAB_AREAS, reach, createPatch(0x000000, 0.5)));
    _content->addChild(designer()->getRect({"line"}, reach, createPatch(0xFFFFFF, 0.55)));
    for (size_t index = 0; index < _tabs.size(); ++index) {
        _content->addChild(designer()->getRect({TAB_AREAS[index]}, {}, _tabs[index].button));
    }
}

void SongListScreen::placeButtons() {
    const auto place = [this](Button* button, const Rectangle& area) {
        addChild(button);
        fillArea(button, area);
    };
    const Rectangle next = designer()->getRect({GUIDesigner::partName(Highlight::RESPONSE_AREA, 1)});
    // Game mode ends 7 to the left of Next and is 15 wider than it is high: with Next at x 200 and
    // 40 high, it is 55 wide and starts at 138.
    const double modeWidth = next.height + 15;
    place(_btnGameMode, {next.x - 7 - modeWidth, next.y, modeWidth, next.height});

    const Rectangle list = designer()->getRect({"list"});
    // These buttons float over the list's lower corners. If the list ends at x 320 and y 400,
    // random stands at 270, 350 and focus above it at 270, 300.
    const double left = list.right() - MARGIN - LIST_BUTTON_SIZE;
    const double top = list.bottom() - MARGIN - LIST_BUTTON_SIZE;
    place(_btnRandom, {left, top, LIST_BUTTON_SIZE, LIST_BUTTON_SIZE});
    place(_btnFocus, {left, top - MARGIN - LIST_BUTTON_SIZE, LIST_BUTTON_SIZE, LIST_BUTTON_SIZE});
    place(_btnRemoveBeats, {list.x, top, LIST_BUTTON_SIZE, LIST_BUTTON_SIZE});
}

void SongListScreen::changeTab(int index) {
    // The exchange comes first, so the index is stored whatever the outcome. The same tab again
    // toggles the drawer, another tab opens a shut drawer, and with the drawer open another tab
    // swaps the view without a toggle. Tapping song, sort, sort from a shut drawer thus opens,
    // switches and closes it.
    if (index == std::exchange(_tabsLastIndex, index) || !_drawers->isTopDrawerOpen()) {
        _drawers->toggleTopDrawer();
    }
    const bool isOpen = _drawers->isTopDrawerOpen();
    const Tab& chosen = _tabs[index];
    // The chosen view stays visible even when the drawer shuts, so that it does not slide away
    // empty, but its tab is no longer selected.
    for (const Tab& tab : _tabs) {
        tab.view->setVisible(&tab == &chosen);
        tab.button->setIsSelected(&tab == &chosen && isOpen);
    }
    // Takes the focus from the filter view once that view is out of sight.
    if (!isOpen || chosen.view != _filterView) {
        _filterView->clearFocus();
    }
    _topDrawer->setSize(mainStage()->stageWidth(), chosen.view->outerHeight());
    if (isOpen) {
        // The drawer pushes the content down by its height, so the list gives up as much at the
        // bottom: 360 high, with a view of 90, it becomes 270. Otherwise its last rows would be
        // pushed out of reach.
        designer()->getRect({"list"}, {0, 0, 0, chosen.view->outerHeight()}, _list);
    } else {
        closeDrawer();
    }
}

void SongListScreen::changeTabHandler(Event& event) {
    // currentTarget is the button that the listener was added to, even if a part inside it was
    // touched. Its position in _tabs is the tab's index.
    const auto tab = std::ranges::find(_tabs, event.currentTarget, [](const Tab& tab) { return tab.button.get(); });
    if (tab != _tabs.end()) {
        changeTab(static_cast<int>(tab - _tabs.begin()));
    }
}

void SongListScreen::closeDrawer() {
    // Runs from changeTab and also on the drawers' close event; setting the same full area twice
    // changes nothing.
    designer()->getRect({"list"}, {}, _list);
}

} // namespace cadenzo
