// Cutting an article into spoken pieces.
//
// A paragraph is cut after each '.', '!' or '?' (with the closing quotes and brackets that follow
// it) that a space follows, and at its end. A labelled paragraph's label ("1.", "10.") is the
// start of its first sentence, never a sentence of its own. The two headings an article opens
// with are headings; so is the opening sentence of the first paragraph after a rule when it ends
// in a bracket, as each part's "First part (Genesis 6:9-6:22)." does. A rule is a pause; one that
// draws nothing (length 0) is not, and pauses never follow each other or open the article.
#include "view/speech_script.h"

#include "view/rows.h"

namespace {

bool EndsSentence(BYTE c) {
    return c == '.' || c == '!' || c == '?';
}

bool ClosesSentence(BYTE c) {
    return c == '"' || c == '\'' || c == ')' || c == ']';
}

// Where the sentence that starts at `from` ends within the record's text of `length` characters.
int SentenceEnd(const BYTE* text, int from, int length) {
    for (int i = from; i < length; ++i) {
        if (!EndsSentence(text[i])) {
            continue;
        }
        int end = i + 1;
        while (end < length && ClosesSentence(text[end])) {
            ++end;
        }
        if (end == length || text[end] == ' ') {
            return end;
        }
    }
    return length;
}

int SkipSpaces(const BYTE* text, int from, int length) {
    while (from < length && text[from] == ' ') {
        ++from;
    }
    return from;
}

class Cutter {
  public:
    explicit Cutter(std::vector<SpokenPiece>* pieces) : pieces_(pieces) {}

    void Rule(const ParagraphRecord& record) {
        if (record.layout != 0 && !pieces_->empty() && pieces_->back().kind != SpokenKind::Pause) {
            pieces_->push_back({record.offset, record.offset, SpokenKind::Pause});
        }
        afterRule_ = true;
    }

    void Paragraph(const ParagraphRecord& record) {
        const int length = record.length;
        const WORD base = TextOffset(record);
        int from = SkipSpaces(record.text, 0, length);
        if (from == length) {
            return; // an empty paragraph does not end the rule's part opening
        }
        if (IsHeadingStyle(record.style)) {
            Add(base, from, length, SpokenKind::Heading);
            afterRule_ = false;
            return;
        }
        bool opening = afterRule_;
        afterRule_ = false;
        int searchFrom = from;
        if (HangingLevel(record.layout) != 0) {
            searchFrom = from + LabelLength(record.text + from);
        }
        while (from < length) {
            const int end = SentenceEnd(record.text, searchFrom, length);
            const bool partHeading = opening && end - from >= 2 && record.text[end - 2] == ')' &&
                                     record.text[end - 1] == '.';
            Add(base, from, end, partHeading ? SpokenKind::Heading : SpokenKind::Sentence);
            opening = false;
            from = SkipSpaces(record.text, end, length);
            searchFrom = from;
        }
    }

  private:
    void Add(WORD base, int from, int end, SpokenKind kind) {
        pieces_->push_back({static_cast<WORD>(base + from), static_cast<WORD>(base + end), kind});
    }

    std::vector<SpokenPiece>* pieces_;
    bool afterRule_ = false;
};

} // namespace

std::vector<SpokenPiece> SpokenPieces(const ArticleText* text) {
    std::vector<SpokenPiece> pieces;
    if (!text) {
        return pieces;
    }
    Cutter cutter(&pieces);
    for (const ParagraphRecord& record : ArticleRecords(text)) {
        if (IsRuleStyle(record.style)) {
            cutter.Rule(record);
        } else {
            cutter.Paragraph(record);
        }
    }
    if (!pieces.empty() && pieces.back().kind == SpokenKind::Pause) {
        pieces.pop_back();
    }
    return pieces;
}

std::u16string SpokenWords(const ArticleText* text, const SpokenPiece& piece) {
    std::u16string words(text + piece.start, text + piece.end);
    if (piece.kind == SpokenKind::Heading && !words.empty() && !EndsSentence(text[piece.end - 1])) {
        words += u'.';
    }
    return words;
}

std::vector<SpokenStream> SpokenStreams(const ArticleText* text,
                                        const std::vector<SpokenPiece>& pieces, std::size_t first) {
    std::vector<SpokenStream> streams;
    for (std::size_t i = first; i < pieces.size(); ++i) {
        const SpokenPiece& piece = pieces[i];
        if (piece.kind == SpokenKind::Pause) {
            streams.push_back({i, {}, RulePauseMs});
            continue;
        }
        streams.push_back({i, SpokenWords(text, piece), 0});
        if (piece.kind == SpokenKind::Heading) {
            streams.push_back({i, {}, HeadingPauseMs});
        }
    }
    return streams;
}
