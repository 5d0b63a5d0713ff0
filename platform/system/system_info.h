// What the program asks of the system about itself.
#pragma once

#include "platform/system/types.h"

constexpr DWORD VER_PLATFORM_WIN32s = 0;
constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize; // 148
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

// This platform always belongs to the NT family, unless a test says otherwise.
BOOL GetVersionExA(OSVERSIONINFOA* info);
void SetPlatformIdForTests(DWORD platformId);

// The name the process was started under, as the C library split it from the command line.
const char* ProgramInvocationName();

// Common controls need no start-up of their own here; the call is kept for the program's shape.
void InitCommonControls();

constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;

// A colour of the desktop's palette: COLOR_WINDOW is the background of windows, COLOR_WINDOWTEXT
// the text on it. White and black for any other index.
COLORREF GetSysColor(int index);
