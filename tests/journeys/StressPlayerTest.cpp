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

#include <fmt/ranges.h>

#include <iostream>
#include <random>
#include <set>

using namespace support;
using namespace cadenzo;

namespace {

/// What a random run went through, counted by the play that each event fell in.
struct Tally {
    int events = 0;
    int songEvents = 0;
    int tutorialEvents = 0;
    int songPlays = 0;
    int tutorialPlays = 0;
    int continues = 0;
    int pauses = 0;
    int failures = 0;
    int wins = 0;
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
        }
        if (play != _play.get()) {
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

    const Tally& tally() const { return _tally; }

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
    bool _hasBegun = false;
    bool _hasEnded = false;
    bool _wasPaused = false;
    double _energy = 0;
    double _spentSinceLoad = 0;
};

/// Does anything that a player can, in no order. Half its taps are aimed at a button, or it would never get far. Like
/// a player past the tutorial, it often picks a song of its own, now and then changes the game mode, and sometimes
/// plays the notes well.
class Monkey {
public:
    /// A whole song played well takes thousands of frames, too many for the short form.
    Monkey(unsigned seed, bool playsWholeSongs) : _random(seed), _playsWholeSongs(playsWholeSongs) {}

    void act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Habit habits[] = {
            {230, &Monkey::tapButton}, {130, &Monkey::tapAnywhere}, {160, &Monkey::moveFinger}, {230, &Monkey::useKey},
            {20, &Monkey::type},       {30, &Monkey::scroll},       {10, &Monkey::changeFocus}, {40, &Monkey::stall},
            {1, &Monkey::changeDate},  {2, &Monkey::comeBackLater}, {22, &Monkey::look},        {60, &Monkey::pickSong},
            {15, &Monkey::changeMode}, {50, &Monkey::playWell}};
        int roll = below(1000);
        const Habit* habit = habits;
        for (; roll >= habit->weight; ++habit) {
            roll -= habit->weight;
        }
        (this->*habit->act)();
        advanceFrames(below(3));
    }

private:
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
                return !item || as<TutorialSongData>(item->songData());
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
                const Stepper* stepper = steppers[below(rows)];
                tapAt(middleOf(below(3) > 0 ? stepper->nextIcon() : stepper->preIcon()));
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
    /// For a while, or now and then to the end of the song.
    void playWell() {
        CoreScript* play = currentPlay();
        if (!play || as<TutorialScript>(play) || !play->isGameReady()) {
            return;
        }
        if (_playsWholeSongs && below(8) == 0) {
            ScriptedPlayer().playToTheEnd();
        } else {
            ScriptedPlayer().playFor(below(15));
        }
    }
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
    const Tally& tally = watcher.tally();
    const PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    std::cout << fmt::format("Figure: {} random events, {:.1f} % of them in song plays, {:.1f} % in the tutorial, "
                             "{} song plays and {} tutorial plays, {} continues, {} pauses, {} failures and {} wins; "
                             "looks {}, lane counts {}, difficulties {}; {} energy and {} gifts left ",
                             tally.events, tally.share(tally.songEvents), tally.share(tally.tutorialEvents),
                             tally.songPlays, tally.tutorialPlays, tally.continues, tally.pauses, tally.failures,
                             tally.wins, joined(tally.looks), joined(tally.laneCounts), joined(tally.difficulties),
                             player->slot()->getCoin()->balance(), player->slot()->getGift()->balance())
              << testing::PrintToString(eventsByScreen) << '\n';
    // Over many days the player earns the energy for its plays, and spends a good part of its time in songs.
    if (events >= 100'000) {
        EXPECT_GE(tally.share(tally.songEvents), 100.0 / 3);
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
