// What Read Aloud speaks of an article: its pieces, their kinds and their words.
#include "tests/support/article_records.h"
#include "view/speech_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr BYTE Body = 0x81;
constexpr BYTE Rule = 0xC7;
// Goes in a record's second byte, unlike the two values above, which are styles and go in the
// first.
constexpr BYTE ListItem = 0x40;

// Each piece as its kind's letter and its text: "S:..." a sentence, "H:..." a heading, "P" a
// pause.
std::vector<std::string> Spoken(const std::vector<Record>& records) {
    // Pieces hold offsets into these bytes and not text, so the bytes must outlive the loop that
    // cuts the words out.
    const std::vector<BYTE> bytes = ArticleBytes(records);
    std::vector<std::string> pieces;
    for (const SpokenPiece& piece : SpokenPieces(bytes.data())) {
        const std::string text(bytes.begin() + piece.start, bytes.begin() + piece.end);
        switch (piece.kind) {
        case SpokenKind::Sentence: pieces.push_back("S:" + text); break;
        case SpokenKind::Heading: pieces.push_back("H:" + text); break;
        // A pause should cover no text. One that does comes out as "P?" and its text, which
        // matches no expected list and shows the stray words in the failure.
        case SpokenKind::Pause: pieces.push_back(text.empty() ? "P" : "P?" + text); break;
        }
    }
    return pieces;
}

using Pieces = std::vector<std::string>;

// The first sentence after the rule, with its bracketed reference, is read as a heading, while a
// bracketed sentence opening the next paragraph stays a sentence. The colons in 6:9 end nothing,
// empty paragraphs give no piece, and the closing rule gives no pause.
TEST(SpokenPieces, AnArticleAsItIsRead) {
    EXPECT_EQ(Spoken({{BookHeadingStyle, 0, "Beraishis - Genesis"},
                      {PortionHeadingStyle, 0, "Noach"},
                      {Body, 0, "Noach runs from 6:9 to 11:32. It tells of the flood!"},
                      {Rule, 0xC5, ""},
                      {Body, 0, ""},
                      {Body, 0, "First part (Genesis 6:9-6:22). Noach is righteous."},
                      {Body, 0, "Second paragraph (not a heading). Plain."},
                      {Rule, 0xC5, ""},
                      {Body, 0, ""}}),
              (Pieces{"H:Beraishis - Genesis", "H:Noach", "S:Noach runs from 6:9 to 11:32.",
                      "S:It tells of the flood!", "P", "H:First part (Genesis 6:9-6:22).",
                      "S:Noach is righteous.", "S:Second paragraph (not a heading).", "S:Plain."}));
}

// A sentence ends at a full stop, question mark or exclamation mark that has a space or the end of
// the text after it. A closing quote stays with its sentence, a run of dots counts as one end, and
// the spaces around a sentence belong to no piece. Text without an end mark is still spoken, and
// text of spaces alone gives nothing.
TEST(SpokenPieces, SentenceEnds) {
    const struct {
        const char* text;
        Pieces expected;
    } cases[] = {
        {"One. Two? Three!", {"S:One.", "S:Two?", "S:Three!"}},
        {"He said \"go.\" Then left.", {"S:He said \"go.\"", "S:Then left."}},
        {"In 6:9.10 the dot has no space after it.",
         {"S:In 6:9.10 the dot has no space after it."}},
        {"No full stop at the end", {"S:No full stop at the end"}},
        {"Ends with spaces.   Next.  ", {"S:Ends with spaces.", "S:Next."}},
        {"  Leading spaces. Two.", {"S:Leading spaces.", "S:Two."}},
        {"Wait... what?", {"S:Wait...", "S:what?"}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Spoken({{Body, 0, c.text}}), c.expected) << c.text;
    }
}

// By the plain rule "1." followed by a space would be a sentence. In a list item that first stop
// is passed over, and the next one, after "G-d", ends the sentence as usual.
TEST(SpokenPieces, ALabelOpensItsSentenceAndIsNoneOfItsOwn) {
    EXPECT_EQ(Spoken({{Body, ListItem, "1. Belief in G-d. Do not worship idols"},
                      {Body, ListItem, "10. Justice"}}),
              (Pieces{"S:1. Belief in G-d.", "S:Do not worship idols", "S:10. Justice"}));
}

// A pause stands between pieces only: none opens or ends the article, none follows another, and
// a rule that draws nothing is no pause.
TEST(SpokenPieces, RulesArePausesBetweenWords) {
    // The opening and closing rules are dropped and the two after "A." become one pause. The rule
    // between "B." and "C." has 0 as its second byte, so it draws nothing and leaves no "P".
    EXPECT_EQ(Spoken({{Rule, 0xC5, ""},
                      {Body, 0, "A."},
                      {Rule, 0xC5, ""},
                      {Rule, 0xC5, ""},
                      {Body, 0, "B."},
                      {Rule, 0, ""},
                      {Body, 0, "C."},
                      {Rule, 0xC5, ""}}),
              (Pieces{"S:A.", "P", "S:B.", "S:C."}));
    EXPECT_TRUE(Spoken({}).empty());
}

// A full stop is added to a heading that has no end mark, while "Why?" keeps its own. The last
// piece shows that a sentence gets none added. The byte E9 becomes the single character U+00E9.
TEST(SpokenWords, AHeadingEndsAsASentenceDoes) {
    const std::vector<BYTE> bytes = ArticleBytes({{BookHeadingStyle, 0, "Shmos - Exodus"},
                                                  {PortionHeadingStyle, 0, "Why?"},
                                                  {Body, 0, "Caf\xE9 open"}});
    const std::vector<SpokenPiece> pieces = SpokenPieces(bytes.data());
    // Stops the test here if a piece is missing, since the lines below index the vector unchecked.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(SpokenWords(bytes.data(), pieces[0]), u"Shmos - Exodus.");
    EXPECT_EQ(SpokenWords(bytes.data(), pieces[1]), u"Why?");
    EXPECT_EQ(SpokenWords(bytes.data(), pieces[2]), u"Caf\u00E9 open");
}

} // namespace
