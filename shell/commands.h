// The commands of the main window, as WM_COMMAND identifiers.
#pragma once

#include "platform/types.h"

constexpr WORD CommandThisWeek = 108;
constexpr WORD CommandExit = 40005;

// 0 when the identifier is one of the program's commands (and it was carried out), 1 otherwise.
int DispatchCommand(HWND window, WORD id);
