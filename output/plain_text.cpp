/*
 * Turns an article's records into UTF-16 text in a caller's buffer. One scan totals what the
 * buffer must hold; the writing pass walks the same records through a bounded writer, whose full
 * flag becomes the -1 result. The whole article is written as the widest span.
 */
#include "output/plain_text.h"

#include <algorithm>

namespace {

constexpr BYTE TextLengthMask = 0x3F; // the layout bits the sizing counts for text records

// Adds units one at a time, refusing any that would not leave room for the 0 unit.
struct PlainTextWriter {
    WCHAR* next;
    const WCHAR* end;
    bool full = false;

    void Put(WCHAR unit) {
        // With room for three units, two are stored and the third is refused; next then stays put,
        // so later units are refused too.
        if (end - next <= 1) {
            full = true;
            return;
        }
        *next++ = unit;
    }
    void LineEnd() {
        Put(u'\r');
        Put(u'\n');
    }
};

} // namespace

std::size_t PlainTextBufferBytes(const ArticleText* article) {
    std::size_t bytes = 0;
    std::size_t records = 0;
    std::size_t gaps = 0;
    std::size_t layoutSum = 0;
    std::size_t hyphens = 0;
    for (const ParagraphRecord& record : ArticleRecords(article)) {
        // Overwritten, not summed: the last record's value stands for the whole article, and 0
        // remains without records.
        bytes = NextRecordOffset(record);
        ++records;
        gaps += HasGapAfter(record.style) ? 1 : 0;
        if (IsRuleStyle(record.style)) {
            hyphens += static_cast<std::size_t>(RuleHyphenCount(record.layout));
        } else {
            layoutSum += record.layout & TextLengthMask;
        }
    }
    std::size_t units = bytes + bytes / 2 + 2 * (records + gaps) + layoutSum + hyphens;
    return 2 + 2 * units;
}

std::ptrdiff_t WritePlainText(const ArticleText* article, WCHAR* buffer, const WCHAR* end) {
    return WritePlainTextSpan(article, 0, 0xFFFF, buffer, end);
}

std::ptrdiff_t WritePlainTextSpan(const ArticleText* article, WORD from, WORD to, WCHAR* buffer,
                                  const WCHAR* end) {
    // An article without records makes no Put, so nothing else would check the room for the 0
    // unit.
    if (end - buffer < 1) {
        return -1;
    }
    PlainTextWriter out{buffer, end};
    for (const ParagraphRecord& record : ArticleRecords(article)) {
        const int first = TextOffset(record);
        const int after = first + record.length;
        if (IsRuleStyle(record.style)) {
            for (int i = from <= first && to > after ? RuleHyphenCount(record.layout) : 0; i > 0;
                 --i) {
                out.Put(u'-');
            }
        } else {
            for (int i = std::max<int>(from, first); i < std::min<int>(to, after); ++i) {
                out.Put(article[i]);
            }
        }
        // The line end counts as lying at offset after: for a record at 10 of length 5, to = 15
        // leaves it out and to = 16 writes it.
        if (from <= after && to > after) {
            out.LineEnd();
            if (HasGapAfter(record.style)) {
                out.LineEnd();
            }
        }
        if (out.full) {
            return -1;
        }
    }
    *out.next = 0;
    return out.next - buffer;
}
