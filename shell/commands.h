// The commands of the main window, as WM_COMMAND identifiers, and the one table that carries them
// out.
#pragma once

#include "platform/system/types.h"
#include "shell/command_list.h"

#include <vector>

#define LUMERA_COMMAND_CONSTANT(name, id) constexpr WORD name = id;
LUMERA_COMMANDS(LUMERA_COMMAND_CONSTANT)
#undef LUMERA_COMMAND_CONSTANT

// Takes Check For Updates out of the menu, for a build whose updates come through the system's
// package manager; the command then does nothing, from wherever it comes.
void LeaveOutUpdateCheck(HWND window);

// Carries out the command with that identifier; false when it is none of the program's commands.
bool DispatchCommand(HWND window, WORD id);

// The identifiers DispatchCommand carries out, in the order of its table.
std::vector<WORD> CommandIdentifiers();
