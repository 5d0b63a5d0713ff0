// The start of the process: makes the application object the windows need and runs the
// program's entry with the instance handle and the launcher's show command.
#pragma once

#include "platform/system/types.h"

using ProgramEntry = int (*)(HINSTANCE instance, HINSTANCE previousInstance, char* commandLine,
                             int showCommand);

// Gives the entry's result as the process's exit status.
int RunProgram(int argc, char** argv, ProgramEntry entry);

HINSTANCE ProgramInstance(); // the handle the entry receives
