// Read Aloud.
//
// Reading starts by queueing the article's pieces from the top row to the end, each as a stream
// of its own (a heading with a short silence after it, a rule as a longer silence), and keeping
// which piece each stream speaks. The voice then says when each stream starts; the view follows:
// the piece is highlighted and, when it is not wholly on screen, the view turns so that its
// first row is at the top. The end of the last stream is the end of the reading.
#include "shell/read_aloud.h"

#include "platform/speech/speech_voice.h"
#include "shell/speech_voice_choice.h"
#include "state/app_settings.h"
#include "view/reader_view.h"
#include "view/rows.h"
#include "view/speech_script.h"
#include "view/window_paint.h"

#include <string>
#include <vector>

namespace {

enum class Reading { Stopped, Speaking, Paused };

struct QueuedStream {
    DWORD number;
    int piece; // index into pieces
};

struct ReadAloudState {
    SpeechVoice* voice = nullptr;
    Reading reading = Reading::Stopped;
    std::vector<SpokenPiece> pieces;
    std::vector<QueuedStream> streams;
};
ReadAloudState state;

// The first piece that begins in the top row on screen or after it, never a pause.
std::size_t FirstPieceOnScreen(ReaderView* view) {
    const LineEntry* top = FindFirstRow(view).entry;
    std::size_t i = 0;
    if (top->Style != 0) {
        while (i < state.pieces.size() && state.pieces[i].start < top->Offset) {
            ++i;
        }
    } else {
        i = state.pieces.size();
    }
    while (i < state.pieces.size() && state.pieces[i].kind == SpokenKind::Pause) {
        ++i;
    }
    return i;
}

void QueueFrom(const ArticleText* text, std::size_t first) {
    for (const SpokenStream& stream : SpokenStreams(text, state.pieces, first)) {
        DWORD number = 0;
        const bool queued = stream.words.empty()
                                ? state.voice->SpeakSilence(stream.silence, &number)
                                : state.voice->Speak(stream.words.c_str(), SPF_ASYNC, &number);
        if (queued) {
            state.streams.push_back({number, static_cast<int>(stream.piece)});
        }
    }
}

void Highlight(HWND window, WORD start, WORD end) {
    ReaderView* view = AppSettings.View;
    if (!view || (view->SpokenStart == start && view->SpokenEnd == end)) {
        return;
    }
    view->SpokenStart = start;
    view->SpokenEnd = end;
    if (start != end && !TextWhollyShown(view, start, end)) {
        ScrollToTextOffset(view, start);
    }
    RepaintNow(window, PaintAfresh);
}

void StartReading(HWND window) {
    ReaderView* view = AppSettings.View;
    if (!view || !view->Text || !view->Lines) {
        return;
    }
    state.voice = ChosenVoice(window);
    if (!state.voice) {
        return;
    }
    state.pieces = SpokenPieces(view->Text);
    state.streams.clear();
    state.voice->Stop();
    QueueFrom(view->Text, FirstPieceOnScreen(view));
    if (!state.streams.empty()) {
        state.reading = Reading::Speaking;
    }
}

const QueuedStream* FindStream(DWORD number) {
    for (const QueuedStream& stream : state.streams) {
        if (stream.number == number) {
            return &stream;
        }
    }
    return nullptr;
}

void OnStreamStart(HWND window, const QueuedStream& stream) {
    const SpokenPiece& piece = state.pieces[static_cast<std::size_t>(stream.piece)];
    if (piece.kind == SpokenKind::Pause) {
        Highlight(window, 0, 0);
    } else {
        Highlight(window, piece.start, piece.end);
    }
}

void Finish(HWND window) {
    state.reading = Reading::Stopped;
    state.streams.clear();
    Highlight(window, 0, 0);
}

} // namespace

void ShowReadAloudAvailability(HWND window) {
    if (!SpeechEngineInstalled()) {
        GreyReadAloud(window);
    }
}

void ReadAloud(HWND window) {
    if (!PauseOrResumeReading(window)) {
        StartReading(window);
    }
}

bool PauseOrResumeReading(HWND) {
    if (state.reading == Reading::Speaking) {
        state.voice->Pause();
        state.reading = Reading::Paused;
        return true;
    }
    if (state.reading == Reading::Paused) {
        state.voice->Resume();
        state.reading = Reading::Speaking;
        return true;
    }
    return false;
}

bool StopReading(HWND window) {
    if (state.reading == Reading::Stopped) {
        return false;
    }
    state.voice->Stop();
    Finish(window);
    return true;
}

LRESULT OnSpeechEvents(HWND window) {
    if (!state.voice) {
        return 0;
    }
    SPEVENT event{};
    while (state.voice->GetEvent(&event)) {
        const QueuedStream* stream = FindStream(event.ulStreamNum);
        if (state.reading == Reading::Stopped || !stream) {
            continue; // from a reading already stopped
        }
        switch (event.eEventId) {
        case SPEI_START_INPUT_STREAM:
        case SPEI_SENTENCE_BOUNDARY: OnStreamStart(window, *stream); break;
        case SPEI_END_INPUT_STREAM:
            if (stream == &state.streams.back()) {
                Finish(window);
            }
            break;
        default: break;
        }
    }
    return 0;
}
