// The speech voice on Linux: Qt TextToSpeech, in a module of its own loaded on first use.
#include "platform/qt/speech/speech_module.h"
#include "platform/qt/system/module_loading.h"
#include "platform/speech/speech_backend.h"
#include "platform/windows/window.h"

#include <QDir>
#include <QLibraryInfo>

// One of Qt's speech engines is there; nothing is loaded to find out.
bool SystemSpeechEngineInstalled() {
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/texttospeech"));
    return !plugins.entryList(QDir::Files).isEmpty();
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
