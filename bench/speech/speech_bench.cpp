// Read Aloud in the main window showing the longest article.
//
// HighlightFollowsTheVoice: a voice that speaks nothing starts each sentence on cue, posting its
// event to the window as the engine's voice does; each iteration is the time from that post to
// the window having moved the highlight there (turning the page when the sentence has left it),
// painted it and flushed it. "worst_ms" is the slowest of them, against the 100 ms allowed.
//
// ReaderShareOfACore: the flite engine speaks the article at the fastest speed into a silent
// audio server of the benchmark's own. The engine synthesises and plays on threads of its own;
// the reader's work (the events, the highlight, the page turns, the paints) is all on the main
// thread, so "reader_pct" is the main thread's CPU time as a share of one core over the reading,
// against the 10 % allowed, and "process_pct" the whole process's, the engine's threads with it.
// An engine that falls silent in the middle of the article ends the run with an error that gives
// the share up to then.
#include "archive/archive.h"
#include "bench/speech/audio_server.h"
#include "bench/support/longest_article_window.h"
#include "platform/speech/speech_voice.h"
#include "platform/system/allocation.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"
#include "shell/main_window.h"
#include "shell/read_aloud.h"
#include "state/app_settings.h"
#include "view/reader_view.h"
#include "view/window_paint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr double AllowedLatencySeconds = 0.100;
constexpr double AllowedCoreShare = 0.10;
constexpr UINT WakeUp = 0; // WM_NULL: no window acts on it
// Longer than any one sentence takes to speak: an engine silent for so long has stopped.
constexpr int SilentEngineMs = 30 * 1000;

// The window's messages up to and including the next of this kind.
void DispatchUpTo(UINT kind) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
        if (message.message == kind) {
            return;
        }
    }
}

void PaintAskedFor() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Reading again from the top of the article.
void StartAtTheTop(HWND window) {
    StopReading(window);
    AppSettings.View->ScrollPos = 0;
    RepaintNow(window, PaintAfresh);
    PaintAskedFor();
    ReadAloud(window);
}

// Speaks nothing; Start posts a stream's start to the window, as the engine's voice does.
class CueVoice final : public SpeechVoice {
  public:
    void SetNotifyWindowMessage(HWND window, UINT message) override {
        window_ = window;
        message_ = message;
    }
    bool Speak(const WCHAR*, DWORD, DWORD* number) override { return Add(true, number); }
    bool SpeakSilence(DWORD, DWORD* number) override { return Add(false, number); }
    bool GetEvent(SPEVENT* event) override {
        if (events_.empty()) {
            return false;
        }
        *event = events_.front();
        events_.pop_front();
        return true;
    }
    void Pause() override {}
    void Resume() override {}
    void Stop() override {
        events_.clear();
        spoken_.clear();
    }
    void SetRate(int) override {}
    int VoiceCount() override { return 1; }
    bool VoiceName(int, WCHAR* name, int capacity) override {
        if (capacity > 0) {
            name[0] = 0;
        }
        return capacity > 0;
    }
    bool SetVoice(int index) override { return index == 0; }
    int CurrentVoice() override { return 0; }

    // The queued streams of words, by number, in order.
    const std::vector<DWORD>& Spoken() const { return spoken_; }
    void Start(DWORD stream) {
        events_.push_back({SPEI_START_INPUT_STREAM, stream, 0, 0});
        PostMessageW(window_, message_, 0, 0);
    }

  private:
    bool Add(bool words, DWORD* number) {
        *number = next_++;
        if (words) {
            spoken_.push_back(*number);
        }
        return true;
    }

    HWND window_ = nullptr;
    UINT message_ = 0;
    DWORD next_ = 1;
    std::vector<DWORD> spoken_;
    std::deque<SPEVENT> events_;
};

void HighlightFollowsTheVoice(benchmark::State& state) {
    HWND window = LongestArticleWindow();
    CueVoice voice;
    SetSpeechVoiceForTest(true, &voice);
    StartAtTheTop(window);
    std::size_t next = 0;
    double worst = 0;
    int moved = 0;
    for (auto _ : state) {
        if (next == voice.Spoken().size()) {
            state.PauseTiming();
            StartAtTheTop(window);
            next = 0;
            state.ResumeTiming();
        }
        const WORD before = AppSettings.View->SpokenStart;
        const auto start = std::chrono::steady_clock::now();
        voice.Start(voice.Spoken()[next++]);
        DispatchUpTo(WM_SPEECHEVENTS);
        PaintAskedFor();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        moved += AppSettings.View->SpokenStart != before &&
                 AppSettings.View->SpokenStart != AppSettings.View->SpokenEnd;
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["of_goal"] = worst / AllowedLatencySeconds;
    state.counters["moved"] = moved / static_cast<double>(state.iterations());
    state.counters["sentences"] = static_cast<double>(voice.Spoken().size());
    StopReading(window);
    SetSpeechVoiceForTest(false, nullptr);
}
BENCHMARK(HighlightFollowsTheVoice)->UseManualTime()->Unit(benchmark::kMillisecond);

// The engine's voice, passed through untouched; it notices the end of the last stream queued.
class WatchedVoice final : public SpeechVoice {
  public:
    explicit WatchedVoice(SpeechVoice* engine) : engine_(engine) {}

    void SetNotifyWindowMessage(HWND window, UINT message) override {
        engine_->SetNotifyWindowMessage(window, message);
    }
    bool Speak(const WCHAR* text, DWORD flags, DWORD* number) override {
        return Queued(engine_->Speak(text, flags, number), number);
    }
    bool SpeakSilence(DWORD milliseconds, DWORD* number) override {
        return Queued(engine_->SpeakSilence(milliseconds, number), number);
    }
    bool GetEvent(SPEVENT* event) override {
        if (!engine_->GetEvent(event)) {
            return false;
        }
        if (event->eEventId == SPEI_START_INPUT_STREAM) {
            ++started;
        }
        lastEvent.restart();
        ended = ended || (event->eEventId == SPEI_END_INPUT_STREAM && event->ulStreamNum == last_);
        return true;
    }
    void Pause() override { engine_->Pause(); }
    void Resume() override { engine_->Resume(); }
    void Stop() override { engine_->Stop(); }
    void SetRate(int) override { engine_->SetRate(SpeechFastestRate); }
    int VoiceCount() override { return engine_->VoiceCount(); }
    bool VoiceName(int index, WCHAR* name, int capacity) override {
        return engine_->VoiceName(index, name, capacity);
    }
    bool SetVoice(int index) override { return engine_->SetVoice(index); }
    int CurrentVoice() override { return engine_->CurrentVoice(); }

    bool ended = false;
    int started = 0;
    QElapsedTimer lastEvent; // since the voice last said anything

  private:
    bool Queued(bool queued, const DWORD* number) {
        if (queued) {
            last_ = *number;
        }
        return queued;
    }

    SpeechVoice* engine_;
    DWORD last_ = 0;
};

double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void ReaderShareOfACore(benchmark::State& state) {
    static AudioServer audio;
    static const bool audioStarted = audio.Start();
    if (!audioStarted) {
        state.SkipWithError("the audio server did not start (is pulseaudio installed?)");
        return;
    }
    HWND window = LongestArticleWindow();
    const WCHAR* reason = nullptr;
    SpeechVoice* engine = GetSpeechVoice(&reason);
    if (!engine) {
        state.SkipWithError("no speech engine");
        return;
    }
    for (auto _ : state) {
        WatchedVoice voice(engine);
        SetSpeechVoiceForTest(true, &voice);
        StopReading(window);
        AppSettings.View->ScrollPos = 0;
        RepaintNow(window, PaintAfresh);
        PaintAskedFor();

        QElapsedTimer wall;
        wall.start();
        const double readerBefore = CpuSeconds(RUSAGE_THREAD);
        const double processBefore = CpuSeconds(RUSAGE_SELF);
        ReadAloud(window);
        // The program's own loop, as the reader runs it; a message now and then lets it look at
        // the clock while the voice is silent.
        QTimer wake;
        QObject::connect(&wake, &QTimer::timeout, [&] { PostMessageW(window, WakeUp, 0, 0); });
        wake.start(250);
        MSG message{};
        voice.lastEvent.start();
        while (!voice.ended && voice.lastEvent.elapsed() < SilentEngineMs &&
               GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        const double reader = CpuSeconds(RUSAGE_THREAD) - readerBefore;
        const double process = CpuSeconds(RUSAGE_SELF) - processBefore;
        StopReading(window);
        SetSpeechVoiceForTest(false, nullptr);
        if (!voice.ended) {
            const std::string figures =
                "the engine fell silent in stream " + std::to_string(voice.started) + " after " +
                std::to_string(static_cast<int>(seconds)) + " s; the reader had used " +
                std::to_string(reader / seconds * 100) + " % of a core";
            state.SkipWithError(figures.c_str());
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["reader_pct"] = reader / seconds * 100;
        state.counters["process_pct"] = process / seconds * 100;
        state.counters["of_goal"] = reader / seconds / AllowedCoreShare;
        state.counters["streams"] = voice.started;
    }
}
BENCHMARK(ReaderShareOfACore)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir settings; // the window's shutdown is never reached, but nothing is left behind
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
