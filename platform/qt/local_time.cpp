/*
 * Fills the Win32 local time and time zone structures from Qt's clock and zone data. The zone
 * query goes through a process-wide override that a test can set; the clock reading does not, so a
 * test zone changes the reported name and daylight state but not the time of day.
 */
#include "platform/local_time.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <optional>

namespace {

std::optional<QByteArray>& ZoneOverride() {
    static std::optional<QByteArray> zoneId;
    return zoneId;
}

QByteArray CurrentZoneId() {
    return ZoneOverride().value_or(QTimeZone::systemTimeZoneId());
}

} // namespace

void GetLocalTime(SYSTEMTIME* time) {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime clock = now.time();
    time->wYear = static_cast<WORD>(date.year());
    time->wMonth = static_cast<WORD>(date.month());
    // Qt counts Monday as 1 up to Sunday as 7; the remainder makes Sunday 0 and leaves Saturday at
    // 6.
    time->wDayOfWeek = static_cast<WORD>(date.dayOfWeek() % 7);
    time->wDay = static_cast<WORD>(date.day());
    time->wHour = static_cast<WORD>(clock.hour());
    time->wMinute = static_cast<WORD>(clock.minute());
    time->wSecond = static_cast<WORD>(clock.second());
    time->wMilliseconds = static_cast<WORD>(clock.msec());
}

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* information) {
    const QByteArray zoneId = CurrentZoneId();
    QByteArray name = QTimeZone::ianaIdToWindowsId(zoneId);
    if (name.isEmpty()) {
        name = zoneId;
    }
    // At most 31 characters are copied, which leaves room for the closing 0: a name of 40 loses
    // its last 9.
    const qsizetype count = std::min<qsizetype>(name.size(), 31);
    for (qsizetype i = 0; i < count; ++i) {
        information->StandardName[i] = static_cast<unsigned char>(name[i]);
    }
    information->StandardName[count] = 0;

    const QTimeZone zone(zoneId);
    if (!zone.isValid() || !zone.hasDaylightTime()) {
        return TIME_ZONE_ID_UNKNOWN;
    }
    return zone.isDaylightTime(QDateTime::currentDateTime()) ? TIME_ZONE_ID_DAYLIGHT
                                                             : TIME_ZONE_ID_STANDARD;
}

void SetTimeZoneTestHook(const char* zoneId) {
    // Null drops the override, so the system's zone counts again.
    ZoneOverride() = zoneId != nullptr ? std::optional<QByteArray>(zoneId) : std::nullopt;
}
