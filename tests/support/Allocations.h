#pragma once

#include <cstddef>
#include <functional>

namespace support {

/// How many times `run` takes memory from the heap, on this thread.
std::size_t allocationsIn(const std::function<void()>& run);

} // namespace support
