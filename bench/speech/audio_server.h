// A sound server of the benchmark's own: PulseAudio with one silent output, in a folder of its
// own, so that the speech engine finds an audio device on any machine and nothing is heard.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

class AudioServer {
  public:
    // Starts the server and points this process's sound clients at it; false when it did not
    // come up within half a minute.
    bool Start();
    ~AudioServer();

  private:
    QTemporaryDir folder_;
    QProcess daemon_;
};
