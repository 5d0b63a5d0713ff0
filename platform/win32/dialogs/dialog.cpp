// Modal dialogs from the program's dialog templates, run by the system's dialog manager. The
// program's dialog procedure sits behind one of ours, which the system calls.
#include "platform/dialogs/dialog.h"
#include "platform/win32/windows_api.h"

namespace {

DialogTestHook testHook = nullptr;
void* testContext = nullptr;

// Posted to a dialog once it is up, when a test drives it.
constexpr win::UINT RunTestHook = WM_APP + 0x4C;

struct RunningDialog {
    DLGPROC procedure;
    LPARAM initParam;
    WORD templateId;
    bool ended = false;
};

RunningDialog* DialogOf(win::HWND dialog) {
    return reinterpret_cast<RunningDialog*>(win::GetWindowLongPtrW(dialog, DWLP_USER));
}

void RunHook(win::HWND dialog, RunningDialog* running) {
    if (testHook) {
        testHook(Ours(dialog), running->templateId, testContext);
    }
    if (!running->ended && win::IsWindow(dialog)) {
        running->ended = true;
        win::EndDialog(dialog, -1);
    }
}

win::INT_PTR CALLBACK ProgramDialogProc(win::HWND dialog, win::UINT message, win::WPARAM wParam,
                                        win::LPARAM lParam) {
    RunningDialog* running = DialogOf(dialog);
    if (message == WM_INITDIALOG) {
        running = reinterpret_cast<RunningDialog*>(lParam);
        win::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        lParam = running->initParam;
        if (testHook) {
            win::PostMessageW(dialog, RunTestHook, 0, 0);
        }
    }
    if (!running) {
        return FALSE; // before WM_INITDIALOG: the dialog manager's own business
    }
    if (message == RunTestHook) {
        RunHook(dialog, running);
        return TRUE;
    }
    // A dialog without controls holds the focus itself. The dialog manager would take the arrow
    // keys for moving between controls; such a dialog gets them as WM_KEYDOWN, as it does on Qt.
    if (message == WM_GETDLGCODE && win::GetFocus() == dialog) {
        win::SetWindowLongPtrW(dialog, DWLP_MSGRESULT, DLGC_WANTARROWS);
        return TRUE;
    }
    return running->procedure(Ours(dialog), message, wParam, lParam);
}

} // namespace

INT_PTR DialogBoxParamW(HINSTANCE instance, const WCHAR* templateName, HWND owner,
                        DLGPROC procedure, LPARAM initParam) {
    if (!procedure) {
        return -1;
    }
    auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(templateName));
    RunningDialog running{procedure, initParam, IS_INTRESOURCE(templateName) ? id : WORD{0}};
    return win::DialogBoxParamW(Real(instance), Real(templateName), Real(owner), ProgramDialogProc,
                                reinterpret_cast<win::LPARAM>(&running));
}

LPARAM DialogInitParam(HWND dialog) {
    const RunningDialog* running = DialogOf(Real(dialog));
    return running ? running->initParam : 0;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    if (RunningDialog* running = DialogOf(Real(dialog))) {
        running->ended = true;
    }
    return win::EndDialog(Real(dialog), result);
}

HWND GetDlgItem(HWND dialog, int id) {
    return Ours(win::GetDlgItem(Real(dialog), id));
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return win::SendDlgItemMessageW(Real(dialog), id, message, wParam, lParam);
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    return win::MapDialogRect(Real(dialog), Real(rect));
}

void SetDialogTestHook(DialogTestHook hook, void* context) {
    testHook = hook;
    testContext = context;
}
