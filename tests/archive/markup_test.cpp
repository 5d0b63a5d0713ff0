// The markup's bits and the record walk.
#include "archive/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds one record by value, with its text copied out of the article buffer, so that a whole walk
// can be compared with an expected list in a single check.
struct Walked {
    WORD offset;
    BYTE style;
    BYTE layout;
    std::string text;
    bool operator==(const Walked&) const = default;
};

std::vector<Walked> Walk(const std::vector<BYTE>& article) {
    std::vector<Walked> records;
    for (const ParagraphRecord& r : ArticleRecords(article.data())) {
        // The string is built from the pointer and the length, not up to the closing zero, so a
        // wrong length shows as a mismatch.
        records.push_back({r.offset, r.style, r.layout,
                           std::string(reinterpret_cast<const char*>(r.text), r.length)});
    }
    return records;
}

TEST(MarkupWalk, VisitsEveryRecordInOrder) {
    // A record is a style byte, a layout byte, the text and a closing zero. "Hi" therefore takes
    // five bytes and an empty text three, which puts the records at 0, 5, 8 and 11.
    const std::vector<BYTE> article = {0xCC, 0x00, 'H', 'i', 0,           // heading
                                       0xC7, 0xC5, 0,                     // rule, empty text
                                       0x81, 0x00, 0,                     // empty body: three bytes
                                       0x81, 0x40, '1', '.', ' ', 'x', 0, //
                                       0,    0,    0,   0};
    const std::vector<Walked> expected = {
        {0, 0xCC, 0x00, "Hi"}, {5, 0xC7, 0xC5, ""}, {8, 0x81, 0x00, ""}, {11, 0x81, 0x40, "1. x"}};
    EXPECT_EQ(Walk(article), expected);

    ParagraphRecord last;
    ASSERT_TRUE(ReadParagraphRecord(article.data(), 11, &last));
    // The last record starts at 11 and takes two leading bytes, four of text and the zero: 11 + 2
    // + 4 + 1 = 18.
    EXPECT_EQ(NextRecordOffset(last), 18u);
    // Offset 18 holds a zero where a style byte would stand, and that ends the article.
    EXPECT_FALSE(ReadParagraphRecord(article.data(), 18, &last));
}

TEST(MarkupWalk, LayoutByteZeroIsNotTheEnd) {
    // The zeros at offsets 1 and 5 are layout bytes. A walk that took them for the end would miss
    // records; the end is the zero in the style position at offset 8.
    const std::vector<BYTE> article = {0x81, 0x00, 'a', 0, 0x02, 0x00, 'b', 0, 0};
    EXPECT_EQ(Walk(article).size(), 2u);
}

TEST(MarkupWalk, RefusedArticles) {
    // Only the end record, in a buffer the size ExpandBlock makes for one byte.
    const std::vector<BYTE> onlyEnd = {0, 0, 0};
    // An empty first text is enough for refusal, even though a record with text follows.
    const std::vector<BYTE> emptyFirstText = {0x81, 0x00, 0, 0x81, 0x00, 'a', 0, 0};
    // This first text is empty too, but the record is a rule, which needs no text.
    const std::vector<BYTE> ruleFirst = {0xC7, 0xC5, 0, 0x81, 0x00, 'a', 0, 0};
    const std::vector<BYTE> textFirst = {0xCC, 0x00, 'a', 0, 0};
    EXPECT_TRUE(Walk(onlyEnd).empty());
    EXPECT_TRUE(IsRefusedArticle(onlyEnd.data()));
    EXPECT_TRUE(IsRefusedArticle(emptyFirstText.data()));
    EXPECT_FALSE(IsRefusedArticle(ruleFirst.data()));
    EXPECT_FALSE(IsRefusedArticle(textFirst.data()));
}

TEST(MarkupStyle, RecordKindAlignmentAndFontKeys) {
    EXPECT_TRUE(IsRuleStyle(0xC7));
    EXPECT_TRUE(IsRuleStyle(0x0F)) << "three low bits make a rule, not bold text";
    EXPECT_FALSE(IsRuleStyle(0xCC));
    // Bits 0x40 and 0x20 carry the alignment: 0x40 alone centres, 0x20 alone goes right, and both
    // or neither mean left.
    EXPECT_EQ(StyleAlignment(0x60), AlignLeft);
    EXPECT_EQ(StyleAlignment(0xCC), AlignCenter);
    EXPECT_EQ(StyleAlignment(0x20), AlignRight);
    EXPECT_EQ(StyleAlignment(0x81), AlignLeft);
    EXPECT_NE(FontKey(0x81), FontKey(0x80)) << "separate fonts of the same look";
    // The two styles differ in bit 0x40, which concerns alignment, so they share a font.
    EXPECT_EQ(FontKey(0xC1), FontKey(0x81));
    EXPECT_TRUE(HasGapAfter(0x89));
    EXPECT_FALSE(HasGapAfter(0x09));
}

TEST(MarkupStyle, SizesWeightsAndColours) {
    // Base 0 gives fixed sizes, 14 for small and 20 for large. Other bases are scaled and cut to
    // whole numbers: 13 gives 9 at three quarters and 16 at five quarters. With both size bits
    // set, as in 0x06, large wins.
    const struct {
        BYTE style;
        int base;
        int size;
    } sizes[] = {{0x81, 0, 0},  {0x81, 12, 12}, {0x02, 0, 14},  {0x02, 12, 9},
                 {0x02, 13, 9}, {0x04, 0, 20},  {0x04, 13, 16}, {0x06, 12, 15}};
    for (const auto& c : sizes) {
        EXPECT_EQ(StyledSize(c.style, c.base), c.size) << int(c.style) << " " << c.base;
    }
    EXPECT_EQ(StyledWeight(0x89), BoldWeight);
    EXPECT_EQ(StyledWeight(0x81), NormalWeight);
    EXPECT_EQ(StyledTextColor(0xCC), RGB(0, 0, 255));
    EXPECT_EQ(StyledTextColor(0x89), RGB(0, 0, 0)) << "bold alone is black";
    EXPECT_EQ(StyledTextColor(0x84), RGB(0, 0, 0)) << "large alone is black";
}

TEST(MarkupLayout, IndentAndHangingLevel) {
    // The low six bits are the indent and the top two the hanging level, so 0xFF splits into 63
    // and 3.
    EXPECT_EQ(LayoutIndent(0x40), 0);
    EXPECT_EQ(HangingLevel(0x40), 1);
    EXPECT_EQ(LayoutIndent(0xFF), 63);
    EXPECT_EQ(HangingLevel(0xFF), 3);
}

TEST(MarkupRule, LengthsOnScreenAndInPlainText) {
    // Up to 0xA0 the layout byte is a length, cut to the width on screen but not in hyphens. Above
    // that, twice the excess is a percentage of the width: 0xC5 is 37 over, so 74 percent of 1000
    // is 740, with 74 hyphens. 0xFF would be 190 percent, so the screen length stops at the full
    // width.
    const struct {
        BYTE layout;
        int width;
        int length;
        int hyphens;
    } cases[] = {
        {0x00, 500, 0, 0},  {0x01, 500, 1, 1},     {0xA0, 500, 160, 160}, {0xA0, 100, 100, 160},
        {0xA1, 500, 10, 2}, {0xC5, 1000, 740, 74}, {0xD2, 777, 777, 100}, {0xFF, 600, 600, 190},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RuleLength(c.layout, c.width), c.length) << int(c.layout);
        EXPECT_EQ(RuleHyphenCount(c.layout), c.hyphens) << int(c.layout);
    }
}

} // namespace
