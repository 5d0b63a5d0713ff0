/*
 * Reads the local clock and tests day numbers against the supported span, both end days included.
 */
#include "calendar/dates.h"
#include "platform/system/local_time.h"

CivilDate TodayLocalDate() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wMonth, now.wDay, now.wYear};
}

bool IsSupportedDay(DayNumber day) {
    return day >= DayNumberFromCivil(1, 1, 1800) && day <= DayNumberFromCivil(12, 31, 2999);
}
