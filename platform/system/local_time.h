// The computer's local date and the name of its time zone.
#pragma once

#include "platform/system/types.h"

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;     // 1-12
    WORD wDayOfWeek; // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

void GetLocalTime(SYSTEMTIME* time);

struct TIME_ZONE_INFORMATION {
    WCHAR StandardName[32];
};

constexpr DWORD TIME_ZONE_ID_UNKNOWN = 0; // the zone keeps no daylight saving time
constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;

// StandardName is the zone's Windows-style standard name ("Israel Standard Time" for
// Asia/Jerusalem) or, for a zone that has none, the zone's own id; it is cut to 31 units and
// always ended by a 0.
DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* information);

struct DYNAMIC_TIME_ZONE_INFORMATION {
    WCHAR StandardName[32];
    WCHAR TimeZoneKeyName[128];
};

// As GetTimeZoneInformation, and TimeZoneKeyName is the zone's own id: the one the system knows
// it by ("America/New_York" where zones have database ids, "Eastern Standard Time" on Windows,
// whose zones have no other), cut to 127 units and always ended by a 0.
DWORD GetDynamicTimeZoneInformation(DYNAMIC_TIME_ZONE_INFORMATION* information);

// Tests: answer as if the system's zone were this IANA zone id (or any text taken as one);
// none restores the system's zone. The date is not affected.
void SetTimeZoneTestHook(const char* zoneId);
// Tests: GetLocalTime gives this day (at midnight) instead of the clock's; none restores it.
void SetLocalDateTestHook(const SYSTEMTIME* day);
