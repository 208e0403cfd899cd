#pragma once

#include "cadenzo/desk/components/SongQuery.h"
#include "platform/ui/List.h"
#include "vantor/display/screens/TemplateScreen.h"

namespace platform {
class DelayedCall;
class Drawers;
class LayoutGroup;
} // namespace platform

namespace cadenzo {

class BaseFeedContainer;
class BaseGameMode;
class BaseView;
class FilterView;
class GameModeResponseBox;
class GeneralView;
class SongDetailView;
class SortView;

/// Where the player chooses what to play: four tabs with their views in a drawer, the list of songs, and Back, game
/// mode and Next. The list is read once, when the screen is made. What Back and Next lead to is up to the world.
class SongListScreen : public InBetweenScreen {
public:
    static constexpr const char* FONT_SONG_NAME_LEFT = SongListItem::FONT_SONG_NAME_LEFT;
    static constexpr const char* FONT_SONG_DESCRIPTIVE_LEFT = SongListItem::FONT_SONG_DESCRIPTIVE_LEFT;
    static constexpr uint32_t FONT_SONG_COLOR = SongListItem::FONT_SONG_COLOR;

    /// The one screen; null before it is made.
    static SongListScreen* CurrentScreen();

    explicit SongListScreen(std::string name, DefaultTemplate* prototype = nullptr, GUIDesigner* designer = nullptr,
                            ITransitionListener* listener = nullptr);

    List* list() const { return _list; }
    /// These two are null while no row is selected.
    SongListItem* selectedRow() const { return as<SongListItem>(_list->selectedItem()); }
    Ref<BaseSongData> selectedSongData() const;
    BaseGameMode* selectedGameMode() const;
    /// Null when no song is fit for a mission.
    Ref<BaseSongData> randomMissionSongData() const;

    /// Selects the tutorial, unless a keyword hides it.
    void chooseTutorial();
    void showGameMode();

    void templateInitializeHandler() override;

    /// The introductions of the first visit and of the visit after the tutorial. Reading the second to its end unlocks
    /// the player's own songs: ask `instructions2->recorder().hasRecord()`.
    const Ref<BaseFeedContainer> instructions;
    const Ref<BaseFeedContainer> instructions2;
    /// The songs that are fit for a mission.
    SongRows _missionData;

protected:
    void onCreated() override;
    void screenAddedToStageHandler() override;

private:
    struct Tab {
        Ref<ToggleButton> button;
        Ref<BaseView> view;
    };

    // The frame and the tabs.
    void createTabs();
    void placeTabs();
    void placeButtons();
    void changeTab(int index);
    void changeTabHandler(Event& event);
    /// Gives the list back the room that the open drawer took.
    void closeDrawer();
    // The player's counters run only while this screen is shown.
    static void startAniLevelHandler();
    static void stopAniLevelHandler();

    // The songs.
    void readSongs();
    void setUpList();
    void changeFilterHandler();
    void changeSortHandler();
    void changeSelectHandler();
    void showSelectedSong();
    /// Selects the last selection again if the filter shows it, else nothing.
    void restoreLastSelection();
    void selectAndShow(int index);
    void schedulePreview();
    void playPreviewSound() const;
    void stopPreviewSoundHandler();
    void renewFocusBtn();
    void focusSelectionHandler();
    void randomSelectHandler();
    void refreshRemoveBeatsButton();
    void removeBeatsRecordHandler();
    void confirmRemoveBeatsRecordHandler(SongListItem& row);

    // What shows over the screen when the player arrives.
    static Ref<BaseFeedContainer> createIntroduction(const std::string& type);
    void greetPlayer();
    void runFirstIntro();
    void runAfterTutorialIntro();
    void runLevelGiftIntro(BaseFeedContainer* container);
    void explainSongSource();

    Ref<GameModeResponseBox> _gameModeBox;
    Ref<Drawers> _drawers;
    /// The tabs and the list, which the drawer pushes down.
    Ref<Sprite> _content = make<Sprite>();
    Ref<LayoutGroup> _topDrawer;
    Ref<GeneralView> _generalView;
    Ref<SongDetailView> _songView;
    Ref<SortView> _sortView;
    Ref<FilterView> _filterView;
    std::vector<Tab> _tabs;
    int _tabsLastIndex = -1;
    Ref<Button> _btnGameMode;
    Ref<Button> _btnFocus;
    Ref<Button> _btnRandom;
    Ref<Button> _btnRemoveBeats;

    Ref<List> _list = make<List>();
    Ref<SongListItem> tutorialData;
    /// The two songs that stand in for the device's when it cannot list them.
    Ref<SongListItem> embedAData;
    Ref<SongListItem> embedBData;
    /// Every song but the tutorial, and those of them that pass the filter.
    SongRows _originalData;
    SongRows _filteredData;
    /// Kept while the filter hides it.
    Ref<SongListItem> _lastSelectedItem;
    Weak<DelayedCall> _pendingPreview;

    bool _hasTooFewSongs = false;
    bool _hasExplainedSongSource = false;
};

} // namespace cadenzo
