// Modal dialogs from template 118, which has no controls, driven through the test hook.
#include "platform/bars/scroll_bar.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What the procedure saw, and what the test does once the dialog is up.
struct Session {
    // In the order they arrived, which several tests check.
    std::vector<Received> messages;
    std::function<void(HWND)> whileOpen;
    // -2 cannot be mistaken for a command id or for the -1 of a failed dialog. Any other value
    // only switches the ending on and is not the result: tests set 0 and get IDOK back.
    INT_PTR endOnCommand = -2; // EndDialog with the command id as the result when not -2
};
// The procedure and the hook are plain functions and reach the running test through this pointer.
// It is set only between SetUp and TearDown, so neither may be used outside a DialogTest.
Session* session = nullptr;

// Records first and acts afterwards, so the command that ends the dialog is in the list too. The
// low word of wParam is the command id. Without an ending set it answers 0, which leaves every
// message to the dialog's own handling.
INT_PTR RecordingProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    session->messages.push_back({message, wParam, lParam});
    if (message == WM_COMMAND && session->endOnCommand != -2) {
        EndDialog(dialog, static_cast<INT_PTR>(LOWORD(wParam)));
        return 1;
    }
    return 0;
}

// Called once the dialog is up. Without an action it does nothing, and the dialog ends when it
// returns.
void RunWhileOpen(HWND dialog, WORD templateId, void*) {
    EXPECT_EQ(templateId, 118);
    if (session->whileOpen) {
        session->whileOpen(dialog);
    }
}

class DialogTest : public testing::Test {
  protected:
    void SetUp() override {
        session = &current;
        SetDialogTestHook(RunWhileOpen, nullptr);
    }
    void TearDown() override {
        SetDialogTestHook(nullptr, nullptr);
        session = nullptr;
    }
    // Blocks until the dialog has ended and gives its result: the value passed to EndDialog, or -1
    // if nobody ended it.
    INT_PTR Run(LPARAM initParam = 0) {
        return DialogBoxParamW(nullptr, MAKEINTRESOURCEW(118), nullptr, RecordingProcedure,
                               initParam);
    }
    std::vector<UINT> MessageCodes() const {
        std::vector<UINT> codes;
        for (const Received& r : current.messages) {
            codes.push_back(r.message);
        }
        return codes;
    }
    Session current;
};

TEST_F(DialogTest, InitDialogComesFirstWithTheParameterAndDestroyLast) {
    current.endOnCommand = 0;
    current.whileOpen = [](HWND dialog) { SendMessageW(dialog, WM_COMMAND, IDOK, 0); };
    EXPECT_EQ(Run(0x1234), IDOK);
    // At least the first message, the command and the last one. The check also protects front()
    // and back() from an empty list.
    ASSERT_GE(current.messages.size(), 3u);
    EXPECT_EQ(current.messages.front().message, WM_INITDIALOG);
    EXPECT_EQ(current.messages.front().lParam, 0x1234);
    EXPECT_EQ(current.messages.back().message, WM_DESTROY);
}

// None of the three acts ends the dialog itself. Each has to become a WM_COMMAND, whose id the
// procedure hands to EndDialog: Escape gives IDCANCEL, and that is what Run returns.
TEST_F(DialogTest, EnterEscapeAndTheCloseBoxBecomeCommands) {
    const struct {
        const char* what;
        std::function<void(HWND)> act;
        INT_PTR result;
    } cases[] = {
        {"Enter", [](HWND d) { SendMessageW(d, WM_KEYDOWN, VK_RETURN, 1); }, IDOK},
        {"Escape", [](HWND d) { SendMessageW(d, WM_KEYDOWN, VK_ESCAPE, 1); }, IDCANCEL},
        {"close box", [](HWND d) { WidgetForWindow(d)->close(); }, IDCANCEL},
    };
    for (const auto& c : cases) {
        // Drops the messages and settings of the case before. The session pointer stays good
        // because the object is overwritten in place.
        current = Session{};
        current.endOnCommand = 0;
        current.whileOpen = c.act;
        EXPECT_EQ(Run(), c.result) << c.what;
    }
}

TEST_F(DialogTest, AnUnhandledCommandLeavesTheDialogOpenUntilTheHookReturns) {
    // endOnCommand is still -2, so the command from Escape is recorded and ignored and the window
    // must still exist. The -1 shows that the dialog ended because the hook returned, not through
    // EndDialog.
    current.whileOpen = [](HWND dialog) {
        SendMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 1);
        EXPECT_TRUE(IsWindow(dialog));
    };
    EXPECT_EQ(Run(), -1);
}

TEST_F(DialogTest, ClientAreaIsTheTemplateSizeInDialogUnitsAndGetDcDrawsOnIt) {
    current.whileOpen = [](HWND dialog) {
        // Dialog units are a quarter of the average character width across and an eighth of the
        // character height down. With characters 6 pixels wide, 320 units become 320 * 6 / 4 = 480
        // pixels; at 4 pixels they would stay 320.
        RECT units{0, 0, 320, 320};
        ASSERT_TRUE(MapDialogRect(dialog, &units));
        RECT client{};
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, units.right);
        EXPECT_EQ(client.bottom, units.bottom);
        EXPECT_GT(units.right, 320); // an 8-point font is wider than 4 pixels a character

        HDC surface = GetDC(dialog);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(GetDeviceCaps(surface, HORZRES), client.right);
        EXPECT_EQ(ReleaseDC(dialog, surface), 1);
        EndDialog(dialog, 7);
    };
    EXPECT_EQ(Run(), 7);
}

TEST_F(DialogTest, EndingDuringInitDialogNeverShowsTheDialog) {
    // Replaces the hook from SetUp, so any showing of the dialog fails the test. TearDown removes
    // it again.
    SetDialogTestHook([](HWND, WORD, void*) { ADD_FAILURE() << "the dialog should not be up"; },
                      nullptr);
    // Has its own procedure because RecordingProcedure can end a dialog only on a command, which
    // would come too late here.
    auto endAtOnce = [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG) {
            EndDialog(dialog, 42);
        }
        return 0;
    };
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(118), nullptr, endAtOnce, 0), 42);
}

TEST_F(DialogTest, PaintingIsPrecededByErasing) {
    current.whileOpen = [](HWND dialog) {
        // Lets the waiting paint happen. Without it EndDialog could close the dialog before
        // anything was drawn.
        QCoreApplication::processEvents();
        EndDialog(dialog, 0);
    };
    Run();
    std::vector<UINT> codes = MessageCodes();
    auto paint = std::find(codes.begin(), codes.end(), WM_PAINT);
    ASSERT_NE(paint, codes.end());
    // The message before the paint is read next, so the paint must not be the first in the list.
    ASSERT_NE(paint, codes.begin());
    EXPECT_EQ(*(paint - 1), WM_ERASEBKGND);
    // wParam of WM_ERASEBKGND is the surface to erase and must not be null. The codes are in the
    // same order as the messages, so the position in one serves for the other.
    EXPECT_NE(current.messages[static_cast<std::size_t>(paint - 1 - codes.begin())].wParam, 0u);
}

// The scroll bar takes room from the client area only while its range is not empty.
TEST_F(DialogTest, ScrollBarShowsOnlyWhileItsRangeIsNotEmpty) {
    current.whileOpen = [](HWND dialog) {
        RECT before{};
        GetClientRect(dialog, &before);
        // Sets the range from 0 to maximum, with the position at 0: 10 makes the bar appear, 0
        // leaves an empty range and hides it. Events are processed so that the new layout is in
        // place before the client area is measured.
        auto setRange = [dialog](int maximum) {
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 0, maximum, 0, 0, 0};
            SetScrollInfo(dialog, SB_VERT, &info, TRUE);
            QCoreApplication::processEvents();
        };
        RECT client{};
        setRange(10);
        GetClientRect(dialog, &client);
        EXPECT_LT(client.right, before.right);
        setRange(0);
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, before.right);
        EndDialog(dialog, 0);
    };
    Run();
    std::vector<UINT> codes = MessageCodes();
    // One for the bar appearing and one for it going away; opening the dialog must add none.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), WM_SIZE), 2);
}

// Controls are widgets in the dialog's client area; Tab goes from one to the next, and Enter in
// one that leaves it alone still confirms the dialog.
TEST_F(DialogTest, TabMovesBetweenControlsAndEnterInOneConfirms) {
    current.endOnCommand = 0;
    current.whileOpen = [](HWND dialog) {
        // The frame may hold other widgets around the client area. This goes down until it finds
        // the widget that carries WindowProperty, or runs out and fails the assertion.
        QWidget* client = WidgetForWindow(dialog)->findChild<QWidget*>();
        while (client && !client->property(WindowProperty).isValid()) {
            client = client->findChild<QWidget*>();
        }
        ASSERT_NE(client, nullptr);
        // The client widget owns both boxes, so they are destroyed with the dialog.
        auto* first = new QLineEdit(client);
        auto* second = new QLineEdit(client);
        first->show();
        second->show();
        // hasFocus is true only in the active window, so without this the check after Tab could
        // fail although the focus had moved.
        QApplication::setActiveWindow(WidgetForWindow(dialog));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        EXPECT_TRUE(second->hasFocus());
        // A QLineEdit passes Return on to its parents, where the dialog makes IDOK of it.
        QTest::keyClick(second, Qt::Key_Return);
    };
    EXPECT_EQ(Run(), IDOK);
}

// Both calls fail before any dialog exists, so they return at once. The result is the same -1 as
// for a dialog that nobody ended.
TEST(DialogBox, MissingTemplateOrProcedureGivesMinusOne) {
    auto procedure = [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return 0; };
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(9999), nullptr, procedure, 0), -1);
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(118), nullptr, nullptr, 0), -1);
}

} // namespace
