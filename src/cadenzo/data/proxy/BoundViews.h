#pragma once

#include "cadenzo/Prelude.h"
#include "platform/ui/TextRenderer.h"
#include "vantor/display/components/HorizontalBar.h"
#include "vantor/display/components/RingBar.h"
#include "vantor/game/properties/IProperty.h"

// The views that the profile and the results have in common.
namespace cadenzo {

/// A green ring, `size` across, for the caller to bind.
Ref<RingBar> createRing(double size, std::uint32_t backgroundColor);
/// A flat bar that follows `property`, and stands a little proud of its background.
Ref<HorizontalBar> createBoundBar(INumericProperty* property, Size size, std::uint32_t color,
                                  DisplayObject* background);
/// A text that follows `property`.
Ref<TextRenderer> createBoundText(IProperty* property, std::string_view style);

} // namespace cadenzo
