#include "calendar/this_week.h"

#include "calendar/sedra.h"
#include "platform/local_time.h"
#include "state/app_settings.h"
#include "state/settings_store.h"

namespace {

char32_t AsciiLower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Only ASCII letters compare without case; the zone names are plain ASCII.
bool StartsWithIgnoringCase(const WCHAR* text, const char* prefix) {
    for (; *prefix != 0; ++text, ++prefix) {
        if (*text == 0 || AsciiLower(*text) != AsciiLower(static_cast<unsigned char>(*prefix))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsIsraelSchedule() {
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    if (StartsWithIgnoringCase(zone.StandardName, "Israel") ||
        StartsWithIgnoringCase(zone.StandardName, "Jerusalem")) {
        return true;
    }
    return ReadRegistryNumber(MakerKeyPath, u"Israel", 0) != 0;
}

WORD ThisWeeksArticle(DayNumber today) {
    return ArticleForSaturday(SaturdayOnOrAfter(today), IsIsraelSchedule());
}

void SetCurrentArticle(WORD article, bool force) {
    if (article != 0) {
        AppSettings.Flags |= PinnedArticle;
        if (article != AppSettings.Lesson) {
            AppSettings.Lesson = article;
            AppSettings.LastPosition = 0;
        }
        return;
    }
    if ((AppSettings.Flags & PinnedArticle) != 0 && !force) {
        return;
    }
    // A clock outside the calendar's days names no week: the first article is shown instead.
    const CivilDate today = TodayLocalDate();
    const DayNumber day = DayNumberFromCivil(today.month, today.day, today.year);
    const WORD thisWeek = IsSupportedDay(day) ? ThisWeeksArticle(day) : 0;
    if (thisWeek != AppSettings.Lesson) {
        AppSettings.LastPosition = 0;
        AppSettings.Lesson = thisWeek;
    }
    if (AppSettings.Lesson == 0 || AppSettings.Lesson > 60) {
        AppSettings.Lesson = 1;
    }
    AppSettings.Flags &= ~static_cast<DWORD>(PinnedArticle);
}
