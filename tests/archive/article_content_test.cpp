// The sixty articles as the reader gets them: each one opens with its book's heading and the
// index's name for it, tells the reading in seven parts, and ends the way its place in the year
// asks for; all of them in one style.
#include "archive/archive.h"
#include "archive/index_records.h"
#include "archive/markup.h"
#include "calendar/reading_names.h"
#include "calendar/schedule.h"
#include "platform/system/allocation.h"
#include "tests/support/article_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Unpacks an article into records of its own, so that the loaded text can be freed before
// returning. When the article cannot be loaded the result is empty and `expandedLength` is left as
// it was, which is why callers start it at 0.
std::vector<Record> ReadArticle(int number, WORD* expandedLength) {
    std::vector<Record> records;
    BYTE* text = LoadArticle(number);
    if (!text) {
        return records;
    }
    std::size_t end = 0;
    for (const ParagraphRecord& record : ArticleRecords(text)) {
        // The text is copied here because the record points into the buffer freed below.
        records.push_back({record.style, record.layout,
                           std::string(reinterpret_cast<const char*>(record.text), record.length)});
        // Ends up just past the last record: its text, its length and one closing byte. Each turn
        // overwrites the value, so only the last record counts.
        end = static_cast<std::size_t>(record.text - text) + record.length + 1;
    }
    *expandedLength = static_cast<WORD>(end + 4);
    FreeMemory(text);
    return records;
}

// Walks the index from offset 0, each record giving the offset of the next, until no record can be
// read. Gives an empty string when the index cannot be loaded or has no entry for the article.
std::string IndexEntryText(WORD article) {
    BYTE* index = LoadArticle(IndexArticleNumber);
    std::string name;
    IndexRecord record;
    for (std::size_t offset = 0; index && ReadIndexRecord(index, offset, &record);
         offset = NextIndexRecordOffset(record)) {
        // An article's entry carries its number combined with the IndexArticleEntry bits, so the
        // number alone would not match.
        if (record.id == (IndexArticleEntry | article)) {
            name.assign(reinterpret_cast<const char*>(record.text), record.length);
        }
    }
    FreeMemory(index);
    return name;
}

// The limits are the last article of each book and are tried in rising order: 12 is still Genesis,
// 13 falls through to Exodus, and 60 passes them all and is the holiday article.
const char* BookHeading(int article) {
    if (article <= 12)
        return "Beraishis - Genesis";
    if (article <= 24)
        return "Shmos - Exodus";
    if (article <= 37)
        return "Vayikra - Leviticus";
    if (article <= 47)
        return "Bamidbar - Numbers";
    if (article <= 59)
        return "Devarim - Deuteronomy";
    return "Holiday";
}

// Style, layout and empty text must all agree; a record with text in it is not a rule, even in the
// same style.
bool IsRule(const Record& record) {
    return record.style == 0xC7 && record.layout == 0xC5 && record.text.empty();
}

// A reading as the articles write it: "Numbers 19:1-25:9", or "Exodus 33:12-16" within one
// chapter.
struct Reading {
    // Both ends are always filled in: for a reading within one chapter, `lastChapter` repeats
    // `firstChapter`.
    std::string book;
    int firstChapter;
    int firstVerse;
    int lastChapter;
    int lastVerse;
};

// Groups: book, first chapter, first verse, last chapter, last verse. The fourth is optional: in
// "Exodus 33:12-16" no colon follows the 16, so the group stays unmatched and 16 is the last
// verse.
const std::regex ReadingPattern("(Genesis|Exodus|Leviticus|Numbers|Deuteronomy) "
                                "([0-9]+):([0-9]+)-(?:([0-9]+):)?([0-9]+)");

// Takes the first reading found in the text. With `atStart` it must also stand at the very
// beginning, or the result is none.
std::optional<Reading> ReadingIn(const std::string& text, bool atStart) {
    std::smatch match;
    if (!std::regex_search(text, match, ReadingPattern) || (atStart && match.position(0) != 0)) {
        return std::nullopt;
    }
    const int firstChapter = std::stoi(match[2]);
    return Reading{match[1], firstChapter, std::stoi(match[3]),
                   match[4].matched ? std::stoi(match[4]) : firstChapter, std::stoi(match[5])};
}

// Strictly before: equal places give false, which lets a part of a single verse pass the order
// check below.
bool Precedes(int chapter, int verse, int laterChapter, int laterVerse) {
    return chapter < laterChapter || (chapter == laterChapter && verse < laterVerse);
}

// Whether a part opening at chapter:verse takes up the reading right after `before` ends: the
// next verse, or the first verse of the next chapter.
bool StartsAfter(const Reading& before, int chapter, int verse) {
    return (chapter == before.lastChapter && verse == before.lastVerse + 1) ||
           (chapter == before.lastChapter + 1 && verse == 1);
}

// The articles' own text: every record after the two headings, which carry the index's names.
std::string Prose(int article) {
    WORD length = 0;
    const std::vector<Record> records = ReadArticle(article, &length);
    std::string prose;
    for (std::size_t i = 2; i < records.size(); ++i) {
        // The line break keeps the last word of one record from running into the first of the
        // next, which would hide both from the word patterns.
        prose += records[i].text + '\n';
    }
    return prose;
}

// Portions read together, whose articles open on the custom of joining them.
const std::set<int> JoinedPortions = {24, 30, 33, 37, 45, 47, 57};
// The last article, and the only one not about a portion; tests of portions stop before it.
constexpr int HolidayArticle = 60;

TEST(Articles, EachOpensWithItsBookAndIndexNameAndTellsSevenParts) {
    for (int article = 1; article <= 60; ++article) {
        SCOPED_TRACE("article " + std::to_string(article));
        WORD length = 0;
        const std::vector<Record> records = ReadArticle(article, &length);
        // The headings are read by index below, so a missing or short article has to stop the test
        // here.
        ASSERT_GE(records.size(), 3u);
        EXPECT_EQ(records[0].style, 0xCC);
        EXPECT_EQ(records[0].text, BookHeading(article));
        EXPECT_EQ(records[1].style, 0xC1);
        EXPECT_EQ(records[1].text, IndexEntryText(static_cast<WORD>(article)));
        EXPECT_GE(length, 2500);
        EXPECT_LE(length, 9700);

        int rules = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (IsRule(records[i])) {
                ++rules;
                // A rule may not be the last record; this also keeps the reads of the following
                // record in range.
                ASSERT_LT(i + 1, records.size());
                EXPECT_EQ(records[i + 1].style, 0x81) << "an empty body record follows a rule";
                EXPECT_TRUE(records[i + 1].text.empty());
            }
        }
        EXPECT_EQ(rules, 7);
    }
}

// Collects the parts in order and checks that each starts where the one before ended. As the first
// also starts and the last also ends with the whole reading, the seven cover it without gap or
// overlap, except for verses skipped at a chapter's end, which StartsAfter cannot see.
TEST(Articles, TheSevenPartsTakeTurnsThroughTheReadingTheArticleOpensWith) {
    const char* const labels[] = {"First", "Second", "Third",  "Fourth",
                                  "Fifth", "Sixth",  "Seventh"};
    for (int article = 1; article <= 60; ++article) {
        SCOPED_TRACE("article " + std::to_string(article));
        WORD length = 0;
        const std::vector<Record> records = ReadArticle(article, &length);
        ASSERT_GE(records.size(), 3u);
        const std::optional<Reading> whole = ReadingIn(records[2].text, false);
        ASSERT_TRUE(whole) << "the opening names the reading: " << records[2].text;

        std::vector<Reading> parts;
        for (const Record& record : records) {
            const std::size_t open = record.text.find(" part (");
            // The longest label, "Seventh", has seven letters, so " part (" found any later is
            // ordinary prose and not the opening of a part.
            if (record.style != 0x81 || open == std::string::npos || open > 7) {
                continue;
            }
            // Stops at an eighth part, which would otherwise read past the labels.
            ASSERT_LT(parts.size(), std::size(labels)) << record.text;
            EXPECT_EQ(record.text.substr(0, open), labels[parts.size()]);
            // Skips the seven characters of " part (". In "Second part (Numbers 20:1-6)" they are
            // found at 6, so the reading must start exactly at 13.
            const std::optional<Reading> part = ReadingIn(record.text.substr(open + 7), true);
            ASSERT_TRUE(part) << record.text;
            EXPECT_EQ(part->book, whole->book) << record.text;
            // A part may not end before it begins; one that begins and ends on the same verse is
            // allowed.
            EXPECT_FALSE(
                Precedes(part->lastChapter, part->lastVerse, part->firstChapter, part->firstVerse))
                << record.text;
            if (!parts.empty()) {
                EXPECT_TRUE(StartsAfter(parts.back(), part->firstChapter, part->firstVerse))
                    << record.text;
            }
            parts.push_back(*part);
        }
        // Catches too few parts and makes sure that front() and back() exist.
        ASSERT_EQ(parts.size(), std::size(labels));
        EXPECT_EQ(parts.front().firstChapter, whole->firstChapter);
        EXPECT_EQ(parts.front().firstVerse, whole->firstVerse);
        EXPECT_EQ(parts.back().lastChapter, whole->lastChapter);
        EXPECT_EQ(parts.back().lastVerse, whole->lastVerse);
    }
}

TEST(Articles, BookEndingsCloseWithBoldWords) {
    // The articles that close a book. 24 and 37 are joined portions, so the portions just before
    // them, 23 and 36, are listed as well. Article 59 closes its book too but has an ending of its
    // own, checked first below.
    const std::set<int> chazak = {12, 23, 24, 36, 37, 47};
    for (int article = 1; article <= 60; ++article) {
        SCOPED_TRACE("article " + std::to_string(article));
        WORD length = 0;
        const std::vector<Record> records = ReadArticle(article, &length);
        ASSERT_FALSE(records.empty());
        const Record& last = records.back();
        if (article == 59) {
            // The last two records are both read, so there must be at least two.
            ASSERT_GE(records.size(), 2u);
            EXPECT_EQ(records[records.size() - 2].style, 0x09);
            EXPECT_EQ(last.style, 0x02);
        } else if (chazak.count(article)) {
            EXPECT_EQ(last.style, 0x89);
            EXPECT_EQ(last.text, "Chazak");
        } else {
            EXPECT_EQ(last.style, 0x81);
        }
    }
}

TEST(Articles, NumberedListsCountTheLawsAndTheCommandments) {
    const struct {
        int article;
        int items;
    } lists[] = {{2, 7}, {17, 10}, {49, 10}};
    for (const auto& list : lists) {
        SCOPED_TRACE("article " + std::to_string(list.article));
        WORD length = 0;
        int items = 0;
        for (const Record& record : ReadArticle(list.article, &length)) {
            if (record.style == 0x81 && record.layout == 0x40) {
                ++items;
                // Each item must begin with the running count, "1. ", then "2. " and so on, so a
                // skipped or repeated number fails even when the total is right.
                EXPECT_EQ(record.text.rfind(std::to_string(items) + ". ", 0), 0u) << record.text;
            }
        }
        EXPECT_EQ(items, list.items);
    }
}

// A portion's article opens with its name and reading, "Ki-Tisa (Exodus 30:11-34:35) holds...";
// one on portions read together gives the reading in its first sentence.
TEST(Articles, OpenWithThePortionAndItsReading) {
    // The match includes the space before the bracket, so its position equals the length of the
    // name in front of it.
    const std::regex reading(" \\((Genesis|Exodus|Leviticus|Numbers|Deuteronomy) [0-9:-]+\\)");
    for (int article = 1; article < HolidayArticle; ++article) {
        SCOPED_TRACE("article " + std::to_string(article));
        WORD length = 0;
        const std::vector<Record> records = ReadArticle(article, &length);
        ASSERT_GE(records.size(), 3u);
        const std::string& opening = records[2].text;
        std::smatch match;
        ASSERT_TRUE(std::regex_search(opening, match, reading)) << opening;
        if (JoinedPortions.count(article)) {
            // The first sentence end in the opening must also be the first one after the reading,
            // so no sentence may end before it. An opening without ". " gives npos on both sides
            // and passes.
            EXPECT_EQ(opening.find(". "), opening.find(". ", match.position(0))) << opening;
        } else {
            // For "Ki-Tisa (Exodus ..." the match starts at 7, the length of the name, so nothing
            // may stand between the name and its reading.
            EXPECT_EQ(match.position(0), static_cast<long>(records[1].text.size())) << opening;
            EXPECT_EQ(opening.rfind(records[1].text, 0), 0u) << opening;
        }
    }
}

// "Exodus 6:2-13" within one chapter and "Exodus 30:11-31:17" across two: the chapter is not
// named twice, and no reading runs "to" another verse.
TEST(Articles, CiteVersesInOneForm) {
    // The back reference finds a chapter named twice, as in "30:11-30:17", and lets "30:11-31:17"
    // pass. The word boundary makes the group take the whole chapter number and not just its last
    // digit.
    const std::regex repeatedChapter("\\b([0-9]+):[0-9]+-\\1:[0-9]+");
    const std::regex spelledOut("[0-9]+:[0-9]+ to [0-9]+");
    for (int article = 1; article <= 60; ++article) {
        const std::string prose = Prose(article);
        std::smatch match;
        EXPECT_FALSE(std::regex_search(prose, match, repeatedChapter))
            << "article " << article << ": " << match.str();
        EXPECT_FALSE(std::regex_search(prose, match, spelledOut))
            << "article " << article << ": " << match.str();
    }
}

// One spelling of each name and phrase in the prose, whatever the index calls a portion.
TEST(Articles, SpellEachNameOneWay) {
    // Only the second column is searched for; the first appears in the failure message, and
    // nothing requires an article to use it.
    const struct {
        const char* used;
        const char* notThis;
    } spellings[] = {
        {"Pekudei", "Pekudai"},
        {"Metzora", "Metzorah"},
        {"Behar", "Bahar"},
        {"Bechukosai", "B'chukosi"},
        {"Acharei-Mos", "Acharei Mos"},
        {"Kivros Hataavah", "Hatta'avah"},
        {"Beis El", "Beis-El"},
        {"Bnei Yisroel", "Israelite"},
        {"rams' skins", "ram skins"},
        {"house of G-d", "House of G-d"},
        {"tablets of testimony", "tablets of the testimony"},
    };
    for (int article = 1; article <= 60; ++article) {
        const std::string prose = Prose(article);
        for (const auto& spelling : spellings) {
            // Matches whole words, with an optional plural s, so "Israelites" is found too. Case
            // must count here, because "House of G-d" differs from the wanted form by its capital
            // alone. The entry goes into the pattern unescaped, so regex signs in a new one would
            // act as such.
            const std::regex wrong(std::string("\\b") + spelling.notThis + "s?\\b");
            EXPECT_FALSE(std::regex_search(prose, wrong))
                << "article " << article << " writes " << spelling.notThis << " for "
                << spelling.used;
        }
    }
}

TEST(Articles, UseAmericanSpelling) {
    // The -ise verbs are listed by stem because words such as "rise" and "promise" are right in
    // American spelling too. The boundaries at both ends let "fulfill" pass while "fulfil" is
    // caught, and ignoring case also finds words that open a sentence.
    const std::regex british(
        "\\b(sombre|travell(ed|ing|er|ers)|worshipp(ed|ing|er|ers)|for ever|"
        "(colo|hono|favo|labo|neighbo|behavio|splendo|savo|odo|armo|valo|rumo)urs?|"
        "(cent|met|theat)res?|judgement|grey|plough(s|ed|ing)?|whilst|amongst|learnt|"
        "(real|recogn|organ|apolog|emphas|symbol)is(e|ed|es|ing)|jewellery|counsellors?|"
        "cancell(ed|ing)|offences?|defences?|fulfil|fulfils|fulfilment)\\b",
        std::regex::icase);
    for (int article = 1; article <= 60; ++article) {
        const std::string prose = Prose(article);
        std::smatch match;
        EXPECT_FALSE(std::regex_search(prose, match, british))
            << "article " << article << ": " << match.str();
    }
}

// The verses the calendar gives each reading (in the year's list and the calendar file) are the
// ones its article names first: every portion read alone, and every pair read together.
TEST(Articles, OpenWithTheVersesTheCalendarGivesTheirReading) {
    // Each entry is a portion number, positive when read alone and negative for a pair read
    // together, with the article that covers it.
    std::vector<std::pair<std::int32_t, WORD>> readings;
    for (std::int32_t portion = FirstPortion; portion <= LastPortion; ++portion) {
        if (portion != 41 && portion != 42) { // Matos and Masai share the pair's article
            readings.emplace_back(portion, ArticleForPortion(portion));
        }
    }
    // The list of pairs ends with a 0; its numbers are stored positive and negated here to ask for
    // the pair.
    for (int k = 0; CombinedPortions[k] != 0; ++k) {
        readings.emplace_back(-CombinedPortions[k], ArticleForPortion(-CombinedPortions[k]));
    }
    for (const auto& [entry, article] : readings) {
        WORD length = 0;
        const std::vector<Record> records = ReadArticle(article, &length);
        ASSERT_GE(records.size(), 3u) << article;
        const std::optional<Reading> named = ReadingIn(records[2].text, false);
        ASSERT_TRUE(named.has_value()) << article;
        // Writes the article's reading back in the calendar's form, so that plain strings can be
        // compared. The last chapter is added only when it differs: "Exodus 33:12-16", but
        // "Numbers 19:1-25:9".
        std::string verses = named->book + " " + std::to_string(named->firstChapter) + ":" +
                             std::to_string(named->firstVerse) + "-";
        if (named->lastChapter != named->firstChapter) {
            verses += std::to_string(named->lastChapter) + ":";
        }
        verses += std::to_string(named->lastVerse);
        EXPECT_EQ(ReadingVerses(entry), verses) << "article " << article;
    }
}

} // namespace
