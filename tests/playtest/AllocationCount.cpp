/*
 * Replaces the global `operator new` with one that counts for each thread and takes its memory
 * from `malloc`, and the deletes with ones that match.
 */
#include "playtest/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t AllocationsOnThisThread() { return allocations; }

#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass for a lack of memory.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc{};
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif
