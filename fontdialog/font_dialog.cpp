// The Choose Font dialog. Its state lives with the caller for one opening: the faces enumerated
// for it, a working font description of which only the face and the height ever change, the
// preview's font, and the caller's choice.
#include "fontdialog/font_dialog.h"

#include "fontdialog/face_list.h"
#include "platform/dialogs/button_control.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/list_box.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/font_enumeration.h"
#include "platform/drawing/surface.h"
#include "platform/windows/window_focus.h"
#include "platform/windows/window_subclass.h"
#include "view/style_fonts.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr WORD FontDialogTemplate = 105;
constexpr int FaceListBox = 1001;
constexpr int PreviewBox = 1002;
constexpr int SizeListBox = 1006;
constexpr int DefaultAsciiBase = 97;
constexpr int PreviewLength = 26;
constexpr int SizeTextCapacity = 8;
constexpr int OrdinaryDotsPerInch = 96;

struct FontDialogState {
    FaceList faces{};
    LOGFONTW working{};
    HFONT preview = nullptr;
    FontChoice* choice;
    // The entries selected at opening for what the view shows when the choice names no face or
    // no size; OK with them still selected keeps the choice as it was.
    LRESULT shownFace = LB_ERR;
    LRESULT shownSize = LB_ERR;
};

FontDialogState* StateOf(HWND dialog) {
    return reinterpret_cast<FontDialogState*>(DialogInitParam(dialog));
}

int KeepFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
    return AppendFace(reinterpret_cast<FaceList*>(faces), font->lfFaceName) ? 1 : 0;
}

std::u16string Decimal(int number) {
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

void FillPreview(HWND dialog, int base) {
    WCHAR text[PreviewLength + 1] = {};
    for (int i = 0; i < PreviewLength; ++i) {
        text[i] = static_cast<WCHAR>(base + i);
    }
    SetDlgItemTextW(dialog, PreviewBox, text);
}

// The face the view shows when no face is stored: the one the platform gives a font without a name.
std::u16string DefaultFace(HDC surface) {
    const LOGFONTW unnamed{};
    HFONT font = CreateFontIndirectW(&unnamed);
    HGDIOBJ previous = SelectObject(surface, font);
    WCHAR face[32] = {};
    const int written = GetTextFaceW(surface, 32, face);
    SelectObject(surface, previous);
    DeleteObject(font);
    return written > 0 ? std::u16string(face) : std::u16string();
}

LRESULT SelectEntry(HWND dialog, int list, const WCHAR* prefix) {
    return SendDlgItemMessageW(dialog, list, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(prefix));
}

void FillFaceList(FontDialogState& state, HWND dialog, const std::u16string& defaultFace) {
    SendDlgItemMessageW(dialog, FaceListBox, LB_RESETCONTENT, 0, 0);
    for (const FaceNode* node = state.faces.First; node; node = node->Next) {
        SendDlgItemMessageW(dialog, FaceListBox, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(node->FaceName));
    }
    // With no face stored the view shows the platform's default one, which is selected so that
    // the reader (and a screen reader) is told the current face.
    if (state.choice->FontName[0] != 0) {
        SelectEntry(dialog, FaceListBox, state.choice->FontName);
    } else if (!defaultFace.empty()) {
        state.shownFace = SelectEntry(dialog, FaceListBox, defaultFace.c_str());
    }
}

void FillSizeList(FontDialogState& state, HWND dialog) {
    SendDlgItemMessageW(dialog, SizeListBox, LB_RESETCONTENT, 0, 0);
    for (int size : StandardFontSizes) {
        const std::u16string text = Decimal(size);
        SendDlgItemMessageW(dialog, SizeListBox, LB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(text.c_str()));
    }
    if (state.choice->FontSize != 0) {
        SelectEntry(dialog, SizeListBox, Decimal(state.choice->FontSize).c_str());
    } else {
        state.shownSize = SelectEntry(dialog, SizeListBox, Decimal(DefaultFontPoints).c_str());
    }
}

INT_PTR OnInitFontDialog(FontDialogState& state, HWND dialog) {
    HWND parent = GetParent(dialog);
    HDC surface = GetDC(parent);
    FontChoice* choice = state.choice;
    if (choice->FontAsciiBase == 0) {
        choice->FontAsciiBase = DefaultAsciiBase; // kept even when the dialog is cancelled
    }
    FillPreview(dialog, choice->FontAsciiBase);
    EnumFontsW(surface, nullptr, KeepFace, reinterpret_cast<LPARAM>(&state.faces));
    const std::u16string defaultFace = DefaultFace(surface);
    ReleaseDC(parent, surface);
    FillFaceList(state, dialog, defaultFace);
    FillSizeList(state, dialog);
    SetFocus(GetDlgItem(dialog, FaceListBox)); // its focus notification makes the first preview
    return 0;
}

// A selected entry's text, when it fits the buffer with its 0.
bool SelectedText(HWND dialog, int list, WCHAR* text, int capacity) {
    const LRESULT row = SendDlgItemMessageW(dialog, list, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) {
        return false;
    }
    const LRESULT length =
        SendDlgItemMessageW(dialog, list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length == LB_ERR || length >= capacity) {
        return false;
    }
    SendDlgItemMessageW(dialog, list, LB_GETTEXT, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(text));
    return true;
}

// The lists' selections into the working description; the old preview font is let go.
void ReadSelections(FontDialogState& state, HWND dialog) {
    WCHAR face[32] = {};
    if (SelectedText(dialog, FaceListBox, face, 32)) {
        std::copy(std::begin(face), std::end(face), state.working.lfFaceName);
    }
    WCHAR size[SizeTextCapacity] = {};
    if (SelectedText(dialog, SizeListBox, size, SizeTextCapacity)) {
        LONG number = 0;
        for (const WCHAR* c = size; *c != 0; ++c) {
            number = number * 10 + (*c - u'0');
        }
        state.working.lfHeight = number;
    }
    if (state.preview) {
        DeleteObject(state.preview);
        state.preview = nullptr;
    }
}

// The dialog's dots per inch: 96 on an ordinary screen, 144 at 150 %.
int DialogDotsPerInch(HWND dialog) {
    HDC surface = GetDC(dialog);
    const int dots = surface ? GetDeviceCaps(surface, LOGPIXELSY) : 0;
    if (surface) {
        ReleaseDC(dialog, surface);
    }
    return dots > 0 ? dots : OrdinaryDotsPerInch;
}

// The preview's height is the size taken as pixels, not points: pixels of an ordinary screen,
// grown with the dialog's resolution, so that the preview keeps its size beside the dialog's own
// text on a 150 % screen.
void RefreshPreview(FontDialogState& state, HWND dialog) {
    ReadSelections(state, dialog);
    LOGFONTW preview = state.working;
    preview.lfHeight =
        MulDiv(state.working.lfHeight, DialogDotsPerInch(dialog), OrdinaryDotsPerInch);
    state.preview = CreateFontIndirectW(&preview);
    SendDlgItemMessageW(dialog, PreviewBox, WM_SETFONT, reinterpret_cast<WPARAM>(state.preview),
                        TRUE);
}

bool StillSelected(HWND dialog, int list, LRESULT shown) {
    return shown != LB_ERR && SendDlgItemMessageW(dialog, list, LB_GETCURSEL, 0, 0) == shown;
}

void OnOk(FontDialogState& state, HWND dialog) {
    ReadSelections(state, dialog);
    if (state.working.lfHeight != 0 && !StillSelected(dialog, SizeListBox, state.shownSize)) {
        state.choice->FontSize = state.working.lfHeight;
    }
    if (state.working.lfFaceName[0] != 0 && !StillSelected(dialog, FaceListBox, state.shownFace)) {
        std::copy(std::begin(state.working.lfFaceName), std::end(state.working.lfFaceName),
                  state.choice->FontName);
    }
    ReleaseFaces(&state.faces);
    EndDialog(dialog, FontDialogOk);
}

void OnCancel(FontDialogState& state, HWND dialog) {
    ReleaseFaces(&state.faces);
    EndDialog(dialog, FontDialogCancel);
}

void OnDestroy(FontDialogState& state) {
    if (state.preview) {
        DeleteObject(state.preview);
        state.preview = nullptr;
    }
    ReleaseFaces(&state.faces); // when the dialog ended some other way than OK or Cancel
}

INT_PTR OnCommand(FontDialogState& state, HWND dialog, WORD id) {
    switch (id) {
    case IDOK: OnOk(state, dialog); return 1;
    case IDCANCEL: OnCancel(state, dialog); return 1;
    case FaceListBox:
    case SizeListBox: RefreshPreview(state, dialog); return 1;
    default: return 0;
    }
}

INT_PTR FontDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    FontDialogState* state = StateOf(dialog);
    if (!state) {
        return 0;
    }
    switch (message) {
    case WM_INITDIALOG: return OnInitFontDialog(*state, dialog);
    case WM_COMMAND: return OnCommand(*state, dialog, LOWORD(wParam));
    case WM_DESTROY: OnDestroy(*state); return 1;
    default: return 0;
    }
}

} // namespace

int ChooseDisplayFont(HINSTANCE instance, HWND owner, FontChoice* choice) {
    FontDialogState state{.choice = choice};
    const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(FontDialogTemplate), owner,
                                           FontDialogProcedure, reinterpret_cast<LPARAM>(&state));
    return static_cast<int>(result);
}
