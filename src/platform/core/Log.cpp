/*
 * Passes diagnostic lines to a replaceable sink or to standard error, one at a time under a shared
 * mutex.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex sinkMutex;

std::function<void(std::string_view)>& traceSink() {
    static auto* sink = new std::function<void(std::string_view)>();
    return *sink;
}

} // namespace

void traceLine(std::string_view line) {
    // The sink runs under this lock, so it must not trace or set a sink itself.
    const std::lock_guard lock(sinkMutex);
    if (traceSink()) {
        traceSink()(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void setTraceSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(sinkMutex);
    traceSink() = std::move(sink);
}

} // namespace platform
