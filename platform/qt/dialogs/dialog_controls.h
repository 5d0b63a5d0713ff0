// Inside the platform layer only: the classes of the controls a dialog template lists. Each class
// lives in a file of its own (dialog_control_<kind>.cpp) and is named once in
// dialog_control_classes.cpp.
//
// A control is a child window of the dialog: its handle has the template's id (GetDlgItem finds
// it), its widget sits in the dialog's client area at the template's place, converted from dialog
// units, and messages sent to it go to the class's procedure. A control tells its dialog what
// happened by sending it WM_COMMAND with MAKEWPARAM(id, notification code) and the control's
// handle in lParam. A control the program draws itself (an owner-drawn button) can take a
// ClientArea (window_widgets.h) as its widget, as child windows do: it then has a picture behind
// it that GetDC draws on.
#pragma once

#include "platform/qt/dialogs/dialog_template.h"
#include "platform/windows/window.h"

class QWidget;

struct DialogControlClass {
    const char16_t* name; // as templates spell it ("EDIT", "BUTTON"); compared without case
    // Makes the control's widget as a child of the dialog's client area; the dialog places it.
    // None fails the dialog.
    QWidget* (*makeWidget)(HWND control, const DialogControlTemplate& control_template,
                           QWidget* parent);
    WNDPROC procedure; // the control's messages; none gives every message to DefWindowProcW
};

// The class a template names, or none.
const DialogControlClass* FindDialogControlClass(const QString& name);
