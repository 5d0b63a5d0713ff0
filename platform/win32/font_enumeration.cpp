/*
 * Lists the system's fonts while the program's callback sees only the program's own types.
 * EnumFontsW packs the callback and its data into a record on its stack and passes the address
 * through the system to EachFont, which unpacks it for each font. This works because the
 * enumeration finishes before EnumFontsW returns.
 */
#include "platform/font_enumeration.h"
#include "platform/win32/windows_api.h"

// EachFont hands the system's font record on by a cast, without copying, so the layouts have to
// agree.
static_assert(sizeof(LOGFONTW) == sizeof(win::LOGFONTW));

namespace {

struct Enumeration {
    FONTENUMPROCW procedure;
    LPARAM data;
};

TEXTMETRICW OurMetrics(const win::TEXTMETRICW& real) {
    TEXTMETRICW metrics{};
    metrics.tmHeight = real.tmHeight;
    metrics.tmAscent = real.tmAscent;
    metrics.tmDescent = real.tmDescent;
    metrics.tmInternalLeading = real.tmInternalLeading;
    metrics.tmExternalLeading = real.tmExternalLeading;
    metrics.tmAveCharWidth = real.tmAveCharWidth;
    metrics.tmMaxCharWidth = real.tmMaxCharWidth;
    metrics.tmWeight = real.tmWeight;
    return metrics;
}

int CALLBACK EachFont(const win::LOGFONTW* font, const win::TEXTMETRICW* metrics,
                      win::DWORD fontType, win::LPARAM data) {
    const auto* enumeration = reinterpret_cast<const Enumeration*>(data);
    TEXTMETRICW ours = OurMetrics(*metrics);
    // The callback's answer goes straight back to the system, where 0 stops the enumeration.
    return enumeration->procedure(reinterpret_cast<const LOGFONTW*>(font), &ours, fontType,
                                  enumeration->data);
}

} // namespace

int EnumFontsW(HDC surface, const WCHAR* faceName, FONTENUMPROCW procedure, LPARAM data) {
    if (!procedure) {
        return 0;
    }
    Enumeration enumeration{procedure, data};
    win::HDC target = Real(surface);
    // Without a surface the screen's is borrowed, and only a borrowed one is released below.
    win::HDC screen = target ? nullptr : win::GetDC(nullptr);
    int result = win::EnumFontsW(target ? target : screen, Real(faceName), EachFont,
                                 reinterpret_cast<win::LPARAM>(&enumeration));
    if (screen) {
        win::ReleaseDC(nullptr, screen);
    }
    return result;
}
