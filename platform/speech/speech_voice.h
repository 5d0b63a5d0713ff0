// A voice of the system's speech engine, shaped as SAPI's ISpVoice: texts are spoken
// asynchronously, one stream each, and the voice tells its window when a stream starts, reaches
// a sentence or word, and ends; the window then takes the events one by one. Between the speech
// and the reader there is nothing but this interface, so that a scripted voice can stand in.
//
// The engine costs memory and start-up time that most readers never need: nothing of it is
// loaded until the first GetSpeechVoice. SpeechEngineInstalled only looks whether one is there.
#pragma once

#include "platform/system/types.h"

// Speak's flags.
constexpr DWORD SPF_ASYNC = 0x0001;            // always; the voice never blocks the window
constexpr DWORD SPF_PURGEBEFORESPEAK = 0x0002; // what is spoken or waiting is dropped first

// Event kinds. Character positions are in the text of the stream that the event belongs to.
enum SpeechEventKind : WORD {
    SPEI_START_INPUT_STREAM = 1,
    SPEI_END_INPUT_STREAM = 2,
    SPEI_WORD_BOUNDARY = 5,
    SPEI_SENTENCE_BOUNDARY = 7,
};

struct SPEVENT {
    WORD eEventId;
    DWORD ulStreamNum;
    LONG position; // boundaries: the first character of the word or sentence
    LONG length;
};

constexpr int SpeechNormalRate = 100; // percent of the engine's normal speed
constexpr int SpeechSlowestRate = 50;
constexpr int SpeechFastestRate = 200;

class SpeechVoice {
  public:
    virtual ~SpeechVoice() = default;

    // Where events are announced: `message` is posted to the window whenever one is waiting.
    virtual void SetNotifyWindowMessage(HWND window, UINT message) = 0;
    // Queues the text (SPF_ASYNC) as a stream of its own and gives its number; false when the
    // engine refused it.
    virtual bool Speak(const WCHAR* text, DWORD flags, DWORD* streamNumber) = 0;
    // A stream of silence, announced as a spoken one is.
    virtual bool SpeakSilence(DWORD milliseconds, DWORD* streamNumber) = 0;
    // The oldest waiting event; false when none is waiting.
    virtual bool GetEvent(SPEVENT* event) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Silences the voice and drops every stream and waiting event.
    virtual void Stop() = 0;
    // Between SpeechSlowestRate and SpeechFastestRate; the engine maps it onto its own scale.
    virtual void SetRate(int percent) = 0;
    virtual int VoiceCount() = 0;
    // The name of the voice at that index, cut to capacity - 1 and 0-terminated.
    virtual bool VoiceName(int index, WCHAR* name, int capacity) = 0;
    virtual bool SetVoice(int index) = 0;
    // The index of the voice that speaks: the one last set, else the engine's own choice; -1
    // when the engine cannot tell.
    virtual int CurrentVoice() = 0;
};

// Whether a speech engine is installed, found without loading it.
bool SpeechEngineInstalled();

// The engine's voice, loaded on the first call. None when there is no engine, it has no voice or
// it cannot reach an audio device; `reason` then points to a sentence saying which, for the
// reader. Later calls give the same voice (or the same failure).
SpeechVoice* GetSpeechVoice(const WCHAR** reason);

// Tests: with replace, this voice stands in for the engine's, and none stands for no engine at
// all; without, the engine's is used again.
void SetSpeechVoiceForTest(bool replace, SpeechVoice* voice);
