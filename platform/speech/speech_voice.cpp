// The speech voice's front: the engine's voice made once, or the one a test put in its place.
#include "platform/speech/speech_voice.h"
#include "platform/speech/speech_backend.h"

namespace {

struct Opened {
    bool tried = false;
    SpeechVoice* voice = nullptr; // kept for the process's life: the engine may not be unloaded
    const WCHAR* reason = nullptr;
};
Opened opened;

bool replaced = false;
SpeechVoice* replacement = nullptr;

} // namespace

bool SpeechEngineInstalled() {
    return replaced ? replacement != nullptr : SystemSpeechEngineInstalled();
}

SpeechVoice* GetSpeechVoice(const WCHAR** reason) {
    if (replaced) {
        if (!replacement && reason) {
            *reason = u"No speech engine is installed.";
        }
        return replacement;
    }
    if (!opened.tried) {
        opened.tried = true;
        opened.voice = OpenSystemSpeechVoice(&opened.reason);
    }
    if (!opened.voice && reason) {
        *reason = opened.reason;
    }
    return opened.voice;
}

void SetSpeechVoiceForTest(bool replace, SpeechVoice* voice) {
    replaced = replace;
    replacement = voice;
}
