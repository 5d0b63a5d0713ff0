// Movable global memory blocks: the clipboard's text and the printer-settings block are handed
// around in these. A block is reached through its handle and locked for access.
#pragma once

#include "platform/system/types.h"

#include <cstddef>

constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;

// A block of `bytes` bytes (zeroed with GMEM_ZEROINIT); none when the memory cannot be had.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
void* GlobalLock(HGLOBAL block);       // the block's bytes; none for no block
BOOL GlobalUnlock(HGLOBAL block);      // TRUE while the block stays locked by an earlier lock
std::size_t GlobalSize(HGLOBAL block); // 0 for no block
HGLOBAL GlobalFree(HGLOBAL block);     // none when released, the block itself when it could not be
