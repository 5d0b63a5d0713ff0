// What the program asks the system about itself and its place: the family of the system, its
// typefaces, and the time zone that chooses the schedule.
#include "calendar/this_week.h"
#include "platform/drawing/font_enumeration.h"
#include "platform/system/local_time.h"
#include "platform/system/system_info.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

    // Windows' zones have no id but the name of their key, which is what the year's title shows.
    DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
    EXPECT_LE(GetDynamicTimeZoneInformation(&dynamic), TIME_ZONE_ID_DAYLIGHT);
    EXPECT_EQ(std::u16string(dynamic.StandardName), name);
    const std::u16string key(dynamic.TimeZoneKeyName);
    EXPECT_FALSE(key.empty());
    EXPECT_LT(key.size(), 128u);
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

// The system reports a face once for each of its styles; the face list wants each face once, in
// the order the system first named it.
TEST(FontFaces, EveryFaceIsReportedOnceInTheSystemsOrder) {
    std::vector<std::u16string> faces;
    auto collect = [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
        reinterpret_cast<std::vector<std::u16string>*>(data)->emplace_back(font->lfFaceName);
        return 1;
    };
    EXPECT_EQ(EnumFontsW(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&faces)), 1);
    ASSERT_FALSE(faces.empty());
    std::set<std::u16string> seen;
    for (const auto& face : faces) {
        std::u16string capitals;
        for (char16_t unit : face) {
            capitals += unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 32) : unit;
        }
        EXPECT_TRUE(seen.insert(capitals).second) << "reported twice";
    }

    std::vector<std::u16string> one;
    EnumFontsW(nullptr, faces.front().c_str(), collect, reinterpret_cast<LPARAM>(&one));
    EXPECT_FALSE(one.empty()) << "a face asked for by name is reported";
}
