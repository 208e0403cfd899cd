#pragma once

#include "platform/core/Core.h"

/// The game framework. It speaks the platform's vocabulary without qualifying it.
namespace vantor {
using namespace platform;
} // namespace vantor
