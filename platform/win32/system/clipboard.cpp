// The system clipboard. The program's blocks are its own global memory, so text crosses into and
// out of the system's blocks by copying.
#include "platform/system/clipboard.h"
#include "platform/system/global_memory.h"
#include "platform/win32/windows_api.h"

#include <cstring>

namespace {

// The copies GetClipboardData gave, released when the clipboard closes.
std::vector<HGLOBAL>& ReadBlocks() {
    static std::vector<HGLOBAL> blocks;
    return blocks;
}

void ReleaseReadBlocks() {
    for (HGLOBAL block : ReadBlocks()) {
        GlobalFree(block);
    }
    ReadBlocks().clear();
}

// The units up to the first 0, or all of them.
std::size_t TextUnits(const WCHAR* text, std::size_t capacity) {
    std::size_t n = 0;
    while (n < capacity && text[n] != 0) {
        ++n;
    }
    return n;
}

} // namespace

BOOL OpenClipboard(HWND owner) {
    return win::OpenClipboard(Real(owner));
}

BOOL CloseClipboard() {
    ReleaseReadBlocks();
    return win::CloseClipboard();
}

BOOL EmptyClipboard() {
    return win::EmptyClipboard();
}

HGLOBAL GetClipboardData(UINT format) {
    if (format != CF_UNICODETEXT) {
        return nullptr;
    }
    win::HANDLE system = win::GetClipboardData(format);
    const auto* text = system ? static_cast<const WCHAR*>(win::GlobalLock(system)) : nullptr;
    if (!text) {
        return nullptr;
    }
    std::size_t units = TextUnits(text, win::GlobalSize(system) / sizeof(WCHAR));
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, (units + 1) * sizeof(WCHAR));
    if (void* bytes = GlobalLock(copy)) {
        std::memcpy(bytes, text, units * sizeof(WCHAR));
        static_cast<WCHAR*>(bytes)[units] = 0;
        GlobalUnlock(copy);
        ReadBlocks().push_back(copy);
    }
    win::GlobalUnlock(system);
    return copy;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL block) {
    const auto* text =
        format == CF_UNICODETEXT ? static_cast<const WCHAR*>(GlobalLock(block)) : nullptr;
    if (!text) {
        return nullptr;
    }
    std::size_t units = TextUnits(text, GlobalSize(block) / sizeof(WCHAR));
    win::HGLOBAL system = win::GlobalAlloc(GMEM_MOVEABLE, (units + 1) * sizeof(WCHAR));
    auto* target = system ? static_cast<WCHAR*>(win::GlobalLock(system)) : nullptr;
    if (target) {
        std::memcpy(target, text, units * sizeof(WCHAR));
        target[units] = 0;
    }
    GlobalUnlock(block);
    if (!target) {
        win::GlobalFree(system);
        return nullptr;
    }
    win::GlobalUnlock(system);
    if (!win::SetClipboardData(format, system)) {
        win::GlobalFree(system);
        return nullptr;
    }
    GlobalFree(block);
    return block;
}

// Windows has no primary selection; the clipboard is the only one.
BOOL SetPrimarySelection(const WCHAR*, int) {
    return FALSE;
}

BOOL ClipboardHolderWasSilent() {
    return FALSE; // Windows renders a holder's text itself or gives none at once
}

int ToSystemLineEnds(WCHAR*, int length) {
    return length; // Windows' own line ends are CR LF
}
