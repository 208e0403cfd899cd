#pragma once

#include "vantor/Prelude.h"

/// The game. It speaks the framework's and the platform's vocabulary without qualifying it.
namespace cadenzo {
using namespace vantor;
} // namespace cadenzo
