/*
 * Decides between the Israel and diaspora schedules and words the reason for the reader. A stored
 * choice wins and the time zone is not even read; without one, the zone's standard name decides.
 * Nothing is cached, so a stored change takes effect at the next call.
 */
#include "calendar/schedule_choice.h"
#include "platform/system/local_time.h"
#include "state/app_settings.h"
#include "state/settings_store.h"

namespace {

constexpr const WCHAR* ChoiceValue = u"Israel";

char32_t AsciiLower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Only ASCII letters compare without case; the zone names are plain ASCII.
bool StartsWithIgnoringCase(const WCHAR* text, const char* prefix) {
    // The loop ends with the prefix, so longer text still matches. Shorter text fails at its
    // terminator and is not read beyond it.
    for (; *prefix != 0; ++text, ++prefix) {
        if (*text == 0 || AsciiLower(*text) != AsciiLower(static_cast<unsigned char>(*prefix))) {
            return false;
        }
    }
    return true;
}

} // namespace

ScheduleChoice StoredScheduleChoice() {
    // A missing value and a stored 0 differ: the first leaves the decision to the time zone, the
    // second fixes the diaspora.
    const std::optional<LONG> stored = ReadStoredRegistryNumber(MakerKeyPath, ChoiceValue);
    if (!stored.has_value()) {
        return ScheduleChoice::TimeZone;
    }
    return *stored != 0 ? ScheduleChoice::Israel : ScheduleChoice::Diaspora;
}

bool StoreScheduleChoice(ScheduleChoice choice) {
    if (choice == ScheduleChoice::TimeZone) {
        return DeleteRegistryValue(MakerKeyPath, ChoiceValue) != FALSE;
    }
    return WriteRegistryNumber(MakerKeyPath, ChoiceValue,
                               choice == ScheduleChoice::Israel ? 1 : 0) != FALSE;
}

ScheduleInForce CurrentSchedule() {
    const ScheduleChoice choice = StoredScheduleChoice();
    if (choice != ScheduleChoice::TimeZone) {
        return {choice == ScheduleChoice::Israel, false, {}};
    }
    DYNAMIC_TIME_ZONE_INFORMATION zone;
    GetDynamicTimeZoneInformation(&zone);
    // The standard name is compared, not the daylight one, so the answer does not change with the
    // season.
    const bool israel = StartsWithIgnoringCase(zone.StandardName, "Israel") ||
                        StartsWithIgnoringCase(zone.StandardName, "Jerusalem");
    return {israel, true, zone.TimeZoneKeyName};
}

std::u16string ScheduleDescription(const ScheduleInForce& schedule) {
    std::u16string text = schedule.Israel ? u"Israel schedule" : u"Diaspora schedule";
    // This test comes first because a stored choice leaves Zone empty too.
    if (!schedule.FromTimeZone) {
        return text + u", as chosen";
    }
    if (schedule.Zone.empty()) {
        return text + u", from the time zone, which has no name";
    }
    return text + u", from the time zone " + schedule.Zone;
}
