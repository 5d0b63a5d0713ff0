#include "platform/system/local_time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string StandardNameFor(const char* zoneId) {
    SetTimeZoneTestHook(zoneId);
    TIME_ZONE_INFORMATION information;
    GetTimeZoneInformation(&information);
    SetTimeZoneTestHook(nullptr);
    return information.StandardName;
}

TEST(TimeZoneName, WindowsStyleNameOrTheZoneId) {
    EXPECT_EQ(StandardNameFor("Asia/Jerusalem"), u"Israel Standard Time");
    EXPECT_EQ(StandardNameFor("Europe/London"), u"GMT Standard Time");
    EXPECT_EQ(StandardNameFor("Nowhere/Special"), u"Nowhere/Special");
    EXPECT_EQ(StandardNameFor("An/Unusually/Long/Zone/Name/Beyond/Room"),
              u"An/Unusually/Long/Zone/Name/Bey"); // cut to 31 units
}

TEST(TimeZoneName, TheZoneIsraelStillBeginsWithIsrael) {
    EXPECT_EQ(StandardNameFor("Israel").substr(0, 6), u"Israel");
}

// Every name of a zone gives that zone's Windows name: its other names, a TZ of ":name", a path
// into the zone database.
TEST(TimeZoneName, OtherNamesOfAZoneGiveItsName) {
    for (const char* zone : {"Asia/Tel_Aviv", "Israel", ":Asia/Tel_Aviv", ":Asia/Jerusalem",
                             "/usr/share/zoneinfo/Israel", "/usr/share/zoneinfo/Asia/Jerusalem"}) {
        EXPECT_EQ(StandardNameFor(zone), u"Israel Standard Time") << zone;
    }
    EXPECT_EQ(StandardNameFor("GB"), u"GMT Standard Time");
}

// The zone's own id is the one it was named by, not the database's other name for it; only a
// TZ's form of it is undone.
TEST(TimeZoneName, TheZonesOwnIdAsNamed) {
    const struct {
        const char* zone;
        const char16_t* id;
    } cases[] = {
        {"America/New_York", u"America/New_York"},
        {"Asia/Tel_Aviv", u"Asia/Tel_Aviv"},
        {":Asia/Jerusalem", u"Asia/Jerusalem"},
        {"/usr/share/zoneinfo/Asia/Jerusalem", u"Asia/Jerusalem"},
        {"/nowhere/Zone", u"/nowhere/Zone"},
        {"Nowhere/Special", u"Nowhere/Special"},
    };
    for (const auto& c : cases) {
        SetTimeZoneTestHook(c.zone);
        DYNAMIC_TIME_ZONE_INFORMATION information;
        GetDynamicTimeZoneInformation(&information);
        SetTimeZoneTestHook(nullptr);
        EXPECT_EQ(std::u16string(information.TimeZoneKeyName), c.id) << c.zone;
        EXPECT_EQ(std::u16string(information.StandardName), StandardNameFor(c.zone)) << c.zone;
    }
}

TEST(TimeZoneName, ALongIdIsCutToItsRoom) {
    const std::string longest(200, 'z');
    SetTimeZoneTestHook(longest.c_str());
    DYNAMIC_TIME_ZONE_INFORMATION information;
    GetDynamicTimeZoneInformation(&information);
    SetTimeZoneTestHook(nullptr);
    EXPECT_EQ(std::u16string(information.TimeZoneKeyName), std::u16string(127, u'z'));
}

} // namespace
