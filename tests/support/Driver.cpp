/*
 * Turns a test's gestures into engine input and reads the display tree back. Touches and the wheel
 * go through the engine's touch processor, keys through the runtime's dispatch, and typed text
 * through the device; frames then run so that the app has reacted before the call returns. The
 * queries start from the stage and count only objects that are shown, and tapping by label joins
 * the two halves: find the text, take its middle, touch there.
 */
#include "support/Driver.h"

#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/TouchProcessor.h"
#include "platform/text/TextView.h"

#include <fstream>
#include <map>

namespace support {
namespace {

// Where each finger was last put, so that `release` can lift it there without being told the
// point.
std::map<int, Point> fingers;

void touch(int finger, TouchPhase phase, Point point) {
    fingers[finger] = point;
    Engine::current()->touches().enqueue(finger, phase, point);
    advanceFrames();
}

void sendKey(std::string_view type, std::uint32_t key) {
    KeyboardEvent event(type, key);
    Runtime::current().dispatchGuarded(event);
    advanceFrames();
}

} // namespace

// Only the first call builds an engine; later ones return the stage that is already there. Stage
// units are half the screen's pixels, so a screen of 720 x 1280 gives a stage of 360 x 640.
Stage* startEngine() {
    if (!Engine::current()) {
        const ScreenInfo& screen = Device::current().screen;
        const auto engine = make<Engine>(Rectangle{0, 0, screen.width * 1.0, screen.height * 1.0});
        engine->stage()->setStageSize(screen.width / 2.0, screen.height / 2.0);
        engine->start();
    }
    return mainStage();
}

void press(Point point, int finger) {
    touch(finger, TouchPhase::Began, point);
}

void moveTo(Point point, int finger) {
    touch(finger, TouchPhase::Moved, point);
}

void release(int finger) {
    touch(finger, TouchPhase::Ended, fingers[finger]);
}

void tap(Point point) {
    press(point);
    release();
}

void tap(const DisplayObject* object) {
    ASSERT_TRUE(object) << "nothing to tap";
    tap(middleOf(object));
}

void drag(Point from, Point to, double seconds) {
    press(from);
    // One move for each frame of the duration: 0.2 seconds at 60 frames a second makes 12. At
    // least one is made, so even a drag of no length in time reaches `to`, which the last step
    // hits exactly.
    const int steps = std::max(1, toInt32(seconds * Runtime::current().frameRate()));
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + (to - from) * (1.0 * step / steps));
    }
    release();
}

void turnWheel(Point point, double notches) {
    Engine::current()->touches().turnWheel(point, notches);
    advanceFrames();
}

Point middleOf(const DisplayObject* object) {
    return object->getBounds(nullptr).center();
}

void keyDown(std::uint32_t key) {
    sendKey(KeyboardEvent::KEY_DOWN, key);
}

void keyUp(std::uint32_t key) {
    sendKey(KeyboardEvent::KEY_UP, key);
}

void pressKey(std::uint32_t key) {
    keyDown(key);
    keyUp(key);
}

void typeText(std::string_view text) {
    // Without an active text input the text is dropped, though the frames still run.
    if (Device::current().isTextInputActive()) {
        Device::current().dispatchEventWith(Device::TEXT_INPUT, false, text);
    }
    advanceFrames();
}

bool isShown(const DisplayObject* object) {
    // The climb stops early at a hidden object, or at null when the object is not on the stage;
    // neither equals the stage. The stage's own visibility is not asked.
    while (object && object->visible() && object != mainStage()) {
        object = object->parent();
    }
    return object == mainStage();
}

std::vector<std::string> shownTexts(DisplayObject* root) {
    std::vector<std::string> texts;
    for (const TextView* view : findAll<TextView>(root)) {
        if (!view->text().empty()) {
            texts.push_back(view->text());
        }
    }
    return texts;
}

bool showsText(std::string_view text) {
    // Asked first, because the search needs an engine's stage.
    return Engine::current() &&
           std::ranges::any_of(shownTexts(), [&](const std::string& shown) { return contains(shown, text); });
}

DisplayObject* findLabel(std::string_view label) {
    const auto views = findAll<TextView>();
    // The views come in drawing order, so searching from the back finds the topmost of several
    // equal labels.
    const auto found = std::ranges::find(views.rbegin(), views.rend(), label, &TextView::text);
    return found == views.rend() ? nullptr : *found;
}

void tap(std::string_view label) {
    const DisplayObject* text = findLabel(label);
    // A failed assertion leaves only this function; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(text) << "no \"" << label << "\" among " << testing::PrintToString(shownTexts());
    tap(text);
}

void tapTwiceInOneFrame(std::string_view label) {
    const DisplayObject* text = findLabel(label);
    ASSERT_TRUE(text) << "no \"" << label << "\" among " << testing::PrintToString(shownTexts());
    const Point point = middleOf(text);
    // Queued directly, since `press` and `release` would each run frames in between. All four
    // phases belong to finger 1 and wait for the same advance below.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Engine::current()->touches().enqueue(1, phase, point);
    }
    advanceFrames();
}

Bitmap screenshot() {
    return Display::current().capture();
}

void saveScreenshot(const std::filesystem::path& pngFile, double scale) {
    const Bytes png = Display::current().capture(scale).encodePng();
    std::ofstream(pngFile, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

} // namespace support
