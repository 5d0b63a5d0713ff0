/*
 * Checks the functions that read and write single settings, against the text of the settings file.
 * The tests either store a hand-written value line and read it through one of the typed readers,
 * or write a value and look at both the file and what comes back. Readers that return a buffer
 * hand it to the caller, who releases it with FreeMemory.
 */
#include "platform/system/allocation.h"
#include "state/settings_store.h"
#include "tests/support/test_folders.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Stored settings are removed on both sides of each test, so a missing value is really missing.
class SettingsStore : public testing::Test {
  protected:
    void SetUp() override { RemoveStoredSettings(); }
    void TearDown() override { RemoveStoredSettings(); }
};

TEST_F(SettingsStore, NumbersReadFromEveryKindOfValue) {
    // The fallback is -5, which no stored value here yields, so it shows that nothing usable was
    // found. In the fourth case 'a' - '0' is 49, and 120 + 49 gives 169. The hex bytes 35,00,37,00
    // are the two units of the text 57, low byte first.
    const struct {
        const char* stored; // the value line for "N", or none
        LONG expected;
    } cases[] = {
        {"\"N\"=dword:0000002a", 42},
        {"\"N\"=dword:ffffffff", -1},
        {"\"N\"=\"12\"", 12},
        {"\"N\"=\"12a\"", 169}, // every unit counts as a digit: 12 * 10 + ('a' - '0')
        {"\"N\"=\"\"", 0},
        {"\"N\"=\"4294967296\"", 0},   // wraps instead of overflowing
        {"\"N\"=hex:35,00,37,00", 57}, // bytes are read as text too
        {"\"N\"=hex(4):01,02", -5},    // a number of the wrong size is no number
        {"\"Other\"=dword:1", -5},     // missing value
        {nullptr, -5},                 // missing key
    };
    for (const auto& c : cases) {
        RemoveStoredSettings();
        if (c.stored) {
            StoreSettingValues(c.stored);
        }
        EXPECT_EQ(ReadSettingNumber(u"N", -5), c.expected) << (c.stored ? c.stored : "no key");
    }
}

TEST_F(SettingsStore, MakerKeyIsReadWhereverItIs) {
    // The key and the value name are stored in other letter cases than those asked for below, and
    // are still found: 0x14 is 20. A name that is not there gives the fallback.
    WriteSettingsFile("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\SOFTWARE\\"
                      "orvanta]\n\"surroundinggutter\"=dword:00000014\n");
    EXPECT_EQ(ReadRegistryNumber(u"software\\Orvanta", u"SurroundingGutter", 10), 20);
    EXPECT_EQ(ReadRegistryNumber(u"software\\Orvanta", u"Israel", 0), 0);
}

TEST_F(SettingsStore, NumbersAndTextRoundTrip) {
    // The value has its top bit set, so it is negative as a LONG; the casts bring the same 32 bits
    // back.
    EXPECT_TRUE(WriteSettingNumber(u"Flags", static_cast<LONG>(0xD1140040)));
    EXPECT_EQ(static_cast<DWORD>(ReadSettingNumber(u"Flags", 0)), 0xD1140040u);
    EXPECT_TRUE(WriteSettingText(u"FontName", u"Courier New"));
    EXPECT_TRUE(ReadSettingsFile().contains("\"FontName\"=\"Courier New\""));
    DWORD size = 0;
    BYTE* raw = ReadSettingBytes(u"FontName", &size);
    EXPECT_EQ(size, 2u * 11 + 2); // the terminating unit is stored
    FreeMemory(raw);
    WCHAR* text = ReadSettingText(u"FontName");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text), u"Courier New");
    FreeMemory(text);
    EXPECT_EQ(ReadSettingText(u"Missing"), nullptr);
}

TEST_F(SettingsStore, TextWithoutItsOwnEndIsStillEnded) {
    // Five bytes are two whole units and a half. The lone 43 is completed by a zero byte to make
    // C, and a whole zero unit follows it.
    StoreSettingValues("\"FontName\"=hex(1):41,00,42,00,43");
    WCHAR* text = ReadSettingText(u"FontName");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text[0], u'A');
    EXPECT_EQ(text[1], u'B');
    EXPECT_EQ(text[2], u'C'); // the odd byte and the added zeros
    EXPECT_EQ(text[3], 0);
    FreeMemory(text);
}

TEST_F(SettingsStore, ByteTextIsCutAndEmptyLeavesTheBuffer) {
    EXPECT_TRUE(WriteSettingByteText(u"SearchString", "Moshe"));
    EXPECT_TRUE(ReadSettingsFile().contains("\"SearchString\"=hex:4d,6f,73,68,65,00"));
    char buffer[4] = "xyz";
    ReadSettingByteText(u"SearchString", buffer, sizeof buffer);
    // Four bytes hold three letters and the ending zero.
    EXPECT_STREQ(buffer, "Mos");

    // Empty has its end as the first byte and None has no bytes at all. Like a missing value, both
    // leave the caller's earlier text alone.
    StoreSettingValues("\"Empty\"=hex:00,41\n\"None\"=hex:\n\"Unended\"=hex:41,42");
    char kept[8] = "old";
    ReadSettingByteText(u"Empty", kept, sizeof kept);
    ReadSettingByteText(u"None", kept, sizeof kept);
    ReadSettingByteText(u"Missing", kept, sizeof kept);
    EXPECT_STREQ(kept, "old");
    ReadSettingByteText(u"Unended", kept, sizeof kept);
    EXPECT_STREQ(kept, "AB");
}

TEST_F(SettingsStore, BlobsOrTheFallback) {
    // The zero in the middle shows that a blob is measured by its stored size and not ended by a
    // zero.
    const BYTE bytes[] = {1, 2, 0, 4};
    EXPECT_TRUE(WriteSettingBlob(u"DevMode", bytes, sizeof bytes));
    DWORD size = 0;
    BYTE* read = ReadSettingBlob(u"DevMode", nullptr, &size);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::memcmp(read, bytes, 4), 0);
    FreeMemory(read);
    BYTE fallback = 0;
    size = 99;
    // The fallback pointer itself comes back, not a copy, and the size is left as it was. Here it
    // points to a local variable, so it must not go to FreeMemory.
    EXPECT_EQ(ReadSettingBlob(u"Missing", &fallback, &size), &fallback);
    EXPECT_EQ(size, 99u);
}

} // namespace
