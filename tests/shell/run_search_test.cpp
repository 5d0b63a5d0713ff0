// The search's walk through the packed articles, checked against a plain scan of their texts.
#include "search_fixture.h"
#include "shell/search.h"

#include <algorithm>
#include <utility>

namespace {

using Match = std::pair<WORD, WORD>; // article, offset

// Folds only A to Z, by adding 0x20 ('A', 0x41, becomes 'a', 0x61); other bytes, those above 0x7F
// included, pass through. The length never changes, so a position found in the folded text is also
// the position in the stored text.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 0x20);
        }
    }
    return text;
}

// Every match of the needle in the article, record by record, overlapping ones included.
std::vector<WORD> MatchesIn(WORD article, const std::string& needle) {
    std::vector<WORD> offsets;
    // The loaded text belongs to this function until FreeMemory below. An article that does not
    // load gives an empty list, the same result as one without a match.
    BYTE* text = LoadArticle(article);
    if (!text) {
        return offsets;
    }
    for (const ParagraphRecord& record : ArticleRecords(text)) {
        const std::string body =
            Lower(std::string(reinterpret_cast<const char*>(record.text), record.length));
        // Stepping on by one character instead of by the needle's length is what finds overlapping
        // matches: "aa" in "aaa" gives 0 and 1. Each record is searched by itself, so a match
        // never runs from one into the next.
        for (auto at = body.find(Lower(needle)); at != std::string::npos;
             at = body.find(Lower(needle), at + 1)) {
            // The 2 steps over the bytes between a record's start and its text. A match at the
            // very start of a record at offset 0 is therefore reported as 2, in the same terms as
            // HighlightStart.
            offsets.push_back(static_cast<WORD>(record.offset + 2 + at));
        }
    }
    FreeMemory(text);
    return offsets;
}

// The matches in the order the search visits them, starting in a freshly shown `current`.
std::vector<Match> VisitOrder(WORD current, const std::string& needle) {
    std::vector<Match> order;
    for (int step = 0; step < 60; ++step) {
        // Article numbers run from 1 to 60, so the sum is taken from zero and shifted back. From
        // 60, step 0 gives 59 % 60 + 1 = 60 and step 1 gives 60 % 60 + 1 = 1; over 60 steps each
        // article comes up once, `current` first.
        const WORD article = static_cast<WORD>((current - 1 + step) % 60 + 1);
        for (WORD offset : MatchesIn(article, needle)) {
            order.push_back({article, offset});
        }
    }
    return order;
}

// The first of the words that occurs exactly once in all the articles.
std::string WordFoundOnce(Match* where) {
    // Whether a word qualifies is found by scanning all sixty articles, so the test does not
    // depend on a fixed position. `where` is written only on success; with no such word the result
    // is empty, which the caller has to check.
    for (const char* word : {"seedtime", "lifeblood", "confounds", "surprisingly", "peopled"}) {
        std::vector<Match> matches = VisitOrder(1, word);
        if (matches.size() == 1) {
            *where = matches[0];
            return word;
        }
    }
    return "";
}

TEST_F(SearchTest, TheFirstSearchInAFreshArticleStartsAtItsFirstText) {
    Show(1);
    SetSearch("beraishis");
    // Empties the drawing record after Show, so that the yellow match and the red frame checked
    // below must come from the search itself.
    ClearTestSurfaceDrawings(surface);
    EXPECT_EQ(RunSearch(window), 1);
    EXPECT_EQ(view->HighlightStart, 2) << "the first character of the book heading";
    // The end is exclusive: nine letters from offset 2 cover 2 to 10, and HighlightEnd is 11.
    EXPECT_EQ(view->HighlightEnd, 2 + 9);
    EXPECT_EQ(AppSettings.Lesson, 1);
    EXPECT_TRUE(Drew(SurfaceDrawing::Text, RGB(255, 255, 0))) << "the match on yellow";
    EXPECT_TRUE(Drew(SurfaceDrawing::Outline, RGB(255, 0, 0))) << "the banner's frame";
    EXPECT_TRUE(shownBoxes.empty());
}

TEST_F(SearchTest, SearchAgainWalksTheMatchesInOrderFromArticleSixty) {
    const std::string needle = "Noach";
    ASSERT_TRUE(MatchesIn(60, needle).empty()) << "pick a text article 60 does not hold";
    std::vector<Match> expected = VisitOrder(60, needle);
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(expected.front().first, 1) << "after 60 comes 1";

    Show(60);
    SetSearch(needle);
    // Cleared first, so that finding the flag set at the end shows that a search set it.
    AppSettings.Flags &= ~static_cast<DWORD>(PinnedArticle);
    std::vector<Match> visited;
    // One search more than there are matches: with three matches the fourth search has to arrive
    // at the first again. Nothing is reset in between, so each search goes on from the article and
    // highlight the last one left.
    for (std::size_t i = 0; i < expected.size() + 1; ++i) {
        ASSERT_EQ(RunSearch(window), 1);
        visited.push_back({AppSettings.Lesson, view->HighlightStart});
    }
    std::vector<Match> wanted = expected;
    wanted.push_back(expected.front()); // and round again
    EXPECT_EQ(visited, wanted);
    EXPECT_TRUE(AppSettings.Flags & PinnedArticle) << "a search that moves pins the article";
    EXPECT_TRUE(shownBoxes.empty());
}

// Search Previous visits the same matches in the opposite order, from the end of a freshly shown
// article back through the preceding ones (1 wraps to 60), and F3, F3, Shift+F3 end where the
// first F3 went.
TEST_F(SearchTest, SearchPreviousWalksTheSameMatchesBackwards) {
    const std::string needle = "Noach";
    const std::vector<Match> forwards = VisitOrder(60, needle);
    ASSERT_GE(forwards.size(), 3u);
    // Simply reversing the list is right only because article 60 holds no match, as the test above
    // asserts. Backwards from the end of 60, a match there would be visited first, while the
    // reversed list would put it last.
    std::vector<Match> wanted(forwards.rbegin(), forwards.rend());
    wanted.push_back(wanted.front()); // and round again

    Show(60);
    SetSearch(needle);
    std::vector<Match> visited;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        ASSERT_EQ(RunSearchBackwards(window), 1);
        visited.push_back({AppSettings.Lesson, view->HighlightStart});
    }
    EXPECT_EQ(visited, wanted);

    // Shown afresh to drop the place the backward walk ended at. The two forward searches reach
    // forwards[0] and forwards[1], and the one back returns to forwards[0].
    Show(60);
    ASSERT_EQ(RunSearch(window), 1);
    ASSERT_EQ(RunSearch(window), 1);
    ASSERT_EQ(RunSearchBackwards(window), 1);
    EXPECT_EQ(Match(AppSettings.Lesson, view->HighlightStart), forwards[0]);
    EXPECT_TRUE(shownBoxes.empty());
}

TEST_F(SearchTest, TheOnlyMatchAnywhereIsFoundAgainAfterTheOtherArticles) {
    Match only{};
    const std::string word = WordFoundOnce(&only);
    ASSERT_FALSE(word.empty());

    // Starts in the article after the match, so that the match's article is the last one reached:
    // for a match in 12, the walk runs 13 to 60 and then 1 to 12. After 60 the next article is 1.
    Show(only.first == 60 ? 1 : static_cast<WORD>(only.first + 1));
    // Any value but 0 would do; it makes the 0 expected below a change made by the search.
    AppSettings.LastPosition = 7;
    SetSearch(word);
    ASSERT_EQ(RunSearch(window), 1);
    EXPECT_EQ(AppSettings.Lesson, only.first);
    EXPECT_EQ(AppSettings.LastPosition, 0);
    EXPECT_EQ(view->HighlightStart, only.second);
    const WORD top = view->ScrollPos;

    // Now the search starts on the only match there is and must go all the way round to it again,
    // ending with the same highlight and scroll position.
    ASSERT_EQ(RunSearch(window), 1);
    EXPECT_EQ(AppSettings.Lesson, only.first);
    EXPECT_EQ(view->HighlightStart, only.second);
    EXPECT_EQ(view->ScrollPos, top);
    EXPECT_TRUE(shownBoxes.empty());
}

TEST_F(SearchTest, CaseOfThePortionName) {
    const struct {
        const char* needle;
        bool matchCase;
        int found;
    } cases[] = {{"noach", false, 1}, {"NOACH", false, 1}, {"noach", true, 0}, {"NOACH", true, 0}};
    for (const auto& c : cases) {
        // Showing the article again and emptying the boxes keeps the cases apart; a highlight or a
        // message left by one would otherwise count in the next.
        Show(2);
        shownBoxes.clear();
        SetSearch(c.needle, c.matchCase);
        EXPECT_EQ(RunSearch(window), c.found) << c.needle;
        EXPECT_EQ(shownBoxes.size(), c.found ? 0u : 1u) << c.needle;
    }
}

TEST_F(SearchTest, NothingFoundLeavesEverythingAsItWas) {
    const std::string accented = "caf\xE9"; // typed as U+00E9, stored as the byte 0xE9
    for (int (*search)(HWND) : {RunSearch, RunSearchBackwards}) {
        for (const std::string& needle : {std::string("qqzx"), accented}) {
            Show(5);
            // Distinct values other than zero, so that a failed search that reset or moved any of
            // them would be noticed.
            view->ScrollPos = 3;
            view->HighlightStart = 40;
            view->HighlightEnd = 44;
            const DWORD flags = AppSettings.Flags;
            shownBoxes.clear();
            SetSearch(needle);
            EXPECT_EQ(search(window), 0);
            ASSERT_EQ(shownBoxes.size(), 1u);
            EXPECT_EQ(std::u16string(shownBoxes[0].text), u"Not Found!");
            EXPECT_EQ(std::u16string(shownBoxes[0].caption), u"Lumera");
            EXPECT_EQ(shownBoxes[0].type, MB_OK);
            EXPECT_EQ(shownBoxes[0].owner, window);
            EXPECT_EQ(AppSettings.Lesson, 5);
            EXPECT_EQ(AppSettings.Flags, flags);
            EXPECT_EQ(view->ScrollPos, 3);
            EXPECT_EQ(view->HighlightStart, 40);
            EXPECT_EQ(view->HighlightEnd, 44);
        }
    }
}

TEST_F(SearchTest, AnEmptySearchTextSearchesNothing) {
    Show(5);
    SetSearch("");
    // The result is 0 as for a text that is not found; only the missing message box tells the two
    // apart.
    EXPECT_EQ(RunSearch(window), 0);
    EXPECT_TRUE(shownBoxes.empty());
}

} // namespace
