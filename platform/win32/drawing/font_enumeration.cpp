/*
 * Lists the system's fonts to a procedure of the program's own type. EnumFontsW keeps the caller's
 * procedure and data in an Enumeration on its stack and sends its address through the system as
 * callback data; EachFont takes it back, converts the metrics and calls the procedure. Without a
 * face name each face is reported once, while with one every font the system gives is passed on.
 */
#include "platform/drawing/font_enumeration.h"
#include "platform/win32/windows_api.h"

// EachFont hands the system's structure on by a cast instead of a copy, so the two layouts have to
// agree.
static_assert(sizeof(LOGFONTW) == sizeof(win::LOGFONTW));

namespace {

struct Enumeration {
    FONTENUMPROCW procedure;
    LPARAM data;
    bool everyFace;
    // Faces already reported, in capitals: the system reports a face once for each of its styles
    // (Wine does), and face names compare without case.
    std::set<std::u16string> reported;
    int last = 1; // what the procedure gave last, also what a face reported before gives
};

std::u16string Capitals(const win::WCHAR* name) {
    std::u16string capitals;
    for (; *name != 0; ++name) {
        const auto unit = static_cast<char16_t>(*name);
        // Only a to z change: "Arial" and "ARIAL" give one key, while letters outside ASCII keep
        // their case.
        capitals += unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 32) : unit;
    }
    return capitals;
}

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
    auto* enumeration = reinterpret_cast<Enumeration*>(data);
    if (enumeration->everyFace &&
        !enumeration->reported.insert(Capitals(font->lfFaceName)).second) {
        // The system stops at an answer of 0, so a skipped repeat gives the last answer again and
        // the listing goes on.
        return enumeration->last;
    }
    TEXTMETRICW ours = OurMetrics(*metrics);
    enumeration->last = enumeration->procedure(reinterpret_cast<const LOGFONTW*>(font), &ours,
                                               fontType, enumeration->data);
    return enumeration->last;
}

} // namespace

int EnumFontsW(HDC surface, const WCHAR* faceName, FONTENUMPROCW procedure, LPARAM data) {
    if (!procedure) {
        return 0;
    }
    Enumeration enumeration{procedure, data, faceName == nullptr, {}};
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
