/*
 * Sends key clicks and resizes through Qt to a real window and checks which window messages its
 * procedure gets. The input runs from a timer inside a GetMessageW loop like a program's own, with
 * accelerators translated before anything is dispatched. The procedure notes every message in one
 * global list, which the fixture empties once the window is shown and the tests compare
 * afterwards. Paint messages are left out where keys are tested, as their timing is not fixed.
 */
#include "platform/bars/accelerators.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/system/resources.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

struct Received {
    UINT message;
    WPARAM wParam;
};
std::vector<Received> received;

LRESULT LoopProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Noted before the default handling, so a message sent from within it is listed after the one
    // that caused it.
    received.push_back({message, wParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

class MessageLoop : public testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = LoopProc;
        windowClass.lpszClassName = u"LoopWindow";
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, u"LoopWindow", u"Loop", 0, 0, 0, 300, 200, nullptr, nullptr,
                                 nullptr, nullptr);
        ShowWindow(window, SW_SHOWNORMAL);
        // Emptied last, because creating and showing the window may already have sent messages.
        received.clear();
    }
    void TearDown() override { DestroyWindow(window); }

    QWidget* Client() {
        for (QWidget* child : WidgetForWindow(window)->findChildren<QWidget*>()) {
            // Key clicks go to the child that takes the keyboard focus, not to the top-level
            // widget. Null if there is no such child.
            if (child->focusPolicy() == Qt::StrongFocus) {
                return child;
            }
        }
        return nullptr;
    }

    // Runs the program's loop until `input` (run once the loop waits) has been handled.
    int RunLoop(const std::function<void()>& input) {
        HACCEL table = LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(3));
        // The timer fires only once the loop below handles events. The quit is posted after the
        // input, so the loop outlasts it, and the code 7 shows that this quit ended it.
        QTimer::singleShot(0, [&] {
            input();
            PostQuitMessage(7);
        });
        MSG message{};
        BOOL result;
        while ((result = GetMessageW(&message, nullptr, 0, 0)) > 0) {
            // A key found in the table becomes a command and is not dispatched as well, so the
            // procedure never sees its WM_KEYDOWN.
            if (!TranslateAcceleratorW(message.hwnd, table, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        // GetMessageW gives 0 for the quit message and -1 for an error; -100 cannot be mistaken
        // for the expected 7.
        return result == 0 ? static_cast<int>(message.wParam) : -100;
    }

    std::vector<Received> Without(UINT message) {
        std::vector<Received> rest;
        for (const Received& r : received) {
            if (r.message != message) {
                rest.push_back(r);
            }
        }
        return rest;
    }
    HWND window = nullptr;
};

TEST_F(MessageLoop, AcceleratorsBecomeCommandsOtherKeysPassThrough) {
    int code = RunLoop([this] {
        QTest::keyClick(Client(), Qt::Key_Q, Qt::ControlModifier);
        QTest::keyClick(Client(), Qt::Key_F3, Qt::AltModifier);
        QTest::keyClick(Client(), Qt::Key_F3);
        QTest::keyClick(Client(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(Client(), Qt::Key_Home);
        QTest::keyClick(Client(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    });
    EXPECT_EQ(code, 7);
    std::vector<Received> got = Without(WM_PAINT);
    // Six clicks, six messages: key releases must add nothing to the list.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].message, WM_COMMAND);
    // The high word 1 marks a command that came from an accelerator, so the whole value is 40005 +
    // 65536 = 105541.
    EXPECT_EQ(got[0].wParam, MAKEWPARAM(40005, 1));
    EXPECT_EQ(got[1].wParam, MAKEWPARAM(116, 1));
    EXPECT_EQ(got[2].wParam, MAKEWPARAM(117, 1));
    EXPECT_EQ(got[3].wParam, MAKEWPARAM(108, 1));
    EXPECT_EQ(got[4].message, WM_KEYDOWN);
    EXPECT_EQ(got[4].wParam, VK_HOME);
    EXPECT_EQ(got[5].message, WM_KEYDOWN); // Ctrl+Shift+Q is not in the table
    EXPECT_EQ(got[5].wParam, WPARAM{'Q'});
}

// Plus is Shift and = on most keyboards, a key of its own on others, and on the keypad.
TEST_F(MessageLoop, ZoomAndFullScreenKeysOnEveryKeyboard) {
    RunLoop([this] {
        QTest::keyClick(Client(), Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(Client(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(Client(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(Client(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(Client(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(Client(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(Client(), Qt::Key_0, Qt::ControlModifier);
        QTest::keyClick(Client(), Qt::Key_F11);
    });
    // One command for each click above, in order: four ways to type plus, two for minus, then 0
    // and F11.
    const WORD expected[] = {40011, 40011, 40011, 40011, 40012, 40012, 40013, 40014};
    std::vector<Received> got = Without(WM_PAINT);
    ASSERT_EQ(got.size(), std::size(expected));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].message, WM_COMMAND) << i;
        EXPECT_EQ(got[i].wParam, MAKEWPARAM(expected[i], 1)) << i;
    }
}

TEST_F(MessageLoop, F1AsksForHelp) {
    RunLoop([this] { QTest::keyClick(Client(), Qt::Key_F1); });
    std::vector<Received> got = Without(WM_PAINT);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, WM_KEYDOWN);
    EXPECT_EQ(got[0].wParam, VK_F1);
    EXPECT_EQ(got[1].message, WM_HELP);
}

// One WM_PAINT follows the WM_SIZE: in the frame Qt paints for the new size, or from the loop when
// nothing else waits, whichever comes first.
TEST_F(MessageLoop, PaintsOnceAfterEachResize) {
    // Lets the paint left from showing the window happen first, so that it is not counted with the
    // resize.
    RunLoop([] {});
    received.clear();
    RunLoop([this] { MoveWindow(window, 0, 0, 420, 260, TRUE); });
    // A second run gives the paint its chance if the first one quit before it came.
    RunLoop([] {});
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].message, WM_SIZE);
    EXPECT_EQ(received[1].message, WM_PAINT);
    received.clear();
    RunLoop([] {});
    EXPECT_TRUE(received.empty()) << "nothing is left to paint";
}

} // namespace
