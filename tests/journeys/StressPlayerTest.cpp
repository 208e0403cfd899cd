#include "cadenzo/data/game/GameStat.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/data/songs/EmbedSongData.h"
#include "cadenzo/desk/components/SongListItem.h"
#include "cadenzo/desk/components/SongListItemRenderer.h"
#include "cadenzo/desk/responseBoxes/GameModeResponseBox.h"
#include "cadenzo/desk/responseBoxes/PauseResponseBox.h"
#include "cadenzo/desk/responseBoxes/Stepper.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "cadenzo/game/TutorialScript.h"
#include "cadenzo/game/hierachy/BaseGameTrack.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/TouchProcessor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenNavigator.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "support/Process.h"
#include "support/Stress.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/game/planes/InterfacePlane.h"

#include <fmt/ranges.h>

#include <iostream>
#include <random>
#include <set>

using namespace support;
using namespace cadenzo;

namespace {

/// The play of a song on the game screen, or null: the tutorial is not a song.
CoreScript* songPlay() {
    CoreScript* play = currentPlay();
    return as<TutorialScript>(play) ? nullptr : play;
}

/// The song's notes come: its count-down is over, it has not ended, and neither the pause dialog, the question whether
/// to go on, nor a window in the background holds it. A freeze, in which the notes wait for a missed one, is part of
/// the song.
bool runs(const CoreScript& play) {
    return play.isGameReady() && !play.isCompleted() && !play.isPaused() && !play.isAskingToContinue();
}

bool isSongRunning() {
    const CoreScript* play = songPlay();
    return play && runs(*play);
}

/// How the notes of song plays were judged.
struct Judgements {
    unsigned perfect = 0;
    unsigned nice = 0;
    unsigned ok = 0;
    unsigned missed = 0;

    Judgements& operator+=(const Judgements& more) {
        perfect += more.perfect;
        nice += more.nice;
        ok += more.ok;
        missed += more.missed;
        return *this;
    }
};

/// What a random run went through, counted by the state of the play that each event left behind.
struct Tally {
    int events = 0;
    int runningEvents = 0;
    int songEvents = 0;
    int tutorialEvents = 0;
    int songPlays = 0;
    int tutorialPlays = 0;
    int continues = 0;
    int pauses = 0;
    int failures = 0;
    int wins = 0;
    Judgements judged;
    std::set<std::string> looks;
    std::set<unsigned> laneCounts;
    std::set<std::string> difficulties;

    double share(int part) const { return 100.0 * part / std::max(events, 1); }
};

std::string difficultyName(std::int32_t code) {
    using Mode = BaseGameMode;
    static const std::map<std::int32_t, std::string> names = {
        {Mode::CODE_DIFFICULTY_EASY, "Easy"},       {Mode::CODE_DIFFICULTY_NORMAL, "Normal"},
        {Mode::CODE_DIFFICULTY_HARD, "Hard"},       {Mode::CODE_DIFFICULTY_HELL, "Hell"},
        {Mode::CODE_DIFFICULTY_MADNESS, "Madness"}, {Mode::CODE_DIFFICULTY_CUSTOM, "Custom"}};
    const auto name = names.find(code);
    return name == names.end() ? std::to_string(code) : name->second;
}

double energy() {
    return PlayerProxy::CURRENT_PROXY()->slot()->getCoin()->balance();
}

/// Looks at the game after each event and counts what happened to the play on the screen.
class PlayWatcher {
public:
    void watch() {
        CoreScript* play = currentPlay();
        const bool isTutorial = as<TutorialScript>(play) != nullptr;
        ++_tally.events;
        if (play) {
            ++(isTutorial ? _tally.tutorialEvents : _tally.songEvents);
            _tally.runningEvents += !isTutorial && runs(*play);
        }
        // A play that leaves the screen for a while and comes back is still the same play.
        if (play && play != _play.get()) {
            _tally.judged += std::exchange(_judged, {});
            _play = play;
            _hasBegun = _hasEnded = _wasPaused = false;
            _spentSinceLoad = 0;
        }
        // A gift's energy may land while the song loads, so only what goes counts.
        _spentSinceLoad += std::max(_energy - energy(), 0.0);
        if (play && !_hasBegun && play->isGameReady()) {
            _hasBegun = true;
            countPlay(*play, isTutorial);
            checkPaid(*play);
        }
        if (play && !isTutorial && _hasBegun) {
            watchSongPlay(*play);
        }
        _energy = energy();
    }

    /// Counts the notes of the play on the screen as they stand.
    Tally tally() const {
        Tally tally = _tally;
        tally.judged += _judged;
        return tally;
    }

private:
    void countPlay(const CoreScript& play, bool isTutorial) {
        if (isTutorial) {
            ++_tally.tutorialPlays;
            return;
        }
        ++_tally.songPlays;
        _tally.looks.insert(play.gameMode()->name());
        _tally.laneCounts.insert(play.gameMode()->numTrack());
        _tally.difficulties.insert(difficultyName(play.gameMode()->codeDifficulty()));
    }

    void watchSongPlay(const CoreScript& play) {
        const bool isPaused = PauseResponseBox::current != nullptr;
        _tally.pauses += isPaused && !_wasPaused;
        _wasPaused = isPaused;
        if (_hasEnded) {
            return;
        }
        const GameStat& stat = *play.statResult();
        _judged = {stat.totalPerfect(), stat.totalNice(), stat.totalOK(), stat.totalMiss()};
        // Whatever the fingers do, the notes wait while the player is asked whether to go on.
        EXPECT_FALSE(play.isAskingToContinue() && !play.isCompleted() && !play.isFreezed())
            << "the play of " << play.songTitle() << " runs on behind the question whether to go on";
        // Nothing but the continue costs energy once the play has begun.
        _tally.continues += _energy - energy() == CoreScript::CONT_COIN_SPEND;
        if (play.isCompleted()) {
            _hasEnded = true;
            // Only a failure pauses the play as it ends.
            ++(play.isPaused() ? _tally.failures : _tally.wins);
            checkRecord(play);
        }
    }

    /// A play from the song list is paid for by the time it begins; a mission and the tutorial are free.
    void checkPaid(const CoreScript& play) const {
        EXPECT_EQ(_spentSinceLoad, play.hasExperience ? CoreScript::COIN_SPEND : 0)
            << "paid for a play of " << play.songTitle();
    }

    /// A finished play's result is held, and on disk, as the play ended.
    static void checkRecord(const CoreScript& play) {
        const std::string url = play.songData()->url();
        const SongSlotData* held = SaveSlotManager::CURRENT_MANAGER()->getFileRecord(url);
        const SaveSlotManager restarted;
        const SongSlotData* stored = restarted.getFileRecord(url);
        ASSERT_TRUE(held && stored) << "no record of " << play.songTitle();
        const GameStat& stat = *play.statResult();
        const auto fields = [](const SongSlotData& record) {
            return std::tuple(record._modeDifficulties, record._bestScore, record._bestCombo, record._perfect,
                              record._nice, record._ok, record._miss, record._mistake, record._action);
        };
        using Fields = decltype(fields(*held));
        EXPECT_EQ(fields(*held), Fields(play.gameMode()->actualDifficulty(), stat.totalScore->value(), stat.bestCombo(),
                                        stat.totalPerfect(), stat.totalNice(), stat.totalOK(), stat.totalMiss(),
                                        stat.totalMistake(), stat.totalAction()))
            << "the record of " << play.songTitle();
        EXPECT_EQ(fields(*stored), fields(*held)) << "the stored record of " << play.songTitle();
    }

    Tally _tally;
    Weak<CoreScript> _play;
    /// The notes of that play, while it lasts.
    Judgements _judged;
    bool _hasBegun = false;
    bool _hasEnded = false;
    bool _wasPaused = false;
    double _energy = 0;
    double _spentSinceLoad = 0;
};

/// Does anything that a player can, in no order. Half its taps are aimed at a button, or it would never get far. Like
/// a player past the tutorial, it often picks a song of its own, now and then changes the game mode, and sometimes
/// plays the notes well. In a song it plays: on the lanes, with one finger or several, held or sliding, and with the
/// lane keys, at random times or in time with the notes. Only now and then does it pause or leave, and from the pause
/// dialog it mostly goes on.
class Monkey {
public:
    /// A whole song played well takes thousands of frames, too many for the short form.
    Monkey(unsigned seed, bool playsWholeSongs) : _random(seed), _playsWholeSongs(playsWholeSongs) {}

    void act() {
        const CoreScript* song = songPlay();
        const bool isRunning = song && runs(*song);
        const bool isHalted = song && song->isGameReady() && !song->isCompleted() && !isRunning;
        if (!song || song->isCompleted()) {
            liftFingers();
        }
        if (isRunning) {
            notePlayed(*song);
        }
        if (isRunning && song->isFreezed() && below(4) == 0) {
            hitFrozenNote(*song);
        } else if (isRunning && isHoldingAny() && below(6) == 0) {
            releaseAny();
        } else if (isRunning) {
            actInSong();
        } else if (isHalted && PauseResponseBox::current && below(10) > 0) {
            answerPause();
        } else if (isHalted && song->isAskingToContinue() && below(3) > 0) {
            tapButton();
        } else if (isHalted && !Runtime::current().isActive() && below(4) > 0) {
            changeFocus();
        } else {
            actAnywhere();
        }
        // Fingers on the lanes are quicker than a player who looks for a button. The play may be gone by now.
        advanceFrames(isRunning ? below(4) / 3 : below(3));
    }

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    template <std::size_t size>
    void actOneOf(const Habit (&habits)[size]) {
        int roll = below(1000);
        const Habit* habit = habits;
        for (; roll >= habit->weight; ++habit) {
            roll -= habit->weight;
        }
        (this->*habit->act)();
    }

    void actAnywhere() {
        static constexpr Habit habits[] = {
            {230, &Monkey::tapButton}, {130, &Monkey::tapAnywhere}, {160, &Monkey::moveFinger}, {230, &Monkey::useKey},
            {20, &Monkey::type},       {30, &Monkey::scroll},       {10, &Monkey::changeFocus}, {40, &Monkey::stall},
            {1, &Monkey::changeDate},  {2, &Monkey::comeBackLater}, {22, &Monkey::look},        {60, &Monkey::pickSong},
            {45, &Monkey::changeMode}, {20, &Monkey::playWell}};
        actOneOf(habits);
    }

    void actInSong() {
        static constexpr Habit habits[] = {{420, &Monkey::followNotes},   {120, &Monkey::tapLane},
                                           {60, &Monkey::holdLane},       {50, &Monkey::slideFinger},
                                           {40, &Monkey::tapLanesAtOnce}, {150, &Monkey::useLaneKey},
                                           {3, &Monkey::playWell},        {126, &Monkey::waitABit},
                                           {3, &Monkey::lookAway},        {6, &Monkey::tapPause},
                                           {3, &Monkey::pressEscape},     {2, &Monkey::changeFocus},
                                           {2, &Monkey::pressBack},       {5, &Monkey::look},
                                           {10, &Monkey::actAnywhere}};
        actOneOf(habits);
    }

    /// Mostly goes on; sometimes leaves the song, opens one of the dialog's rows, or does anything at all.
    void answerPause() {
        const int roll = below(20);
        PauseResponseBox* dialog = PauseResponseBox::current.get();
        const std::string label = roll == 0 ? GUIUtil::_LOCALE_WORD_EXIT() : GUIUtil::_LOCALE_WORD_CONTINUE();
        const DisplayObject* answer = roll < 18 ? findLabel(label) : nullptr;
        if (roll == 18) {
            const Button* row = tappableButton([](const Button&) { return true; }, dialog);
            tapAt(row ? middleOf(row) : anywhere());
        } else if (answer) {
            tapAt(middleOf(answer));
        } else {
            actAnywhere();
        }
    }

    int below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    Point anywhere() { return {below(380) - 10.0, below(660) - 10.0}; }
    static TouchProcessor& touches() { return Engine::current()->touches(); }

    void tapAt(Point point) {
        Runtime::current().setActive(true);
        touches().enqueue(3, TouchPhase::Began, point);
        touches().enqueue(3, TouchPhase::Ended, point);
    }
    /// A shown button that a tap in its middle reaches, or null.
    template <class Pick>
    Button* tappableButton(Pick pick, DisplayObject* root = mainStage()) {
        std::vector<Button*> buttons = findAll<Button>(root);
        std::erase_if(buttons, [&](Button* button) {
            return !pick(*button) || !button->contains(mainStage()->hitTest(middleOf(button), true));
        });
        return buttons.empty() ? nullptr : buttons[below(buttons.size())];
    }
    void tapButton() {
        const Button* button = tappableButton([](const Button&) { return true; });
        tapAt(button ? middleOf(button) : anywhere());
    }
    void tapAnywhere() { tapAt(anywhere()); }
    void moveFinger() {
        constexpr TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Ended};
        const int finger = below(3);
        const TouchPhase phase = phases[below(std::size(phases))];
        touches().enqueue(finger, phase, anywhere());
    }
    void useKey() {
        constexpr std::uint32_t keys[] = {'S',
                                          'D',
                                          'F',
                                          ' ',
                                          'J',
                                          'K',
                                          'L',
                                          KeyboardEvent::ENTER,
                                          KeyboardEvent::ESCAPE,
                                          KeyboardEvent::BACKSPACE,
                                          KeyboardEvent::LEFT,
                                          KeyboardEvent::DELETE};
        const std::uint32_t key = keys[below(std::size(keys))];
        KeyboardEvent event(below(2) ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, key);
        Runtime::current().dispatchGuarded(event);
    }
    void type() {
        constexpr const char* texts[] = {"a", "(", "歌", "99999999999", ".*", " "};
        typeText(texts[below(std::size(texts))]);
    }
    void scroll() {
        const Point point = anywhere();
        turnWheel(point, below(21) - 10);
    }
    void clearTextInput() {
        for (int i = 0; i < 40 && Device::current().isTextInputActive(); ++i) {
            pressKey(KeyboardEvent::DELETE);
            pressKey(KeyboardEvent::BACKSPACE);
        }
    }
    /// Mostly one of the player's own songs, seldom the tutorial.
    void pickSong() {
        clearTextInput();
        const auto* songs = find<SongListScreen>();
        if (!songs) {
            return;
        }
        std::vector<SongListItemRenderer*> rows = findAll<SongListItemRenderer>(songs->list());
        if (below(10) > 0) {
            std::erase_if(rows, [](const SongListItemRenderer* row) {
                const auto* item = as<SongListItem>(row->data());
                // A device song's data is made anew, which would stop the music of a play that is loading.
                return !item || (item->soundId() < 0 && as<TutorialSongData>(item->songData()));
            });
        }
        tapAt(rows.empty() ? Point{100, 150.0 + below(200)} : middleOf(rows[below(rows.size())]));
        tapAt(middleOf(songs->btnNext()));
    }
    /// Opens the game-mode dialog from the song list, or steps a few of its rows and mostly saves them.
    void changeMode() {
        if (const auto* dialog = find<GameModeResponseBox>()) {
            std::vector<Stepper*> steppers = findAll<Stepper>(const_cast<GameModeResponseBox*>(dialog));
            // Mostly the first rows: the look, the intensity, the lanes and the level change the play the most.
            for (int step = below(4); step >= 0 && !steppers.empty(); --step) {
                const std::size_t rows = below(3) > 0 ? std::min<std::size_t>(4, steppers.size()) : steppers.size();
                std::size_t row = below(rows);
                // Now and then a row that still has a value it has never played, either way: the level does not loop.
                bool isForward = below(3) > 0;
                if (const std::vector<std::size_t> untried = untriedRows(); !untried.empty() && below(2) == 0) {
                    row = std::min(untried[below(untried.size())], steppers.size() - 1);
                    isForward = below(2) == 0;
                }
                const Stepper* stepper = steppers[row];
                tapAt(middleOf(isForward ? stepper->nextIcon() : stepper->preIcon()));
                advanceFrames(1);
            }
            const DisplayObject* answer =
                findLabel(below(5) > 0 ? GUIUtil::_LOCALE_LABEL_SAVE() : GUIUtil::_LOCALE_LABEL_CANCEL());
            tapAt(answer ? middleOf(answer) : anywhere());
        } else if (auto* songs = find<SongListScreen>()) {
            // The game-mode button stands just left of Next.
            const Rectangle next = songs->btnNext()->getBounds(nullptr);
            const Button* button = tappableButton(
                [&](const Button& candidate) {
                    const Rectangle bounds = candidate.getBounds(nullptr);
                    return bounds.right() <= next.x && next.x - bounds.right() < 20 &&
                           std::abs(bounds.center().y - next.center().y) < 5;
                },
                songs);
            tapAt(button ? middleOf(button) : anywhere());
        }
    }
    /// The rows of the game-mode dialog, from its top, whose values it has not all played: the look, the lanes and
    /// the level.
    std::vector<std::size_t> untriedRows() const {
        constexpr std::size_t LOOKS = 6;
        constexpr std::size_t LANE_COUNTS = BaseGameMode::MAX_TRACKS - BaseGameMode::MIN_TRACKS + 1;
        constexpr std::size_t LEVELS = 6;
        std::vector<std::size_t> rows;
        for (const auto& [row, played, all] :
             {std::tuple(0, _playedLooks.size(), LOOKS), std::tuple(2, _playedLaneCounts.size(), LANE_COUNTS),
              std::tuple(3, _playedLevels.size(), LEVELS)}) {
            if (played < all) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    void notePlayed(const CoreScript& play) {
        _playedLooks.insert(play.gameMode()->name());
        _playedLaneCounts.insert(play.gameMode()->numTrack());
        _playedLevels.insert(play.gameMode()->codeDifficulty());
    }
    /// For a while, or now and then to the end of the song, but only while it runs.
    void playWell() {
        if (!isSongRunning()) {
            return;
        }
        const double seconds = _playsWholeSongs && below(8) == 0 ? 600 : below(15);
        // A finger or key left down would hold back the lane's next note.
        liftFingers();
        ScriptedPlayer player;
        player.onFrame = [this] {
            if (const CoreScript* play = songPlay(); play && runs(*play) && play->isFreezed()) {
                hitFrozenNote(*play);
            }
        };
        player.playUntil([] { return !isSongRunning(); }, seconds);
    }
    /// A point on a lane of the running play, below the head-up display.
    Point onLane(int lane) {
        const DisplayObject* area = CoreScript::PLANE_TOUCH->getChildAt(lane);
        const Rectangle bounds = area->getBounds(nullptr);
        const double height = mainStage()->stageHeight();
        return {bounds.x + 1 + below(std::max(1, toInt32(bounds.width) - 2)), height * (0.3 + below(65) / 100.0)};
    }
    int anyLane() { return below(songPlay()->gameMode()->numTrack()); }
    /// Fingers of their own, apart from the mouse and from the taps elsewhere.
    int freeFinger() {
        for (int tries = 0; tries < 8; ++tries) {
            const int finger = 4 + below(5);
            if (!_heldFingers.contains(finger)) {
                return finger;
            }
        }
        return -1;
    }
    void touchLane(int finger, TouchPhase phase, Point point) {
        Runtime::current().setActive(true);
        touches().enqueue(finger, phase, point);
        if (phase == TouchPhase::Ended) {
            _heldFingers.erase(finger);
        } else {
            _heldFingers[finger] = point;
        }
    }
    /// Fingers on the lanes stay down through a pause, but not past the end of the song.
    void liftFingers() {
        for (const auto& [finger, point] : std::exchange(_heldFingers, {})) {
            touches().enqueue(finger, TouchPhase::Ended, point);
        }
        for (const std::uint32_t key : std::exchange(_heldKeys, {})) {
            KeyboardEvent event(KeyboardEvent::KEY_UP, key);
            Runtime::current().dispatchGuarded(event);
        }
    }
    bool isHoldingAny() const { return !_heldFingers.empty() || !_heldKeys.empty(); }
    /// Lifts one of the fingers or keys that are down.
    void releaseAny() {
        const int which = below(_heldFingers.size() + _heldKeys.size());
        if (which < std::ssize(_heldFingers)) {
            const auto held = std::next(_heldFingers.begin(), which);
            touchLane(held->first, TouchPhase::Ended, held->second);
        } else {
            const std::uint32_t key = *std::next(_heldKeys.begin(), which - std::ssize(_heldFingers));
            KeyboardEvent event(KeyboardEvent::KEY_UP, key);
            Runtime::current().dispatchGuarded(event);
            _heldKeys.erase(key);
        }
    }
    void releaseAFinger() {
        const auto held = std::next(_heldFingers.begin(), below(_heldFingers.size()));
        touchLane(held->first, TouchPhase::Ended, held->second);
    }

    void tapLane() {
        const int finger = freeFinger();
        if (finger >= 0) {
            const Point point = onLane(anyLane());
            touchLane(finger, TouchPhase::Began, point);
            touchLane(finger, TouchPhase::Ended, point);
        }
    }
    /// Puts a finger down, or lifts one that is.
    void holdLane() {
        const int finger = freeFinger();
        if (finger >= 0 && (_heldFingers.empty() || below(2) == 0)) {
            touchLane(finger, TouchPhase::Began, onLane(anyLane()));
        } else if (!_heldFingers.empty()) {
            releaseAFinger();
        }
    }
    /// Slides a finger that is down, within its lane or onto another, or lifts it.
    void slideFinger() {
        if (_heldFingers.empty()) {
            holdLane();
        } else if (below(4) == 0) {
            releaseAFinger();
        } else {
            const auto held = std::next(_heldFingers.begin(), below(_heldFingers.size()));
            touchLane(held->first, TouchPhase::Moved, onLane(anyLane()));
        }
    }
    /// Two or three fingers on their lanes in one frame, and lifted together or left down.
    void tapLanesAtOnce() {
        const bool isLifted = below(3) > 0;
        for (int count = 2 + below(2); count > 0; --count) {
            const int finger = freeFinger();
            if (finger < 0) {
                break;
            }
            const Point point = onLane(anyLane());
            touchLane(finger, TouchPhase::Began, point);
            if (isLifted) {
                touchLane(finger, TouchPhase::Ended, point);
            }
        }
    }
    /// A lane's key goes down, up, or both.
    void useLaneKey() {
        const std::string_view keys = CoreScript::laneKeys(songPlay()->gameMode()->numTrack());
        const std::uint32_t key = static_cast<unsigned char>(keys[below(keys.size())]);
        const int roll = below(3);
        for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
            const bool isDown = type == KeyboardEvent::KEY_DOWN;
            if (roll == 2 || (roll == 0) == isDown) {
                KeyboardEvent event(type, key);
                Runtime::current().dispatchGuarded(event);
                if (isDown) {
                    _heldKeys.insert(key);
                } else {
                    _heldKeys.erase(key);
                }
            }
        }
    }
    /// Taps each note that has reached the line since it last looked, once: in time if it looks at the right moment,
    /// late if not. Some of its taps are off on purpose, a little or well, and a few never come.
    void followNotes() {
        CoreScript* play = songPlay();
        if (!_follower || _followedPlay.get() != play) {
            _followedPlay = play;
            _follower.emplace().lateness = [salt = _random()](int number) {
                std::minstd_rand draw(salt + static_cast<unsigned>(number));
                const double early = draw() % 2 ? 1 : -1;
                constexpr double LATENESS[] = {0, 0, 0, 0, 0, 0, 0.05, 0.1, 0.1, 0.18, 0.18, 0.3};
                const unsigned kind = draw() % 20;
                return kind == 0 ? NaN : early * LATENESS[kind % std::size(LATENESS)];
            };
        }
        _follower->playFrame();
    }
    /// The song waits for this note, and a player sees it.
    void hitFrozenNote(const CoreScript& play) {
        for (const BaseGameTrack* lane : play.tracks()) {
            for (const BaseBeatAnchor* note : lane->beats()) {
                if (note->status() != BaseBeatAnchor::FREEZE_BEAT) {
                    continue;
                }
                if (const int finger = freeFinger(); finger >= 0 && below(2) == 0) {
                    const Point point = onLane(note->trackIndex);
                    touchLane(finger, TouchPhase::Began, point);
                    touchLane(finger, TouchPhase::Ended, point);
                } else {
                    ScriptedPlayer::tapLane(note->trackIndex);
                }
                return;
            }
        }
    }
    void waitABit() { advanceFrames(1 + below(3)); }
    /// Long enough for a missed note to use up much of the time that the song waits for it.
    void lookAway() { advanceFrames(20 + below(60)); }
    void tapPause() {
        const DisplayObject* pause = CoreScript::PLANE_UI->getChildByName("pause");
        tapAt(pause ? middleOf(pause) : anywhere());
    }
    void pressEscape() { pressKey(KeyboardEvent::ESCAPE); }
    void pressBack() { pressKey(KeyboardEvent::BACK); }

    void changeFocus() { Runtime::current().setActive(!Runtime::current().isActive()); }
    void stall() { manualClock().advance(below(20) == 0 ? below(60) : below(100) / 100.0); }
    void changeDate() { manualClock().setDate({Date::now().time + (below(96) - 24) * 3600e3}); }
    /// Leaves the game and opens it again on a later day, when the daily chests are full again.
    void comeBackLater() {
        Runtime::current().setActive(false);
        manualClock().setDate({Date::now().time + (12 + below(48)) * 3600e3});
        Runtime::current().setActive(true);
    }
    void look() { Display::current().paint({0, 0, 180, 320}); }

    std::mt19937 _random;
    bool _playsWholeSongs;
    Weak<CoreScript> _followedPlay;
    std::optional<ScriptedPlayer> _follower;
    /// Where each finger on the lanes is down.
    std::map<int, Point> _heldFingers;
    std::set<std::uint32_t> _heldKeys;
    /// What it has played, so that it can try the rest, as a curious player does.
    std::set<std::string> _playedLooks;
    std::set<unsigned> _playedLaneCounts;
    std::set<std::int32_t> _playedLevels;
};

template <class T>
std::string joined(const std::set<T>& values) {
    return values.empty() ? "none" : fmt::format("{}", fmt::join(values, " "));
}

class StressMonkey : public testing::TestWithParam<unsigned> {};

TEST_P(StressMonkey, RandomInputBreaksNothing) {
    makeMusicFile("first.wav", {.seconds = 61});
    makeMusicFile("second.wav", {.seconds = 62, .hitsPerSecond = 5});
    makeMusicFile("locked.m4p", {.seconds = 63});
    // More songs than a run plays at once, so that it keeps meeting songs that it has never analysed. A copy is a song
    // of its own, and far quicker to make. A mission takes only a song whose artist is known.
    for (int song = 0; song < 3; ++song) {
        const auto file =
            makeMusicFile(fmt::format("more-{}.wav", song),
                          {.seconds = 64.0 + 4 * song, .hitsPerSecond = 1.0 + song, .artist = song == 1 ? "Band" : ""});
        std::filesystem::copy_file(file, musicFolder() / fmt::format("more-{}-again.wav", song));
    }
    // Half the monkeys are new to the game, and half are past its introductions.
    GetParam() % 2 == 0 ? launchGame() : startGame();

    const int events = stressRounds(2500, 125'000);
    Monkey monkey(GetParam(), events > 2500);
    PlayWatcher watcher;
    std::map<std::string, int> eventsByScreen;
    for (int event = 0; event < events; ++event) {
        monkey.act();
        watcher.watch();
        ++eventsByScreen[world()->navigator()->activeScreenID()];
        ASSERT_THAT(takeUncaughtErrors(), testing::IsEmpty())
            << "event " << event << testing::PrintToString(shownTexts());
        ASSERT_TRUE(PlayerProxy::CURRENT_PROXY()->hasCoin(0)) << "event " << event;
        ASSERT_FALSE(HasFailure()) << "event " << event;
    }
    const Tally tally = watcher.tally();
    const PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    std::cout << fmt::format("Figure: {} random events, {:.1f} % of them while a song runs, {:.1f} % in song plays in "
                             "all, {:.1f} % in the tutorial, {} perfect, {} nice, {} OK and {} missed, "
                             "{} song plays and {} tutorial plays, {} continues, {} pauses, {} failures and {} wins; "
                             "looks {}, lane counts {}, difficulties {}; {} energy and {} gifts left ",
                             tally.events, tally.share(tally.runningEvents), tally.share(tally.songEvents),
                             tally.share(tally.tutorialEvents), tally.judged.perfect, tally.judged.nice,
                             tally.judged.ok, tally.judged.missed, tally.songPlays, tally.tutorialPlays,
                             tally.continues, tally.pauses, tally.failures, tally.wins, joined(tally.looks),
                             joined(tally.laneCounts), joined(tally.difficulties), player->slot()->getCoin()->balance(),
                             player->slot()->getGift()->balance())
              << testing::PrintToString(eventsByScreen) << '\n';
    // Over many days the player earns the energy for its plays, spends a good part of its time in running songs, and
    // meets every judgement, both ends of a song, a continue, and every look, lane count and level.
    if (events >= 100'000) {
        EXPECT_GE(tally.share(tally.runningEvents), 100.0 / 3);
        EXPECT_GT(tally.judged.perfect, 0U);
        EXPECT_GT(tally.judged.nice, 0U);
        EXPECT_GT(tally.judged.ok, 0U);
        EXPECT_GT(tally.judged.missed, 0U);
        EXPECT_GT(tally.wins, 0);
        EXPECT_GT(tally.failures, 0);
        EXPECT_GT(tally.continues, 0);
        EXPECT_THAT(tally.looks,
                    testing::ElementsAre("Candy2D", "Guitar2D", "Invader2D", "Notes2D", "Simple2D", "SimpleNight2D"));
        EXPECT_THAT(tally.laneCounts, testing::ElementsAre(3, 4, 5, 6));
        EXPECT_THAT(tally.difficulties,
                    testing::UnorderedElementsAre("Easy", "Normal", "Hard", "Hell", "Madness", "Custom"));
    }
}

INSTANTIATE_TEST_SUITE_P(, StressMonkey, testing::Range(0U, 8U));

TEST(Stress, PlayAfterPlayLeavesNothingBehind) {
    startGame();
    const auto song = chartedSong(Music{.seconds = 7, .hitsPerSecond = 4});
    const auto playAndLook = [&] {
        startPlay(song, modeOf());
        ScriptedPlayer player;
        player.playFor(4);
        screenshot();
        ASSERT_TRUE(player.playToTheEnd());
        leaveResult();
        advance(5);
    };

    const int plays = stressRounds(10, 50);
    double earlyMemory = 0;
    double earlyObjects = 0;
    for (int play = 1; play <= plays; ++play) {
        playAndLook();
        dismissPopUps();
        if (play == 5) {
            earlyMemory = residentMemory();
            earlyObjects = static_cast<double>(Object::liveCount());
        }
    }
    std::cout << fmt::format("Figure: {:.1f} MiB and {} objects after 5 plays, {:.1f} MiB and {} objects after {}\n",
                             earlyMemory, earlyObjects, residentMemory(), Object::liveCount(), plays);
    EXPECT_LE(Object::liveCount(), earlyObjects * 1.02);
#ifndef __SANITIZE_ADDRESS__ // It holds on to freed memory.
    EXPECT_LE(residentMemory(), earlyMemory * 1.05);
#endif
}

} // namespace
