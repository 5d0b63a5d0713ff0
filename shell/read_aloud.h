// Read Aloud: the article spoken sentence by sentence from the top row on screen, the sentence
// being spoken highlighted and kept on screen, until the article's end or a stop.
#pragma once

#include "platform/system/types.h"

// Posted to the main window by the voice whenever it has events waiting.
constexpr UINT WM_SPEECHEVENTS = 0x8000 + 28; // WM_APP + 28

// Greys Read Aloud and Speech Settings when no speech engine is installed (nothing is loaded to
// find out).
void ShowReadAloudAvailability(HWND window);

// The command and its key: starts reading, or pauses and resumes it. Without a voice the command
// is greyed, and its key tells the reader why in one message box.
void ReadAloud(HWND window);

// Space while reading: pauses or resumes; false when nothing is being read.
bool PauseOrResumeReading(HWND window);

// Escape, another article, a search, closing: the voice falls silent and the highlight goes.
// False when nothing was being read.
bool StopReading(HWND window);

LRESULT OnSpeechEvents(HWND window);

// View > Speech Settings: the voice and the speed.
void OpenSpeechSettings(HWND window);
