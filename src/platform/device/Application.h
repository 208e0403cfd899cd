#pragma once

#include "platform/core/Object.h"

#include <functional>

namespace platform {

/// The whole program: reads the options, sets up the device, calls `start`, and runs frames until the window is
/// closed or the process is told to end. Answers the exit status.
int runApplication(int argc, const char* const* argv, const std::function<Ref<Object>()>& start);

} // namespace platform
