/*
 * Keeps the menu's radio mark and the article on screen in step with the schedule choice, which is
 * stored first because the mark is read back from the store.
 */
#include "shell/schedule_menu.h"
#include "calendar/this_week.h"
#include "platform/bars/menu.h"
#include "shell/commands.h"
#include "shell/navigation.h"
#include "state/app_settings.h"

namespace {

WORD CommandFor(ScheduleChoice choice) {
    switch (choice) {
    case ScheduleChoice::Israel: return CommandScheduleIsrael;
    case ScheduleChoice::Diaspora: return CommandScheduleDiaspora;
    default: return CommandScheduleTimeZone;
    }
}

} // namespace

void UpdateScheduleCheck(HWND window) {
    // Marks one command in this id range and clears the others, so Israel's id must lie between
    // these two.
    CheckMenuRadioItem(GetMenu(window), CommandScheduleTimeZone, CommandScheduleDiaspora,
                       CommandFor(StoredScheduleChoice()), MF_BYCOMMAND);
}

void ChooseSchedule(HWND window, ScheduleChoice choice) {
    StoreScheduleChoice(choice);
    UpdateScheduleCheck(window);
    if (AppSettings.Flags & PinnedArticle) {
        return;
    }
    const CivilDate today = TodayLocalDate();
    // When the new schedule gives the article already current, the view is left alone.
    if (ThisWeeksArticle(DayNumberFromCivil(today.month, today.day, today.year)) !=
        AppSettings.Lesson) {
        GoToArticle(window, 0);
    }
}
