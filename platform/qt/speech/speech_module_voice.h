// Inside the speech module only: its voice over a Qt TextToSpeech engine.
#pragma once

#include "platform/qt/speech/speech_module.h"

#include <QTextToSpeech>

#include <memory>

// The voice speaking through `speech`, announcing its events through the host. A sentence the
// engine has not ended by slackMs past the time it should take is taken as ended.
SpeechVoice* MakeSpeechModuleVoice(std::unique_ptr<QTextToSpeech> speech, const SpeechHost* host,
                                   int slackMs);
