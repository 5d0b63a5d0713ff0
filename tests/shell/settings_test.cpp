/*
 * Checks how the program's settings travel between the stored settings file and the global
 * AppSettings, at start and at shutdown. Most tests put values in the file, call LoadSettings,
 * look at AppSettings, then save and look at the file again. Since AppSettings, the message box
 * hook, the application palette and the message queue are shared by the whole process, tests reset
 * what they touch. Several checks rest on SaveSettings passing over empty and zero values, which
 * leaves the older stored ones in place.
 */
#include "platform/dialogs/message_box.h"
#include "platform/drawing/bitmap.h"
#include "platform/windows/message_loop.h"
#include "shell/index_bitmaps.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "state/app_settings.h"
#include "state/settings_store.h"
#include "tests/support/test_folders.h"
#include "view/reader_view.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Each test starts with no stored settings and with AppSettings all zero, so a value seen after
// loading comes from the file or from a default, not from an earlier test.
class Settings : public testing::Test {
  protected:
    void SetUp() override {
        RemoveStoredSettings();
        std::memset(&AppSettings, 0, sizeof AppSettings);
    }
    void TearDown() override { RemoveStoredSettings(); }
};

std::vector<MessageBoxRecord> boxes;

// Loads the settings, then shuts down as the program does, and gives the boxes shown.
std::vector<MessageBoxRecord> RunLoadAndShutdown() {
    boxes.clear();
    SetMessageBoxTestHook([](const MessageBoxRecord& box) {
        boxes.push_back(box);
        return IDOK;
    });
    LoadSettings();
    // A nonzero article gives the shutdown something to write, and it differs from the 5 stored by
    // the test of unsaveable settings, so a write that went through would show in the file.
    AppSettings.Lesson = 7;
    SaveAndQuit();
    MSG quit{};
    // SaveAndQuit leaves a quit message in the queue. It is taken out here, or the next message
    // loop in this process would end at once.
    GetMessageW(&quit, nullptr, 0, 0);
    SetMessageBoxTestHook(nullptr);
    return boxes;
}

// A FIFO in the file's place exists but cannot be read as settings. One box for the whole run
// shows that the shutdown does not complain a second time, and the last check shows that the FIFO
// was not replaced by a new file.
TEST_F(Settings, UnreadableSettingsAreToldOnceAndLeftAlone) {
    QDir().mkpath(TestConfigFolder() + "/lumera");
    ASSERT_EQ(mkfifo(QFile::encodeName(TestSettingsFile()).constData(), 0600), 0);
    std::vector<MessageBoxRecord> told = RunLoadAndShutdown();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(std::u16string(told[0].caption), u"Lumera Settings");
    EXPECT_NE(std::u16string(told[0].text).find(u"could not be read"), std::u16string::npos);
    EXPECT_EQ(AppSettings.Flags, DefaultSettingsFlags);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(TestSettingsFile()).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// The file can be read but not written. Loading is therefore silent, the single box comes from
// saving, and the stored 5 is still there although the run set 7.
TEST_F(Settings, SettingsThatCannotBeSavedAreToldOnce) {
    StoreSettingValues("\"Lesson\"=dword:00000005\n");
    ASSERT_TRUE(QFile::setPermissions(TestSettingsFile(), QFile::ReadOwner));
    const QByteArray before = ReadSettingsFile();
    std::vector<MessageBoxRecord> told = RunLoadAndShutdown();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(std::u16string(told[0].text).find(u"could not be saved"), std::u16string::npos);
    EXPECT_EQ(ReadSettingsFile(), before);
}

TEST_F(Settings, DefaultsWithoutAnyStoredValue) {
    LoadSettings();
    EXPECT_EQ(AppSettings.Flags, 0xD1140040u);
    EXPECT_EQ(AppSettings.Font.FontAsciiBase, 97);
    EXPECT_EQ(AppSettings.Font.FontSize, 0);
    EXPECT_EQ(AppSettings.Font.FontName[0], 0);
    EXPECT_EQ(AppSettings.SearchString[0], 0);
    EXPECT_EQ(AppSettings.Lesson, 0);
    EXPECT_EQ(AppSettings.LastPosition, 0);
    EXPECT_FALSE(QFile::exists(TestSettingsFile())) << "reading writes nothing";
}

TEST_F(Settings, IndexBitmapsLiveFromStartToShutdown) {
    // Bitmaps are counted against this starting number, so any that are already alive do not
    // disturb the check.
    const int before = LiveBitmapCount();
    LoadSettings();
    EXPECT_NE(AppSettings.CollapsedBoxBitmap, nullptr);
    EXPECT_NE(AppSettings.ExpandedBoxBitmap, nullptr);
    EXPECT_NE(AppSettings.EntryPageBitmap, nullptr);
    EXPECT_EQ(LiveBitmapCount(), before + 3);
    SaveAndQuit();
    EXPECT_EQ(LiveBitmapCount(), before);
    EXPECT_EQ(AppSettings.CollapsedBoxBitmap, nullptr);
    MSG quit{};
    // GetMessageW gives 0 only for the quit message. Reading it also empties the queue for later
    // tests.
    EXPECT_EQ(GetMessageW(&quit, nullptr, 0, 0), 0) << "the quit message follows";
}

// Of the 40 letters of the font name 31 are kept, and of the 36 search bytes 33, each leaving room
// for the ending zero. Numbers lose their high bits: 0x12345 becomes 0x2345 in LastPosition, and
// 0x10046 becomes 0x46, which is 70, in Lesson. Flags stored as the text 64 is read as a number.
TEST_F(Settings, StoredValuesAreCutToTheirFields) {
    StoreSettingValues(
        "\"FontName\"=\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn\"\n"
        "\"SearchString\"=hex:41,42,43,44,45,46,47,48,49,4a,4b,4c,4d,4e,4f,50,51,52,53,54,55,"
        "56,57,58,59,5a,61,62,63,64,65,66,67,68,69,6a,00\n"
        "\"LastPosition\"=dword:00012345\n"
        "\"Flags\"=\"64\"\n"
        "\"Lesson\"=dword:00010046\n"
        "\"FontSize\"=dword:0000000e\n");
    LoadSettings();
    EXPECT_EQ(std::u16string(AppSettings.Font.FontName), u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
    EXPECT_EQ(std::strlen(AppSettings.SearchString), 33u);
    EXPECT_EQ(AppSettings.LastPosition, 0x2345);
    EXPECT_EQ(AppSettings.Flags, 64u);
    EXPECT_EQ(AppSettings.Lesson, 70);
    EXPECT_EQ(AppSettings.Font.FontSize, 14);

    SaveSettings();
    // Saving writes back the cut name, and Flags, which was stored as text, returns as a dword: 64
    // is 0x40.
    EXPECT_TRUE(ReadSettingsFile().contains("\"FontName\"=\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde\""));
    EXPECT_TRUE(ReadSettingsFile().contains("\"Flags\"=dword:00000040"));
}

TEST_F(Settings, APinnedArticleThatIsNotThereIsNotPinned) {
    // 12 is an article, 0x3d (61) is not. The third case sets all the flag bits but stores no
    // article, so Lesson stays 0 and the pin is dropped. In the last case the article is cut to 16
    // bits before it is judged, so 0x10001 counts as 1.
    const struct {
        const char* stored;
        bool pinned;
    } cases[] = {
        {"\"Lesson\"=dword:0000000c\n\"Flags\"=dword:d1140044\n", true},
        {"\"Lesson\"=dword:0000003d\n\"Flags\"=dword:d1140044\n", false},
        {"\"Flags\"=dword:ffffffff\n", false},
        {"\"Lesson\"=dword:00010001\n\"Flags\"=dword:d1140044\n", true}, // its low 16 bits: 1
    };
    for (const auto& c : cases) {
        StoreSettingValues(c.stored);
        LoadSettings();
        EXPECT_EQ((AppSettings.Flags & PinnedArticle) != 0, c.pinned) << c.stored;
    }
}

TEST_F(Settings, AFontSizeNoDialogOffersIsNotChosenAndStaysStored) {
    // These are 1000000, -1 and the largest LONG, the last one as text. Each loads as 0, the
    // unchosen size, and because saving skips a zero size the stored value survives unchanged.
    for (const char* stored : {"dword:000f4240", "dword:ffffffff", "\"2147483647\""}) {
        SCOPED_TRACE(stored);
        StoreSettingValues((std::string("\"FontSize\"=") + stored + "\n").c_str());
        LoadSettings();
        EXPECT_EQ(AppSettings.Font.FontSize, 0);
        SaveSettings();
        EXPECT_TRUE(ReadSettingsFile().contains((std::string("\"FontSize\"=") + stored).c_str()));
    }
}

TEST_F(Settings, ShutdownWritesOnlyWhatItsConditionsAllow) {
    StoreSettingValues(
        "\"SearchString\"=hex:6f,6c,64,00\n\"FontName\"=\"Old\"\n\"FontSize\"=dword:9\n"
        "\"FontAsciiBase\"=dword:41\n\"Lesson\"=dword:5\n\"LastPosition\"=dword:7\n");
    AppSettings.Flags = 0x40;
    // Flags is written even so; the other values keep what was stored, which the reads below
    // confirm.
    SaveSettings(); // empty text, zero numbers, no view
    EXPECT_EQ(ReadSettingNumber(u"Flags", 0), 0x40);
    EXPECT_EQ(ReadSettingNumber(u"FontSize", 0), 9);
    EXPECT_EQ(ReadSettingNumber(u"FontAsciiBase", 0), 0x41);
    EXPECT_EQ(ReadSettingNumber(u"Lesson", 0), 5);
    EXPECT_EQ(ReadSettingNumber(u"LastPosition", 0), 7);
    LoadSettings();
    EXPECT_STREQ(AppSettings.SearchString, "old");
    EXPECT_EQ(std::u16string(AppSettings.Font.FontName), u"Old");

    std::strcpy(AppSettings.SearchString, "new");
    AppSettings.Font.FontSize = 12;
    AppSettings.Lesson = 33;
    ReaderView view{};
    view.ScrollPos = 21;
    AppSettings.View = &view; // the reading position is the main view's
    SaveSettings();
    EXPECT_EQ(ReadSettingNumber(u"LastPosition", 0), 21);
    // Clearing everything proves that the values below come from the file. It also drops the
    // pointer to the local view before that view goes out of scope.
    std::memset(&AppSettings, 0, sizeof AppSettings);
    LoadSettings();
    EXPECT_STREQ(AppSettings.SearchString, "new");
    EXPECT_EQ(AppSettings.Font.FontSize, 12);
    EXPECT_EQ(AppSettings.Lesson, 33);
}

// 0 and 1 are the reader's own choice; anything else follows the desktop's palette, dark or
// light, as the first start does.
TEST_F(Settings, NightColorsFollowTheDesktopUntilTheReaderChooses) {
    const QPalette before = QGuiApplication::palette();
    const QColor light(239, 239, 239);
    const QColor dark(53, 53, 53);
    // The stored 0 is paired with a dark desktop and the stored 1 with a light one, so the
    // reader's choice has to win against the palette. A missing value and the unknown 7 are both
    // kept as 2, and the desktop decides.
    const struct {
        const char* stored;
        QColor window;
        bool night;
        DWORD kept;
    } cases[] = {
        {"", light, false, 2},
        {"", dark, true, 2},
        {"\"NightColors\"=dword:0\n", dark, false, 0},
        {"\"NightColors\"=dword:1\n", light, true, 1},
        {"\"NightColors\"=dword:7\n", dark, true, 2},
    };
    for (const auto& c : cases) {
        RemoveStoredSettings();
        std::memset(&AppSettings, 0, sizeof AppSettings);
        StoreSettingValues(c.stored);
        QPalette palette = before;
        palette.setColor(QPalette::Window, c.window);
        QGuiApplication::setPalette(palette);
        LoadSettings();
        // Each load creates the index bitmaps, and the memset of the next pass would lose their
        // handles, so they are deleted here.
        DeleteIndexBitmaps();
        EXPECT_EQ((AppSettings.TransientFlags & NightColorsShown) != 0, c.night) << c.stored;
        EXPECT_EQ(AppSettings.NightColors, c.kept) << c.stored;
    }
    QGuiApplication::setPalette(before);
    SaveSettings();
    // The last case left 2 in AppSettings. The fallback of -1 would show a value that was not
    // written.
    EXPECT_EQ(ReadSettingNumber(u"NightColors", -1), 2);
}

TEST_F(Settings, ValuesAreWrittenInTheirOrder) {
    std::strcpy(AppSettings.SearchString, "s");
    // Four bytes are two units, the letter and its ending zero.
    std::memcpy(AppSettings.Font.FontName, u"F", 4);
    AppSettings.Font.FontSize = 1;
    AppSettings.Font.FontAsciiBase = 97;
    AppSettings.Flags = DefaultSettingsFlags;
    AppSettings.Lesson = 2;
    SaveSettings();
    QByteArray text = ReadSettingsFile();
    const char* order[] = {"\"SearchString\"",  "\"FontName\"", "\"FontSize\"",
                           "\"FontAsciiBase\"", "\"Flags\"",    "\"Lesson\""};
    // indexOf gives -1 for a missing name, so starting at -1 makes a value that was not written
    // fail as well as one out of order.
    qsizetype previous = -1;
    for (const char* name : order) {
        qsizetype at = text.indexOf(name);
        EXPECT_GT(at, previous) << name;
        previous = at;
    }
}

} // namespace
