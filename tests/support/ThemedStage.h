#pragma once

#include "platform/display/Texture.h"
#include "support/Driver.h"

namespace support {

/// Starts a 360 x 640 stage with the framework's theme, the bundled pictures, fonts and translations, and a dialog
/// prototype of the game's measures: for tests of controls and dialogs that don't need the whole app.
/// A language other than English must be asked for before anything has opened a store.
Stage* startThemedStage(const std::string& language = "en");

/// A picture of the bundled atlas.
Texture* picture(std::string_view name);

/// Puts the object on the stage and runs the frame that lays it out.
template <class T>
Ref<T> onStage(Ref<T> object) {
    mainStage()->addChild(object);
    advanceFrames();
    return object;
}

/// The position and size that the object itself reports.
inline Rectangle boxOf(const DisplayObject* object) {
    return {object->x(), object->y(), object->width(), object->height()};
}

/// Matches a callable that throws one of our errors with exactly this message.
inline auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<Error>(testing::StrEq(message));
}

} // namespace support

namespace platform {

void PrintTo(const Rectangle& rectangle, std::ostream* out);

} // namespace platform
