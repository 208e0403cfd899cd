#pragma once

// What nearly every file needs.
#include "platform/core/Error.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"
