/*
 * AllocOrAbort asks AllocMemory once; on failure it shows the box, then calls the function last
 * given to SetOutOfMemoryShutdown, if there is one, and exits with code 0.
 */
#include "state/alloc_or_abort.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/allocation.h"

#include <cstdlib>

namespace {
void (*outOfMemoryShutdown)() = nullptr;
}

void* AllocOrAbort(std::size_t bytes) {
    if (void* block = AllocMemory(bytes)) {
        return block;
    }
    MessageBoxW(nullptr, u"There is not enough memory, aborting", u"Error", MB_ICONERROR);
    if (outOfMemoryShutdown) {
        outOfMemoryShutdown();
    }
    std::exit(0);
}

void SetOutOfMemoryShutdown(void (*shutdown)()) {
    outOfMemoryShutdown = shutdown;
}
