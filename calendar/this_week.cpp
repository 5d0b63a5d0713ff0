/*
 * Picks the week's article and keeps the current article, its pinned flag and the reading position
 * together in the shared AppSettings.
 */
#include "calendar/this_week.h"

#include "calendar/schedule_choice.h"
#include "calendar/sedra.h"
#include "platform/system/local_time.h"
#include "state/app_settings.h"

bool IsIsraelSchedule() {
    return CurrentSchedule().Israel;
}

WORD ThisWeeksArticle(DayNumber today) {
    return ArticleForSaturday(SaturdayOnOrAfter(today), IsIsraelSchedule());
}

void SetCurrentArticle(WORD article, bool force) {
    // An article asked for by number is pinned even if it is already current, but then the reading
    // position stays.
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
    // Zero comes from an unsupported day or from a pair without an article. Falling back to 1
    // keeps Lesson a valid article number.
    if (AppSettings.Lesson == 0 || AppSettings.Lesson > 60) {
        AppSettings.Lesson = 1;
    }
    AppSettings.Flags &= ~static_cast<DWORD>(PinnedArticle);
}
