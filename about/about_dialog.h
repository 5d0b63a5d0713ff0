// The about box: the picture, the version, the copyright notice and the web site as a link that
// draws itself in blue, shows a hand over it and opens the site when clicked.
#pragma once

#include "platform/dialogs/dialog.h"
#include "platform/drawing/surface.h"

struct DRAWITEMSTRUCT;

constexpr WORD AboutDialogTemplate = 103;
constexpr int LinkControlId = 1025;
constexpr int CopyrightControlId = 1026;
constexpr int ThisSaturdayControlId = 1027;

// Runs the about box, owned by the window.
void ShowAboutDialog(HWND owner);

INT_PTR AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Fills in the notice and the link, subclasses the link, makes its bold underlined font and fits
// the link to its text. Gives the font, or none when the link keeps the dialog's.
HFONT InitAboutDialog(HWND dialog);
LRESULT LinkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void DrawLink(HWND dialog, int id, const DRAWITEMSTRUCT* item);
