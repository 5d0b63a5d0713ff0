"""Read Aloud, heard: an audio server of the scenario's own (PulseAudio with a null output, started
and ended here) plays what the reader speaks through flite, and the output's monitor is recorded.
Before Ctrl+R nothing of the speech engine is mapped into the reader; then the first and the
second piece are highlighted in turn, the view turns a page when the spoken sentence leaves it,
Space pauses (the recording falls silent and the highlight stays) and resumes, and Escape stops:
the highlight goes and so does the sound.

Run as `read_aloud.py <lumera>` on an X display of its own (see CMakeLists.txt)."""

import array
import os
import shutil
import subprocess
import tempfile
import time
import wave

from lumera_e2e import QUIET, Settings, fail, screenshot, start_reader, wait_for, window_pixels

SPOKEN_BACK = (0, 110, 80)  # the day's colour behind the sentence being read
HEADING_BLUE = (0, 0, 255)
BELOW_TOOLBAR = 64
RATE = 16000
SPEECH_LIBRARIES = ("libQt6TextToSpeech", "libflite", "lumera-speech")
# Seconds the reading is held paused, and heard on after Escape: longer than any silence inside
# the reading, so that the pause is found in the recording and sound after Escape would be.
HELD = 2.5

STORED = (
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\n"
    '"Lesson"=dword:00000005\n"Flags"=dword:d1140044\n"SpeechRate"=dword:000000c8\n'
)


class AudioServer:
    """A PulseAudio daemon with one null sink, reachable only through its own socket."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="lumera-audio-")
        self.socket = os.path.join(self.folder, "native")
        runtime = os.path.join(self.folder, "run")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=runtime)
        self.daemon = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disable-shm=yes", "--log-target=stderr",
             "-L", "module-null-sink sink_name=lumera_null",
             "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + self.socket],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, PULSE_SERVER="unix:" + self.socket)
        wait_for(lambda: self.pactl("list", "short", "sinks").count("lumera_null"),
                 "the audio server did not start", timeout=30)
        return self

    def pactl(self, *arguments):
        result = subprocess.run(["pactl", *arguments], env=self.env, capture_output=True,
                                text=True, timeout=10)
        return result.stdout if result.returncode == 0 else ""

    def record(self, path):
        """Records the null output's monitor into a WAV file until stop_recording()."""
        self.recorder = subprocess.Popen(
            ["parecord", "--device=lumera_null.monitor", "--file-format=wav", "--channels=1",
             "--rate=%d" % RATE, "--format=s16le", path], env=self.env)

    def stop_recording(self):
        self.recorder.terminate()
        self.recorder.wait(timeout=10)

    def __exit__(self, *exception):
        self.daemon.terminate()
        try:
            self.daemon.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.daemon.kill()
        shutil.rmtree(self.folder, ignore_errors=True)


def loud_bins(path, bin_seconds=0.1, threshold=0.005):
    """The recording cut into bins, each True where its root mean square is above the threshold
    (of full scale): where something was heard."""
    with wave.open(path) as recording:
        rate = recording.getframerate()
        samples = array.array("h", recording.readframes(recording.getnframes()))
    size = int(rate * bin_seconds)
    bins = []
    for start in range(0, len(samples) - size + 1, size):
        part = samples[start : start + size]
        bins.append((sum(x * x for x in part) / size) ** 0.5 / 32768 > threshold)
    return bins


def longest_silence(bins):
    longest = run = 0
    for loud in bins:
        run = 0 if loud else run + 1
        longest = max(longest, run)
    return longest


def speech_mapped(process):
    with open("/proc/%d/maps" % process.pid) as maps:
        text = maps.read()
    return [name for name in SPEECH_LIBRARIES if name in text]


def highlight(window):
    """Top and bottom of the rows drawn in the spoken colour (None for no highlight), and whether
    the book's blue heading is on screen; the menu bar and the toolbar above the view are left
    out."""
    picture = window_pixels(window)
    rows = []
    heading = False
    for y in range(BELOW_TOOLBAR, picture.height, 2):
        line = [picture.pixel(x, y) for x in range(0, picture.width, 3)]
        if SPOKEN_BACK in line:
            rows.append(y)
        heading = heading or HEADING_BLUE in line
    return ((rows[0], rows[-1]) if rows else None), heading


os.environ.pop("SPEECHD_ADDRESS", None)
with AudioServer() as audio, Settings() as settings:
    os.environ["PULSE_SERVER"] = audio.env["PULSE_SERVER"]
    settings.write(STORED)
    recording = os.path.join(audio.folder, "heard.wav")
    reader = start_reader(settings)
    reader.place(0, 0, 520, 320)
    if speech_mapped(reader.process):
        fail("mapped before Read Aloud was used: %s" % ", ".join(speech_mapped(reader.process)))

    wait_for(lambda: highlight(reader.window)[1],
             "the article does not open at its top, with the book's heading on screen")

    audio.record(recording)
    reader.keys("ctrl+r")
    first = wait_for(lambda: highlight(reader.window)[0],
                     "no sentence was highlighted after Ctrl+R", timeout=30)
    screenshot("read-aloud-first")
    second = wait_for(lambda: (lambda h: h[0] and h[0] != first and h)(highlight(reader.window)),
                      "the highlight did not move on from the first piece", timeout=30)[0]
    if second[0] <= first[0]:
        fail("the second piece %s is not below the first %s" % (second, first))
    if not speech_mapped(reader.process):
        fail("Read Aloud speaks without its engine mapped")

    # A page turns once the spoken sentence leaves the view: the headings scroll away.
    wait_for(lambda: (lambda h: h[0] and not h[1])(highlight(reader.window)),
             "the view did not turn a page after the spoken sentence", timeout=90)
    screenshot("read-aloud-turned")

    reader.keys("space")
    # Nothing on the screen shows that the reading has paused: the key is given the quiet period
    # to be taken before the highlight is held to its place.
    time.sleep(QUIET)
    held = highlight(reader.window)[0]
    time.sleep(HELD)
    if highlight(reader.window)[0] != held:
        fail("the highlight moved while paused")
    reader.keys("space")
    wait_for(lambda: highlight(reader.window)[0] not in (None, held),
             "the reading did not go on after Space", timeout=30)

    reader.keys("Escape")
    wait_for(lambda: not highlight(reader.window)[0], "the highlight stayed after Escape")
    time.sleep(HELD)
    audio.stop_recording()
    reader.quit()

    # The recording starts a little after it was asked for, so the pause and the stop are found
    # in it by their silences: the pause is longer than any silence the reading makes itself.
    bins = loud_bins(recording)
    if True not in bins:
        fail("the recording of the reading is silent")
    first_sound = bins.index(True)
    last_sound = len(bins) - 1 - bins[::-1].index(True)
    heard = bins[first_sound : last_sound + 1]
    print("heard %.1f s of %.1f s, longest silence while reading %.1f s, silent after Escape "
          "%.1f s" % (sum(heard) / 10, len(heard) / 10, longest_silence(heard) / 10,
                      (len(bins) - 1 - last_sound) / 10))
    if longest_silence(heard) < 18:
        fail("no silence while paused: the longest is %.1f s" % (longest_silence(heard) / 10))
    if len(bins) - 1 - last_sound < 8:
        fail("sound went on after Escape")
    if sum(heard) < 30:
        fail("too little was heard: %.1f s" % (sum(heard) / 10))
