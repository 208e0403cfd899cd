#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/TouchProcessor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenNavigator.h"
#include "support/Game.h"
#include "support/Plays.h"
#include "support/Process.h"
#include "support/Stress.h"

#include <iostream>
#include <random>

using namespace support;
using namespace cadenzo;

namespace {

/// Does anything that a player can, in no order. Half its taps are aimed at a button, or it would never get far.
class Monkey {
public:
    explicit Monkey(unsigned seed) : _random(seed) {}

    void act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Habit habits[] = {
            {250, &Monkey::tapButton}, {150, &Monkey::tapAnywhere}, {180, &Monkey::moveFinger}, {250, &Monkey::useKey},
            {20, &Monkey::type},       {30, &Monkey::scroll},       {10, &Monkey::changeFocus}, {50, &Monkey::stall},
            {1, &Monkey::changeDate},  {2, &Monkey::comeBackLater}, {22, &Monkey::look},        {30, &Monkey::pickSong},
            {5, &Monkey::playWell}};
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
    void tapButton() {
        std::vector<Button*> buttons = findAll<Button>();
        std::erase_if(buttons,
                      [](Button* button) { return !button->contains(mainStage()->hitTest(middleOf(button), true)); });
        tapAt(buttons.empty() ? anywhere() : middleOf(buttons[below(buttons.size())]));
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
    void pickSong() {
        for (int i = 0; i < 40 && Device::current().isTextInputActive(); ++i) {
            pressKey(KeyboardEvent::DELETE);
            pressKey(KeyboardEvent::BACKSPACE);
        }
        if (const auto* songs = find<SongListScreen>()) {
            tapAt({100, 150.0 + below(200)});
            tapAt(middleOf(songs->btnNext()));
        }
    }
    void playWell() {
        if (currentPlay()) {
            ScriptedPlayer().playFor(below(10));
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
};

class StressMonkey : public testing::TestWithParam<unsigned> {};

TEST_P(StressMonkey, RandomInputBreaksNothing) {
    makeMusicFile("first.wav", {.seconds = 61});
    makeMusicFile("second.wav", {.seconds = 62, .hitsPerSecond = 5});
    makeMusicFile("locked.m4p", {.seconds = 63});
    // Half the monkeys are new to the game, and half are past its introductions.
    GetParam() % 2 == 0 ? launchGame() : startGame();

    Monkey monkey(GetParam());
    std::map<std::string, int> eventsByScreen;
    const int events = stressRounds(2500, 125'000);
    for (int event = 0; event < events; ++event) {
        monkey.act();
        ++eventsByScreen[world()->navigator()->activeScreenID()];
        ASSERT_THAT(takeUncaughtErrors(), testing::IsEmpty())
            << "event " << event << testing::PrintToString(shownTexts());
        ASSERT_TRUE(PlayerProxy::CURRENT_PROXY()->hasCoin(0)) << "event " << event;
    }
    const double inPlays = 100.0 * eventsByScreen["GameScreen"] / events;
    const PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    std::cout << fmt::format("Figure: {} random events, {:.1f} % of them in plays, {} energy and {} gifts left ",
                             events, inPlays, player->slot()->getCoin()->balance(),
                             player->slot()->getGift()->balance())
              << testing::PrintToString(eventsByScreen) << '\n';
    // Over many days the player earns the energy for its plays, and spends a good part of its time in them.
    if (events >= 100'000) {
        EXPECT_GE(inPlays, 100.0 / 3);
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
