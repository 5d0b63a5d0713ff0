// The article markup: what the bytes of an expanded article mean. Layout, rendering, search, the
// clipboard and printing all read articles through these definitions and this one record walk.
//
// An ArticleText is a run of paragraph records with nothing between them, ended by a 0 byte where
// the next record's style byte would be:
//
//     style (never 0) | layout | text characters (none of them 0) | 0
//
// Characters are single bytes standing for the code points 0 to 255 (ISO 8859-1). Offsets into an
// ArticleText fit in 16 bits.
#pragma once

#include "platform/system/types.h"

#include <cstddef>
#include <iterator>

using ArticleText = BYTE; // an article is handled as `const ArticleText*`

// ---- Style byte of a text record ----

constexpr BYTE StyleKeyBit0 = 0x01; // no attribute of its own: only makes a distinct font key
constexpr BYTE StyleSmall = 0x02;   // size x 6 / 8 (14 points when no size is set)
constexpr BYTE StyleLarge = 0x04;   // size x 5 / 4 (20 points when no size is set); beats small
constexpr BYTE StyleBold = 0x08;    // weight 700 instead of 400
constexpr BYTE StyleKeyBit4 = 0x10; // no attribute of its own: only makes a distinct font key
constexpr BYTE StyleAlignMask = 0x60;
constexpr BYTE AlignLeft = 0x00;
constexpr BYTE AlignRight = 0x20;
constexpr BYTE AlignCenter = 0x40;   // 0x60 acts as left
constexpr BYTE StyleGapAfter = 0x80; // one empty row, as high as the last line, follows

// Paragraphs whose styles agree in these bits share one font.
constexpr BYTE StyleFontKeyMask = 0x1F;

// A style with its three low bits set makes a rule record; every other style a text record.
constexpr BYTE StyleRuleBits = 0x07;

constexpr int NormalWeight = 400;
constexpr int BoldWeight = 700;
constexpr int SmallDefaultSize = 14;
constexpr int LargeDefaultSize = 20;
constexpr COLORREF BlueText = RGB(0, 0, 255);
constexpr COLORREF BlackText = RGB(0, 0, 0);

constexpr bool IsRuleStyle(BYTE style) {
    return (style & StyleRuleBits) == StyleRuleBits;
}

constexpr BYTE FontKey(BYTE style) {
    return style & StyleFontKeyMask;
}

// AlignLeft, AlignRight or AlignCenter; rules align the same way.
constexpr BYTE StyleAlignment(BYTE style) {
    const BYTE align = style & StyleAlignMask;
    return align == StyleAlignMask ? AlignLeft : align;
}

constexpr bool HasGapAfter(BYTE style) {
    return (style & StyleGapAfter) != 0;
}

constexpr BYTE WithoutGapAfter(BYTE style) {
    return style & static_cast<BYTE>(~StyleGapAfter);
}

// The size a style asks for from the base size; a base of 0 means the platform's default, which
// stays 0 unless the style is small or large.
constexpr int StyledSize(BYTE style, int baseSize) {
    if (style & StyleLarge) {
        return baseSize ? baseSize * 5 / 4 : LargeDefaultSize;
    }
    if (style & StyleSmall) {
        return baseSize ? baseSize * 6 / 8 : SmallDefaultSize;
    }
    return baseSize;
}

constexpr int StyledWeight(BYTE style) {
    return (style & StyleBold) ? BoldWeight : NormalWeight;
}

// Large bold text is blue; all other text is black.
constexpr COLORREF StyledTextColor(BYTE style) {
    return (style & (StyleLarge | StyleBold)) == (StyleLarge | StyleBold) ? BlueText : BlackText;
}

// The two headings an article opens with: its book's, and its portion's name.
constexpr BYTE BookHeadingStyle = 0xCC;    // large, bold, centred, a gap after
constexpr BYTE PortionHeadingStyle = 0xC1; // centred, a gap after

constexpr bool IsHeadingStyle(BYTE style) {
    return style == BookHeadingStyle || style == PortionHeadingStyle;
}

// ---- Layout byte of a text record ----

constexpr BYTE LayoutIndentMask = 0x3F;  // left indent in device units (from the right edge
                                         // for right-aligned text)
constexpr BYTE LayoutHangingMask = 0xC0; // hanging level 0 to 3
constexpr int LayoutHangingShift = 6;

constexpr int LayoutIndent(BYTE layout) {
    return layout & LayoutIndentMask;
}

// Level 1 to 3 sets the first word as a label in a hanging area; 0 is an ordinary paragraph.
constexpr int HangingLevel(BYTE layout) {
    return layout >> LayoutHangingShift;
}

// ---- Layout byte of a rule record: the rule's length ----
//
//     0          no rule, and no gap either
//     1 to 160   that many device units (that many hyphens in plain text)
//     161 to 255 (v - 160) x 2 percent of the available width ((v - 160) x 2 hyphens)

constexpr BYTE RulePercentBase = 160;

// The rule's length in device units for the available width, never more than the width.
constexpr int RuleLength(BYTE layout, int width) {
    const int length = layout <= RulePercentBase ? layout : (layout - RulePercentBase) * width / 50;
    return length < width ? length : width;
}

// How many hyphen-minus characters stand for the rule in plain text.
constexpr int RuleHyphenCount(BYTE layout) {
    return layout <= RulePercentBase ? layout : (layout - RulePercentBase) * 2;
}

// ---- Walking the records ----
//
// The walk trusts the text to be well formed, as every ArticleText the program handles is: they
// all come from the built-in resources, which the packer writes with the end record and three more
// zeros after the last record and proves by expanding them again.

// The style and layout bytes come before a record's text.
constexpr std::size_t RecordHeaderSize = 2;

struct ParagraphRecord {
    WORD offset; // of the style byte, from the start of the article
    BYTE style;  // never 0
    BYTE layout;
    const BYTE* text; // `length` characters, followed by the record's 0
    WORD length;
};

// The offset of the record's first text character, from the start of the article.
constexpr WORD TextOffset(const ParagraphRecord& record) {
    return static_cast<WORD>(record.offset + RecordHeaderSize);
}

// The offset of the record after `record`.
constexpr std::size_t NextRecordOffset(const ParagraphRecord& record) {
    return record.offset + RecordHeaderSize + record.length + 1u;
}

// Reads the record that starts at `offset`; false at the end of the article (a style byte of 0).
inline bool ReadParagraphRecord(const ArticleText* article, std::size_t offset,
                                ParagraphRecord* record) {
    const BYTE* start = article + offset;
    if (start[0] == 0) {
        return false;
    }
    const BYTE* text = start + RecordHeaderSize;
    const BYTE* end = text;
    while (*end != 0) {
        ++end;
    }
    *record = {static_cast<WORD>(offset), start[0], start[1], text, static_cast<WORD>(end - text)};
    return true;
}

// Every record of an article in order:  for (const ParagraphRecord& r : ArticleRecords(text))
class ArticleRecords {
  public:
    explicit ArticleRecords(const ArticleText* article) : article_(article) {}

    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ParagraphRecord;
        using difference_type = std::ptrdiff_t;
        using pointer = const ParagraphRecord*;
        using reference = const ParagraphRecord&;

        Iterator() = default;
        explicit Iterator(const ArticleText* article) : article_(article) { Read(0); }

        const ParagraphRecord& operator*() const { return record_; }
        const ParagraphRecord* operator->() const { return &record_; }
        Iterator& operator++() {
            Read(NextRecordOffset(record_));
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // All iterators past the last record are equal.
        bool operator==(const Iterator& other) const {
            return article_ == other.article_ &&
                   (!article_ || record_.offset == other.record_.offset);
        }

      private:
        void Read(std::size_t offset) {
            if (!ReadParagraphRecord(article_, offset, &record_)) {
                article_ = nullptr;
            }
        }

        const ArticleText* article_ = nullptr; // none once past the last record
        ParagraphRecord record_{};
    };

    Iterator begin() const { return article_ ? Iterator(article_) : Iterator(); }
    Iterator end() const { return Iterator(); }

  private:
    const ArticleText* article_;
};

// The layout shows no article whose first style byte is 0 or whose first record is a text record
// with empty text.
inline bool IsRefusedArticle(const ArticleText* article) {
    ParagraphRecord first;
    return !ReadParagraphRecord(article, 0, &first) ||
           (!IsRuleStyle(first.style) && first.length == 0);
}
