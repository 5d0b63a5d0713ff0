// Modal dialogs from the program's dialog templates, run by the system's dialog manager. The
// program's dialog procedure sits behind one of ours, which the system calls.
#include "platform/dialogs/dialog.h"
#include "platform/win32/drawing/stretched_bitmap.h"
#include "platform/win32/system/dots_per_inch.h"
#include "platform/win32/windows_api.h"

#include <vector>

namespace {

DialogTestHook testHook = nullptr;
void* testContext = nullptr;

// Posted to a dialog once it is up, when a test drives it.
constexpr win::UINT RunTestHook = WM_APP + 0x4C;

// A template's picture shown at the dialog's resolution in place of the one the system loaded.
struct GrownPicture {
    win::HWND control;
    win::HBITMAP loaded;
    win::HBITMAP grown;
};

struct RunningDialog {
    DLGPROC procedure;
    LPARAM initParam;
    WORD templateId;
    bool ended = false;
    std::vector<GrownPicture> pictures;
};

RunningDialog* DialogOf(win::HWND dialog) {
    return reinterpret_cast<RunningDialog*>(win::GetWindowLongPtrW(dialog, DWLP_USER));
}

bool ShowsPicture(win::HWND control) {
    wchar_t kind[8] = {};
    return win::GetClassNameW(control, kind, 8) > 0 && win::lstrcmpiW(kind, L"Static") == 0 &&
           (win::GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP;
}

// The system shows a template's pictures at their own size, drawn for 96 dots per inch, while
// the dialog's text grows with the screen's resolution: each picture grows with it.
void GrowPictures(win::HWND dialog, RunningDialog& running) {
    const int dots = WindowDotsPerInch(dialog);
    if (dots == OrdinaryDotsPerInch) {
        return;
    }
    for (win::HWND control = win::GetWindow(dialog, GW_CHILD); control;
         control = win::GetWindow(control, GW_HWNDNEXT)) {
        auto* loaded = ShowsPicture(control) ? reinterpret_cast<win::HBITMAP>(win::SendMessageW(
                                                   control, STM_GETIMAGE, IMAGE_BITMAP, 0))
                                             : nullptr;
        win::BITMAP size{};
        if (!loaded || win::GetObjectW(loaded, sizeof size, &size) == 0) {
            continue;
        }
        win::HBITMAP grown =
            StretchedBitmap(loaded, win::MulDiv(size.bmWidth, dots, OrdinaryDotsPerInch),
                            win::MulDiv(size.bmHeight, dots, OrdinaryDotsPerInch));
        if (grown) {
            win::SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP,
                              reinterpret_cast<win::LPARAM>(grown));
            running.pictures.push_back({control, loaded, grown});
        }
    }
}

// Each control gets back the picture it loaded, which it lets go of itself.
void RestorePictures(RunningDialog& running) {
    for (const GrownPicture& picture : running.pictures) {
        win::SendMessageW(picture.control, STM_SETIMAGE, IMAGE_BITMAP,
                          reinterpret_cast<win::LPARAM>(picture.loaded));
        win::DeleteObject(picture.grown);
    }
    running.pictures.clear();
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
        GrowPictures(dialog, *running);
        if (testHook) {
            win::PostMessageW(dialog, RunTestHook, 0, 0);
        }
    }
    if (!running) {
        return FALSE; // before WM_INITDIALOG: the dialog manager's own business
    }
    if (message == WM_DESTROY) {
        RestorePictures(*running);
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
    RunningDialog running{
        procedure, initParam, IS_INTRESOURCE(templateName) ? id : WORD{0}, false, {}};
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
