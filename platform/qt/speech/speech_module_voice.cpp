// The speech module's voice: a SpeechVoice over Qt TextToSpeech. Qt's engines speak one text at
// a time and say nothing of sentences or words, so the streams are queued here, and each one's
// start and end are announced as the engine goes from one state to the next. Silences are timed
// here.
//
// It speaks through speech-dispatcher. An engine does not always say that a sentence has ended
// (Qt's flite engine under PulseAudio has been seen to fall silent for good in a long article),
// so each sentence is watched: when the engine has not ended it well after its length read at
// the chosen speed, it is taken as ended and the reading goes on with the next.
#include "platform/qt/speech/speech_module_voice.h"

#include <QObject>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

// Qt's rate runs from -1 to 1 with 0 the normal speed; flite and speech-dispatcher take -1 as
// about half and 1 as about twice the normal.
double QtRate(int percent) {
    percent = std::clamp(percent, SpeechSlowestRate, SpeechFastestRate);
    return percent >= SpeechNormalRate ? (percent - 100) / 100.0 : (percent - 100) / 50.0;
}

// How long a sentence may take before it is taken as ended: four times its length read at
// about 12 characters a second (slower than any engine's normal speed), and the slack more for
// an engine slow to start.
int SentenceDeadlineMs(qsizetype characters, int percent, int slackMs) {
    constexpr double charactersPerSecond = 12;
    const double seconds = static_cast<double>(characters) / charactersPerSecond;
    const double atRate = seconds * SpeechNormalRate / std::max(percent, SpeechSlowestRate);
    return static_cast<int>(std::min(4 * atRate * 1000 + slackMs, 600000.0));
}

class QtSpeechVoice final : public SpeechVoice {
  public:
    QtSpeechVoice(std::unique_ptr<QTextToSpeech> speech, const SpeechHost* host, int slackMs)
        : speech_(std::move(speech)), host_(host), slackMs_(slackMs) {
        silence_.setSingleShot(true);
        QObject::connect(&silence_, &QTimer::timeout, [this] { EndCurrent(); });
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { OnSentenceOverdue(); });
        QObject::connect(speech_.get(), &QTextToSpeech::stateChanged,
                         [this](QTextToSpeech::State state) { OnState(state); });
        voices_ = speech_->availableVoices();
    }

    void SetNotifyWindowMessage(HWND window, UINT message) override {
        window_ = window;
        message_ = message;
    }

    bool Speak(const WCHAR* text, DWORD flags, DWORD* streamNumber) override {
        if (flags & SPF_PURGEBEFORESPEAK) {
            Stop();
        }
        return Add(QString::fromUtf16(text), 0, streamNumber);
    }

    bool SpeakSilence(DWORD milliseconds, DWORD* streamNumber) override {
        return Add(QString(), std::max<DWORD>(milliseconds, 1), streamNumber);
    }

    bool GetEvent(SPEVENT* event) override {
        if (events_.empty()) {
            return false;
        }
        *event = events_.front();
        events_.pop_front();
        return true;
    }

    void Pause() override {
        if (paused_) {
            return;
        }
        paused_ = true;
        if (silence_.isActive()) {
            silenceLeft_ = std::max(silence_.remainingTime(), 1);
            silence_.stop();
        } else if (current_.number != 0) {
            watchdog_.stop();
            speech_->pause(QTextToSpeech::BoundaryHint::Immediate);
        }
    }

    void Resume() override {
        if (!paused_) {
            return;
        }
        paused_ = false;
        if (silenceLeft_ > 0) {
            silence_.start(silenceLeft_);
            silenceLeft_ = 0;
        } else if (current_.number != 0) {
            Watch(current_.text);
            speech_->resume();
        } else {
            Next();
        }
    }

    void Stop() override {
        queue_.clear();
        events_.clear();
        silence_.stop();
        silenceLeft_ = 0;
        const bool pausedSpeech = paused_;
        paused_ = false;
        if (current_.number != 0 && current_.silence == 0) {
            // Qt's flite engine can fall over when it is stopped in the middle of a sentence
            // (its sound output is torn down while its thread still feeds it), so the sentence
            // is let run to its end unheard. Nothing new is spoken until it has.
            speech_->setVolume(0);
            if (pausedSpeech) {
                Watch(current_.text);
                speech_->resume();
            }
            stopping_ = true;
        } else {
            watchdog_.stop();
        }
        current_ = {};
    }

    void SetRate(int percent) override {
        rate_ = percent;
        speech_->setRate(QtRate(percent));
    }

    int VoiceCount() override { return static_cast<int>(voices_.size()); }

    bool VoiceName(int index, WCHAR* name, int capacity) override {
        if (index < 0 || index >= voices_.size() || capacity < 1) {
            return false;
        }
        const QString text = voices_[index].name();
        const int length = std::min<int>(static_cast<int>(text.size()), capacity - 1);
        std::copy_n(reinterpret_cast<const WCHAR*>(text.utf16()), length, name);
        name[length] = 0;
        return true;
    }

    bool SetVoice(int index) override {
        if (index < 0 || index >= voices_.size()) {
            return false;
        }
        speech_->setVoice(voices_[index]);
        return true;
    }

    int CurrentVoice() override { return static_cast<int>(voices_.indexOf(speech_->voice())); }

  private:
    struct Stream {
        DWORD number = 0;
        QString text;
        int silence = 0; // milliseconds, for a stream of silence
    };

    bool Add(const QString& text, DWORD silence, DWORD* streamNumber) {
        Stream stream{nextNumber_++, text, static_cast<int>(silence)};
        if (streamNumber) {
            *streamNumber = stream.number;
        }
        queue_.push_back(std::move(stream));
        if (current_.number == 0 && !paused_) {
            // Later in this turn of the loop, so that a caller queueing many streams has queued
            // them all before the first starts.
            QTimer::singleShot(0, speech_.get(), [this] { Next(); });
        }
        return true;
    }

    void Announce(WORD kind, DWORD stream, LONG length) {
        events_.push_back({kind, stream, 0, length});
        if (window_) {
            host_->post(window_, message_, 0, 0);
        }
    }

    void Next() {
        if (current_.number != 0 || paused_ || stopping_ || queue_.empty()) {
            return;
        }
        current_ = std::move(queue_.front());
        queue_.pop_front();
        spoken_ = false;
        Announce(SPEI_START_INPUT_STREAM, current_.number, 0);
        if (current_.silence > 0) {
            silence_.start(current_.silence);
            return;
        }
        Announce(SPEI_SENTENCE_BOUNDARY, current_.number, static_cast<LONG>(current_.text.size()));
        Watch(current_.text);
        speech_->say(current_.text);
    }

    void Watch(const QString& sentence) {
        watchdog_.start(SentenceDeadlineMs(sentence.size(), rate_, slackMs_));
    }

    // The engine has not ended the sentence in time: a silenced one is given up, a spoken one
    // taken as ended. Either way the reading goes on.
    void OnSentenceOverdue() {
        if (stopping_) {
            stopping_ = false;
            speech_->setVolume(1);
            Next();
        } else if (current_.number != 0 && current_.silence == 0) {
            EndCurrent();
        }
    }

    void OnState(QTextToSpeech::State state) {
        if (stopping_) {
            if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error) {
                watchdog_.stop();
                stopping_ = false;
                speech_->setVolume(1);
                Next();
            }
            return;
        }
        if (current_.number == 0 || current_.silence > 0) {
            return; // a stop's late word, or not ours
        }
        if (state == QTextToSpeech::Speaking) {
            spoken_ = true;
        } else if ((state == QTextToSpeech::Ready && spoken_) || state == QTextToSpeech::Error) {
            watchdog_.stop();
            EndCurrent();
        }
    }

    void EndCurrent() {
        const DWORD number = current_.number;
        current_ = {};
        Announce(SPEI_END_INPUT_STREAM, number, 0);
        Next();
    }

    std::unique_ptr<QTextToSpeech> speech_;
    const SpeechHost* host_;
    int slackMs_;
    QList<QVoice> voices_;
    HWND window_ = nullptr;
    UINT message_ = 0;
    std::deque<Stream> queue_;
    std::deque<SPEVENT> events_;
    Stream current_;
    bool spoken_ = false;
    bool paused_ = false;
    bool stopping_ = false; // silenced, until the engine has stopped
    QTimer silence_;
    int silenceLeft_ = 0;
    QTimer watchdog_; // a sentence the engine has not ended in time
    int rate_ = SpeechNormalRate;
    DWORD nextNumber_ = 1;
};

} // namespace

SpeechVoice* MakeSpeechModuleVoice(std::unique_ptr<QTextToSpeech> speech, const SpeechHost* host,
                                   int slackMs) {
    return new QtSpeechVoice(std::move(speech), host, slackMs);
}
