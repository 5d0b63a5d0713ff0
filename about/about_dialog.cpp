/*
 * Runs a modal about box whose web site link is an owner-drawn button. ShowAboutDialog starts it
 * and AboutDialogProc takes its messages: the opening message leads to InitAboutDialog, which
 * fills in the texts and prepares the link, and later ones lead to DrawLink, OpenWebSite or
 * CloseAboutDialog. Two file-wide variables carry state between messages: the link's font, handed
 * from set-up to closing, and the window procedure the link had before LinkWindowProc took its
 * place.
 */
#include "about/about_dialog.h"
#include "about/web_link.h"
#include "calendar/reading_names.h"
#include "platform/accessibility/accessibility.h"
#include "platform/dialogs/button_control.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/resources.h"
#include "platform/windows/window_subclass.h"
#include "product/product_info.h"
#include "state/app_settings.h"
#include "state/colour_scheme.h"

namespace {

constexpr int LinkTextCapacity = 100;
constexpr LONG LinkWeight = 800;

// Alive while an about box is open.
HFONT linkFont = nullptr;
// LinkWindowProc hands on to this whatever it does not handle itself. It is not cleared when the
// box closes.
WNDPROC previousLinkProc = nullptr;

// Whichever button closes the box must come through here, since this is where the font from
// InitAboutDialog is released. When the link kept the dialog's font, linkFont is null and there is
// nothing to delete.
void CloseAboutDialog(HWND dialog, int result) {
    EndDialog(dialog, result);
    DeleteObject(linkFont);
    linkFont = nullptr;
}

// "This Saturday: 1 Shevat 5787", the date whose reading the reader shows as this week's.
void FillInThisSaturday(HWND dialog) {
    const CivilDate today = TodayLocalDate();
    const DayNumber saturday =
        SaturdayOnOrAfter(DayNumberFromCivil(today.month, today.day, today.year));
    const std::string date = HebrewDateText(HebrewFromDayNumber(saturday));
    // The iterator pair widens each char to one UTF-16 unit, which gives the right characters as
    // long as the date text is plain ASCII.
    const std::u16string text = u"This Saturday: " + std::u16string(date.begin(), date.end());
    SetDlgItemTextW(dialog, ThisSaturdayControlId, text.c_str());
}

void FillInBuildTexts(HWND dialog) {
    WCHAR host[LinkTextCapacity];
    WebSiteHost(host, LinkTextCapacity);
    SetDlgItemTextW(dialog, LinkControlId, host);
    SetDlgItemTextW(dialog, CopyrightControlId, ProductCopyright);
}

void Subclass(HWND link) {
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongW(link, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(LinkWindowProc)));
    // A null result means the procedure was not replaced, so the stored one is kept.
    if (previous && previous != previousLinkProc) {
        previousLinkProc = previous;
    }
}

// Starts from the dialog font's own description, so face and height stay the same and only
// underline and weight change. The caller owns the new font; null means the link keeps the one it
// has.
HFONT MakeLinkFont(HFONT dialogFont) {
    LOGFONTW description{};
    if (GetObjectW(dialogFont, sizeof description, &description) == 0) {
        return nullptr;
    }
    description.lfUnderline = 1;
    description.lfWeight = LinkWeight;
    return CreateFontIndirectW(&description);
}

// The link's area: exactly its text in the new font and a thin edge.
void FitLinkToText(HWND link, HDC surface, HFONT font) {
    // Text is measured with the font selected into the surface, so the new font goes in before the
    // measuring. The old one is put back before the caller releases the surface.
    HGDIOBJ old = SelectObject(surface, font);
    WCHAR text[LinkTextCapacity];
    int length = GetWindowTextW(link, text, LinkTextCapacity);
    SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SIZE extent{};
    GetTextExtentPoint32W(surface, text, length, &extent);
    SelectObject(surface, old);
    // An edge is added on both sides: text 120 wide with an edge of 2 gives a link 124 wide.
    // SWP_NOMOVE makes the two zeros for the position count for nothing.
    SetWindowPos(link, nullptr, 0, 0, extent.cx + 2 * GetSystemMetrics(SM_CXEDGE),
                 extent.cy + 2 * GetSystemMetrics(SM_CYEDGE),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

} // namespace

void ShowAboutDialog(HWND owner) {
    // The call returns only once the box has ended, so the owner's code waits here.
    DialogBoxParamW(AppSettings.Instance, MAKEINTRESOURCEW(AboutDialogTemplate), owner,
                    AboutDialogProc, 0);
}

INT_PTR AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: linkFont = InitAboutDialog(dialog); return 0;
    case WM_DRAWITEM:
        DrawLink(dialog, static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        // The id of the button becomes the dialog's result. Esc arrives as IDCANCEL too.
        case IDCANCEL: CloseAboutDialog(dialog, LOWORD(wParam)); return 1;
        case LinkControlId: OpenWebSite(GetDlgItem(dialog, LinkControlId)); return 0;
        default: return 0;
        }
    default: return 0;
    }
}

HFONT InitAboutDialog(HWND dialog) {
    DescribeWindow(dialog, u"About Lumera");
    // The host has to be in the control before FitLinkToText reads the text back to measure it.
    FillInBuildTexts(dialog);
    FillInThisSaturday(dialog);
    HWND link = GetDlgItem(dialog, LinkControlId);
    ExposeControlAsLink(link);
    HDC surface = GetDC(link);
    Subclass(link);
    // A control that was never given a font answers null; then no link font is made and the link
    // keeps its size from the template.
    auto dialogFont = reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0));
    HFONT font = dialogFont ? MakeLinkFont(dialogFont) : nullptr;
    if (font) {
        FitLinkToText(link, surface, font);
    }
    ReleaseDC(link, surface);
    return font;
}

LRESULT LinkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning 1 ends the handling of the message, so the default handling does not set another
    // cursor over the hand.
    if (message == WM_SETCURSOR) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return 1;
    }
    return CallWindowProcW(previousLinkProc, window, message, wParam, lParam);
}

void DrawLink(HWND dialog, int id, const DRAWITEMSTRUCT* item) {
    if (!item) {
        return;
    }
    WCHAR text[LinkTextCapacity];
    int length = GetDlgItemTextW(dialog, id, text, LinkTextCapacity);
    // Light on dark the link stands on the night's background, whatever the dialog's own is.
    const ColourScheme& colours = ScreenColours();
    if (colours.Dark) {
        if (HBRUSH back = CreateSolidBrush(colours.Background)) {
            FillRect(item->hDC, &item->rcItem, back);
            DeleteObject(back);
        }
    }
    SetTextColor(item->hDC, colours.Link);
    // Without this the text would be drawn on a box of the surface's background colour, covering
    // the fill above.
    SetBkMode(item->hDC, TRANSPARENT);
    // The text starts one edge below the top, which is half of the extra height FitLinkToText
    // added.
    ExtTextOutW(item->hDC, 0, GetSystemMetrics(SM_CYEDGE), ETO_CLIPPED, &item->rcItem, text,
                static_cast<UINT>(length), nullptr);
    // The focus is shown, so that a reader who reached the link with Tab sees where Enter goes:
    // a line in the link's colour round it (the button's picture is drawn over the dialog, where
    // an inverted dotted frame would not show).
    if (item->itemState & ODS_FOCUS) {
        if (HBRUSH frame = CreateSolidBrush(colours.Link)) {
            const RECT& r = item->rcItem;
            // FillRect leaves out the right and bottom sides of a rectangle, so each strip is one
            // pixel thick and stays inside the link: with a bottom of 20 the lower strip covers
            // row 19 alone.
            const RECT edges[] = {{r.left, r.top, r.right, r.top + 1},
                                  {r.left, r.bottom - 1, r.right, r.bottom},
                                  {r.left, r.top, r.left + 1, r.bottom},
                                  {r.right - 1, r.top, r.right, r.bottom}};
            for (const RECT& edge : edges) {
                FillRect(item->hDC, &edge, frame);
            }
            DeleteObject(frame);
        }
    }
}
