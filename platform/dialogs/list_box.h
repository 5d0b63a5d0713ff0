// List boxes in dialogs: the messages the logic sends them and the notifications they send back
// to the dialog as WM_COMMAND with MAKEWPARAM(id, code) (LBS_NOTIFY only).
#pragma once

#include "platform/windows/window.h"

// Styles, from the template's style words.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;

constexpr UINT LB_ADDSTRING = 0x0180;    // lParam the text: its index (sorted in with LBS_SORT)
constexpr UINT LB_RESETCONTENT = 0x0184; // every entry removed
constexpr UINT LB_SETCURSEL = 0x0186;    // wParam the index, -1 for none; no notification
constexpr UINT LB_GETCURSEL = 0x0188;    // the selected entry, or LB_ERR
constexpr UINT LB_GETTEXT = 0x0189;      // wParam the index, lParam a buffer big enough
constexpr UINT LB_GETTEXTLEN = 0x018A;   // wParam the index: its length, or LB_ERR
constexpr UINT LB_GETCOUNT = 0x018B;
// wParam the entry after which to start (-1: from the first), lParam the text: selects the
// first entry, wrapping round, that begins with the text ignoring case; its index, or LB_ERR
// (the selection stays). No notification.
constexpr UINT LB_SELECTSTRING = 0x018C;
constexpr LRESULT LB_ERR = -1;

constexpr WORD LBN_SELCHANGE = 1; // the reader selected another entry
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SETFOCUS = 4; // the list got the keyboard focus
