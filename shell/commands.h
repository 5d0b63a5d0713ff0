// The commands of the main window, as WM_COMMAND identifiers, and the one table that carries them
// out.
#pragma once

#include "platform/types.h"

#include <vector>

constexpr WORD CommandIndex = 107; // the accelerator's and the toolbar's number for the index
constexpr WORD CommandThisWeek = 108;
constexpr WORD CommandNextArticle = 109;
constexpr WORD CommandPreviousArticle = 110;
constexpr WORD CommandSearch = 116;
constexpr WORD CommandSearchAgain = 117;
constexpr WORD CommandChooseArticle = 119; // the menu's number for the index
constexpr WORD CommandBookmark = 123;
constexpr WORD CommandCheckForUpdates = 129;
constexpr WORD CommandAbout = 40004;
constexpr WORD CommandExit = 40005;
constexpr WORD CommandFont = 40006;
constexpr WORD CommandCopy = 40007;
constexpr WORD CommandPrint = 40008;
constexpr WORD CommandAppend = 40009;
constexpr WORD CommandNightColors = 40010;
constexpr WORD CommandLargerText = 40011;
constexpr WORD CommandSmallerText = 40012;
constexpr WORD CommandDefaultSize = 40013;
constexpr WORD CommandFullScreen = 40014;
constexpr WORD CommandSearchPrevious = 40015;
constexpr WORD CommandReadAloud = 40028;
constexpr WORD CommandSpeechSettings = 40029;
constexpr WORD CommandReadAloudKey = 40030; // Ctrl+R, also when the menu's item is greyed
constexpr WORD CommandYearsReadings = 40040;
constexpr WORD CommandExportReadings = 40041;
// The schedule's three choices, in this order: the time zone's, Israel's, the diaspora's.
constexpr WORD CommandScheduleTimeZone = 40042;
constexpr WORD CommandScheduleIsrael = 40043;
constexpr WORD CommandScheduleDiaspora = 40044;

// Takes Check For Updates out of the menu, for a build whose updates come through the system's
// package manager; the command then does nothing, from wherever it comes.
void LeaveOutUpdateCheck(HWND window);

// Carries out the command with that identifier; false when it is none of the program's commands.
bool DispatchCommand(HWND window, WORD id);

// The identifiers DispatchCommand carries out, in the order of its table.
std::vector<WORD> CommandIdentifiers();
