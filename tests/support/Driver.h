#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Engine.h"
#include "support/TestEnvironment.h"

/// Plays the part of the player: fingers, keys and eyes. Every action runs the frames that deliver it.
namespace support {

/// Starts a bare engine with an empty 360 x 640 stage, for tests that don't start the whole app.
Stage* startEngine();

/// Points are in stage units. Finger 0 is the mouse.
void press(Point point, int finger = 1);
void moveTo(Point point, int finger = 1);
void release(int finger = 1);
void tap(Point point);
/// In the middle of the object; whatever lies on top there takes the touch.
void tap(const DisplayObject* object);
void drag(Point from, Point to, double seconds = 0.2);
void turnWheel(Point point, double notches);
Point middleOf(const DisplayObject* object);

void keyDown(std::uint32_t key);
void keyUp(std::uint32_t key);
void pressKey(std::uint32_t key);
void typeText(std::string_view text);

/// Whether it is on the stage, with itself and all its parents visible.
bool isShown(const DisplayObject* object);

/// The shown objects of a class, in drawing order.
template <class T>
std::vector<T*> findAll(DisplayObject* root = mainStage()) {
    std::vector<DisplayObject*> found;
    collectDescendants(
        root, [](DisplayObject* object) { return as<T>(object) && isShown(object); }, found);
    std::vector<T*> objects;
    for (DisplayObject* object : found) {
        objects.push_back(as<T>(object));
    }
    return objects;
}

/// The topmost shown object of a class, or null.
template <class T>
T* find(DisplayObject* root = mainStage()) {
    const auto objects = findAll<T>(root);
    return objects.empty() ? nullptr : objects.back();
}

template <class T>
bool shows() {
    return Engine::current() && find<T>();
}

/// Every text that is shown, in drawing order.
std::vector<std::string> shownTexts(DisplayObject* root = mainStage());
/// Whether a shown text holds `text`.
bool showsText(std::string_view text);
/// The topmost shown text that reads exactly `label`, or null.
DisplayObject* findLabel(std::string_view label);
/// Taps the control that bears this label; the test fails if there is none.
void tap(std::string_view label);
/// Taps it twice before the next frame, as a player does whose second tap comes while a frame runs late.
void tapTwiceInOneFrame(std::string_view label);

/// What the player sees, in the screen's pixels.
Bitmap screenshot();
void saveScreenshot(const std::filesystem::path& pngFile, double scale = 1);

} // namespace support
