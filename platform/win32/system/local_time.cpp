/*
 * Answers questions about the local time and the time zone from the system, unless a test has set
 * an override. The two overrides are independent, and each lasts until its hook is called with
 * null. Zone answers fill in only the names; the other fields of the caller's structure stay as
 * they were.
 */
#include "platform/system/local_time.h"
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <optional>

// GetLocalTime has the system write straight into the program's structure through a cast, so the
// sizes must agree.
static_assert(sizeof(SYSTEMTIME) == sizeof(win::SYSTEMTIME));

namespace {

// The system's zones are known by their Windows names, so a test names the zone that way; any
// other text is taken as a zone of that name that keeps no daylight saving time.
std::optional<std::u16string>& ZoneOverride() {
    static std::optional<std::u16string> name;
    return name;
}

std::optional<SYSTEMTIME>& DateOverride() {
    static std::optional<SYSTEMTIME> day;
    return day;
}

// Keeps at most Room - 1 units and then writes the 0: with Room 32, a name of 40 units keeps its
// first 31.
template <std::size_t Room>
void CopyName(WCHAR (&target)[Room], const WCHAR* name, std::size_t length) {
    std::size_t count = std::min<std::size_t>(length, Room - 1);
    std::copy_n(name, count, target);
    target[count] = 0;
}

} // namespace

void GetLocalTime(SYSTEMTIME* time) {
    if (DateOverride()) {
        *time = *DateOverride();
        return;
    }
    win::GetLocalTime(reinterpret_cast<win::SYSTEMTIME*>(time));
}

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* information) {
    if (ZoneOverride()) {
        CopyName(information->StandardName, ZoneOverride()->c_str(), ZoneOverride()->size());
        return TIME_ZONE_ID_UNKNOWN;
    }
    win::TIME_ZONE_INFORMATION zone{};
    win::DWORD kind = win::GetTimeZoneInformation(&zone);
    const WCHAR* name = Ours(zone.StandardName);
    CopyName(information->StandardName, name, std::char_traits<char16_t>::length(name));
    // A failed query is reported as an unknown zone, so callers never receive
    // TIME_ZONE_ID_INVALID.
    return kind == TIME_ZONE_ID_INVALID ? TIME_ZONE_ID_UNKNOWN : kind;
}

DWORD GetDynamicTimeZoneInformation(DYNAMIC_TIME_ZONE_INFORMATION* information) {
    if (ZoneOverride()) {
        CopyName(information->StandardName, ZoneOverride()->c_str(), ZoneOverride()->size());
        CopyName(information->TimeZoneKeyName, ZoneOverride()->c_str(), ZoneOverride()->size());
        return TIME_ZONE_ID_UNKNOWN;
    }
    win::DYNAMIC_TIME_ZONE_INFORMATION zone{};
    win::DWORD kind = win::GetDynamicTimeZoneInformation(&zone);
    const WCHAR* name = Ours(zone.StandardName);
    CopyName(information->StandardName, name, std::char_traits<char16_t>::length(name));
    const WCHAR* key = Ours(zone.TimeZoneKeyName);
    CopyName(information->TimeZoneKeyName, key, std::char_traits<char16_t>::length(key));
    return kind == TIME_ZONE_ID_INVALID ? TIME_ZONE_ID_UNKNOWN : kind;
}

void SetTimeZoneTestHook(const char* zoneId) {
    if (!zoneId) {
        ZoneOverride().reset();
        return;
    }
    // Each char becomes one unit with no decoding, which suits ASCII names.
    ZoneOverride() = std::u16string(zoneId, zoneId + std::strlen(zoneId));
}

void SetLocalDateTestHook(const SYSTEMTIME* day) {
    if (!day) {
        DateOverride().reset();
        return;
    }
    // The hour and all smaller fields are zero, so an overridden time is midnight. The day of the
    // week is taken as given, not worked out from the date.
    DateOverride() = SYSTEMTIME{day->wYear, day->wMonth, day->wDayOfWeek, day->wDay, 0, 0, 0, 0};
}
