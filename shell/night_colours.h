// Night Colors: the screen in light-on-dark colours, chosen on the View menu or, until the reader
// chooses, as the desktop's palette is.
#pragma once

#include "platform/system/types.h"

constexpr DWORD NightColorsOff = 0;
constexpr DWORD NightColorsOn = 1;
constexpr DWORD NightColorsFollowDesktop = 2;

// Whether the stored choice shows the night's colours; with "follow" when the desktop's window
// colour is nearer black than white.
bool NightColorsWanted(DWORD stored);

// Puts the screen's colours on the main view, the toolbar and the menu's check mark.
void ShowScreenColours(HWND window);

// The menu item: the other scheme, from now on the reader's own choice, drawn at once.
void ToggleNightColours(HWND window);
