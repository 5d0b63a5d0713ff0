// Inside the platform layer only: a dialog template, kept as text among the program's built-in
// files ("dialog_<number>.txt") and read into a plain record.
//
// The text, one statement a line ('#' starts a comment line; words in double quotes may hold
// spaces):
//   caption "Choose Section"
//   size 320 320                        width and height in dialog units
//   font 8 "MS Sans Serif"              points and face; used with DS_SETFONT
//   style WS_POPUP WS_CAPTION ...       the dialog's styles by name
//   exstyle WS_EX_TOOLWINDOW            its extended styles by name, for the Windows build: the
//                                       Qt dialogs keep the frame they have
//   control EDIT 1001 7 7 150 12 "" ES_AUTOHSCROLL WS_TABSTOP
//                                       class, id (-1 for none), x, y, width, height in dialog
//                                       units, text, then any style words, which the control's
//                                       class reads for itself
#pragma once

#include "platform/system/types.h"

#include <QString>
#include <QStringList>

#include <vector>

// Dialog styles the template may name.
constexpr DWORD DS_SETFONT = 0x00000040;
constexpr DWORD DS_CENTER = 0x00000800;
constexpr DWORD DS_MODALFRAME = 0x00000080;
constexpr DWORD WS_CAPTION = 0x00C00000;
// A control the dialog gives the focus to when its procedure asks it to at WM_INITDIALOG.
constexpr DWORD WS_TABSTOP = 0x00010000;

struct DialogControlTemplate {
    QString className; // as written; classes compare without case
    int id = -1;
    int x = 0, y = 0, width = 0, height = 0; // dialog units
    QString text;
    QStringList styles;

    bool HasStyle(QStringView name) const { return styles.contains(name, Qt::CaseInsensitive); }
};

struct DialogTemplate {
    QString caption;
    int width = 0, height = 0; // dialog units
    int fontPoints = 0;        // 0: the platform's dialog font
    QString fontFace;
    DWORD style = 0;
    std::vector<DialogControlTemplate> controls;
};

// False, and no record, for text it does not fully understand.
bool ParseDialogTemplate(const QString& text, DialogTemplate* dialog);
// The built-in template with that number; false when there is none or it does not parse.
bool LoadDialogTemplate(WORD id, DialogTemplate* dialog);
