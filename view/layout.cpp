// Breaking an article into rows.
//
// Records are taken in order. A rule record makes one row of the current font's height, aligned
// in the view. A text record is broken into rows greedily: each row takes as many characters as
// fit the width left of the running indent, and when that would end inside a word, it ends
// instead after the last space or hyphen that fits (a space is left out, a hyphen stays). A word
// with no such place is cut where it stops fitting. A paragraph with a hanging level first sets
// its first word as a label in a hanging area and starts every row after that area. The last row
// of a paragraph keeps its style's gap bit, which makes a gap row follow it.
#include "platform/drawing/surface.h"
#include "platform/system/allocation.h"
#include "view/reader_view.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr BYTE Space = 0x20;
constexpr BYTE Hyphen = 0x2D;
constexpr int GrowFailed = -2;
// The style the pass starts in, whose font measures the rows until a record asks for another:
// plain text, under a font key of its own.
constexpr BYTE OpeningStyle = StyleKeyBit0;

// What the layout carries from one record to the next.
struct LayoutPass {
    ReaderView* view;
    const ArticleText* text;
    WORD rowHeight;  // tmHeight of the current font
    FontRequest key; // style of the current font
    WORD indent;     // the running indent b
    BYTE lastLayout; // layout byte of the record before
    int entry;       // index of the next entry
};

int GrowLineTable(ReaderView* view, int index) {
    // The 16-bit counts bound the table; an article never comes near that.
    bool tooLarge = view->LineCapacity + LineTableStep > 0xFFFF;
    std::size_t entries = view->LineCapacity + LineTableStep + 1u;
    auto* grown =
        tooLarge ? nullptr : static_cast<LineEntry*>(AllocMemory(entries * sizeof(LineEntry)));
    if (!grown) {
        view->Lines[index] = LineEntry{};
        return GrowFailed;
    }
    std::memcpy(grown, view->Lines, view->LineCapacity * sizeof(LineEntry));
    FreeMemory(view->Lines);
    view->Lines = grown;
    view->LineCapacity = static_cast<WORD>(view->LineCapacity + LineTableStep);
    return 0;
}

// The next entry to fill, growing the table when it is full; none when it cannot grow.
LineEntry* NextEntry(LayoutPass& pass) {
    ReaderView* view = pass.view;
    if (pass.entry >= view->LineCapacity && GrowLineTable(view, pass.entry) != 0) {
        return nullptr;
    }
    return &view->Lines[pass.entry];
}

void CountGapRow(ReaderView* view, BYTE style) {
    if (HasGapAfter(style)) {
        ++view->TotalRows;
    }
}

bool LayoutRule(LayoutPass& pass, const ParagraphRecord& record) {
    if (record.layout == 0) {
        return true;
    }
    LineEntry* entry = NextEntry(pass);
    if (!entry) {
        return false;
    }
    ReaderView* view = pass.view;
    int length = RuleLength(record.layout, view->Width);
    int x = view->Left;
    switch (StyleAlignment(record.style)) {
    case AlignRight: x = view->Left + view->Width - length; break;
    case AlignCenter: x = view->Left + (view->Width - length) / 2; break;
    default: break;
    }
    *entry = LineEntry{
        TextOffset(record), 0,           static_cast<WORD>(x), 0, static_cast<WORD>(length),
        pass.rowHeight,     record.style};
    ++pass.entry;
    CountGapRow(view, record.style);
    return true;
}

// How many characters, from `start`, a row of `count` fitted characters takes when it would end
// inside a word: up to the last space, or through the last hyphen, before the end of the fit.
int BreakInsideWord(const BYTE* start, int count) {
    for (int k = count - 1; k >= 1; --k) {
        if (start[k] == Space) {
            return k;
        }
        if (start[k] == Hyphen) {
            return k + 1;
        }
    }
    return count;
}

// The row's characters from `start`, where at most `available` units are free: gives the count and
// leaves the extent in `available`.
int FitRow(HDC surface, const BYTE* start, int count, int& available) {
    MeasureFit(surface, start, &available, &count);
    if (count == 0 && start[0] != 0) {
        // Not even one character fits: the row takes one anyway, so that the layout moves on.
        count = 1;
        available = 0x7FFFFFFF;
        MeasureFit(surface, start, &available, &count);
    } else if (count > 1 && start[count] != 0 && start[count] != Space) {
        int broken = BreakInsideWord(start, count);
        if (broken != count) {
            count = broken;
            MeasureFit(surface, start, &available, &count);
        }
    }
    return count;
}

WORD RowX(const ReaderView& view, BYTE style, WORD indent, WORD start, WORD lineWidth) {
    int x = view.Left + start;
    switch (StyleAlignment(style)) {
    case AlignRight: x = view.Left + view.Width - lineWidth - start; break;
    case AlignCenter: x = view.Left + indent + (view.Width - start - lineWidth) / 2; break;
    default: break;
    }
    // A row forced into a view narrower than itself would start before the view, and below 0
    // wrap to the far right; it starts at the view's left edge instead.
    return static_cast<WORD>(std::max(x, view.Left));
}

void SelectParagraphFont(LayoutPass& pass, BYTE style) {
    if ((style & StyleFontKeyMask) != (pass.key & FontRequestKeyMask)) {
        SelectStyleFont(pass.view, style);
        TEXTMETRICW metrics{};
        GetTextMetricsW(pass.view->Surface, &metrics);
        pass.rowHeight = static_cast<WORD>(metrics.tmHeight);
    }
    pass.key = style;
}

const BYTE* SkipSpaces(const BYTE* s) {
    for (; *s == Space; ++s) {
    }
    return s;
}

const BYTE* SkipWord(const BYTE* s) {
    for (; *s != 0 && *s != Space; ++s) {
    }
    return s;
}

// The width of a hanging paragraph's label area: half the font's widest character for each
// level and one more.
WORD HangingAreaWidth(HDC surface, int level) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    return static_cast<WORD>((level + 1) * metrics.tmMaxCharWidth / 2);
}

// Fills `entry` with the row that starts at `start` (not a space) and gives where the row ends.
// A row with a hanging area holds the label, the spaces after it and then the characters that fit
// beyond the area; only those are the row's count. The paragraph's last row keeps the gap bit.
const BYTE* PlaceRow(LayoutPass& pass, const ParagraphRecord& record, const BYTE* start,
                     WORD hangingArea, LineEntry* entry) {
    ReaderView* view = pass.view;
    const BYTE* end = record.text + record.length;
    const BYTE* body = hangingArea != 0 ? SkipSpaces(SkipWord(start)) : start;
    int available = view->Width - pass.indent;
    if (hangingArea != 0) {
        available = available > hangingArea ? available - hangingArea : 0;
    }
    const int fitted = FitRow(view->Surface, body, static_cast<int>(end - body), available);
    const BYTE* rowEnd = body + fitted;
    const WORD rowStart = static_cast<WORD>(pass.indent + hangingArea);
    const BYTE style = rowEnd == end ? record.style : WithoutGapAfter(record.style);
    *entry = LineEntry{static_cast<WORD>(start - pass.text),
                       static_cast<WORD>(fitted),
                       0,
                       hangingArea,
                       static_cast<WORD>(available),
                       pass.rowHeight,
                       style};
    entry->X = RowX(*view, record.style, pass.indent, rowStart, entry->LineWidth);
    pass.indent = rowStart;
    return rowEnd;
}

bool LayoutParagraph(LayoutPass& pass, const ParagraphRecord& record, int level) {
    ReaderView* view = pass.view;
    SelectParagraphFont(pass, record.style);
    WORD hangingArea = 0; // on the first row only
    if (level != 0) {
        // The running indent came whole from the layout byte: its hanging bits are no indent.
        pass.indent &= static_cast<WORD>(~WORD{LayoutHangingMask});
        hangingArea = HangingAreaWidth(view->Surface, level);
    }
    if (pass.indent >= view->Width) {
        pass.indent = 0;
    }
    const BYTE* end = record.text + record.length;
    for (const BYTE* s = SkipSpaces(record.text); s != end; s = SkipSpaces(s)) {
        LineEntry* entry = NextEntry(pass);
        if (!entry) {
            return false;
        }
        s = PlaceRow(pass, record, s, hangingArea, entry);
        if (s == end) {
            CountGapRow(view, record.style);
        }
        hangingArea = 0;
        ++pass.entry;
    }
    return true;
}

// A record with a hanging level whose text begins with a space continues the list item before
// it: no label, and the running indent moves by the change of the indent bits.
int ApplyIndent(LayoutPass& pass, const ParagraphRecord& record) {
    int level = HangingLevel(record.layout);
    if (level != 0 && record.text[0] == Space && pass.entry > 0) {
        pass.indent = static_cast<WORD>(pass.indent + LayoutIndent(record.layout) -
                                        LayoutIndent(pass.lastLayout));
        level = 0;
    } else {
        pass.indent = record.layout;
    }
    pass.lastLayout = record.layout;
    return level;
}

void FinishTable(ReaderView* view, int entries) {
    view->Lines[entries] = LineEntry{};
    view->TotalRows = static_cast<WORD>(view->TotalRows + entries);
    view->LineCount = static_cast<WORD>(entries);
    if (entries > 0 && HasGapAfter(view->Lines[entries - 1].Style)) {
        // No gap row after the article's last row.
        view->Lines[entries - 1].Style = WithoutGapAfter(view->Lines[entries - 1].Style);
        --view->TotalRows;
    }
}

// What belonged to the rows of the text before: the highlight always, the selection and the
// spoken stretch when the text is another.
void ForgetRowMarks(ReaderView* view, const ArticleText* text) {
    view->HighlightStart = 0;
    view->HighlightEnd = 0;
    if (text != view->Text) {
        view->SelectionStart = 0;
        view->SelectionEnd = 0;
        view->SpokenStart = 0;
        view->SpokenEnd = 0;
    }
    view->TotalRows = 0;
    view->MaxScroll = 0;
}

// A table to fill: the view's own once it has one, a first step's worth otherwise.
bool HaveLineTable(ReaderView* view) {
    if (view->Lines && view->LineCapacity != 0) {
        return true;
    }
    FreeMemory(view->Lines);
    view->LineCapacity = 0;
    view->Lines = static_cast<LineEntry*>(AllocMemory((LineTableStep + 1u) * sizeof(LineEntry)));
    if (!view->Lines) {
        return false;
    }
    view->LineCapacity = LineTableStep;
    return true;
}

// The pass over the records, starting in the plain font, into the view's table; false when the
// table cannot grow. The view's surface keeps the font it had.
bool LayoutRecords(ReaderView* view, const ArticleText* text) {
    HFONT replaced = SelectStyleFont(view, OpeningStyle);
    TEXTMETRICW metrics{};
    GetTextMetricsW(view->Surface, &metrics);
    LayoutPass pass{view, text, static_cast<WORD>(metrics.tmHeight), OpeningStyle, 0, 0, 0};
    bool made = true;
    for (const ParagraphRecord& record : ArticleRecords(text)) {
        const int level = ApplyIndent(pass, record);
        made = IsRuleStyle(record.style) ? LayoutRule(pass, record)
                                         : LayoutParagraph(pass, record, level);
        if (!made) {
            break;
        }
    }
    if (made) {
        FinishTable(view, pass.entry);
    }
    SelectObject(view->Surface, replaced);
    return made;
}

} // namespace

int LayoutArticle(ReaderView* view, ArticleText* text, bool releaseOld) {
    if (!view) {
        return -1;
    }
    ForgetRowMarks(view, text);
    if (text && IsRefusedArticle(text)) {
        return LayoutRefused; // the view keeps its text, whatever the flag says
    }
    // The view's own text laid out again is kept, whatever the flag says.
    if (releaseOld && view->Text != text) {
        FreeMemory(view->Text);
        view->Text = nullptr;
    }
    if (!text) {
        return LayoutNoText;
    }
    if (!HaveLineTable(view) || !LayoutRecords(view, text)) {
        return LayoutOutOfMemory;
    }
    view->Text = text;
    ComputeMaxScroll(view);
    return 0;
}
