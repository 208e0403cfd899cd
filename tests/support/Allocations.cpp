#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;

} // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has an allocator of its own, and tells of each allocation through this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocationCount;
}

#else

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace support {

std::size_t allocationsIn(const std::function<void()>& run) {
    const std::size_t before = allocationCount;
    run();
    return allocationCount - before;
}

} // namespace support
