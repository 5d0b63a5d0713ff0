// Allocation for buffers the program cannot go on without: when the memory cannot be had, the
// reader is told, the shutdown work runs and the program ends.
#pragma once

#include <cstddef>

void* AllocOrAbort(std::size_t bytes); // never gives none; release with FreeMemory

// The work run before the program ends for want of memory. Until it is set (the settings are
// still being read), nothing is saved, so the stored values survive.
void SetOutOfMemoryShutdown(void (*shutdown)());
