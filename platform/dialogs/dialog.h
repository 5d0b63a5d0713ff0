// Modal dialogs made from the dialog templates among the program's built-in files.
//
// Adding a dialog: write resources/ui/dialog_<number>.txt (the statements are described in
// platform/qt/dialogs/dialog_template.h: caption, size in dialog units, font, styles, controls) and
// call DialogBoxParamW with MAKEINTRESOURCEW(number) and the dialog procedure.
//
// Adding a control class (edit box, check box, list box, push or owner-drawn button, static text
// or bitmap): write platform/qt/dialog_control_<kind>.cpp defining a DialogControlClass (see
// platform/qt/dialogs/dialog_controls.h: the template's class name, a function that makes its
// widget and the procedure that answers the control messages), declare it and add it to the list in
// platform/qt/dialogs/dialog_control_classes.cpp, and declare the messages and calls the logic uses
// in a header of its own. Template control lines name the class, and the class reads its own style
// words.
#pragma once

#include "platform/system/types.h"
#include "platform/windows/window.h"

using INT_PTR = std::intptr_t;

// A dialog procedure gives nonzero for a message it handled and 0 for one the dialog's default
// handling is to take. WM_INITDIALOG: wParam is the first control with WS_TABSTOP; a nonzero
// result gives it the keyboard focus, 0 leaves the focus where the procedure put it.
using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

constexpr UINT WM_INITDIALOG = 0x0110; // lParam: the value given to DialogBoxParamW

// Runs the dialog modally, owned by `owner` (input to the owner waits meanwhile), and gives the
// result passed to EndDialog; -1 when the template is missing or cannot be made. WM_INITDIALOG
// comes first, before the dialog is shown; then the dialog gets WM_SIZE, WM_PAINT (after
// WM_ERASEBKGND), WM_KEYDOWN, WM_LBUTTONDOWN, WM_VSCROLL and WM_COMMAND as they happen, and
// WM_DESTROY once it has ended. Enter gives WM_COMMAND IDOK, Escape and the close box give
// WM_COMMAND IDCANCEL, also in a dialog without buttons.
INT_PTR DialogBoxParamW(HINSTANCE instance, const WCHAR* templateName, HWND owner,
                        DLGPROC procedure, LPARAM initParam);
// The initParam the dialog runs with, from WM_INITDIALOG until WM_DESTROY: how a dialog procedure
// reaches the record its caller keeps for the dialog and reads back once it has ended.
LPARAM DialogInitParam(HWND dialog);
// Ends the dialog's loop with the result once the current message has been handled.
BOOL EndDialog(HWND dialog, INT_PTR result);

HWND GetDlgItem(HWND dialog, int id); // the control with that id, or none
// SendMessageW to the control with that id; 0 when there is none.
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
// Converts a rectangle in dialog units to client pixels, from the dialog's font: a horizontal unit
// is a quarter of the font's average character width, a vertical one an eighth of its height.
BOOL MapDialogRect(HWND dialog, RECT* rect);

// Tests: when a hook is set, DialogBoxParamW calls it once the dialog is up (initialised, laid
// out and shown) instead of waiting for the reader. The hook sends the dialog messages and ends
// it; a dialog the hook leaves open is ended with -1 when the hook returns.
using DialogTestHook = void (*)(HWND dialog, WORD templateId, void* context);
void SetDialogTestHook(DialogTestHook hook, void* context); // none restores real dialogs
