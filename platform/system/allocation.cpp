/*
 * Wraps malloc and free behind a countdown that tests can set to make later allocations fail.
 */
#include "platform/system/allocation.h"

#include <cstdlib>

namespace {
int remainingSuccesses = -1; // negative: never fail
}

static bool AllocationAllowed() {
    if (remainingSuccesses < 0) {
        return true;
    }
    if (remainingSuccesses == 0) {
        return false;
    }
    --remainingSuccesses;
    return true;
}

void* AllocMemory(std::size_t bytes) {
    // malloc(0) may return null, which callers would take for a failure, so one byte is requested.
    return AllocationAllowed() ? std::malloc(bytes == 0 ? 1 : bytes) : nullptr;
}

void FreeMemory(void* block) {
    std::free(block);
}

void FailAllocationsAfter(int successes) {
    remainingSuccesses = successes;
}

void AllowAllAllocations() {
    remainingSuccesses = -1;
}
