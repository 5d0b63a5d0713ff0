// Inside the speech module only: a voice of flite's own library, played through the sound
// server.
#pragma once

#include "platform/qt/speech/speech_module.h"

// None, with the reason for the reader, when flite has no voice or no sound server answers.
SpeechVoice* MakeFliteVoice(const SpeechHost* host, const WCHAR** reason);
