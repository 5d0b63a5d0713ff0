// The Search dialog: the edit box holds the search text widened byte for byte, Enter stores Match
// Case and the box's text, each unit as its byte, then searches unless the text is empty. A text
// with a character beyond one byte is refused with a message and left in the box. Escape and the
// close box change nothing.
#include "platform/accessibility/accessibility.h"
#include "platform/dialogs/button_control.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/edit_control.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows/window_subclass.h"
#include "shell/search.h"
#include "state/app_settings.h"
#include "view/search.h"

namespace {

constexpr WORD SearchDialogTemplate = 115;
constexpr int SearchTextBox = 1013;
constexpr int MatchCaseBox = 1014;

INT_PTR OnInitSearch(HWND dialog) {
    DescribeWindow(dialog, u"Search the articles");
    SendDlgItemMessageW(dialog, SearchTextBox, EM_LIMITTEXT, SearchTextLimit, 0);
    WCHAR wide[SearchTextLimit + 1] = {};
    for (int i = 0; i < SearchTextLimit && AppSettings.SearchString[i] != 0; ++i) {
        wide[i] = static_cast<BYTE>(AppSettings.SearchString[i]);
    }
    SetDlgItemTextW(dialog, SearchTextBox, wide);
    const bool matchCase = (AppSettings.Flags & MatchCase) != 0;
    SendDlgItemMessageW(dialog, MatchCaseBox, BM_SETCHECK, matchCase ? BST_CHECKED : BST_UNCHECKED,
                        0);
    return 1; // the edit box gets the focus
}

void StoreMatchCase(HWND dialog) {
    if (SendDlgItemMessageW(dialog, MatchCaseBox, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        AppSettings.Flags |= MatchCase;
    } else {
        AppSettings.Flags &= ~static_cast<DWORD>(MatchCase);
    }
}

void OnSearch(HWND dialog) {
    StoreMatchCase(dialog);
    WCHAR typed[SearchTextLimit + 1] = {};
    GetWindowTextW(GetDlgItem(dialog, SearchTextBox), typed, SearchTextLimit + 1);
    if (!StoreSearchText(typed)) {
        MessageBoxW(dialog, SearchTextRefused, u"Lumera", MB_OK | MB_ICONWARNING);
    } else if (AppSettings.SearchString[0] == 0 || RunSearch(dialog)) {
        EndDialog(dialog, IDOK);
        return;
    }
    SendDlgItemMessageW(dialog, SearchTextBox, EM_SETSEL, 0, -1);
}

INT_PTR SearchDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return OnInitSearch(dialog);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: OnSearch(dialog); return 1;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        default: return 0;
        }
    default: return 0;
    }
}

} // namespace

void OpenSearchDialog(HWND owner) {
    DialogBoxParamW(AppSettings.Instance, MAKEINTRESOURCEW(SearchDialogTemplate), owner,
                    SearchDialogProcedure, 0);
}
