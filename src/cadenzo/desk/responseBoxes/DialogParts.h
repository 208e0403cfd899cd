#pragma once

#include "cadenzo/data/Pictures.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/animation/juggler/QueuePropertyJuggler.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/templates/DefaultTemplate.h"
#include "vantor/display/theme/DefaultTheme.h"

// The small pieces that the game's dialogs are put together from.
namespace cadenzo {

/// A left-aligned text after an optional icon, centred in its height. It takes no touches.
Ref<Button> createCaption(DisplayObject* icon, const UiText& text,
                          const char* format = FontsManager::NORMAL_TEXT_FORMAT_LEFT);
/// A button that is only its icon.
Ref<Button> createIconButton(DisplayObject* icon, const TriggerFunc& action);
/// A full-width row of a menu, its icon `indent` from the left edge.
Ref<Button> createMenuRow(DisplayObject* icon, const UiText& label, double indent, const TriggerFunc& action);
/// A white panel with an alpha for each corner: top-left, top-right, bottom-left, bottom-right.
Ref<Quad> createFadingPanel(const std::array<double, 4>& cornerAlphas);

/// Scales a picture to lie centred in the areas, and adds it.
void addFitted(DefaultTemplate* frame, DisplayObject* picture, const AreaNames& names);
/// Adds a text as wide as the areas and centred in their height.
void addCentredText(DefaultTemplate* frame, TextRenderer* text, const AreaNames& names);

/// A confirming response that sounds like the start of a song.
Ref<ResponseData> startResponse(const UiText& label, const TriggerFunc& action);

/// Opens a new "Contact Us" dialog.
void showFeedback();

/// Starts the usual share of the game on `ShareBox::FACEBOOK` or `TWITTER`; without one set up, nothing happens.
void shareGame(const std::string& network, const std::function<void()>& onSucceeded = {});

/// Makes the object pulse for ever between `peakAlpha` and 0, `duration` each way, while the frame is on the stage.
Ref<QueuePropertyJuggler> startPulse(DefaultTemplate* frame, DisplayObject* target, double duration, double peakAlpha,
                                     const char* transition = "linear");
/// Puts a pulsing white panel over `area`, behind a child of the frame, and returns the panel.
Ref<Quad> addPulsingBackdrop(DefaultTemplate* frame, DisplayObject* child, const Rectangle& area, double duration,
                             double peakAlpha);
/// An effect on an object that may be on the stage already. It runs on the frame's clock.
Ref<QueuePropertyJuggler> startEffect(DefaultTemplate* frame, DisplayObject* target, double duration, EffectSteps steps,
                                      const char* transition = "linear");

} // namespace cadenzo
