// The main window's toolbar, made with the window together with the article view below it.
#pragma once

#include "platform/system/types.h"

#include <vector>

// Keeps the main window, makes the toolbar and then the main view; false when the main view does
// not show the article, as CreateMainView says.
bool CreateToolbar(HWND mainWindow);

// The commands of the toolbar's buttons, from the left.
std::vector<WORD> ToolbarCommands();

// The toolbar's pictures for the day's colours or, drawn light for the dark strip, the night's.
void ShowToolbarImages(bool night);
