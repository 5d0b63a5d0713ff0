/*
 * Runs the program's WinMain inside the test process and checks what a start shows, returns and
 * leaves in the settings file. Because WinMain returns only when its message loop ends, a test
 * first queues a zero timer, which fires inside that loop and closes the window. Message boxes go
 * to a recording hook. The out-of-memory paths end the process, so they run in a child process and
 * are judged by its exit code and by the file it leaves.
 */
#include "calendar/this_week.h"
#include "platform/dialogs/message_box.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/system/allocation.h"
#include "platform/system/system_info.h"
#include "platform/windows/window.h"
#include "shell/main_window.h"
#include "state/alloc_or_abort.h"
#include "state/app_settings.h"
#include "tests/support/menu_items.h"
#include "tests/support/test_folders.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstring>
#include <vector>

namespace {

std::vector<MessageBoxRecord> boxes;

int RecordBox(const MessageBoxRecord& box) {
    boxes.push_back(box);
    return IDOK;
}

class Startup : public testing::Test {
  protected:
    void SetUp() override {
        RemoveStoredSettings();
        boxes.clear();
        SetMessageBoxTestHook(RecordBox);
    }
    void TearDown() override {
        SetMessageBoxTestHook(nullptr);
        // The platform id is shared by the process. Left at the old family, it would make the next
        // WinMain refuse to start.
        SetPlatformIdForTests(VER_PLATFORM_WIN32_NT);
        RemoveStoredSettings();
    }
};

int visibleBefore = 0;

int VisibleWindows() {
    int count = 0;
    // The list of top-level widgets includes hidden ones, so only visible ones are counted.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->isVisible() ? 1 : 0;
    }
    return count;
}

TEST_F(Startup, RefusesTheOldWindowsFamily) {
    // A file holding just its header gives the comparison below something to notice: a refused
    // start must neither add values nor rewrite it.
    WriteSettingsFile("Windows Registry Editor Version 5.00\n");
    const QByteArray before = ReadSettingsFile();
    SetPlatformIdForTests(VER_PLATFORM_WIN32_WINDOWS);
    visibleBefore = VisibleWindows();
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOWNORMAL), -1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(std::u16string(boxes[0].caption), u"Orvanta");
    EXPECT_EQ(std::u16string(boxes[0].text),
              u"This Application does NOT run on:\n\n\tWINDOWS 95\n\tWINDOWS 98\n\tWINDOWS ME\n");
    EXPECT_EQ(boxes[0].type, MB_ICONERROR);
    EXPECT_EQ(VisibleWindows(), visibleBefore);
    EXPECT_EQ(ReadSettingsFile(), before);
}

// The text must match exactly, with the ampersand that marks the access key. Gives null when no
// menu has such an item.
QAction* MenuItem(QWidget* frame, const QString& text) {
    for (QMenu* menu : OpenedMenus(frame)) {
        for (QAction* item : menu->actions()) {
            if (item->text() == text) {
                return item;
            }
        }
    }
    return nullptr;
}

// The whole run in this process: start, File > Exit, and what the next start will find.
TEST_F(Startup, ExitSavesFlagsAndPlacement) {
    bool exitFound = false;
    // The timer is set before WinMain but fires only once its loop handles events, when the main
    // window already exists. exitFound carries the result out of the lambda.
    QTimer::singleShot(0, [&] {
        HWND window = FindWindowW(u"Lumera", u"Lumera");
        QWidget* frame = WidgetForWindow(window);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Lumera"));
        QAction* exit = MenuItem(frame, QStringLiteral("E&xit"));
        exitFound = exit != nullptr;
        if (exit) {
            exit->trigger();
        }
    });
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, SW_SHOWDEFAULT), 0);
    ASSERT_TRUE(exitFound);
    EXPECT_TRUE(boxes.empty());
    QByteArray text = ReadSettingsFile();
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\n"));
    EXPECT_TRUE(text.contains("\"Flags\"=dword:d1140040\n")) << text.constData();
    // The run starts with SW_SHOWDEFAULT, yet the placement is stored as 1, SW_SHOWNORMAL.
    for (const char* name :
         {"\"Top\"=", "\"Left\"=", "\"Width\"=", "\"Height\"=", "\"showCmd\"=dword:00000001"}) {
        EXPECT_TRUE(text.contains(name)) << name;
    }
    EXPECT_TRUE(text.contains("\"FontAsciiBase\"=dword:00000061"));
    EXPECT_TRUE(text.contains("\"Lesson\"=dword:")) << "this week's article";
}

TEST_F(Startup, OutOfMemorySavesOnceTheSettingsAreRead) {
    // EXPECT_EXIT runs the block in a child process, so the failing allocator and the changed
    // settings never reach this one; only files do. With no shutdown function set, running out of
    // memory ends the program without saving.
    EXPECT_EXIT(
        {
            SetOutOfMemoryShutdown(nullptr);
            FailAllocationsAfter(0);
            AllocOrAbort(16);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_FALSE(QFile::exists(TestSettingsFile())) << "nothing is written while loading";

    // With SaveAndQuit set, the same failure saves first. The 0x40 exists only in the child's
    // memory, so finding it in the file proves that the child wrote it.
    EXPECT_EXIT(
        {
            AppSettings.Flags = 0x40;
            SetOutOfMemoryShutdown(SaveAndQuit);
            FailAllocationsAfter(0);
            AllocOrAbort(16);
            std::_Exit(9); // not reached
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(ReadSettingsFile().contains("\"Flags\"=dword:00000040"));
}

TEST_F(Startup, OutOfMemoryTellsTheReader) {
    EXPECT_EXIT(
        {
            SetMessageBoxTestHook([](const MessageBoxRecord& box) {
                // The hook ends the child itself: 0 when text, caption, type and missing owner all
                // match, 5 otherwise.
                if (std::u16string(box.text) == u"There is not enough memory, aborting" &&
                    std::u16string(box.caption) == u"Error" && box.type == MB_ICONERROR &&
                    !box.owner) {
                    std::_Exit(0);
                }
                std::_Exit(5);
                // Not reached, but it gives the lambda the int result that the hook needs.
                return IDOK;
            });
            FailAllocationsAfter(0);
            AllocOrAbort(16);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace

namespace {

// The menu entry's "This Week" action starts the reader on this week's article even when the
// reader had pinned another one; a plain start keeps the pinned one.
TEST_F(Startup, ThisWeekAskedForReplacesThePinnedArticle) {
    const CivilDate today = TodayLocalDate();
    const WORD thisWeek = ThisWeeksArticle(DayNumberFromCivil(today.month, today.day, today.year));
    // The pinned article must differ from this week's, or the two starts could not be told apart:
    // it is 7, or 8 when this week's is 7. It is stored as eight hex digits, such as 00000007.
    const WORD pinned = thisWeek == 7 ? 8 : 7;
    for (const char* commandLine : {"", "--this-week"}) {
        WriteSettingsFile(QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                         "[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\n"
                                         "\"Flags\"=dword:d1140044\n\"Lesson\"=dword:%1\n")
                              .arg(pinned, 8, 16, QLatin1Char('0'))
                              .toLatin1());
        QTimer::singleShot(0, [] { DestroyWindow(FindWindowW(u"Lumera", u"Lumera")); });
        // WinMain takes a writable command line, so the literal is copied together with its ending
        // zero.
        std::vector<char> line(commandLine, commandLine + std::strlen(commandLine) + 1);
        EXPECT_EQ(WinMain(nullptr, nullptr, line.data(), SW_SHOWDEFAULT), 0);
        const bool asked = *commandLine != 0;
        EXPECT_EQ(AppSettings.Lesson, asked ? thisWeek : pinned) << commandLine;
        // Asking for this week's article also removes the pin, while a plain start keeps both the
        // pin and the article.
        EXPECT_EQ((AppSettings.Flags & PinnedArticle) != 0, !asked) << commandLine;
    }
}

} // namespace
