/*
 * Reads the clock once, so month, day and year agree.
 */
#include "calendar/dates.h"
#include "platform/local_time.h"

CivilDate TodayLocalDate() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wMonth, now.wDay, now.wYear};
}
