// The system's file chooser for saving: the reader names a file, and is asked before one that is
// there is replaced.
#pragma once

#include "platform/system/types.h"

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;

// The fields of the system's record that the program fills; the rest are the system's defaults.
struct OPENFILENAMEW {
    DWORD lStructSize;
    HWND hwndOwner;
    // Pairs of a description and its patterns, each ended by a 0 unit, the list by a second one:
    // u"iCalendar files (*.ics)\0*.ics\0".
    const WCHAR* lpstrFilter;
    WCHAR* lpstrFile; // in: the name offered (a bare name: in a folder the system picks); out: the
                      // path
    DWORD nMaxFile;   // units of lpstrFile, its 0 included
    const WCHAR* lpstrTitle;
    DWORD Flags;
    const WCHAR* lpstrDefExt; // added to a name typed without one
};

// TRUE with the chosen path in lpstrFile; FALSE when the reader cancels or the path does not fit.
BOOL GetSaveFileNameW(OPENFILENAMEW* dialog);

// Tests: when a hook is set, GetSaveFileNameW asks it instead of the reader.
using SaveFileTestHook = BOOL (*)(OPENFILENAMEW* dialog, void* context);
void SetSaveFileTestHook(SaveFileTestHook hook, void* context); // none restores the chooser
