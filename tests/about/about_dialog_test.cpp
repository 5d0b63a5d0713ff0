/*
 * Opens the about dialog for real and checks it from inside. A test puts its checks in `whileOpen`
 * and calls Run, which blocks in the modal loop; the dialog hook then hands the open dialog's
 * handle to those checks, and the dialog has to be closed there for Run to return. Addresses sent
 * to the shell are caught by a second hook and kept in the session, so no browser starts. Controls
 * are looked at both through their window handles and through the Qt widgets behind them.
 */
#include "about/about_dialog.h"
#include "platform/dialogs/button_control.h"
#include "platform/dialogs/message_box.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/system/local_time.h"
#include "platform/system/shell_execute.h"
#include "platform/windows/window_focus.h"
#include "platform/windows/window_subclass.h"
#include "product/product_info.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a test shares with the hooks: the checks to run while the dialog is open, and the addresses
// the shell was asked to open, in order.
struct Session {
    std::function<void(HWND dialog)> whileOpen;
    std::vector<std::u16string> opened;
};
// The hooks are plain functions that capture nothing, so they reach the running test through this
// pointer. It is set only between SetUp and TearDown.
Session* session = nullptr;

// Stands in for the shell: keeps the address and reports success.
BOOL RecordOpen(const WCHAR* address) {
    session->opened.emplace_back(address);
    return TRUE;
}

class AboutDialog : public testing::Test {
  protected:
    void SetUp() override {
        session = &current;
        SetShellOpenTestHook(RecordOpen);
        // The lambda may not capture, hence the detour through `session`. A test must fill
        // `whileOpen` before Run, since calling an empty std::function throws.
        SetDialogTestHook([](HWND dialog, WORD, void*) { session->whileOpen(dialog); }, nullptr);
    }
    // The hooks go first and the pointer last, so that no hook can run with a null session.
    void TearDown() override {
        SetDialogTestHook(nullptr, nullptr);
        SetShellOpenTestHook(nullptr);
        session = nullptr;
    }
    // Returns the value the dialog was ended with, such as IDOK or IDCANCEL, once it has closed.
    INT_PTR Run() {
        return DialogBoxParamW(nullptr, MAKEINTRESOURCEW(AboutDialogTemplate), nullptr,
                               AboutDialogProc, 0);
    }
    Session current;
};

QWidget* LinkWidget(HWND dialog) {
    return WidgetForWindow(GetDlgItem(dialog, LinkControlId));
}

// Text longer than 199 characters would come back cut, as the buffer also holds the closing 0.
std::u16string ItemText(HWND dialog, int id) {
    WCHAR text[200];
    GetDlgItemTextW(dialog, id, text, 200);
    return text;
}

TEST_F(AboutDialog, ShowsTheNoticeAndTheLinkFittedToItsHost) {
    current.whileOpen = [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, CopyrightControlId), ProductCopyright);
        std::u16string host = ItemText(dialog, LinkControlId);
        // With "://" put before it, the host must occur in the site's address, so a text that kept
        // the scheme or lost the host's first letters fails.
        EXPECT_NE(std::u16string(ProductWebSite).find(u"://" + host), std::u16string::npos);

        HWND link = GetDlgItem(dialog, LinkControlId);
        HDC surface = GetDC(link);
        // A new device context starts with a default font, so the link's own font is selected
        // before measuring; otherwise the extent would not match what the link draws. The old font
        // goes back before the context is released.
        HGDIOBJ old =
            SelectObject(surface, reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)));
        SIZE extent{};
        GetTextExtentPoint32W(surface, host.c_str(), static_cast<int>(host.size()), &extent);
        SelectObject(surface, old);
        ReleaseDC(link, surface);
        // The expected size is the text's extent plus one edge on either side, hence twice the
        // metric.
        EXPECT_EQ(LinkWidget(dialog)->width(), extent.cx + 2 * GetSystemMetrics(SM_CXEDGE));
        EXPECT_EQ(LinkWidget(dialog)->height(), extent.cy + 2 * GetSystemMetrics(SM_CYEDGE));

        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        EXPECT_EQ(font.lfUnderline, 1);
        EXPECT_EQ(font.lfWeight, 800);
        EndDialog(dialog, IDOK);
    };
    Run();
}

// The Hebrew date of the Saturday whose reading is this week's, on the day the box opens.
TEST_F(AboutDialog, TellsThisSaturdaysHebrewDate) {
    // The SYSTEMTIME fields run year, month, day of the week (0 is Sunday), day. The third case is
    // Sunday 17 September 2006, whose next Saturday, the 23rd, is already in the new Hebrew year.
    const struct {
        SYSTEMTIME today;
        const char16_t* line;
    } cases[] = {
        {{2006, 6, 2, 6, 0, 0, 0, 0}, u"This Saturday: 14 Sivan 5766"},   // a Tuesday
        {{2006, 6, 6, 10, 0, 0, 0, 0}, u"This Saturday: 14 Sivan 5766"},  // the Saturday itself
        {{2006, 9, 0, 17, 0, 0, 0, 0}, u"This Saturday: 1 Tishrei 5767"}, // into the next year
        {{2008, 3, 2, 4, 0, 0, 0, 0}, u"This Saturday: 1 Adar II 5768"},
    };
    for (const auto& c : cases) {
        // The hook gets a pointer into `cases`, which outlives each Run of the loop.
        SetLocalDateTestHook(&c.today);
        current.whileOpen = [&c](HWND dialog) {
            EXPECT_EQ(ItemText(dialog, ThisSaturdayControlId), c.line);
            EndDialog(dialog, IDOK);
        };
        Run();
    }
    // Puts the real date back for the tests that follow.
    SetLocalDateTestHook(nullptr);
}

TEST_F(AboutDialog, LinkIsDrawnInBlue) {
    current.whileOpen = [](HWND dialog) {
        QImage picture = LinkWidget(dialog)->grab().toImage();
        int blue = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Only pure blue counts. Smoothed letter edges are mixed shades, so the threshold
                // below is kept low.
                blue += picture.pixelColor(x, y) == QColor(0, 0, 255) ? 1 : 0;
            }
        }
        EXPECT_GT(blue, 10);
        EndDialog(dialog, IDOK);
    };
    Run();
}

TEST_F(AboutDialog, TheLinkShowsTheFocus) {
    current.whileOpen = [](HWND dialog) {
        HWND link = GetDlgItem(dialog, LinkControlId);
        QWidget* frame = LinkWidget(dialog)->window();
        QApplication::setActiveWindow(frame); // as the shown dialog is on a screen
        // The link may already have the focus when the box opens; without this the two pictures
        // could be equal.
        LinkWidget(dialog)->clearFocus();
        const QImage before = LinkWidget(dialog)->grab().toImage();
        SetFocus(link);
        ASSERT_TRUE(LinkWidget(dialog)->hasFocus());
        const QImage after = LinkWidget(dialog)->grab().toImage();
        int changed = 0;
        // Only the top row of pixels is compared, where the rectangle's upper edge lies. A dotted
        // line changes about every second pixel, so a quarter of the width leaves room.
        for (int x = 0; x < after.width(); ++x) {
            changed += after.pixelColor(x, 0) != before.pixelColor(x, 0) ? 1 : 0;
        }
        EXPECT_GT(changed, after.width() / 4) << "a focus rectangle along the top edge";
        EndDialog(dialog, IDOK);
    };
    Run();
}

TEST_F(AboutDialog, HandOverTheLinkArrowElsewhere) {
    current.whileOpen = [](HWND dialog) {
        QWidget* link = LinkWidget(dialog);
        QTest::mouseMove(link, link->rect().center());
        // Lets Qt deliver whatever the mouse move queued before the cursors are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(WidgetForWindow(dialog)->cursor().shape(), Qt::ArrowCursor);
        EndDialog(dialog, IDOK);
    };
    Run();
}

TEST_F(AboutDialog, ClickOpensTheSiteAndEscapeThenCloses) {
    current.whileOpen = [](HWND dialog) {
        QWidget* link = LinkWidget(dialog);
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        ASSERT_EQ(session->opened.size(), 1u);
        EXPECT_EQ(session->opened[0], ProductWebSite);
        EXPECT_TRUE(IsWindow(dialog) && WidgetForWindow(dialog)->isVisible()) << "still open";
        // No EndDialog here: the key, sent to the link, has to close the dialog by itself, which
        // the IDCANCEL from Run proves.
        QTest::keyClick(link, Qt::Key_Escape);
    };
    EXPECT_EQ(Run(), IDCANCEL);
}

// The link has its letter, from the label before it: Alt+W brings the focus to it, as on Windows,
// without opening the site. The label shows its letter marked, not as "&Web:".
TEST_F(AboutDialog, AltWMovesToTheLink) {
    current.whileOpen = [](HWND dialog) {
        QWidget* box = WidgetForWindow(dialog)->window();
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        // Looked up by its accessible name, because the visible text carries the underline markup.
        const auto web = std::find_if(labels.begin(), labels.end(), [](QLabel* label) {
            return label->accessibleName() == u"Web:"_qs;
        });
        ASSERT_NE(web, labels.end()) << "a label named Web:";
        EXPECT_EQ((*web)->text(), u"<u>W</u>eb:"_qs);
        QApplication::setActiveWindow(box); // as the shown dialog is on a screen
        // Without the focus taken away first, the check after the key would also pass if the key
        // did nothing.
        LinkWidget(dialog)->clearFocus();
        QTest::keyClick(box, Qt::Key_W, Qt::AltModifier);
        EXPECT_TRUE(LinkWidget(dialog)->hasFocus());
        EXPECT_TRUE(session->opened.empty());
        EndDialog(dialog, IDOK);
    };
    Run();
}

// A screen reader reads the about box as a dialog named by its caption, and the link as a link
// named by its text whose action opens the site as a click does.
TEST_F(AboutDialog, TheLinkIsALinkForScreenReaders) {
    current.whileOpen = [](HWND dialog) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(WidgetForWindow(dialog));
        EXPECT_EQ(box->role(), QAccessible::Dialog);
        EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Lumera"));
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(LinkWidget(dialog));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Name).toStdU16String(), ItemText(dialog, LinkControlId));
        ASSERT_NE(link->actionInterface(), nullptr);
        ASSERT_TRUE(link->actionInterface()->actionNames().contains(QStringLiteral("activate")));
        // Runs the action through the accessibility interface with no mouse event, so it must
        // reach the shell by its own route.
        link->actionInterface()->doAction(QStringLiteral("activate"));
        ASSERT_EQ(session->opened.size(), 1u);
        EXPECT_EQ(session->opened[0], ProductWebSite);
        EndDialog(dialog, IDOK);
    };
    Run();
}

TEST_F(AboutDialog, OpensTheSameWayTwiceAndReleasesItsFonts) {
    // Closed dialogs' widgets, and the dialog fonts their buttons hold, go at the next deferred
    // deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Counted only after the deletions above, so leftovers of earlier tests do not raise the
    // starting number.
    const int fontsBefore = LiveFontCount();
    std::vector<LONG_PTR> procedures;
    current.whileOpen = [&procedures](HWND dialog) {
        // Read while the dialog is open, as the link's window is gone once Run returns.
        procedures.push_back(GetWindowLongW(GetDlgItem(dialog, LinkControlId), GWL_WNDPROC));
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(Run(), IDOK);
    // The two closed dialogs' widgets still hold fonts until this runs; counting before it would
    // show them as live.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(procedures.size(), 2u);
    // Both openings must leave LinkWindowProc itself on the link, so the second subclassing gives
    // the same result as the first.
    for (LONG_PTR procedure : procedures) {
        EXPECT_EQ(procedure, reinterpret_cast<LONG_PTR>(LinkWindowProc));
    }
    EXPECT_EQ(LiveFontCount(), fontsBefore);
}

TEST_F(AboutDialog, PictureIsTheOpenScroll) {
    current.whileOpen = [](HWND dialog) {
        QLabel* picture = nullptr;
        // The picture is known by having a pixmap, which text labels lack; were there several, the
        // last would be taken.
        for (QLabel* label : WidgetForWindow(dialog)->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                picture = label;
            }
        }
        ASSERT_NE(picture, nullptr);
        // Checks the size of the label, not the pixels drawn in it.
        EXPECT_EQ(picture->size(), QSize(29, 21));
        EndDialog(dialog, IDOK);
    };
    Run();
}

} // namespace
