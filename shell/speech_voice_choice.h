// The voice Read Aloud speaks with: the engine's, loaded on first use, with the reader's voice
// and speed.
#pragma once

#include "platform/speech/speech_voice.h"

// Greys Read Aloud and Speech Settings in the window's menu.
void GreyReadAloud(HWND window);

// The voice with the stored choices applied (a voice by a name the engine does not have is
// ignored). Without one, the commands are greyed and one message box tells the reader why.
SpeechVoice* ChosenVoice(HWND window);
