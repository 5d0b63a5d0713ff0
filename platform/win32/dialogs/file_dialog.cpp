/*
 * Shows the system's save dialog for a request in the program's own structure, or passes that
 * request to a hook set by a test. A request without a path buffer is refused before either is
 * asked; the hook then gets the caller's own structure, while the system gets a fresh one with
 * selected fields carried over.
 */
#include "platform/dialogs/file_dialog.h"
#include "platform/win32/system/late_binding.h"
#include "platform/win32/windows_api.h"

namespace {

SaveFileTestHook testHook = nullptr;
void* testContext = nullptr;

// The common dialogs' library is loaded when a dialog is first asked for.
win::BOOL SystemSaveFileDialog(win::OPENFILENAMEW* dialog) {
    // The lookup runs once, and a failed one is kept too: later calls then give FALSE without
    // trying again.
    static const auto found =
        LateBound<decltype(win::GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    return found && found(dialog);
}

} // namespace

BOOL GetSaveFileNameW(OPENFILENAMEW* dialog) {
    if (!dialog || !dialog->lpstrFile || dialog->nMaxFile == 0) {
        return FALSE;
    }
    if (testHook) {
        return testHook(dialog, testContext);
    }
    win::OPENFILENAMEW real{};
    real.lStructSize = sizeof real;
    real.hwndOwner = Real(dialog->hwndOwner);
    real.lpstrFilter = Real(dialog->lpstrFilter);
    // Nothing is copied back after the call, so the chosen path reaches the caller only through
    // this buffer.
    real.lpstrFile = Real(dialog->lpstrFile);
    real.nMaxFile = dialog->nMaxFile;
    real.lpstrTitle = Real(dialog->lpstrTitle);
    real.Flags = dialog->Flags;
    real.lpstrDefExt = Real(dialog->lpstrDefExt);
    return SystemSaveFileDialog(&real);
}

void SetSaveFileTestHook(SaveFileTestHook hook, void* context) {
    testHook = hook;
    testContext = context;
}
