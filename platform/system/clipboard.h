// The system clipboard, for Unicode text. It is opened for one moment of reading or writing;
// blocks read from it belong to it and stay valid until it is closed, and a block placed on it
// becomes its own.
#pragma once

#include "platform/system/types.h"

constexpr UINT CF_UNICODETEXT = 13;

BOOL OpenClipboard(HWND owner); // FALSE when it is open already or there is no window system
BOOL CloseClipboard();
BOOL EmptyClipboard(); // only while open

// The program's text has CR LF line ends. Where the system's are LF (X11) the clipboard and the
// primary selection are given LF, and the clipboard's LF line ends are read back as CR LF.

// The clipboard's text as a 0-terminated UTF-16 block; none when it is not open, holds no text,
// or the format is not CF_UNICODETEXT, and none after about a second when the program holding
// the text does not answer (X11).
HGLOBAL GetClipboardData(UINT format);

// Not a call of the system's: TRUE when the last GetClipboardData gave none because the program
// holding the text did not answer in time.
BOOL ClipboardHolderWasSilent();

// Places the block's UTF-16 text, up to its first 0 unit or its end, on the clipboard, which then
// owns the block. Gives the block, or none (the caller keeps it) when nothing was placed.
HGLOBAL SetClipboardData(UINT format, HGLOBAL block);

// Not a call of the system's: offers `length` units of text as the desktop's primary selection,
// the one a middle click pastes, where the desktop has one (X11). FALSE where it has none; the
// clipboard is left alone either way.
BOOL SetPrimarySelection(const WCHAR* text, int length);

// Not a call of the system's: rewrites the CR LF line ends of `length` units of text in place to
// the system's own, as the clipboard receives them, and gives the new length.
int ToSystemLineEnds(WCHAR* text, int length);
