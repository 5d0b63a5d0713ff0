// Inside the platform layer only: a hook for the start-up benchmark, not a feature of the reader.
//
// When the environment variable LUMERA_EXIT_AFTER_FIRST_PAINT is set (to anything), the first
// time a top-level window puts on screen a picture its window procedure drew, the program writes
//     first-paint NANOSECONDS
// to standard error, NANOSECONDS being CLOCK_MONOTONIC at that moment (0 on Windows, which has no
// such clock: the benchmark then takes the moment the line arrives), and its message loop ends as
// after PostQuitMessage(0). The benchmark compares that moment with the one it started the
// program at. Without the variable nothing happens.
#pragma once

#include "platform/system/types.h"

// Called after a window's client area was painted on screen.
void NoteClientAreaShown(HWND window);
