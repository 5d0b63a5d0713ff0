// Which schedule the reader follows, Israel's or the diaspora's, and why. The reader may fix it
// (Go > Schedule); otherwise the time zone decides. The fixed choice is kept as the value "Israel"
// under the maker's key, 1 for Israel and 0 for the diaspora; without the value the time zone
// decides, and a zone of Israel's gives Israel's schedule.
#pragma once

#include "platform/system/types.h"

#include <string>

enum class ScheduleChoice { TimeZone, Israel, Diaspora };

ScheduleChoice StoredScheduleChoice();
// Stores the choice (removing the value for the time zone's); false when it could not be stored.
bool StoreScheduleChoice(ScheduleChoice choice);

struct ScheduleInForce {
    bool Israel;
    bool FromTimeZone;   // the time zone decided, no choice being stored
    std::u16string Zone; // the zone's own id, when it decided
};

// Asks the system and the registry afresh at every call.
ScheduleInForce CurrentSchedule();

// "Diaspora schedule, from the time zone America/New_York", "Israel schedule, as chosen".
std::u16string ScheduleDescription(const ScheduleInForce& schedule);
