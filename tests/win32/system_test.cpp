// What the program asks the system about itself and its place: the family of the system, and the
// time zone that chooses the schedule.
#include "calendar/this_week.h"
#include "platform/local_time.h"
#include "platform/system_info.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SystemVersion, TheSystemIsOfTheNtFamilyAndATooShortRecordIsRefused) {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    ASSERT_TRUE(GetVersionExA(&version));
    EXPECT_EQ(version.dwPlatformId, VER_PLATFORM_WIN32_NT);
    EXPECT_GE(version.dwMajorVersion, 5u);

    OSVERSIONINFOA shortRecord{};
    shortRecord.dwOSVersionInfoSize = sizeof shortRecord - 1;
    EXPECT_FALSE(GetVersionExA(&shortRecord));
}

TEST(TimeZone, TheSystemNamesItsZone) {
    TIME_ZONE_INFORMATION zone{};
    DWORD kind = GetTimeZoneInformation(&zone);
    EXPECT_LE(kind, TIME_ZONE_ID_DAYLIGHT);
    std::u16string name(zone.StandardName);
    EXPECT_FALSE(name.empty());
    EXPECT_LT(name.size(), 32u);
}

// The system's own names for the zones, as the schedule reads them.
TEST(TimeZone, IsraelsZonesChooseIsraelsSchedule) {
    const struct {
        const char* zone;
        bool israel;
    } cases[] = {
        {"Israel Standard Time", true},
        {"Jerusalem Standard Time", true},
        {"GMT Standard Time", false},
        {"Eastern Standard Time", false},
    };
    for (const auto& c : cases) {
        SetTimeZoneTestHook(c.zone);
        EXPECT_EQ(IsIsraelSchedule(), c.israel) << c.zone;
    }
    SetTimeZoneTestHook(nullptr);
}

} // namespace
