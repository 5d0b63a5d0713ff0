/*
 * Holds one blocking connection to PulseAudio, with a null handle whenever none is open. Without a
 * connection Write fails, Unheard gives zero and the other calls do nothing, so Open has to
 * succeed first.
 */
#include "platform/qt/speech/speech_module_playback.h"

#include <pulse/simple.h>

bool PlaybackStream::Open(int rate) {
    Close();
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(rate), 1};
    // A short buffer, so that the sound follows a pause or a stop closely and the samples heard
    // are known to within a few hundredths of a second.
    const auto bytes = static_cast<std::uint32_t>(pa_usec_to_bytes(100 * 1000, &format));
    // Only the second field, the target length, is set; -1 leaves the others to the server. At
    // 16000 samples a second it is 1600 samples, or 3200 bytes.
    const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), bytes,
                                static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                                static_cast<std::uint32_t>(-1)};
    stream_ = pa_simple_new(nullptr, "Lumera", PA_STREAM_PLAYBACK, nullptr, "Read Aloud", &format,
                            nullptr, &buffer, nullptr);
    rate_ = rate;
    return stream_ != nullptr;
}

bool PlaybackStream::Write(const std::int16_t* samples, std::size_t count) {
    return stream_ && pa_simple_write(stream_, samples, count * sizeof(std::int16_t), nullptr) >= 0;
}

std::int64_t PlaybackStream::Unheard() {
    if (!stream_) {
        return 0;
    }
    const pa_usec_t latency = pa_simple_get_latency(stream_, nullptr);
    // When the latency cannot be had, everything written counts as heard.
    if (latency == static_cast<pa_usec_t>(-1)) {
        return 0;
    }
    // Microseconds to samples: 50000 at a rate of 16000 gives 800.
    return static_cast<std::int64_t>(latency * static_cast<pa_usec_t>(rate_) / 1000000);
}

void PlaybackStream::Drain() {
    if (stream_) {
        pa_simple_drain(stream_, nullptr);
    }
}

void PlaybackStream::Flush() {
    if (stream_) {
        pa_simple_flush(stream_, nullptr);
    }
}

void PlaybackStream::Close() {
    if (stream_) {
        pa_simple_free(stream_);
        stream_ = nullptr;
    }
}
