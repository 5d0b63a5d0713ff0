// Paper sizes are the system's DMPAPER numbers.
#include "platform/printing/paper_sizes.h"
#include "platform/win32/windows_api.h"

// Letter where the locale measures in inches, A4 elsewhere.
DWORD LocalePaperSize() {
    win::DWORD measure = 0;
    int read = win::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE | LOCALE_RETURN_NUMBER,
                                   reinterpret_cast<win::LPWSTR>(&measure),
                                   sizeof measure / sizeof(win::WCHAR));
    return read != 0 && measure == 1 ? DMPAPER_LETTER : DMPAPER_A4;
}

bool IsStandardPaperSize(DWORD paper) {
    return paper >= DMPAPER_FIRST && paper <= DMPAPER_LAST;
}
