// Writing a whole file so that a failure leaves no part of it behind.
#pragma once

#include "platform/system/types.h"

#include <cstddef>

// A plain file (or one not there yet) is written beside its place, flushed to disk and renamed
// into it once whole, so a failed write leaves the old file as it was; a link is written through
// to the file it names. Anything else in that place (a device, a pipe) is written directly.
// FALSE when any write, flush or close failed.
// On Linux the path may carry bytes that are not UTF-8 (platform/qt/system/system_path.h).
BOOL WriteWholeFile(const WCHAR* path, const BYTE* bytes, std::size_t size);
