// Inside the speech module only: the streams being played, laid end to end on one count of
// samples, and which of their starts and ends the listener has heard by now.
//
// The voice appends each stream's samples as it makes them and writes them out in order; how
// many of the written samples have been heard it learns from the sound server's latency. A
// stream's start is announced when the samples heard reach it and its end when they pass it, so
// the events follow the sound, not the writing. A pause takes back what was written but not yet
// heard, and the writing goes on from there when the voice resumes.
#pragma once

#include "platform/speech/speech_voice.h"

#include <cstdint>
#include <deque>
#include <vector>

class SpeechTimeline {
  public:
    // A stream of words (announced with a sentence boundary over `length` characters) or of
    // silence, its samples after those appended before.
    void Append(DWORD number, bool words, LONG length, std::vector<std::int16_t> samples);

    // The samples next to be written, at most `count` of them, all of one stream; none when
    // everything appended has been written.
    std::vector<std::int16_t> NextChunk(std::size_t count) const;
    void Wrote(std::size_t count);
    // Appended but not yet written.
    std::int64_t Unwritten() const;
    std::int64_t Written() const { return written_; }

    // The listener has heard the first `heard` samples: the starts and ends now passed are added
    // to `events`, in order, each once. A stream is dropped once its end is announced.
    void Heard(std::int64_t heard, std::vector<SPEVENT>* events);
    // Whether any stream's end is still to be announced.
    bool Unheard() const { return !streams_.empty(); }

    // What was written after the first `heard` samples is written again.
    void RewindTo(std::int64_t heard);
    void Clear();

  private:
    struct Stream {
        DWORD number;
        bool words;
        LONG length;
        std::int64_t start;
        std::vector<std::int16_t> samples;
        bool started = false;
        std::int64_t End() const { return start + static_cast<std::int64_t>(samples.size()); }
    };

    std::deque<Stream> streams_;
    std::int64_t appended_ = 0;
    std::int64_t written_ = 0;
};
