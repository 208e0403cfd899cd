#include "cadenzo/data/Pictures.h"
#include "cadenzo/desk/screens/SongListScreen.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/display/Image.h"
#include "support/Game.h"
#include "support/Process.h"
#include "support/ScriptedPlayer.h"

#include <csignal>
#include <numeric>
#include <thread>

using namespace support;

// The built program is a black box. So its road is first rehearsed in this process, to learn where each control is
// and what it looks like, and then walked in the real window, waiting at every step until that control is seen there.
namespace {

/// On a desktop of this size the window has exactly the screen's pixels, this far from the top.
constexpr int DESKTOP_WIDTH = 720;
constexpr int DESKTOP_HEIGHT = 1328;
constexpr int WINDOW_TOP = 36;

/// A piece of the screen, in its pixels, with the brightness of each.
struct Sight {
    std::string name;
    Rectangle area;
    std::vector<double> brightness;
};

std::vector<double> brightnessIn(const Rectangle& area, const std::function<double(int, int)>& greenAt) {
    std::vector<double> values;
    for (int y = toInt32(area.y); y < area.bottom(); ++y) {
        for (int x = toInt32(area.x); x < area.right(); ++x) {
            values.push_back(greenAt(x, y));
        }
    }
    const double mean = std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
    std::ranges::for_each(values, [mean](double& value) { value -= mean; });
    return values;
}

double correlation(const std::vector<double>& first, const std::vector<double>& second) {
    const auto dot = [](const auto& a, const auto& b) {
        return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
    };
    return dot(first, second) / std::sqrt(dot(first, first) * dot(second, second));
}

Sight look(const std::string& name, const DisplayObject* object) {
    if (!object) {
        throw Error("The rehearsal has no " + name + " among " + testing::PrintToString(shownTexts()));
    }
    const Bitmap shot = screenshot();
    const Rectangle area =
        Engine::current()->stageToScreen().apply(object->getBounds(nullptr)).intersection({0, 0, 720, 1280});
    return {name, area, brightnessIn(area, [&](int x, int y) { return shot.pixel(x, y) >> 8 & 0xFF; })};
}

/// From the first start into the tutorial's play: the controls to click, and last the sign of a first hit.
std::vector<Sight> rehearse() {
    std::vector<Sight> sights;
    const auto click = [&](const std::string& label) {
        advance(1.5);
        sights.push_back(look(label, findLabel(label)));
        tap(label);
    };
    const auto readIntroduction = [&] {
        while (advance(1.5), !findLabel("Start!")) {
            click("Next");
        }
        click("Start!");
    };
    launchGame();
    click("English");
    click("Play");
    readIntroduction();
    advance(1.5);
    const Button* playSong = find<cadenzo::SongListScreen>()->btnNext();
    sights.push_back(look("the play button", playSong));
    tap(playSong);
    advanceUntil([] { return showsText("wear your earphone"); });
    readIntroduction();

    const auto bestComboIcon = [] {
        const auto images = findAll<Image>();
        const auto found = std::ranges::find(images, cadenzo::atlasPicture("icons/combo"), &Image::texture);
        return found == images.end() ? nullptr : *found;
    };
    ScriptedPlayer player;
    // The best combo appears once a run of hits has been broken.
    player.playUntil([] { return currentPlay()->statResult()->bestCombo() > 0; }, 60);
    ScriptedPlayer::tapLane(0);
    player.playFor(1);
    sights.push_back(look("the best combo", bestComboIcon()));
    return sights;
}

bool eventually(const std::function<bool()>& condition) {
    const SystemClock realTime;
    while (!condition() && realTime.seconds() < 90) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return realTime.seconds() < 90;
}

/// A virtual desktop, which the programs started from now on will use.
class Desktop {
public:
    Desktop() {
        std::string display;
        EXPECT_TRUE(eventually([&] { return (display = _server.output()).ends_with('\n'); }));
        setenv("DISPLAY", (":" + std::string(trim(display))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~Desktop() { _server.wait(SIGTERM); }

    static bool shows(const Sight& sight) {
        // The server's frame buffer is a file: a header, then blue, green, red and a spare byte for each pixel.
        const std::string file = readFile(scratchFolder() / "Xvfb_screen0");
        const auto* pixels =
            reinterpret_cast<const std::uint8_t*>(file.data() + file.size()) - DESKTOP_WIDTH * DESKTOP_HEIGHT * 4;
        const auto greenAt = [&](int x, int y) { return pixels[((y + WINDOW_TOP) * DESKTOP_WIDTH + x) * 4 + 1]; };
        return correlation(sight.brightness, brightnessIn(sight.area, greenAt)) > 0.9;
    }

    static void click(const Sight& sight) {
        const Point middle = sight.area.center();
        const std::string x = std::to_string(toInt32(middle.x));
        const std::string y = std::to_string(toInt32(middle.y) + WINDOW_TOP);
        // It waits for a transition to end, and leaves again, since a button under the pointer looks different.
        runCommand({"xdotool", "sleep", "0.6", "mousemove", x, y, "click", "1", "mousemove", "0", "0"});
    }

private:
    Process _server{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-fbdir", scratchFolder(), "-screen", "0",
                     fmt::format("{}x{}x24", DESKTOP_WIDTH, DESKTOP_HEIGHT)}};
};

TEST(RealWindow, ANewPlayerClicksIntoTheTutorialHitsANoteByKeyAndLeaves) {
    const std::vector<Sight> sights = rehearse();
    const Desktop desktop;
    const std::vector<std::string> command{builtProgram("cadenzo"), "--data-dir", scratchFolder() / "real", "--music",
                                           musicFolder()};
    Process game(command);

    for (const Sight& control : std::span(sights).first(sights.size() - 1)) {
        ASSERT_TRUE(eventually([&] { return Desktop::shows(control); })) << control.name << "\n" << game.errors();
        Desktop::click(control);
    }
    EXPECT_FALSE(Desktop::shows(sights.back()));
    EXPECT_TRUE(eventually([&] {
        runCommand({"xdotool", "type", "--delay", "40", "dfjk"});
        return Desktop::shows(sights.back());
    }));

    Process second(command);
    EXPECT_EQ(second.wait().status, 0);
    EXPECT_THAT(second.errors(), testing::HasSubstr("already running"));
    EXPECT_EQ(game.wait(SIGTERM).status, 0) << game.errors();
    EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("Uncaught")));
}

} // namespace
