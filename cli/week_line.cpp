/*
 * Reads the year and schedule arguments and prints one Saturday as a tab-separated line. For each
 * line PrintWeekLine works out both dates and the article number, then ArticleName loads the index
 * article and scans it for the entry's text. If the index or the entry is not found, the name is
 * empty and the line ends after its last tab.
 */
#include "cli/week_line.h"

#include "archive/archive.h"
#include "archive/index_records.h"
#include "calendar/reading_names.h"
#include "calendar/sedra.h"
#include "calendar/this_week.h"
#include "cli/latin1_text.h"
#include "platform/system/allocation.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The article's entry text in the stored index, as UTF-8.
std::string ArticleName(WORD article) {
    BYTE* index = LoadArticle(IndexArticleNumber);
    std::string name;
    IndexRecord record;
    for (std::size_t offset = 0; index != nullptr && ReadIndexRecord(index, offset, &record);
         offset = NextIndexRecordOffset(record)) {
        // Article entries carry the IndexArticleEntry bits in their id along with the article
        // number, so the number alone would not match.
        if (record.id == (IndexArticleEntry | article)) {
            // The text is converted into a string of its own before the index is freed below.
            name = Latin1ToUtf8(record.text, record.length);
            break;
        }
    }
    FreeMemory(index);
    return name;
}

} // namespace

bool ParseHebrewYear(const char* text, std::int32_t* year) {
    const std::size_t length = std::strlen(text);
    // Four digits keep the value at 9999 or less, so the sum below cannot overflow.
    if (length == 0 || length > 4) {
        return false;
    }
    *year = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            // The year may already hold the leading digits here: "57x7" leaves 57. Callers must
            // use it only after true.
            return false;
        }
        *year = *year * 10 + (text[i] - '0');
    }
    return true;
}

bool ParseScheduleFlag(const char* argument, std::optional<bool>* israel) {
    if (std::strcmp(argument, "--israel") == 0) {
        *israel = true;
    } else if (std::strcmp(argument, "--diaspora") == 0) {
        *israel = false;
    } else {
        return false;
    }
    return true;
}

bool ChosenSchedule(const std::optional<bool>& israel) {
    // Tests for presence, not truth: --diaspora is stored as a present false and must not fall
    // back to the computer's setting.
    return israel.has_value() ? *israel : IsIsraelSchedule();
}

void PrintWeekLine(DayNumber saturday, bool israel) {
    const CivilDate civil = CivilFromDayNumber(saturday);
    const HebrewDate hebrew = HebrewFromDayNumber(saturday);
    const WORD article = ArticleForSaturday(saturday, israel);
    std::printf("%04d-%02d-%02d\t%d %s %d\t%u\t%s\n", civil.year, civil.month, civil.day,
                hebrew.day, HebrewMonthName(hebrew.month, hebrew.year), hebrew.year, article,
                ArticleName(article).c_str());
}
