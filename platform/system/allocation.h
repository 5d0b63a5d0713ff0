// The plain allocator every part of the program uses, with a hook that lets tests make it fail.
#pragma once

#include <cstddef>

void* AllocMemory(std::size_t bytes); // none when the memory cannot be had
void FreeMemory(void* block);         // none is allowed

// Tests: let the next `successes` allocations succeed and every later one fail, until
// AllowAllAllocations is called. A negative count fails none.
void FailAllocationsAfter(int successes);
void AllowAllAllocations();
