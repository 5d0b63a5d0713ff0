// Accelerator tables: keys that become WM_COMMAND before the window sees them.
#pragma once

#include "platform/system/types.h"

struct MSG;

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;
    WORD key; // virtual-key code
    WORD cmd;
};

HACCEL LoadAcceleratorsW(HINSTANCE instance, const WCHAR* tableName); // MAKEINTRESOURCEW(id)
// When the message is a key press matching an entry, sends WM_COMMAND (high word 1, the entry's
// command in the low word) to `window` and gives TRUE.
BOOL TranslateAcceleratorW(HWND window, HACCEL table, MSG* message);
