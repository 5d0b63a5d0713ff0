// Inside the speech module only: one stream of 16-bit mono samples played through the sound
// server (PulseAudio, or PipeWire speaking its protocol). The calls block; the voice makes them
// from its own thread, and from no other.
#pragma once

#include <cstddef>
#include <cstdint>

struct pa_simple;

class PlaybackStream {
  public:
    PlaybackStream() = default;
    PlaybackStream(const PlaybackStream&) = delete;
    PlaybackStream& operator=(const PlaybackStream&) = delete;
    ~PlaybackStream() { Close(); }

    // Connects to the server; false when there is none to reach.
    bool Open(int rate);
    bool IsOpen() const { return stream_ != nullptr; }
    // Returns once the server has taken the samples (it holds about a tenth of a second ahead).
    bool Write(const std::int16_t* samples, std::size_t count);
    // How many of the samples written are still to be heard.
    std::int64_t Unheard();
    // Returns once everything written has been heard.
    void Drain();
    // Drops what the server holds that has not been heard yet.
    void Flush();
    void Close();

  private:
    pa_simple* stream_ = nullptr;
    int rate_ = 0;
};
