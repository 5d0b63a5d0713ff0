// Global blocks live in memory from the program's allocator, so that tests can make them fail
// like any other allocation.
#include "platform/system/global_memory.h"
#include "platform/system/allocation.h"

#include <cstring>

struct PlatformGlobal {
    std::size_t size;
    int locks;
    BYTE* bytes;
};

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
    auto* block = static_cast<PlatformGlobal*>(AllocMemory(sizeof(PlatformGlobal)));
    if (!block) {
        return nullptr;
    }
    // A zero-sized block still has an address, so that locking it works.
    auto* memory = static_cast<BYTE*>(AllocMemory(bytes != 0 ? bytes : 1));
    if (!memory) {
        FreeMemory(block);
        return nullptr;
    }
    if (flags & GMEM_ZEROINIT) {
        std::memset(memory, 0, bytes);
    }
    *block = PlatformGlobal{bytes, 0, memory};
    return block;
}

void* GlobalLock(HGLOBAL block) {
    if (!block) {
        return nullptr;
    }
    ++block->locks;
    return block->bytes;
}

BOOL GlobalUnlock(HGLOBAL block) {
    if (!block || block->locks == 0) {
        return FALSE;
    }
    --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL block) {
    return block ? block->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (block) {
        FreeMemory(block->bytes);
        FreeMemory(block);
    }
    return nullptr;
}
