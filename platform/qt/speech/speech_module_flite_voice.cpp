// The flite voice: flite's library makes each stream's samples and one playback stream of the
// voice's own plays them, a reading's streams end to end, so that nothing is torn down between
// sentences. (Qt's own flite engine starts its sound output afresh for every text, and the sound
// library has been seen to bring the reader down doing so.)
//
// The work is done by a thread of the voice's own: it makes a stream's samples a second or so
// before they are needed (flite makes them far faster than they are heard), writes them out a
// fiftieth of a second at a time, and announces each start and end when the listener hears it
// (see speech_module_timeline.h). The window is told on its own thread that events are waiting.
#include "platform/qt/speech/speech_module_flite_voice.h"
#include "platform/qt/speech/speech_module_playback.h"
#include "platform/qt/speech/speech_module_timeline.h"

#include <flite/flite.h>

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern "C" {
cst_voice* register_cmu_us_kal(const char* voxdir);
cst_voice* register_cmu_us_kal16(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
}

namespace {

// Every stream is played at this rate; a voice that speaks at another is brought to it.
constexpr int PlayRate = 16000;
constexpr std::size_t ChunkSamples = PlayRate / 50;
constexpr std::int64_t MadeAhead = PlayRate; // a second
constexpr std::size_t LeadSamples = PlayRate / 5;

struct FliteVoiceEntry {
    const char16_t* name;
    cst_voice* (*enroll)(const char*);
};

// The names and order of Qt's flite engine, so that a stored choice still finds its voice and the
// first, heard when none is chosen, is still slt.
constexpr FliteVoiceEntry FliteVoices[] = {
    {u"slt", register_cmu_us_slt}, {u"rms", register_cmu_us_rms}, {u"kal16", register_cmu_us_kal16},
    {u"kal", register_cmu_us_kal}, {u"awb", register_cmu_us_awb},
};

class FliteVoice final : public SpeechVoice {
  public:
    FliteVoice(const SpeechHost* host, std::vector<cst_voice*> voices,
               std::vector<std::u16string_view> names)
        : host_(host), voices_(std::move(voices)), names_(std::move(names)),
          worker_([this] { Work(); }) {}

    ~FliteVoice() override {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }

    void SetNotifyWindowMessage(HWND window, UINT message) override {
        window_ = window;
        message_ = message;
    }

    bool Speak(const WCHAR* text, DWORD flags, DWORD* streamNumber) override {
        if (flags & SPF_PURGEBEFORESPEAK) {
            Stop();
        }
        return Add(QString::fromUtf16(text).toUtf8().toStdString(),
                   static_cast<LONG>(std::char_traits<char16_t>::length(text)), 0, streamNumber);
    }

    bool SpeakSilence(DWORD milliseconds, DWORD* streamNumber) override {
        return Add({}, 0, milliseconds, streamNumber);
    }

    bool GetEvent(SPEVENT* event) override {
        std::lock_guard lock(mutex_);
        if (events_.empty()) {
            return false;
        }
        *event = events_.front();
        events_.pop_front();
        return true;
    }

    void Pause() override {
        {
            std::lock_guard lock(mutex_);
            if (paused_) {
                return;
            }
            paused_ = true;
            takeBack_ = true;
        }
        wake_.notify_all();
    }

    void Resume() override {
        {
            std::lock_guard lock(mutex_);
            paused_ = false;
        }
        wake_.notify_all();
    }

    void Stop() override {
        {
            std::lock_guard lock(mutex_);
            queue_.clear();
            events_.clear();
            timeline_.Clear();
            ++reading_;
            paused_ = false;
            takeBack_ = false;
            flush_ = true;
        }
        wake_.notify_all();
    }

    void SetRate(int percent) override {
        std::lock_guard lock(mutex_);
        rate_ = std::clamp(percent, SpeechSlowestRate, SpeechFastestRate);
    }

    int VoiceCount() override { return static_cast<int>(names_.size()); }

    bool VoiceName(int index, WCHAR* name, int capacity) override {
        if (index < 0 || index >= VoiceCount() || capacity < 1) {
            return false;
        }
        const std::u16string_view text = names_[static_cast<std::size_t>(index)];
        const auto length =
            std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity - 1));
        std::copy_n(text.begin(), length, name);
        name[length] = 0;
        return true;
    }

    bool SetVoice(int index) override {
        if (index < 0 || index >= VoiceCount()) {
            return false;
        }
        std::lock_guard lock(mutex_);
        voice_ = static_cast<std::size_t>(index);
        return true;
    }

    int CurrentVoice() override {
        std::lock_guard lock(mutex_);
        return static_cast<int>(voice_);
    }

  private:
    struct Stream {
        DWORD number;
        std::string words; // UTF-8; none for a stream of silence
        LONG length;       // of the words as given, in characters
        DWORD silence;     // milliseconds
    };

    bool Add(std::string words, LONG length, DWORD silence, DWORD* streamNumber) {
        {
            std::lock_guard lock(mutex_);
            const DWORD number = nextNumber_++;
            if (streamNumber) {
                *streamNumber = number;
            }
            queue_.push_back({number, std::move(words), length, silence});
        }
        wake_.notify_all();
        return true;
    }

    // On the worker, with the lock held. The window hears of the events on its own thread, once
    // for as many as are waiting then.
    void Announce(std::int64_t heard) {
        std::vector<SPEVENT> events;
        timeline_.Heard(heard, &events);
        if (events.empty()) {
            return;
        }
        events_.insert(events_.end(), events.begin(), events.end());
        if (!notifying_.exchange(true)) {
            QMetaObject::invokeMethod(
                &windowSide_,
                [this] {
                    notifying_ = false;
                    if (window_) {
                        host_->post(window_, message_, 0, 0);
                    }
                },
                Qt::QueuedConnection);
        }
    }

    std::vector<std::int16_t> Samples(const Stream& stream, cst_voice* voice, int rate) {
        if (stream.words.empty()) {
            return std::vector<std::int16_t>(
                static_cast<std::size_t>(PlayRate) * stream.silence / 1000, 0);
        }
        feat_set_float(voice->features, "duration_stretch",
                       static_cast<float>(SpeechNormalRate) / static_cast<float>(rate));
        cst_wave* wave = flite_text_to_wave(stream.words.c_str(), voice);
        if (!wave) {
            return {};
        }
        if (wave->sample_rate != PlayRate) {
            cst_wave_resample(wave, PlayRate);
        }
        std::vector<std::int16_t> samples(wave->samples, wave->samples + wave->num_samples);
        delete_wave(wave);
        return samples;
    }

    // The worker's loop: one step at a time, the lock held between them.
    void Work() {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            if (flush_) {
                flush_ = false;
                lock.unlock();
                output_.Flush();
                lock.lock();
            } else if (paused_) {
                TakeBack(lock);
                wake_.wait(lock, [this] { return quit_ || !paused_ || flush_; });
            } else if (!queue_.empty() && timeline_.Unwritten() < MadeAhead) {
                Make(lock);
            } else if (timeline_.Unwritten() > 0) {
                WriteChunk(lock);
            } else if (timeline_.Unheard()) {
                AwaitHearing(lock);
            } else {
                lock.unlock();
                output_.Close(); // nothing is left to play: the sound device is let go
                lock.lock();
                wake_.wait(lock, [this] { return quit_ || flush_ || !queue_.empty(); });
            }
        }
    }

    void Make(std::unique_lock<std::mutex>& lock) {
        const Stream stream = std::move(queue_.front());
        queue_.pop_front();
        const unsigned reading = reading_;
        cst_voice* voice = voices_[voice_];
        const int rate = rate_;
        lock.unlock();
        std::vector<std::int16_t> samples = Samples(stream, voice, rate);
        lock.lock();
        if (reading == reading_) {
            timeline_.Append(stream.number, !stream.words.empty(), stream.length,
                             std::move(samples));
        }
    }

    void WriteChunk(std::unique_lock<std::mutex>& lock) {
        const std::vector<std::int16_t> chunk = timeline_.NextChunk(ChunkSamples);
        const unsigned reading = reading_;
        lock.unlock();
        bool written = output_.IsOpen() || OpenOutput();
        written = written && output_.Write(chunk.data(), chunk.size());
        const std::int64_t unheard = output_.Unheard();
        lock.lock();
        if (reading != reading_) {
            return;
        }
        if (!written) {
            // No server takes the sound: every stream left is taken as heard, so that the
            // reading ends.
            for (const Stream& stream : queue_) {
                timeline_.Append(stream.number, !stream.words.empty(), stream.length, {});
            }
            queue_.clear();
            timeline_.Wrote(static_cast<std::size_t>(timeline_.Unwritten()));
            Announce(timeline_.Written());
            lock.unlock();
            output_.Close();
            lock.lock();
            return;
        }
        timeline_.Wrote(chunk.size());
        Announce(timeline_.Written() - unheard);
    }

    // A server's output may take its time to begin playing a new stream while it says the
    // samples are already on their way (PulseAudio's null output, idle, ends a block of up to two
    // seconds first). A little silence is written ahead, and it blocks until the output plays:
    // from then on the latency the server gives is what is still to be heard.
    bool OpenOutput() {
        static const std::vector<std::int16_t> lead(LeadSamples, 0);
        return output_.Open(PlayRate) && output_.Write(lead.data(), lead.size());
    }

    // Everything is written: the server plays out what it holds (it keeps back the last few
    // samples of a stream that is not drained), and then the last stream has ended.
    void AwaitHearing(std::unique_lock<std::mutex>& lock) {
        const unsigned reading = reading_;
        lock.unlock();
        output_.Drain();
        lock.lock();
        if (reading == reading_) {
            Announce(timeline_.Written());
        }
    }

    // A pause: the events heard so far are announced, and what the server holds unheard is
    // dropped, to be written again on resuming.
    void TakeBack(std::unique_lock<std::mutex>& lock) {
        if (!takeBack_) {
            return;
        }
        takeBack_ = false;
        const unsigned reading = reading_;
        lock.unlock();
        const std::int64_t unheard = output_.Unheard();
        output_.Flush();
        lock.lock();
        if (reading == reading_) {
            const std::int64_t heard = timeline_.Written() - unheard;
            Announce(heard);
            timeline_.RewindTo(heard);
        }
    }

    const SpeechHost* host_;
    std::vector<cst_voice*> voices_; // used by the worker only, once made
    std::vector<std::u16string_view> names_;
    QObject windowSide_; // lives on the window's thread
    std::atomic<bool> notifying_ = false;
    HWND window_ = nullptr;
    UINT message_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Stream> queue_;
    std::deque<SPEVENT> events_;
    SpeechTimeline timeline_;
    unsigned reading_ = 0; // counts stops: what was made for a stopped reading is dropped
    bool paused_ = false;
    bool takeBack_ = false;
    bool flush_ = false;
    bool quit_ = false;
    int rate_ = SpeechNormalRate;
    std::size_t voice_ = 0;
    DWORD nextNumber_ = 1;

    PlaybackStream output_; // the worker's alone

    std::thread worker_; // last: it starts once everything above is made
};

} // namespace

SpeechVoice* MakeFliteVoice(const SpeechHost* host, const WCHAR** reason) {
    flite_init();
    std::vector<cst_voice*> voices;
    std::vector<std::u16string_view> names;
    for (const FliteVoiceEntry& entry : FliteVoices) {
        if (cst_voice* voice = entry.enroll(nullptr)) {
            voices.push_back(voice);
            names.emplace_back(entry.name);
        }
    }
    if (voices.empty()) {
        *reason = u"The speech engine has no voice.";
        return nullptr;
    }
    PlaybackStream probe;
    if (!probe.Open(PlayRate)) {
        *reason = u"The speech engine could not be started, or it finds no audio device.";
        return nullptr;
    }
    probe.Close();
    return new FliteVoice(host, std::move(voices), std::move(names));
}
