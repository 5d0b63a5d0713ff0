// The search's scan of one article, its case rule and the headings the banner names.
#include "state/app_settings.h"
#include "view/search.h"
#include "view_fixture.h"

#include <cstring>

namespace {

// Runs the text search over small articles built from records. A test hands its records to Use,
// which replaces the article the fixture holds, then calls Find, which writes the needle and the
// case flag into the global AppSettings before it calls FindInArticle. The result is an offset in
// the article; 0 can stand for no match because the first text starts at 2. The tests at the end
// call FindNoCase and ReadHeadings directly, without those settings.
class ArticleSearch : public testing::Test {
  protected:
    // The settings are global, so the needle and the flags would carry over into the next test if
    // they were not cleared here.
    void TearDown() override {
        FreeMemory(text);
        AppSettings.SearchString[0] = 0;
        AppSettings.Flags = 0;
    }
    void Use(const std::vector<Record>& records) {
        FreeMemory(text);
        text = MakeArticle(records);
    }
    WORD Find(const char* needle, int limit, bool matchCase = false) {
        // strncpy fills the rest of the field with zeros, so a short needle leaves no tail of a
        // longer one used before it.
        std::strncpy(AppSettings.SearchString, needle, sizeof AppSettings.SearchString - 1);
        AppSettings.Flags = matchCase ? DWORD{MatchCase} : DWORD{0};
        return FindInArticle(text, limit);
    }
    ArticleText* text = nullptr;
};

// Offsets: the heading's text starts at 2, "Noach" at 24, the body at 32.
const std::vector<Record> Genesis = {
    {0xCC, 0, "Beraishis - Genesis"}, {0xC1, 0, "Noach"}, {0x81, 0, "In Genesis Noach builds"}};

TEST_F(ArticleSearch, CaseIsIgnoredForAsciiLettersUnlessMatchCaseIsSet) {
    Use(Genesis);
    const struct {
        const char* needle;
        bool matchCase;
        WORD expected;
    } cases[] = {
        {"noach", false, 24}, {"NOACH", false, 24}, {"nOaCh", false, 24},
        {"noach", true, 0},   {"NOACH", true, 0},   {"Noach", true, 24},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Find(c.needle, 0, c.matchCase), c.expected)
            << c.needle << (c.matchCase ? " with" : " without") << " Match Case";
    }
}

// "Genesis" is 12 characters into the heading, so 2 + 12 = 14; in the body it follows "In ", so 32
// + 3 = 35. The limit is the lowest offset at which a match may start, so the last match plus one
// finds the next.
TEST_F(ArticleSearch, TheHeadingIsSearchedFirstAndTheLimitSkipsWhatCameBefore) {
    Use(Genesis);
    EXPECT_EQ(Find("Genesis", 0), 14) << "in \"Beraishis - Genesis\"";
    EXPECT_EQ(Find("Genesis", 1), 14) << "a fresh article searches from its first text";
    EXPECT_EQ(Find("Genesis", 15), 35) << "on after the match shown, into the body";
    EXPECT_EQ(Find("Genesis", 36), 0);
    EXPECT_EQ(Find("Noach", 25), 43) << "the cut record is searched from the limit on";
}

// The three a's are at 3, 4 and 5. Going on from the match plus one, not plus the needle's length,
// finds the pair at 4; from 5 only "ax" is left.
TEST_F(ArticleSearch, OverlappingMatchesAreFoundOneAfterTheOther) {
    Use({{0x81, 0, "xaaax"}});
    WORD first = Find("aa", 1);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(Find("aa", first + 1), 4);
    EXPECT_EQ(Find("aa", 5), 0);
}

// A record takes its length plus 3 bytes, so these texts start at 2, 18, 27 and 30.
TEST_F(ArticleSearch, AMatchNeverRunsAcrossRecordsOrIntoTheirStyleBytes) {
    Use({{0x81, 0, "ends with pha"}, {0x81, 0, "se two"}, {0x81, 0, ""}, {0x81, 0, "last"}});
    EXPECT_EQ(Find("phase", 0), 0);
    EXPECT_EQ(Find("last", 0), 30) << "the empty record is passed over";
    // A style byte 0x81 is never part of a match, whatever the search text holds.
    EXPECT_EQ(Find("\x81", 0), 0);
}

TEST_F(ArticleSearch, BytesAboveAsciiMatchOnlyThemselves) {
    Use({{0x81, 0, "caf\xC9 and caf\xE9"}});
    EXPECT_EQ(Find("caf\xE9", 0), 11) << "0xC9 is not the capital of 0xE9 here";
    EXPECT_EQ(Find("CAF\xE9", 0), 11);
    Use(Genesis);
    EXPECT_EQ(Find("caf\xE9", 0), 0);
}

// If only 32 characters were compared, the second record, whose text starts at 40, would match
// once the limit has passed the first match at 4.
TEST_F(ArticleSearch, ThirtyThreeCharactersAreSearchedWhole) {
    const std::string longText = "abcdefghijklmnopqrstuvwxyzABCDEFG"; // 33
    ASSERT_EQ(longText.size(), 33u);
    Use({{0x81, 0, "x " + longText}, {0x81, 0, longText.substr(0, 32) + "!"}});
    EXPECT_EQ(Find(longText.c_str(), 0), 4);
    EXPECT_EQ(Find(longText.c_str(), 5), 0) << "32 characters and a different 33rd";
}

TEST(FindNoCase, EmptyHaystackAndNeedle) {
    const BYTE empty[] = {0};
    const BYTE word[] = {'a', 0};
    EXPECT_EQ(FindNoCase(empty, word), nullptr);
    EXPECT_EQ(FindNoCase(empty, empty), nullptr) << "an empty haystack holds nothing";
    EXPECT_EQ(FindNoCase(word, empty), word) << "an empty needle matches at once";
    const BYTE brackets[] = {'[', '{', 0}; // '[' + 0x20 is '{', but neither is a letter
    const BYTE open[] = {'{', 0};
    EXPECT_EQ(FindNoCase(brackets, open), brackets + 1);
}

// A portion style counts only ahead of the body: in the last case 0xC1 follows a 0x81 record and
// is not taken.
TEST(ReadHeadings, BookAndPortionFromTheirStyles) {
    const struct {
        const char* name;
        std::vector<Record> records;
        std::string book, portion;
    } cases[] = {
        {"both", Genesis, "Beraishis - Genesis", "Noach"},
        {"portion only", {{0xC1, 0, "Noach"}, {0x81, 0, "x"}}, "", "Noach"},
        {"book only", {{0xCC, 0, "Holiday"}, {0x81, 0, "x"}}, "Holiday", ""},
        {"neither", {{0x81, 0, "x"}, {0xC1, 0, "Late"}}, "", ""},
    };
    for (const auto& c : cases) {
        ArticleText* text = MakeArticle(c.records);
        ArticleHeadings headings = ReadHeadings(text);
        auto asString = [](const HeadingLine& line) {
            return std::string(reinterpret_cast<const char*>(line.text),
                               static_cast<std::size_t>(line.length));
        };
        EXPECT_EQ(asString(headings.book), c.book) << c.name;
        EXPECT_EQ(asString(headings.portion), c.portion) << c.name;
        FreeMemory(text);
    }
}

} // namespace
