// The speech voice on Linux: flite, or speech-dispatcher through Qt TextToSpeech, in a module of
// its own loaded on first use.
#include "platform/qt/speech/speech_module.h"
#include "platform/qt/system/module_loading.h"
#include "platform/speech/speech_backend.h"
#include "platform/windows/window.h"

// flite's library is linked into the speech module, so an engine is there wherever the module
// is; whether it reaches a sound server is only known once it is opened.
bool SystemSpeechEngineInstalled() {
    return true;
}

SpeechVoice* OpenSystemSpeechVoice(const WCHAR** reason) {
    static const SpeechHost host{PostMessageW};
    const SpeechCalls* speech = FirstUseModule<SpeechCalls>("speech", &host);
    if (!speech) {
        *reason = u"Its speech module could not be loaded.";
        return nullptr;
    }
    return speech->open(reason);
}
