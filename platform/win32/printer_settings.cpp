// The printer-settings block: made here, and read back only when every field makes sense, since
// a stored block may be damaged, from another version or from somewhere else altogether. Paper
// sizes are the system's own numbers.
#include "platform/printer.h"
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr char Mark[4] = {'L', 'm', 'P', 's'};

template <std::size_t N> void CopyName(WCHAR (&target)[N], const WCHAR* name) {
    std::size_t n = 0;
    while (name && n + 1 < N && name[n] != 0) {
        target[n] = name[n];
        ++n;
    }
    std::fill(target + n, target + N, WCHAR{0});
}

template <std::size_t N> bool IsTerminated(const WCHAR (&text)[N]) {
    return std::find(std::begin(text), std::end(text), WCHAR{0}) != std::end(text);
}

// Letter where the locale measures in inches, A4 elsewhere.
DWORD LocalePaper() {
    win::DWORD measure = 0;
    int read = win::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE | LOCALE_RETURN_NUMBER,
                                   reinterpret_cast<win::LPWSTR>(&measure), sizeof measure / 2);
    return read != 0 && measure == 1 ? DMPAPER_LETTER : DMPAPER_A4;
}

} // namespace

DEVMODEW MakePrinterSettings(const WCHAR* printer, const WCHAR* outputFile) {
    DEVMODEW settings{};
    std::memcpy(settings.dmMark, Mark, sizeof Mark);
    settings.dmSpecVersion = PrinterSettingsVersion;
    settings.dmSize = sizeof(DEVMODEW);
    CopyName(settings.dmDeviceName, printer);
    CopyName(settings.dmOutputFile, outputFile);
    settings.dmPaperSize = LocalePaper();
    settings.dmOrientation = DMORIENT_PORTRAIT;
    return settings;
}

BOOL ReadPrinterSettingsBlock(const void* bytes, std::size_t size, DEVMODEW* settings) {
    if (!bytes || size != sizeof(DEVMODEW)) {
        return FALSE;
    }
    DEVMODEW block;
    std::memcpy(&block, bytes, sizeof block);
    bool sound =
        std::memcmp(block.dmMark, Mark, sizeof Mark) == 0 &&
        block.dmSpecVersion == PrinterSettingsVersion && block.dmSize == sizeof(DEVMODEW) &&
        IsTerminated(block.dmDeviceName) && block.dmDeviceName[0] != 0 &&
        IsTerminated(block.dmOutputFile) && block.dmPaperSize >= DMPAPER_FIRST &&
        block.dmPaperSize <= DMPAPER_LAST &&
        (block.dmOrientation == DMORIENT_PORTRAIT || block.dmOrientation == DMORIENT_LANDSCAPE) &&
        block.dmReserved == 0;
    if (!sound) {
        return FALSE;
    }
    *settings = block;
    return TRUE;
}
