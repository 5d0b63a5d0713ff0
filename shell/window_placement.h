// The main window's size, position and show state, kept between runs.
#pragma once

#include "platform/system/types.h"

void RestoreWindowPlacement(HWND window, int showCommand);
void SaveWindowPlacement(HWND window);
