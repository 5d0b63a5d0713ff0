// Inside the platform layer only: what each backend gives the speech voice's front.
#pragma once

#include "platform/speech/speech_voice.h"

bool SystemSpeechEngineInstalled();
// Loads the engine and makes its voice; none, with the reason, when that fails.
SpeechVoice* OpenSystemSpeechVoice(const WCHAR** reason);
