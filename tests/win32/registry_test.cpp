// The settings' values go through the real registry, under a key of the test's own.
#include "platform/settings/registry.h"
#include "state/settings_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

// Two calls of the system's, to tell Wine, whose transaction manager takes transactions but writes
// at once and cannot roll them back.
extern "C" __declspec(dllimport) void* __stdcall GetModuleHandleW(const wchar_t* name);
extern "C" __declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);

namespace {

bool TransactionsRollBack() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr;
}

constexpr const WCHAR* TestKeyPath = u"Software\\Brannick\\LumeraRegistryTest";

class RealRegistry : public testing::Test {
  protected:
    void SetUp() override {
        DWORD disposition = 0;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, TestKeyPath, 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                                  &disposition),
                  ERROR_SUCCESS);
        // Both outcomes are right: TearDown closes the handle but does not delete the key, so a
        // first run creates it and later runs find it with its old values.
        EXPECT_TRUE(disposition == REG_CREATED_NEW_KEY || disposition == REG_OPENED_EXISTING_KEY);
    }
    void TearDown() override { RegCloseKey(key); }

    HKEY key = nullptr;
};

TEST_F(RealRegistry, EachKindOfValueComesBackAsStored) {
    const DWORD number = 0xC0FFEE;
    // An array and not a pointer, so that sizeof gives the bytes with the terminator: 15
    // characters and the zero make 16 units, or 32 bytes. REG_SZ data is stored with its
    // terminator, and the size read back must be the same 32.
    const WCHAR text[] = u"Times New Roman";
    // Zeros in the middle and at the end show that binary data is kept by its length and not cut
    // at a zero.
    const std::array<BYTE, 5> bytes{1, 0, 255, 7, 0};
    ASSERT_EQ(RegSetValueExW(key, u"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                             sizeof number),
              ERROR_SUCCESS);
    ASSERT_EQ(
        RegSetValueExW(key, u"Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text),
        ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, u"Bytes", 0, REG_BINARY, bytes.data(), bytes.size()),
              ERROR_SUCCESS);

    // A second handle on the same path sees them, with their types and sizes.
    HKEY reopened = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, TestKeyPath, 0, KEY_READ, &reopened), ERROR_SUCCESS);
    DWORD type = REG_NONE;
    DWORD read = 0;
    // The size works both ways: it goes in as the buffer's capacity and comes out as the length of
    // the data. It therefore has to be set again before a query with another buffer.
    DWORD size = sizeof read;
    EXPECT_EQ(RegQueryValueExW(reopened, u"number", nullptr, &type, reinterpret_cast<BYTE*>(&read),
                               &size),
              ERROR_SUCCESS); // names compare without case
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(read, number);

    WCHAR readText[32] = {};
    size = sizeof readText;
    EXPECT_EQ(RegQueryValueExW(reopened, u"Text", nullptr, &type, reinterpret_cast<BYTE*>(readText),
                               &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, sizeof text);
    EXPECT_EQ(std::u16string(readText), text);

    std::array<BYTE, 5> readBytes{};
    size = 0;
    // With no buffer the query still succeeds and puts the needed length, 5, into size.
    EXPECT_EQ(RegQueryValueExW(reopened, u"Bytes", nullptr, &type, nullptr, &size),
              ERROR_SUCCESS); // the size alone
    EXPECT_EQ(size, bytes.size());
    // A capacity of 2 cannot hold the 5 bytes: the query reports ERROR_MORE_DATA and replaces the
    // 2 with the length needed.
    DWORD tooSmall = 2;
    EXPECT_EQ(RegQueryValueExW(reopened, u"Bytes", nullptr, &type, readBytes.data(), &tooSmall),
              ERROR_MORE_DATA);
    EXPECT_EQ(tooSmall, bytes.size());
    // size still holds the 5 from the query without a buffer, which is exactly the capacity of
    // readBytes.
    EXPECT_EQ(RegQueryValueExW(reopened, u"Bytes", nullptr, &type, readBytes.data(), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(readBytes, bytes);
    RegCloseKey(reopened);
}

TEST_F(RealRegistry, MissingKeysAndValuesAreReportedAsMissing) {
    DWORD size = 0;
    // No test may ever store this name, because values under the key outlive the run.
    EXPECT_EQ(RegQueryValueExW(key, u"NeverWritten", nullptr, nullptr, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
    HKEY missing = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Brannick\\NoSuchKeyHere", 0, KEY_READ,
                            &missing),
              ERROR_FILE_NOT_FOUND);
}

// The values saved at shutdown are one batch: inside it, reads see its writes; a batch whose
// writes all succeed stores them, and one with a failed write stores none.
TEST(RegistryBatch, StoresAllOrNothing) {
    ASSERT_TRUE(WriteRegistryNumber(TestKeyPath, u"First", 1));
    ASSERT_TRUE(WriteRegistryNumber(TestKeyPath, u"Second", 1));

    BeginRegistryBatch();
    EXPECT_TRUE(WriteRegistryNumber(TestKeyPath, u"First", 2));
    BeginRegistryBatch(); // nested: only the outermost end stores
    EXPECT_TRUE(WriteRegistryNumber(TestKeyPath, u"Second", 2));
    EXPECT_EQ(EndRegistryBatch(), ERROR_SUCCESS);
    EXPECT_EQ(ReadRegistryNumber(TestKeyPath, u"First", 0), 2) << "read inside the batch";
    EXPECT_EQ(EndRegistryBatch(), ERROR_SUCCESS);
    EXPECT_EQ(ReadRegistryNumber(TestKeyPath, u"First", 0), 2);
    EXPECT_EQ(ReadRegistryNumber(TestKeyPath, u"Second", 0), 2);

    BeginRegistryBatch();
    EXPECT_TRUE(WriteRegistryNumber(TestKeyPath, u"First", 3));
    const DWORD value = 3;
    EXPECT_NE(RegSetValueExW(nullptr, u"Second", 0, REG_DWORD,
                             reinterpret_cast<const BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
    EXPECT_NE(EndRegistryBatch(), ERROR_SUCCESS) << "a failed write fails the batch";
    EXPECT_EQ(ReadRegistryNumber(TestKeyPath, u"Second", 0), 2);
    if (!TransactionsRollBack()) {
        GTEST_SKIP() << "the system's transactions cannot be rolled back";
    }
    EXPECT_EQ(ReadRegistryNumber(TestKeyPath, u"First", 0), 2) << "nothing of it is stored";
}

// The program's own values live where other programs and the reader look for them.
TEST(ProgramSettings, LandUnderTheProgramsKey) {
    // Written through the settings store but read back with plain registry calls, so a wrong path
    // or type in the store would show.
    ASSERT_TRUE(WriteSettingNumber(u"RegistryTestNumber", 1234));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Brannick\\Lumera", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = REG_NONE;
    EXPECT_EQ(RegQueryValueExW(key, u"RegistryTestNumber", nullptr, &type,
                               reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(value, 1234u);
    RegCloseKey(key);
    // The 0 passed here differs from the stored 1234, so getting 1234 proves that the value was
    // really read.
    EXPECT_EQ(ReadSettingNumber(u"RegistryTestNumber", 0), 1234);
}

} // namespace
