// The speech module: the engine is chosen and opened, and its voice made over it.
//
// The engine is speech-dispatcher, through Qt TextToSpeech, where the desktop runs it (the reader
// then hears the voice chosen for their screen reader), else flite, which needs no service,
// driven here through its own library.
#include "platform/qt/speech/speech_module.h"
#include "platform/qt/speech/speech_module_flite_voice.h"
#include "platform/qt/speech/speech_module_voice.h"
#include "platform/qt/system/module_loading.h"

#include <QFileInfo>
#include <QTextToSpeech>

#include <memory>

namespace {

bool SpeechDispatcherRunning() {
    if (!qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() &&
           QFileInfo::exists(runtime + QStringLiteral("/speech-dispatcher/speechd.sock"));
}

const SpeechHost* host = nullptr;

SpeechVoice* Open(const WCHAR** reason) {
    const QString engine = QStringLiteral("speechd");
    if (!SpeechDispatcherRunning() || !QTextToSpeech::availableEngines().contains(engine)) {
        return MakeFliteVoice(host, reason);
    }
    auto speech = std::make_unique<QTextToSpeech>(engine);
    if (speech->state() == QTextToSpeech::Error) {
        *reason = u"The speech engine could not be started, or it finds no audio device.";
        return nullptr;
    }
    if (speech->availableVoices().isEmpty()) {
        *reason = u"The speech engine has no voice.";
        return nullptr;
    }
    // A sentence may run ten seconds past its expected length before it is taken as ended.
    return MakeSpeechModuleVoice(std::move(speech), host, 10000);
}

} // namespace

LUMERA_MODULE_ENTRY(SpeechCalls, SpeechHost) {
    static const SpeechCalls calls{Open};
    ::host = host;
    return &calls;
}
