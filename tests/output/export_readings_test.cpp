// File > Export Readings with the file chooser answered by the test: the name offered, a file
// written whole, a cancel that does nothing, and a place that cannot be written reported in a
// box with nothing left there.
#include "calendar/schedule_choice.h"
#include "output/export_readings.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/local_time.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Serves as the hook's context and carries data both ways: the test sets answer beforehand, and
// Answer fills in offered and flags.
struct Chooser {
    std::u16string offered; // what the program offered
    std::u16string answer;  // the path the reader gives; empty to cancel
    DWORD flags = 0;
};

// Kept outside the fixture because the message box hook is a lambda without captures and can reach
// only globals. SetUp empties it for each test.
std::vector<MessageBoxRecord> boxes;

// Plays the save dialog. lpstrFile works in both directions: it holds the proposed name on entry
// and the chosen path on return, so the proposal has to be saved before it is overwritten.
BOOL Answer(OPENFILENAMEW* dialog, void* context) {
    auto* chooser = static_cast<Chooser*>(context);
    chooser->offered = dialog->lpstrFile;
    chooser->flags = dialog->Flags;
    if (chooser->answer.empty()) {
        return FALSE;
    }
    std::copy(chooser->answer.begin(), chooser->answer.end() + 1, dialog->lpstrFile);
    return TRUE;
}

class ExportReadingsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Settings go into the temporary folder, so a stored schedule choice neither touches the
        // user's own nor reaches the next test.
        setenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData(), 1);
        // The third field of SYSTEMTIME is the weekday and the fourth the day: Tuesday, 6 June
        // 2006, which falls in the Hebrew year 5766 of the offered names.
        const SYSTEMTIME tuesday{2006, 6, 2, 6, 0, 0, 0, 0};
        SetLocalDateTestHook(&tuesday);
        SetTimeZoneTestHook("America/New_York");
        SetSaveFileTestHook(Answer, &chooser);
        boxes.clear();
        SetMessageBoxTestHook([](const MessageBoxRecord& box) {
            boxes.push_back(box);
            return IDOK;
        });
    }
    // The hooks are global to the program and are taken out so that other tests get the real
    // behaviour.
    void TearDown() override {
        SetSaveFileTestHook(nullptr, nullptr);
        SetMessageBoxTestHook(nullptr);
        SetTimeZoneTestHook(nullptr);
        SetLocalDateTestHook(nullptr);
    }

    std::u16string PathOf(const char* name) const {
        return QDir(folder.path()).filePath(QString::fromLatin1(name)).toStdU16String();
    }

    // A file that cannot be opened reads as empty, so callers check for content before they look
    // into it.
    static QByteArray Contents(const std::u16string& path) {
        QFile file(QString::fromStdU16String(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    Chooser chooser;
};

TEST_F(ExportReadingsTest, OffersTheYearsFileAndWritesItWhole) {
    ASSERT_TRUE(StoreScheduleChoice(ScheduleChoice::Israel));
    chooser.answer = PathOf("readings.ics");
    ExportReadings(nullptr);
    EXPECT_EQ(chooser.offered, u"Readings 5766 Israel.ics");
    // The question about replacing an existing file is left to the chooser.
    EXPECT_TRUE(chooser.flags & OFN_OVERWRITEPROMPT);
    const QByteArray written = Contents(chooser.answer);
    EXPECT_FALSE(written.isEmpty());
    // iCalendar lines end in CR LF on every platform, so the bytes are compared as they stand.
    EXPECT_TRUE(written.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(written.contains("SUMMARY:Behaalosecha\r\n"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportReadingsTest, CancelWritesNothing) {
    ExportReadings(nullptr);
    // With no schedule stored the name falls back to Diaspora.
    EXPECT_EQ(chooser.offered, u"Readings 5766 Diaspora.ics");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportReadingsTest, AnUnwritablePlaceIsReportedAndLeftAlone) {
    // One path lies in a folder that does not exist; the other is the temporary folder itself,
    // which cannot be opened as a file.
    for (const std::u16string& place : {PathOf("missing/readings.ics"), PathOf("")}) {
        boxes.clear();
        chooser.answer = place;
        ExportReadings(nullptr);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(std::u16string(boxes[0].caption), u"Error");
        // The message has to name the place that failed.
        EXPECT_NE(std::u16string(boxes[0].text).find(place), std::u16string::npos);
    }
    // Neither attempt may leave a partial file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(ExportReadingsTest, AClockOutsideTheCalendarsYearsIsReported) {
    // The first day of the year 3000, one day past the range named in the message.
    const SYSTEMTIME farAway{3000, 1, 3, 1, 0, 0, 0, 0};
    SetLocalDateTestHook(&farAway);
    chooser.answer = PathOf("readings.ics");
    ExportReadings(nullptr);
    EXPECT_EQ(chooser.offered, u""); // the chooser was not opened
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(std::u16string(boxes[0].text).find(u"1800 to 2999"), std::u16string::npos);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
}

} // namespace
