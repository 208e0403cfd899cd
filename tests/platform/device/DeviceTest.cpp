/*
 * Drives the layer between the game and the desktop: command line, start and end of the program,
 * single instance, window, device facts and controllers. Most tests feed in what the system would
 * send, as environment variables, SDL events or a virtual joystick, and check what the game's own
 * classes report. Pushed SDL events do nothing until the window pumps them, and touches and
 * controllers also need a frame to pass before they show. The window tests call startEngine before
 * they make a Window.
 */
#include "platform/device/Device.h"
#include "platform/core/Files.h"
#include "platform/device/Application.h"
#include "platform/device/GameInput.h"
#include "platform/device/InstanceLock.h"
#include "platform/device/Options.h"
#include "platform/device/Window.h"
#include "platform/display/Graphics.h"
#include "platform/media/AudioExtension.h"
#include "platform/storage/Database.h"
#include "platform/storage/LocalStore.h"
#include "support/Driver.h"

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <set>

using namespace support;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Puts the program's name in front, since the parser gets its arguments as main does. The result
// holds either the options or the status to exit with, and std::get throws if a test asks for the
// wrong one.
std::variant<Options, int> parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "cadenzo");
    return Options::parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AreReadWithTheirDefaults) {
    // The default data folder comes from this variable, and no --data-dir is given below, so the
    // variable decides it.
    setenv("XDG_DATA_HOME", "/data", 1);
    const auto options =
        std::get<Options>(parse({"--screen", "1536x2048@264", "--music", "/", "--music", "/usr", "app://x"}));
    EXPECT_EQ(options.screen.height, 2048);
    EXPECT_EQ(options.screen.dpi, 264);
    EXPECT_EQ(options.dataFolder, "/data/cadenzo");
    EXPECT_THAT(options.musicFolders, ElementsAre("/", "/usr"));
    EXPECT_EQ(options.url, "app://x");
}

TEST(Options, ABadOneGivesOneLineAndStatusTwo) {
    // Covers an unknown option, a screen without a density, one without a size, one with text
    // after the number, a folder that does not exist, an option without its value, and a bare word
    // that is no address.
    const std::vector<const char*> cases[] = {{"--louder"},
                                              {"--screen", "720x1280"},
                                              {"--screen", "0x0@320"},
                                              {"--screen", "720x1280@320dpi"},
                                              {"--music", "/no/such/folder"},
                                              {"--data-dir"},
                                              {"song.mp3"}};
    for (const auto& arguments : cases) {
        const std::size_t linesBefore = traces().size();
        EXPECT_EQ(std::get<int>(parse(arguments)), 2) << arguments[0];
        EXPECT_EQ(traces().size(), linesBefore + 1);
    }
}

TEST(Application, HandsTheGameItsAddressAndSavesWhatWasNotYetSavedWhenTheWindowCloses) {
    const std::filesystem::path dataFolder = scratchFolder() / "data";
    const std::filesystem::path music = musicFolder();
    const std::vector<const char*> arguments = {"cadenzo", "--data-dir",  dataFolder.c_str(),
                                                "--music", music.c_str(), "app://songs/42"};
    std::vector<std::string> invocations;
    // Takes away any audio extension installed before, so that finding one below shows that
    // runApplication installed it.
    ExtensionContext::install(AudioExtension::ID, nullptr);
    bool hasMusic = false;
    const int status = runApplication(static_cast<int>(arguments.size()), arguments.data(), [&] {
        hasMusic = ExtensionContext::create(AudioExtension::ID) != nullptr;
        // Nothing here saves the store. The value can reach the database that is read at the end
        // only because closing the program writes it out.
        LocalStore::open("Settings").set("volume", 35);
        const Ref<Object> app = make<Object>();
        // The listener is added only while the game is being made, so the address has to be
        // delivered after this function has returned.
        Runtime::current().addEventListener(Runtime::INVOKE, app.get(),
                                            [&](Event& event) { invocations.push_back(event.data.toText()); });
        // The window closes after the first frame of the game.
        Runtime::current().post(app.get(), [] {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        return app;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(hasMusic) << "the game finds the player's music";
    EXPECT_THAT(invocations, ElementsAre("app://songs/42"));
    // Opens the file afresh, so it sees what was written to the disk and not what the store held
    // in memory.
    EXPECT_TRUE(Database(dataFolder / "stores.db").read("store:Settings", "volume"));
}

TEST(InstanceLock, ALaterStartHandsItsAddressToTheFirst) {
    std::vector<std::string> invocations;
    {
        InstanceLock first(scratchFolder());
        Runtime::current().addEventListener(Runtime::INVOKE, &first,
                                            [&](Event& event) { invocations.push_back(event.data.toText()); });
        // Both locks live in one process, so the lock has to tell two holders apart even there.
        // One owned by the process, as fcntl's record locks are, would let both be first.
        InstanceLock second(scratchFolder());
        EXPECT_TRUE(first.isFirst());
        EXPECT_FALSE(second.isFirst());
        // Nobody but the player can hand the game an address.
        struct stat pipe {};
        ASSERT_EQ(stat((scratchFolder() / "invocations").c_str(), &pipe), 0);
        // The mode has to match exactly: read and write for the owner, and no bit for the group,
        // for others or for changing the user.
        EXPECT_EQ(pipe.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO | S_ISUID | S_ISGID), S_IRUSR | S_IWUSR);
        // Two addresses are handed over before the first instance gets a frame, so they have to
        // wait side by side and arrive whole and in order.
        EXPECT_TRUE(second.handOver("app://one") && second.handOver("app://two"));
        advanceFrames();
    }
    EXPECT_THAT(invocations, ElementsAre("app://one", "app://two"));
    // Both locks went with the block above, so the folder is free again.
    EXPECT_TRUE(InstanceLock(scratchFolder()).isFirst());
    // Nobody can hold a data folder that cannot be opened: the game goes on in memory rather than leave.
    EXPECT_TRUE(InstanceLock(scratchFolder() / "missing").isFirst());
}

TEST(Window, MapsFingersThroughItsBarsAndFollowsTheFocus) {
    Stage* stage = startEngine();
    Window window;
    // In a window 320 high the stage, 360 by 640, is drawn at half size and takes 180 of the 400
    // across. That leaves a bar of 110 on each side.
    SDL_SetWindowSize(Graphics::current().window(), 400, 320);
    // Lets the window learn its new size before any position is mapped through it.
    window.pumpEvents();
    std::vector<Point> fingers;
    std::vector<Point> drags;
    stage->addEventListener(TouchEvent::TOUCH, stage, [&](TouchEvent& event) {
        for (const Touch* touch : event.getTouches(stage, TouchPhase::Began)) {
            fingers.push_back(touch->getLocation(stage));
        }
        for (const Touch* touch : event.getTouches(stage, TouchPhase::Moved)) {
            drags.push_back(touch->getLocation(stage));
        }
    });
    // Sends one event through the window and lets a frame pass, as touches reach the stage in a
    // frame. The result is what pumpEvents returned, which turns false once the window is to
    // close.
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        const bool isOpen = window.pumpEvents();
        advanceFrames();
        return isOpen;
    };

    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 70, .x = 0.5F, .y = 0.25F}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 71, .x = 0.375F, .y = 0.5F}});
    // Finger positions are fractions of the window. 0.5 across is 200, less the bar of 110 is 90,
    // and doubled is 180; 0.25 down is 80, doubled 160.
    EXPECT_THAT(fingers, ElementsAre(Point{180, 160}, Point{80, 320}));
    // The mouse is a touch of its own beside the fingers.
    send(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 200, .y = 240}});
    // The mouse comes in window pixels instead: (200 - 110) * 2 = 180 and 240 * 2 = 480.
    EXPECT_THAT(fingers, ElementsAre(Point{180, 160}, Point{80, 320}, Point{180, 480}));
    send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 210, .y = 250}});
    EXPECT_THAT(drags, ElementsAre(Point{200, 500})) << "the mouse drags what it pressed";

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_FALSE(Runtime::current().isActive());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    EXPECT_TRUE(Runtime::current().isActive());
    // Quitting is only reported here: it is up to the caller to leave its loop.
    EXPECT_FALSE(send({.type = SDL_QUIT}));
}

TEST(Window, ReadsDigitKeysAsTheirDigits) {
    Stage* stage = startEngine();
    Window window;
    std::string typed;
    Runtime::current().addEventListener(KeyboardEvent::KEY_DOWN, stage,
                                        [&](KeyboardEvent& event) { typed += static_cast<char>(event.keyCode); });
    // SDL's places run from 1 to 9 and put 0 after them, so counting on from the place of 1 gives
    // a wrong code for 0. That is why 0 is among the keys tried.
    for (const auto& [place, key] : {std::pair(SDL_SCANCODE_1, SDLK_1),
                                     {SDL_SCANCODE_5, SDLK_5},
                                     {SDL_SCANCODE_9, SDLK_9},
                                     {SDL_SCANCODE_0, SDLK_0}}) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = place, .sym = key}}};
        // SDL copies the event into its queue, so the local one may go out of scope before it is
        // pumped.
        SDL_PushEvent(&event);
    }
    window.pumpEvents();
    EXPECT_EQ(typed, "1590");
}

TEST(Window, NoEditingKeyPassesForALetter) {
    Stage* stage = startEngine();
    Window window;
    std::vector<std::uint32_t> codes;
    Runtime::current().addEventListener(KeyboardEvent::KEY_DOWN, stage,
                                        [&](KeyboardEvent& event) { codes.push_back(event.keyCode); });
    std::vector<std::pair<SDL_Scancode, SDL_Keycode>> presses;
    for (int letter = 0; letter < 26; ++letter) {
        // SDL's key codes for letters are those of the small letters, while the game is to get the
        // capitals.
        presses.emplace_back(static_cast<SDL_Scancode>(SDL_SCANCODE_A + letter), SDLK_a + letter);
    }
    for (const SDL_Scancode place :
         {SDL_SCANCODE_HOME, SDL_SCANCODE_END, SDL_SCANCODE_PAGEUP, SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_LEFT,
          SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_DELETE, SDL_SCANCODE_BACKSPACE,
          SDL_SCANCODE_TAB, SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE}) {
        presses.emplace_back(place, SDL_SCANCODE_TO_KEYCODE(place));
    }
    for (const auto& [place, key] : presses) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = place, .sym = key}}};
        SDL_PushEvent(&event);
    }
    window.pumpEvents();
    // Every press has to arrive once. This also makes sure that the first 26 codes compared below
    // are there.
    ASSERT_EQ(codes.size(), presses.size());
    EXPECT_EQ(std::string(codes.begin(), codes.begin() + 26), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // A text field moves its caret on an editing key, so one that shares a letter's code would eat that letter.
    EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), codes.size());
}

TEST(Window, PassesOnTheEditingKeysAndTheInputMethodsUnfinishedText) {
    Stage* stage = startEngine();
    Window window;
    std::vector<std::uint32_t> keys;
    std::vector<std::string> composed;
    Runtime::current().addEventListener(KeyboardEvent::KEY_DOWN, stage,
                                        [&](KeyboardEvent& event) { keys.push_back(event.keyCode); });
    Device::current().addEventListener(Device::TEXT_EDITING, stage,
                                       [&](Event& event) { composed.push_back(event.data.toText()); });
    const std::pair<SDL_Scancode, SDL_Keycode> presses[] = {
        {SDL_SCANCODE_HOME, SDLK_HOME},     {SDL_SCANCODE_END, SDLK_END},
        {SDL_SCANCODE_LEFT, SDLK_LEFT},     {SDL_SCANCODE_RIGHT, SDLK_RIGHT},
        {SDL_SCANCODE_DELETE, SDLK_DELETE}, {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}, {SDL_SCANCODE_RETURN, SDLK_RETURN}};
    for (const auto& [place, key] : presses) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = place, .sym = key}}};
        SDL_PushEvent(&event);
    }
    // Unfinished text arrives as an event of its own and not as key presses, so it is gathered
    // from the device and has to leave the list of keys untouched.
    SDL_Event editing{.edit = {.type = SDL_TEXTEDITING, .text = "ni"}};
    SDL_PushEvent(&editing);
    window.pumpEvents();
    EXPECT_THAT(keys, ElementsAre(KeyboardEvent::HOME, KeyboardEvent::END, KeyboardEvent::LEFT, KeyboardEvent::RIGHT,
                                  KeyboardEvent::DELETE, KeyboardEvent::BACKSPACE, KeyboardEvent::ESCAPE,
                                  KeyboardEvent::ENTER));
    EXPECT_THAT(composed, ElementsAre("ni"));
}

TEST(Device, TheSystemsInputMethodIsOnOnlyWhileAFieldTakesText) {
    startEngine();
    const Window window;
    // SDL 2 turns text input on by itself on a desktop, so it has to be turned off during the
    // start for this to hold.
    EXPECT_FALSE(SDL_IsTextInputActive());
    Device::current().startTextInput({10, 10, 2, 20});
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Left on, an input method would take the keys that the play listens to.
    Device::current().stopTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(Device, ATabletIsOneWhoseLongerSideIsFiveInchesOrMore) {
    // 1600 / 320 is exactly 5 inches and counts, while 1599 / 320 falls just short. The last case
    // lies on its side and shows that the longer side decides, whichever it is.
    const std::tuple<int, int, double, bool> cases[] = {
        {720, 1280, 320, false}, {900, 1600, 320, true}, {900, 1599, 320, false}, {1600, 900, 320, true}};
    for (const auto& [width, height, dpi, isTablet] : cases) {
        Device::current().screen = {width, height, dpi};
        EXPECT_EQ(Device::current().isTablet(), isTablet) << width << "x" << height;
    }
}

TEST(Device, SpeaksTheSystemsLanguageAndTellsChineseByItsRegion) {
    // Hong Kong, Taiwan and Macau map to zh-TW, the mainland and Singapore to zh-CN. Other
    // languages lose their region, encoding and modifier, and the C and POSIX locales, which name
    // no language, count as English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_HK.UTF-8", "zh-TW"}, {"zh_TW", "zh-TW"},    {"zh_MO", "zh-TW"}, {"zh_CN.UTF-8", "zh-CN"},
        {"zh_SG", "zh-CN"},       {"de_DE.UTF-8", "de"}, {"C", "en"},        {"C.UTF-8", "en"},
        {"POSIX", "en"},          {"nl.UTF-8", "nl"},    {"sr@latin", "sr"}};
    for (const auto& [locale, language] : cases) {
        inEarlierRun([&] {
            // LC_ALL overrides the other locale variables, so the machine's own LANG has no say.
            // It has to be set before the device is asked for its language.
            setenv("LC_ALL", locale, 1);
            EXPECT_EQ(Device::current().language, language) << locale;
        });
    }
}

TEST(Device, SavesAFileOnlyWhenThePlayerAgrees) {
    const std::filesystem::path file = scratchFolder() / "data" / "screenshot.jpg";
    const Bytes picture = {0xFF, 0xD8, 0xFF, 0xD9};
    // Without a window there is nobody to ask.
    Device::current().offerToSave("../screenshot.jpg", picture);
    EXPECT_EQ(readFile(file), std::string("\xFF\xD8\xFF\xD9"));
    // Clears the way for the second half, where a file at this place would mean that it was saved
    // without consent.
    std::filesystem::remove(file);

    // With no desktop to show the question, it goes unanswered, which is no.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    startEngine();
    const Window window;
    Device::current().offerToSave("screenshot.jpg", picture);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(GameInput, MirrorsAControllerThatIsPluggedInAndOut) {
    // SDL holds back joystick events while no window of the program has the focus, and this test
    // opens none.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    GameInput& input = GameInput::current();
    advanceFrames();
    // The machine may have controllers of its own, so the test counts from what is already there.
    const std::size_t realDevices = input.devices().size();
    // Two axes, four buttons and one hat. The hat becomes four buttons, which makes the ten
    // controls listed below.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1);
    advanceFrames();
    ASSERT_EQ(input.devices().size(), realDevices + 1);

    GameInputDevice* device = input.devices().back();
    // The axes come first and run from -1; the buttons are counted on from them and run from 0.
    std::vector<std::pair<std::string, double>> lowest;
    for (const GameInputControl* control : device->controls) {
        lowest.emplace_back(control->id, control->minValue);
    }
    EXPECT_THAT(lowest, ElementsAre(Pair("AXIS_0", -1), Pair("AXIS_1", -1), Pair("BUTTON_2", 0), Pair("BUTTON_3", 0),
                                    Pair("BUTTON_4", 0), Pair("BUTTON_5", 0), Pair("BUTTON_6", 0), Pair("BUTTON_7", 0),
                                    Pair("BUTTON_8", 0), Pair("BUTTON_9", 0)));
    // Devices are read once a frame, however long a frame takes.
    const double frame = 1000 / Runtime::current().frameRate();
    EXPECT_NEAR(device->sampleInterval, frame, 1e-6);
    // Moves the clock without a frame, as if one frame had taken half a second longer. The next
    // interval is then 500 ms plus an ordinary frame.
    manualClock().advance(0.5);
    advanceFrames();
    EXPECT_NEAR(device->sampleInterval, 500 + frame, 1e-6);

    int changes = 0;
    device->controls.at(3)->addEventListener(Event::CHANGE, device, [&] { ++changes; });
    // The index is only a place in SDL's list. It is turned into an instance id to find the
    // joystick, which SDL finds only if it has been opened, so the game must have done that by
    // now.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // Button 1 of the joystick is control 3, because the two axes come before the buttons.
    SDL_JoystickSetVirtualButton(joystick, 1, SDL_PRESSED);
    advanceFrames();
    EXPECT_EQ(device->controls.at(3)->value(), 0) << "a controller that is not enabled plays nothing";
    // The button is still held down, so the next frame sees it go from 0 to 1 and reports a single
    // change.
    device->enabled = true;
    advanceFrames();
    EXPECT_EQ(device->controls.at(3)->id, "BUTTON_3");
    EXPECT_EQ(device->controls.at(3)->value(), 1);
    EXPECT_EQ(changes, 1);

    // The pad's four directions follow the buttons: up, down, left, right.
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_UP);
    advanceFrames();
    std::vector<double> pad;
    // Controls 6 to 9 are the hat's directions, after two axes and four buttons.
    for (int control = 6; control < 10; ++control) {
        pad.push_back(device->controls.at(control)->value());
    }
    EXPECT_THAT(pad, ElementsAre(1, 0, 0, 0));

    SDL_JoystickDetachVirtual(index);
    // The list is brought up to date in a frame, so the controller leaves it only now.
    advanceFrames();
    EXPECT_EQ(input.devices().size(), realDevices);
}

} // namespace
