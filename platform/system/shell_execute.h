// The shell's "Open" verb, for web addresses: they open in the desktop's browser.
#pragma once

#include "platform/system/types.h"

constexpr DWORD SEE_MASK_FLAG_NO_UI = 0x00000400; // no error is shown; this shell never shows one

struct SHELLEXECUTEINFOW {
    DWORD cbSize; // sizeof(SHELLEXECUTEINFOW)
    DWORD fMask;
    HWND hwnd;
    const WCHAR* lpVerb; // "Open" (in any case) is the only verb
    const WCHAR* lpFile; // an absolute http or https address
    const WCHAR* lpParameters;
    const WCHAR* lpDirectory;
    int nShow;
    HINSTANCE hInstApp;
};

// Hands the address to the browser. Only the verb "Open" with a well-formed http or https address
// that names a host is carried out: anything else (another scheme, a file, a program) is refused,
// so that no text can make the shell run something. TRUE when the browser took it.
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);

// Tests: addresses that would be opened go to the hook, which gives the result, instead of to
// the browser.
using ShellOpenHook = BOOL (*)(const WCHAR* address);
void SetShellOpenTestHook(ShellOpenHook hook); // none restores the browser
