// Modal message boxes with fixed texts and captions.
#pragma once

#include "platform/system/types.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows the box and gives the button chosen. Where there is no window system (a command-line
// program), the text goes to standard error and the box answers IDOK. A null caption means the
// system's default caption, "Error".
int MessageBoxW(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type);

// The single-byte form, used only where no wide text is at hand.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

// Tests: every box shown is recorded here and answered by the hook instead of being shown.
struct MessageBoxRecord {
    HWND owner;
    char16_t text[512];
    char16_t caption[64];
    UINT type;
};
using MessageBoxAnswerer = int (*)(const MessageBoxRecord& box);
void SetMessageBoxTestHook(MessageBoxAnswerer answerer); // none restores real boxes
