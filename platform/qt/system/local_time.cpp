#include "platform/system/local_time.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <optional>

namespace {

std::optional<SYSTEMTIME>& DateOverride() {
    static std::optional<SYSTEMTIME> day;
    return day;
}

std::optional<QByteArray>& ZoneOverride() {
    static std::optional<QByteArray> zoneId;
    return zoneId;
}

QByteArray CurrentZoneId() {
    return ZoneOverride().value_or(QTimeZone::systemTimeZoneId());
}

// Where the zone database lives: TZDIR when set, as the C library has it.
QString ZoneFolder() {
    const QByteArray folder = qgetenv("TZDIR");
    return QFileInfo(QString::fromLocal8Bit(folder.isEmpty() ? "/usr/share/zoneinfo" : folder))
        .canonicalFilePath();
}

// The database's links, each old or other name to the zone it stands for ("L Asia/Jerusalem
// Asia/Tel_Aviv"), from its compact source when it ships one.
const QHash<QByteArray, QByteArray>& ZoneLinks(const QString& folder) {
    static QHash<QByteArray, QByteArray> links;
    static bool read = false;
    if (!read) {
        read = true;
        QFile source(folder + QStringLiteral("/tzdata.zi"));
        if (source.open(QIODevice::ReadOnly)) {
            while (!source.atEnd()) {
                const QList<QByteArray> fields = source.readLine().simplified().split(' ');
                if (fields.size() == 3 && fields[0] == "L") {
                    links.insert(fields[2], fields[1]);
                }
            }
        }
    }
    return links;
}

// The name of the database file a path leads to, when it lies inside the database.
QByteArray ZoneNameOfFile(const QString& folder, const QString& path) {
    const QString file = QFileInfo(path).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty() || !file.startsWith(folder + QLatin1Char('/'))) {
        return {};
    }
    return file.mid(folder.size() + 1).toLocal8Bit();
}

// The zone's id as the system names it, without TZ's leading ':' and with a path into the
// database given as the database's name for that file.
QByteArray ZoneIdAsNamed(QByteArray id) {
    if (id.startsWith(':')) {
        id = id.mid(1);
    }
    if (id.startsWith('/')) {
        const QByteArray inside = ZoneNameOfFile(ZoneFolder(), QString::fromLocal8Bit(id));
        return inside.isEmpty() ? id : inside;
    }
    return id;
}

// A zone known by another of its names (Asia/Tel_Aviv, Israel, a TZ of ":Israel" or of a path
// into the database) by the one the database gives it, which is the one the Windows names are
// listed for.
QByteArray CanonicalZoneId(QByteArray id) {
    id = ZoneIdAsNamed(id);
    if (id.startsWith('/')) {
        return id;
    }
    const QString folder = ZoneFolder();
    const QHash<QByteArray, QByteArray>& links = ZoneLinks(folder);
    for (int step = 0; step < 8 && links.contains(id); ++step) {
        id = links.value(id);
    }
    // A database without its source: its files for other names lead to the zone's own.
    if (!folder.isEmpty() && !id.isEmpty() && !id.contains("..")) {
        const QByteArray file =
            ZoneNameOfFile(folder, folder + QLatin1Char('/') + QString::fromLocal8Bit(id));
        if (!file.isEmpty()) {
            id = file;
        }
    }
    return id;
}

template <std::size_t Room> void CopyName(WCHAR (&target)[Room], const QByteArray& name) {
    const qsizetype count = std::min<qsizetype>(name.size(), Room - 1);
    for (qsizetype i = 0; i < count; ++i) {
        target[i] = static_cast<unsigned char>(name[i]);
    }
    target[count] = 0;
}

} // namespace

void GetLocalTime(SYSTEMTIME* time) {
    if (DateOverride()) {
        *time = *DateOverride();
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime clock = now.time();
    time->wYear = static_cast<WORD>(date.year());
    time->wMonth = static_cast<WORD>(date.month());
    time->wDayOfWeek = static_cast<WORD>(date.dayOfWeek() % 7);
    time->wDay = static_cast<WORD>(date.day());
    time->wHour = static_cast<WORD>(clock.hour());
    time->wMinute = static_cast<WORD>(clock.minute());
    time->wSecond = static_cast<WORD>(clock.second());
    time->wMilliseconds = static_cast<WORD>(clock.msec());
}

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* information) {
    const QByteArray zoneId = CurrentZoneId();
    // Nearly every system names its zone by the database's own name, which has a Windows name
    // at once; only another name for it is looked up among the database's links.
    QByteArray name = QTimeZone::ianaIdToWindowsId(zoneId);
    if (name.isEmpty()) {
        const QByteArray canonical = CanonicalZoneId(zoneId);
        name = QTimeZone::ianaIdToWindowsId(canonical);
        if (name.isEmpty()) {
            name = canonical;
        }
    }
    CopyName(information->StandardName, name);

    const QTimeZone zone(zoneId);
    if (!zone.isValid() || !zone.hasDaylightTime()) {
        return TIME_ZONE_ID_UNKNOWN;
    }
    return zone.isDaylightTime(QDateTime::currentDateTime()) ? TIME_ZONE_ID_DAYLIGHT
                                                             : TIME_ZONE_ID_STANDARD;
}

DWORD GetDynamicTimeZoneInformation(DYNAMIC_TIME_ZONE_INFORMATION* information) {
    TIME_ZONE_INFORMATION zone;
    const DWORD kind = GetTimeZoneInformation(&zone);
    std::copy(std::begin(zone.StandardName), std::end(zone.StandardName),
              information->StandardName);
    CopyName(information->TimeZoneKeyName, ZoneIdAsNamed(CurrentZoneId()));
    return kind;
}

void SetTimeZoneTestHook(const char* zoneId) {
    ZoneOverride() = zoneId != nullptr ? std::optional<QByteArray>(zoneId) : std::nullopt;
}

void SetLocalDateTestHook(const SYSTEMTIME* day) {
    if (!day) {
        DateOverride().reset();
        return;
    }
    DateOverride() = SYSTEMTIME{day->wYear, day->wMonth, day->wDayOfWeek, day->wDay, 0, 0, 0, 0};
}
