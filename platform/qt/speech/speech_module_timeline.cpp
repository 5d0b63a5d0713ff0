/*
 * Keeps streams on a running sample count in which the written position stays at or below the
 * appended one. Append extends the end, NextChunk and Wrote carry the writing forward, Heard turns
 * progress into events and drops finished streams from the front, and RewindTo moves the writing
 * back.
 */
#include "platform/qt/speech/speech_module_timeline.h"

#include <algorithm>

void SpeechTimeline::Append(DWORD number, bool words, LONG length,
                            std::vector<std::int16_t> samples) {
    Stream stream{number, words, length, appended_, std::move(samples)};
    appended_ = stream.End();
    streams_.push_back(std::move(stream));
}

std::vector<std::int16_t> SpeechTimeline::NextChunk(std::size_t count) const {
    for (const Stream& stream : streams_) {
        if (written_ < stream.End()) {
            // Earlier streams end at or before the written position, so it falls inside this one:
            // start 16000 and written 16320 give sample 320.
            const auto from = stream.samples.begin() + (written_ - stream.start);
            const auto left = static_cast<std::size_t>(stream.samples.end() - from);
            return {from, from + static_cast<std::ptrdiff_t>(std::min(count, left))};
        }
    }
    return {};
}

void SpeechTimeline::Wrote(std::size_t count) {
    written_ = std::min(written_ + static_cast<std::int64_t>(count), appended_);
}

std::int64_t SpeechTimeline::Unwritten() const {
    return appended_ - written_;
}

void SpeechTimeline::Heard(std::int64_t heard, std::vector<SPEVENT>* events) {
    heard = std::min(heard, written_);
    while (!streams_.empty()) {
        Stream& stream = streams_.front();
        // A stream has begun once its first sample is heard; one of no samples, once reached.
        if (stream.start > heard || (stream.start == heard && !stream.samples.empty())) {
            return;
        }
        if (!stream.started) {
            stream.started = true;
            events->push_back({SPEI_START_INPUT_STREAM, stream.number, 0, 0});
            if (stream.words) {
                events->push_back({SPEI_SENTENCE_BOUNDARY, stream.number, 0, stream.length});
            }
        }
        // With 320 samples from 0, hearing 100 announces only the start; hearing 320 brings the
        // end.
        if (stream.End() > heard) {
            return;
        }
        events->push_back({SPEI_END_INPUT_STREAM, stream.number, 0, 0});
        streams_.pop_front();
    }
}

void SpeechTimeline::RewindTo(std::int64_t heard) {
    // Ended streams are gone, so the rewind stops at the first one kept.
    const std::int64_t first = streams_.empty() ? written_ : streams_.front().start;
    written_ = std::clamp(heard, first, written_);
}

void SpeechTimeline::Clear() {
    streams_.clear();
    // The count is not reset; the next stream starts here with nothing unwritten before it.
    written_ = appended_;
}
