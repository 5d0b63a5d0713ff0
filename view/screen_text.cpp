/*
 * Turns a laid-out article into one string with a line for each paragraph or rule that takes rows,
 * and converts offsets between that string and the article. ScreenLines builds the table that ties
 * the two together, and the offset functions search it. ReadScreenText writes its text in step
 * with the same table, so the two must agree on every line's length.
 */
#include "view/screen_text.h"

#include "view/rows.h"
#include "view/search.h"
#include "view/selection.h"

#include <algorithm>

namespace {

// An empty or all-space paragraph gets no line; an article offset inside one resolves to the start
// of the next line.
bool TakesRows(const ParagraphRecord& record) {
    if (IsRuleStyle(record.style)) {
        return record.layout != 0;
    }
    return std::any_of(record.text, record.text + record.length, [](BYTE c) { return c != 0x20; });
}

bool IsRule(const ScreenLine& line) {
    return IsRuleStyle(line.style);
}

// The first line that holds the article offset or lies after it, or none.
const ScreenLine* LineOfArticleOffset(const std::vector<ScreenLine>& lines, int articleOffset) {
    // Relies on the lines being in article order. The end counts as inside: a line at 10 of length
    // 5 takes offsets up to 15.
    for (const ScreenLine& line : lines) {
        const int length = IsRule(line) ? 0 : line.length;
        if (articleOffset <= line.articleStart + length) {
            return &line;
        }
    }
    return nullptr;
}

AccessibleRun RunOf(const ReaderView& view, const ScreenLine& line) {
    const ColourScheme& colours = ViewColours(view);
    AccessibleRun run;
    run.start = line.start;
    run.end = line.start + line.length + 1; // with its line end
    const WCHAR* face = view.Font.FontName;
    // The face name must end in a zero, since its length is found by scanning for one.
    run.family.assign(face, face + std::char_traits<char16_t>::length(face));
    run.background = colours.Background;
    if (IsRule(line)) {
        run.points = view.Font.FontSize;
        run.colour = colours.Rule;
        return run;
    }
    run.points = StyledSize(line.style, view.Font.FontSize);
    run.weight = StyledWeight(line.style);
    run.colour = SchemeTextColour(colours, StyledTextColor(line.style));
    return run;
}

// The banner's lines, as DrawLocationBanner shows them.
std::u16string BannerText(const ReaderView& view) {
    const ArticleHeadings headings = ReadHeadings(view.Text);
    std::u16string text;
    for (const HeadingLine& line : {headings.book, headings.portion}) {
        if (line.length != 0) {
            text.append(line.text, line.text + line.length);
            text.push_back(u'\n');
        }
    }
    return text;
}

} // namespace

std::vector<ScreenLine> ScreenLines(const ReaderView& view) {
    std::vector<ScreenLine> lines;
    int start = 0;
    for (const ParagraphRecord& record : ArticleRecords(view.Text)) {
        if (!TakesRows(record)) {
            continue;
        }
        const int length =
            IsRuleStyle(record.style) ? RuleHyphenCount(record.layout) : record.length;
        lines.push_back(ScreenLine{start, length, TextOffset(record), record.style});
        // The extra one is the line end ReadScreenText appends: lengths 5 and 3 start at 0 and 6,
        // and the next line at 10.
        start += length + 1;
    }
    return lines;
}

int ScreenOffsetOf(const std::vector<ScreenLine>& lines, int articleOffset) {
    const ScreenLine* line = LineOfArticleOffset(lines, articleOffset);
    if (!line) {
        return -1;
    }
    // A rule's hyphens match no article characters, so a rule gives its start. An offset before
    // the line, say 18 for a line at 20, gives -2 and is raised to the line's start.
    const int inside = IsRule(*line) ? 0 : articleOffset - line->articleStart;
    return line->start + std::max(inside, 0);
}

int ArticleOffsetOf(const std::vector<ScreenLine>& lines, int screenOffset) {
    for (const ScreenLine& line : lines) {
        const int inside = screenOffset - line.start;
        // An offset on the line end maps just past the line's last character.
        if (inside >= 0 && inside <= line.length) {
            return IsRule(line) ? line.articleStart : line.articleStart + inside;
        }
    }
    return -1;
}

int ReadingPosition(ReaderView* view) {
    const PaintStart start = FindFirstRow(view);
    const LineEntry* entry = start.entry;
    // The walk stops at the table's terminator, not at the bottom of the view.
    while (entry->Style != 0 && !IsTextRow(*entry)) {
        ++entry;
    }
    if (entry->Style == 0) {
        entry = start.entry; // only rules below: the top one
    }
    if (entry->Style == 0) {
        return -1;
    }
    return ScreenOffsetOf(ScreenLines(*view), entry->Offset);
}

// Appends without clearing, and the offsets count from 0, so content must arrive empty. The view
// needs its row table.
void ReadScreenText(ReaderView* view, AccessibleContent* content) {
    const std::vector<ScreenLine> lines = ScreenLines(*view);
    for (const ScreenLine& line : lines) {
        if (IsRule(line)) {
            content->text.append(static_cast<std::size_t>(line.length), u'-');
        } else {
            // Article characters are ISO 8859-1: each byte is its own code point.
            const BYTE* text = view->Text + line.articleStart;
            content->text.append(text, text + line.length);
        }
        content->text.push_back(u'\n');
        content->runs.push_back(RunOf(*view, line));
        if (line.style == BookHeadingStyle || line.style == PortionHeadingStyle) {
            const int level = line.style == BookHeadingStyle ? 1 : 2;
            content->headings.push_back({line.start, line.start + line.length, level});
        }
    }
    for (const LineEntry* entry = view->Lines; entry->Style != 0; ++entry) {
        const int start = ScreenOffsetOf(lines, entry->Offset);
        // Keeps row starts strictly rising, so entries that resolve to the same offset are listed
        // once.
        if (start >= 0 && (content->rows.empty() || start > content->rows.back())) {
            content->rows.push_back(start);
        }
    }
    const HeadingLine portion = ReadHeadings(view->Text).portion;
    if (portion.text) {
        content->name.assign(portion.text, portion.text + portion.length);
    }
    // A mouse selection takes precedence over the search match.
    const bool selected = HasSelection(*view);
    const int from = selected ? view->SelectionStart : view->HighlightStart;
    const int to = selected ? view->SelectionEnd : view->HighlightEnd;
    if (to > from) {
        const int start = ScreenOffsetOf(lines, from);
        const int end = ScreenOffsetOf(lines, to);
        // Both ends can resolve to one offset, as inside a paragraph left out of the lines; no
        // selection is then reported.
        if (start >= 0 && end > start) {
            content->selectionStart = start;
            content->selectionEnd = end;
        }
    }
    // Painting the rows clears BannerShown, so the overlay is given only while the banner is
    // drawn.
    if (view->BannerShown) {
        content->overlay = BannerText(*view);
        content->overlayExtent = view->BannerExtent;
    }
}
