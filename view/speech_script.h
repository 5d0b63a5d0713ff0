// What Read Aloud speaks of an article, in order: its sentences, its headings (each spoken alone,
// as a heading is announced) and the silent pauses its rules stand for. The cutting lives here,
// apart from any voice, so that every engine speaks the same pieces and the view highlights them.
#pragma once

#include "archive/markup.h"

#include <string>
#include <vector>

enum class SpokenKind : BYTE {
    Sentence,
    Heading, // the book's heading, the portion's name, a part's opening "Nth part (...)."
    Pause,   // a rule: nothing is spoken, and start and end are the rule record's offset
};

// Article offsets of the piece's characters, from start up to but not including end.
struct SpokenPiece {
    WORD start;
    WORD end;
    SpokenKind kind;
};

std::vector<SpokenPiece> SpokenPieces(const ArticleText* text);

// The piece's words as the voice is given them: the characters widened, and a heading closed
// with a full stop when it has none, so that the voice falls as at a sentence's end.
std::u16string SpokenWords(const ArticleText* text, const SpokenPiece& piece);

// How long a rule's pause lasts, and the pause after a heading.
constexpr DWORD RulePauseMs = 700;
constexpr DWORD HeadingPauseMs = 400;

// What a voice is given, stream by stream, for the pieces from `first` on: a sentence's words, a
// heading's words and then a short silence, a rule's longer silence. Read Aloud and lumera-cli
// speak both speak these.
struct SpokenStream {
    std::size_t piece; // the index of the piece the stream belongs to
    std::u16string words;
    DWORD silence; // milliseconds, for a stream of silence (words empty)
};
std::vector<SpokenStream> SpokenStreams(const ArticleText* text,
                                        const std::vector<SpokenPiece>& pieces, std::size_t first);
