/*
 * Checks how an article's records become plain text: as a whole, as a span of text offsets, and in
 * buffers of exactly the needed or too small a size. A test builds an article from records or
 * loads a packed one, hands the writer the two ends of a buffer and compares the returned length
 * and the characters. The length leaves out the closing 0 unit, so a buffer needs one unit more
 * than that. The test frees the article.
 */
#include "archive/archive.h"
#include "output/plain_text.h"
#include "tests/support/article_records.h"

#include <gtest/gtest.h>

namespace {

std::u16string PlainText(const std::vector<Record>& records) {
    ArticleText* article = MakeArticle(records);
    // The # filling makes sure that the 0 checked after the text was put there by the writer and
    // not by the vector.
    std::vector<WCHAR> buffer(PlainTextBufferBytes(article) / sizeof(WCHAR), u'#');
    std::ptrdiff_t length = WritePlainText(article, buffer.data(), buffer.data() + buffer.size());
    FreeMemory(article);
    EXPECT_GE(length, 0);
    EXPECT_EQ(buffer[static_cast<std::size_t>(length)], 0) << "the text ends with a 0 unit";
    return std::u16string(buffer.data(), static_cast<std::size_t>(length));
}

TEST(PlainText, EachKindOfRecordGivesItsLine) {
    // The dashes expected for a stored rule of 0xC5, which is 197: (197 - 160) x 2 = 74. The other
    // rules in percent fit the same sum, 161 giving 2 and 255 giving 190, while a small value such
    // as 3 is the number of dashes itself.
    const std::string rule74(74, '-');
    // In these cases a record whose first value has 0x80 set ends with two line ends, and one
    // without it with a single one: 0x81 leaves an empty line after its text, 0x02 does not.
    const struct {
        const char* name;
        std::vector<Record> records;
        std::string expected;
    } cases[] = {
        {"heading, name, body and a stored rule",
         {{0xCC, 0, "Noach"}, {0xC1, 0, "Noach"}, {0x81, 0, "Text."}, {0xC7, 0xC5, "ignored"}},
         "Noach\r\n\r\nNoach\r\n\r\nText.\r\n\r\n" + rule74 + "\r\n\r\n"},
        {"styles without a gap after them", {{0x09, 0, "a"}, {0x02, 0, "b"}}, "a\r\nb\r\n"},
        {"an empty body paragraph", {{0x81, 0, ""}}, "\r\n\r\n"},
        {"layout, indent and hanging level are dropped",
         {{0x81, 0xC5, "1. One"}},
         "1. One\r\n\r\n"},
        {"a rule of a few units", {{0x07, 3, ""}}, "---\r\n"},
        {"a rule of no length", {{0x87, 0, ""}}, "\r\n\r\n"},
        {"a rule in percent",
         {{0x07, 161, ""}, {0x07, 255, ""}},
         "--\r\n" + std::string(190, '-') + "\r\n"},
        {"no records at all", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainText(c.records), Wide(c.expected)) << c.name;
    }
}

// Text offsets: "One two" is 2 to 9, the rule's empty text 12, "Three" 15 to 20.
TEST(PlainText, ASpanGivesItsCharactersAndTheLineEndsItCrosses) {
    // Each record has two bytes before its text and a 0 after it. "One two" ends at 9, where its 0
    // is; 10 and 11 lead the rule, whose 0 is at 12; 13 and 14 lead "Three".
    ArticleText* article = MakeArticle({{0x81, 0, "One two"}, {0x07, 3, ""}, {0x01, 0, "Three"}});
    // A line end is given once the span reaches past the text's end: 6 to 9 gives "two" alone, 6
    // to 10 adds both line ends. A span from 13 starts behind the rule and leaves it out, and an
    // end of 0xFFFF stops at the article's end.
    const struct {
        WORD from;
        WORD to;
        std::string expected;
    } cases[] = {
        {2, 5, "One"},
        {6, 9, "two"},
        {6, 10, "two\r\n\r\n"},
        {6, 17, "two\r\n\r\n---\r\nTh"},
        {13, 17, "Th"},
        {16, 16, ""},
        {0, 0xFFFF, "One two\r\n\r\n---\r\nThree\r\n"},
    };
    // Sized for the whole article, which is enough for any span of it, so one buffer serves all
    // the cases.
    std::vector<WCHAR> buffer(PlainTextBufferBytes(article) / sizeof(WCHAR));
    for (const auto& c : cases) {
        std::ptrdiff_t length =
            WritePlainTextSpan(article, c.from, c.to, buffer.data(), buffer.data() + buffer.size());
        ASSERT_GE(length, 0);
        EXPECT_EQ(std::u16string(buffer.data(), static_cast<std::size_t>(length)), Wide(c.expected))
            << c.from << " to " << c.to;
    }
    FreeMemory(article);
}

TEST(PlainText, BufferSizeHoldsEveryPackedArticle) {
    for (int number = 1; number <= 60; ++number) {
        ArticleText* article = LoadArticle(number);
        ASSERT_NE(article, nullptr) << number;
        std::size_t units = PlainTextBufferBytes(article) / sizeof(WCHAR);
        std::vector<WCHAR> buffer(units);
        // A buffer size worked out too low for an article would show here as -1.
        EXPECT_GT(WritePlainText(article, buffer.data(), buffer.data() + units), 0) << number;
        FreeMemory(article);
    }
}

TEST(PlainText, TooSmallBufferIsRefusedWithoutWritingPastIt) {
    ArticleText* article = MakeArticle({{0x81, 0, "Twelve chars"}});
    std::u16string buffer(20, u'#');
    const std::size_t exact = 12 + 4 + 1; // text, two line ends, the 0 unit
    // The last room, 16 units, holds the text and its line ends but not the 0 unit, and is refused
    // as well.
    for (std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{5}, exact - 1}) {
        EXPECT_EQ(WritePlainText(article, buffer.data(), buffer.data() + room), -1) << room;
        // The units from the given end onward must still be #; what the writer left before that
        // end is not looked at.
        EXPECT_EQ(buffer.substr(room), std::u16string(20 - room, u'#')) << room;
    }
    EXPECT_EQ(WritePlainText(article, buffer.data(), buffer.data() + exact), 16);
    FreeMemory(article);
}

} // namespace
