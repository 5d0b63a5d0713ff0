// The main window: start-up, its window procedure, placement and the orderly shutdown.
#pragma once

#include "platform/system/types.h"

// The process entry: refuses the 95/98/ME family (-1), hands over to a running instance (0),
// otherwise runs the message loop and gives the quit code.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, char* commandLine, int showCommand);

// The main window, or none when the program must not go on: another instance took over, or the
// window could not be made. With `thisWeek` the window opens on this week's article, or the
// running instance turns to it.
HWND CreateMainWindow(int showCommand, bool thisWeek);
void RegisterMainClass(HINSTANCE instance, const WCHAR* className);
LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The shutdown work: bitmaps, settings, the view, bookmarks, then the quit message.
void SaveAndQuit();
