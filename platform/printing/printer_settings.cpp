// The printer-settings block: made here, and read back only when every field makes sense, since
// a stored block may be damaged, from another version or from somewhere else altogether.
#include "platform/printing/paper_sizes.h"
#include "platform/printing/printer_blocks.h"
#include "platform/system/global_memory.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr char Mark[4] = {'L', 'm', 'P', 's'};

// Stops at N - 1 units so that a 0 always fits, cutting a longer name; a null name gives an empty
// one. The whole tail is zeroed, so no unit after the name is left unset.
template <std::size_t N> void CopyName(WCHAR (&target)[N], const WCHAR* name) {
    std::size_t n = 0;
    while (name && n + 1 < N && name[n] != 0) {
        target[n] = name[n];
        ++n;
    }
    std::fill(target + n, target + N, WCHAR{0});
}

// Searches only within the array, so a name without its 0 is found out before anything could read
// past the end.
template <std::size_t N> bool IsTerminated(const WCHAR (&text)[N]) {
    return std::find(std::begin(text), std::end(text), WCHAR{0}) != std::end(text);
}

} // namespace

DEVMODEW MakePrinterSettings(const WCHAR* printer, const WCHAR* outputFile) {
    DEVMODEW settings{};
    std::memcpy(settings.dmMark, Mark, sizeof Mark);
    settings.dmSpecVersion = PrinterSettingsVersion;
    settings.dmSize = sizeof(DEVMODEW);
    CopyName(settings.dmDeviceName, printer);
    CopyName(settings.dmOutputFile, outputFile);
    settings.dmPaperSize = LocalePaperSize();
    settings.dmOrientation = DMORIENT_PORTRAIT;
    return settings;
}

BOOL ReadPrinterSettingsBlock(const void* bytes, std::size_t size, DEVMODEW* settings) {
    if (!bytes || size != sizeof(DEVMODEW)) {
        return FALSE;
    }
    DEVMODEW block;
    // Copied out before any field is read, because the bytes may not be aligned for a DEVMODEW.
    std::memcpy(&block, bytes, sizeof block);
    bool sound =
        std::memcmp(block.dmMark, Mark, sizeof Mark) == 0 &&
        block.dmSpecVersion == PrinterSettingsVersion && block.dmSize == sizeof(DEVMODEW) &&
        IsTerminated(block.dmDeviceName) && block.dmDeviceName[0] != 0 &&
        IsTerminated(block.dmOutputFile) && IsStandardPaperSize(block.dmPaperSize) &&
        (block.dmOrientation == DMORIENT_PORTRAIT || block.dmOrientation == DMORIENT_LANDSCAPE) &&
        block.dmReserved == 0;
    if (!sound) {
        return FALSE;
    }
    *settings = block;
    return TRUE;
}

BOOL ReadPrinterSettingsFrom(HGLOBAL block, DEVMODEW* settings) {
    // Null bytes are refused by ReadPrinterSettingsBlock. The record is copied out while the block
    // is locked, so `settings` does not depend on the block after the unlock.
    const void* bytes = GlobalLock(block);
    BOOL sound = ReadPrinterSettingsBlock(bytes, GlobalSize(block), settings);
    GlobalUnlock(block);
    return sound;
}

bool HandBackPrinterSettings(PAGESETUPDLGW* setup, const DEVMODEW& settings) {
    HGLOBAL block = setup->hDevMode;
    if (GlobalSize(block) != sizeof(DEVMODEW)) {
        block = GlobalAlloc(GMEM_MOVEABLE, sizeof(DEVMODEW));
    }
    void* bytes = GlobalLock(block);
    if (!bytes) {
        GlobalFree(block);
        return false;
    }
    std::memcpy(bytes, &settings, sizeof settings);
    GlobalUnlock(block);
    // The replacement is already filled here, so the old block can go. A block that was reused is
    // the same handle and must not be freed.
    if (block != setup->hDevMode) {
        GlobalFree(setup->hDevMode);
        setup->hDevMode = block;
    }
    return true;
}
