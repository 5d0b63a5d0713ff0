// Inside the Qt backend only: the speech module's table (see platform/qt/system/module_loading.h).
#pragma once

#include "platform/speech/speech_voice.h"

// What the module needs of the program: its PostMessageW, to announce waiting events.
struct SpeechHost {
    BOOL (*post)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

struct SpeechCalls {
    // The voice of the system's engine; none, with a reason for the reader, when it has none.
    SpeechVoice* (*open)(const WCHAR** reason);
};
