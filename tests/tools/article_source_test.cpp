// The article source format: what each kind of line becomes, and what the packer refuses.
#include "tests/support/article_records.h"
#include "tools/article_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. After a
// refusal the test goes on, and its log shows the line and message beside the bytes that differ.
Bytes Compile(std::string_view source) {
    Bytes bytes;
    SourceError error;
    EXPECT_TRUE(CompileArticle(source, &bytes, &error)) << error.line << ": " << error.message;
    return bytes;
}

// The rule "---" becomes two records, C7 C5 and an empty 81 00, while "{C7 C5}" written out gives
// just the one. List items keep their number in the text and differ from body text by layout 40;
// the other markers are dropped from the text.
TEST(ArticleSource, EveryMarkerBecomesItsRecord) {
    EXPECT_EQ(Compile("= Beraishis - Genesis\n"
                      "== Noach\n"
                      "\n"
                      "Body text.\n"
                      "---\n"
                      "1. Belief in G-d - Do not worship idols\n"
                      "12. Twelfth\n"
                      "** Chazak\n"
                      "{09 00} Chazak, chazak\n"
                      "{02 00} A closing note\n"
                      "{C7 C5}\n"),
              ArticleBytes({{0xCC, 0x00, "Beraishis - Genesis"},
                            {0xC1, 0x00, "Noach"},
                            {0x81, 0x00, "Body text."},
                            {0xC7, 0xC5, ""},
                            {0x81, 0x00, ""},
                            {0x81, 0x40, "1. Belief in G-d - Do not worship idols"},
                            {0x81, 0x40, "12. Twelfth"},
                            {0x89, 0x00, "Chazak"},
                            {0x09, 0x00, "Chazak, chazak"},
                            {0x02, 0x00, "A closing note"},
                            {0xC7, 0xC5, ""}}));
}

// Joined lines get one space between them. A comment line neither ends a paragraph nor adds to it,
// and two blank lines in a row leave no empty record. A record marker with no text of its own
// takes the next plain line, here one without a line end.
TEST(ArticleSource, ParagraphsJoinLinesUntilABlankLineOrAMarker) {
    // Plain lines right after a marker line continue its paragraph.
    EXPECT_EQ(Compile("# comment\n"
                      "= Heading\n"
                      "continued\n"
                      "\n\n"
                      "one\n"
                      "# a comment inside a paragraph is skipped\n"
                      "two\n"
                      "\n"
                      "three\n"
                      "1. item\n"
                      "goes on\n"
                      "** closing\n"
                      "words\n"
                      "{81 00}\n"
                      "filled later"),
              ArticleBytes({{0xCC, 0x00, "Heading continued"},
                            {0x81, 0x00, "one two"},
                            {0x81, 0x00, "three"},
                            {0x81, 0x40, "1. item goes on"},
                            {0x89, 0x00, "closing words"},
                            {0x81, 0x00, "filled later"}}));
}

// A list number needs a space after its dot, so "1.5 million" stays body text, while "1999. The
// year" is an item however long the number. A single asterisk is plain text.
TEST(ArticleSource, MarkersMustMatchExactly) {
    EXPECT_EQ(Compile("= H\n\n1.5 million\n\n*emphasis*\n\n1999. The year\n"),
              ArticleBytes({{0xCC, 0x00, "H"},
                            {0x81, 0x00, "1.5 million"},
                            {0x81, 0x00, "*emphasis*"},
                            {0x81, 0x40, "1999. The year"}}));
}

// No blank line is needed around the rule. The line after it starts a record of its own and does
// not fill the rule's empty 81 00, unlike a line after a written "{81 00}".
TEST(ArticleSource, ARuleEndsTheParagraphBeforeIt) {
    EXPECT_EQ(Compile("= H\n\ntext\n---\nmore\n"), ArticleBytes({{0xCC, 0x00, "H"},
                                                                 {0x81, 0x00, "text"},
                                                                 {0xC7, 0xC5, ""},
                                                                 {0x81, 0x00, ""},
                                                                 {0x81, 0x00, "more"}}));
}

struct Refusal {
    const char* source;
    int line;
    const char* message; // a part of the message
};

class ArticleRefusal : public testing::TestWithParam<Refusal> {};

// Only a part of the message is compared, so its wording can change around that part; the line
// must match exactly.
TEST_P(ArticleRefusal, NamesTheLine) {
    Bytes bytes;
    SourceError error;
    ASSERT_FALSE(CompileArticle(GetParam().source, &bytes, &error));
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ArticleRefusal,
    testing::Values(Refusal{"= H\n\ncaf\xC3\xA9\n", 3, "byte 0xC3 in column 4"},
                    Refusal{"= H\r\n", 1, "byte 0x0D"}, Refusal{"= H\n\ta tab\n", 2, "byte 0x09"},
                    Refusal{"= H\n\n leading\n", 3, "leading space"},
                    Refusal{"= H\ntrailing \n", 2, "trailing space"},
                    Refusal{"= H\ntwo  spaces\n", 2, "doubled space in column 4"},
                    Refusal{"=  H\n", 1, "doubled space"}, Refusal{"= H\n==\n", 2, "empty heading"},
                    Refusal{"= \n", 1, "empty heading"}, Refusal{"=H\n", 1, "a heading is"},
                    Refusal{"= H\n----\n", 2, "alone on its line"},
                    Refusal{"= H\n**\n", 2, "empty closing words"},
                    Refusal{"= H\n{8100} x\n", 2, "record marker"},
                    Refusal{"= H\n{81 0G} x\n", 2, "record marker"},
                    Refusal{"= H\n{81 00}x\n", 2, "record marker"},
                    Refusal{"= H\n{00 00} x\n", 2, "style 00"},
                    Refusal{"# nothing but comments\n\n", 0, "no records"},
                    Refusal{"\n{81 00}\n\n= H\n", 2, "first record has no text"}),
    [](const testing::TestParamInfo<Refusal>& test) { return std::to_string(test.index); });

TEST(ArticleSource, RefusesAnArticlePast65535Bytes) {
    std::string source = "= H\n";
    const std::string paragraph(1000, 'x');
    for (int i = 0; i < 66; ++i) {
        source += "\n" + paragraph + "\n";
    }
    Bytes bytes;
    SourceError error;
    ASSERT_FALSE(CompileArticle(source, &bytes, &error));
    EXPECT_NE(error.message.find("65,535"), std::string::npos);
    // 4 heading bytes, then 65 paragraphs of 1,003 bytes fit with the 4 end bytes; the 66th
    // (on line 2 + 2 x 65 + 1) does not.
    EXPECT_EQ(error.line, 133);
}

} // namespace
