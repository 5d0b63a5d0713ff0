/*
 * Takes the Hebrew year of the current week, offers a file name for it, and writes the calendar to
 * the path the save dialog returns. The year is checked before the dialog opens, so a reader with
 * an unusable clock is not asked for a place first.
 */
#include "output/export_readings.h"
#include "calendar/schedule_choice.h"
#include "output/calendar_file.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"

#include <algorithm>

namespace {

constexpr DWORD PathCapacity = 1024;

DayNumber Today() {
    const CivilDate today = TodayLocalDate();
    return DayNumberFromCivil(today.month, today.day, today.year);
}

} // namespace

void ExportReadings(HWND owner) {
    const std::int32_t hebrewYear = HebrewYearOfWeek(Today());
    if (!IsListedHebrewYear(hebrewYear)) {
        MessageBoxW(owner,
                    u"The readings cannot be worked out: the computer's date is outside the years "
                    u"1800 to 2999.",
                    u"Error", MB_OK | MB_ICONERROR);
        return;
    }
    // Read once, so that the offered name and the written contents use the same schedule.
    const bool israel = CurrentSchedule().Israel;
    WCHAR path[PathCapacity]{};
    const std::u16string offered = ReadingsCalendarFileName(hebrewYear, israel);
    // At most PathCapacity - 1 units are copied into the zeroed buffer, which leaves a 0 at the
    // end.
    std::copy_n(offered.c_str(), std::min<std::size_t>(offered.size(), PathCapacity - 1), path);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // The literal's own final 0 follows the written one, giving the double 0 that ends the filter
    // list.
    dialog.lpstrFilter = u"iCalendar files (*.ics)\0*.ics\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = PathCapacity;
    dialog.lpstrTitle = u"Export Readings";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    dialog.lpstrDefExt = u"ics";
    // A cancelled dialog and one that failed both end here without a message.
    if (!GetSaveFileNameW(&dialog)) {
        return;
    }
    if (!WriteReadingsCalendar(hebrewYear, israel, path)) {
        std::u16string text = u"The readings could not be written to ";
        text += path;
        text += u".";
        MessageBoxW(owner, text.c_str(), u"Error", MB_OK | MB_ICONERROR);
    }
}
