#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/DisplayObject.h"

// The moving colours behind a play's analysis screen and its result. Whoever shows one stretches it over the stage.
namespace cadenzo {

Ref<DisplayObject> createAnalysisBackground();
Ref<DisplayObject> createCongradBackgroundFunc();
Ref<DisplayObject> createFailureBackgroundFunc();

} // namespace cadenzo
