/*
 * Compiles article source text into the byte records the reader takes. CompileArticle walks the
 * lines once, lets ParseMarker decide what each one starts, and keeps one open paragraph that
 * plain lines extend. A blank line, a marker or the end of the source closes it and passes it to
 * ArticleWriter, which appends style, layout, text and a 0. The end bytes must be written before
 * the final check, which reads the finished article. The first fault stops the work and leaves in
 * the output the records written so far.
 */
#include "tools/article_source.h"
#include "archive/markup.h"

#include <cctype>
#include <optional>
#include <string>

namespace {

constexpr std::size_t MaxArticleSize = 65535;
constexpr std::size_t EndBytes = 4; // the end record's 0 and the three the stored articles add

// A record still being gathered. line is where it began, so a fault found only when it is closed
// points to its start.
struct Paragraph {
    int line;
    BYTE style;
    BYTE layout;
    std::string text;
};

constexpr BYTE BodyStyle = 0x81;
constexpr BYTE ListItemLayout = 0x40; // hanging level 1
constexpr BYTE ClosingStyle = 0x89;
constexpr BYTE RuleStyle = 0xC7;
constexpr BYTE RuleLayout = 0xC5; // 74 percent of the width

bool StartsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

// Needs digits, a dot and a space: "12. text" is an item, while "12.text" and "3.5" are plain
// text. The cast matters because isdigit is undefined for negative char values.
bool IsListItem(std::string_view line) {
    std::size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) {
        ++digits;
    }
    return digits > 0 && StartsWith(line.substr(digits), ". ");
}

// What a marker line starts: one paragraph, or for a rule two finished records.
struct Marker {
    std::vector<Paragraph> records;
    bool isRule = false;
};

// Reads "{SS LL}" or "{SS LL} text".
bool ParseRecordMarker(std::string_view line, int number, Marker* marker, SourceError* error) {
    BYTE style = 0;
    BYTE layout = 0;
    // The length is tested first, so the fixed positions after it exist. In "{C1 00} Noach" the
    // style is read at 1, the layout at 4, and the text starts at 8.
    const bool wellFormed = line.size() >= 7 && line[3] == ' ' && line[6] == '}' &&
                            ParseHexByte(line.substr(1, 2), &style) &&
                            ParseHexByte(line.substr(4, 2), &layout) &&
                            (line.size() == 7 || line[7] == ' ');
    if (!wellFormed) {
        return Fail(number,
                    "a record marker is \"{SS LL}\" with two hex bytes, then a space and "
                    "the text",
                    error);
    }
    // A 0 in the style's place is what ends an article, so a record with that style would hide all
    // that follow it.
    if (style == 0) {
        return Fail(number, "style 00 would end the article here", error);
    }
    const std::string_view text = line.size() > 8 ? line.substr(8) : std::string_view();
    marker->records.push_back({number, style, layout, std::string(text)});
    return true;
}

// Recognises a marker at the start of a line. False with a fault for a malformed one; a line that
// is plain text leaves `marker` empty.
bool ParseMarker(std::string_view line, int number, std::optional<Marker>* marker,
                 SourceError* error) {
    auto paragraph = [&](BYTE style, BYTE layout, std::string_view text) {
        *marker = Marker{{{number, style, layout, std::string(text)}}};
        return true;
    };
    if (line == "=" || line == "= " || line == "==" || line == "== ") {
        return Fail(number, "empty heading", error);
    }
    if (StartsWith(line, "== ")) {
        return paragraph(PortionHeadingStyle, 0x00, line.substr(3));
    }
    if (StartsWith(line, "= ")) {
        return paragraph(BookHeadingStyle, 0x00, line.substr(2));
    }
    // Reached only by lines that fit neither heading form above, such as "=text" or "===". Moved
    // further up, it would refuse good headings too.
    if (StartsWith(line, "=")) {
        return Fail(number, "a heading is \"= text\" or \"== text\"", error);
    }
    if (line == "---") {
        *marker =
            Marker{{{number, RuleStyle, RuleLayout, ""}, {number, BodyStyle, 0x00, ""}}, true};
        return true;
    }
    // Has to follow the exact comparison with "---", which it would otherwise catch as well.
    if (StartsWith(line, "---")) {
        return Fail(number, "a rule is \"---\" alone on its line", error);
    }
    if (line == "**" || line == "** ") {
        return Fail(number, "empty closing words", error);
    }
    if (StartsWith(line, "** ")) {
        return paragraph(ClosingStyle, 0x00, line.substr(3));
    }
    if (IsListItem(line)) {
        // The whole line is kept, number included, since the label is part of the record's text.
        return paragraph(BodyStyle, ListItemLayout, line);
    }
    if (StartsWith(line, "{")) {
        Marker record;
        if (!ParseRecordMarker(line, number, &record, error)) {
            return false;
        }
        *marker = std::move(record);
        return true;
    }
    return true;
}

// Collects the records and writes them out, refusing an article that grows past 16-bit lengths.
class ArticleWriter {
  public:
    explicit ArticleWriter(std::vector<BYTE>* out) : out_(out) { out_->clear(); }

    bool Add(const Paragraph& record, SourceError* error) {
        // The 3 are the style, the layout and the closing 0, and room for the end bytes is held
        // back. A single record can thus have 65,528 bytes of text: 3 + 65,528 + 4 = 65,535. The
        // test comes before any write, so a refused record leaves nothing behind.
        if (out_->size() + 3 + record.text.size() + EndBytes > MaxArticleSize) {
            return Fail(record.line, "the article grows past 65,535 bytes here", error);
        }
        out_->push_back(record.style);
        out_->push_back(record.layout);
        out_->insert(out_->end(), record.text.begin(), record.text.end());
        out_->push_back(0);
        return true;
    }

    void Finish() { out_->insert(out_->end(), EndBytes, 0); }

  private:
    std::vector<BYTE>* out_;
};

} // namespace

bool CompileArticle(std::string_view source, std::vector<BYTE>* article, SourceError* error) {
    ArticleWriter writer(article);
    Paragraph open{}; // the paragraph that further plain lines continue, while isOpen
    bool isOpen = false;
    int firstLine = 0;
    // Succeeds when nothing is open, so callers need not check first.
    auto close = [&]() {
        const bool ok = !isOpen || writer.Add(open, error);
        isOpen = false;
        return ok;
    };

    const std::vector<std::string_view> lines = SplitLines(source);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const int number = static_cast<int>(i + 1);
        // Comments are skipped before the blank line test, so one between two plain lines does not
        // split their paragraph.
        if (IsCommentLine(line)) {
            continue;
        }
        if (line.empty()) {
            if (!close()) {
                return false;
            }
            continue;
        }
        std::optional<Marker> marker;
        if (!ParseMarker(line, number, &marker, error) || !CheckTextLine(line, number, error)) {
            return false;
        }
        // Remembers the first line that is neither blank nor a comment; 0 means that there was
        // none. The refusal at the end uses it for its place and its wording.
        if (firstLine == 0) {
            firstLine = number;
        }
        if (marker) {
            // The paragraph before the marker must be written first, or the records would come out
            // of order.
            if (!close()) {
                return false;
            }
            if (marker->isRule) {
                // A rule's records are complete and go straight out. Nothing stays open, so a
                // plain line after it starts a new body paragraph.
                for (const Paragraph& record : marker->records) {
                    if (!writer.Add(record, error)) {
                        return false;
                    }
                }
            } else {
                open = std::move(marker->records.front());
                isOpen = true;
            }
        } else if (isOpen) {
            // Continues whatever is open, headings included: "= Genesis" followed by "Noach" gives
            // one heading, "Genesis Noach". After a marker without text, such as "{81 00}", no
            // space is put in front.
            open.text += open.text.empty() ? "" : " ";
            open.text += line;
        } else {
            open = Paragraph{number, BodyStyle, 0x00, std::string(line)};
            isOpen = true;
        }
    }
    if (!close()) {
        return false;
    }
    writer.Finish();

    if (IsRefusedArticle(article->data())) {
        return Fail(firstLine,
                    firstLine ? "the first record has no text, so the reader would "
                                "refuse the article"
                              : "the article has no records",
                    error);
    }
    return true;
}
