// The program's procedures behind the system's: dialogs run by the system's dialog manager from
// the compiled templates, a system control subclassed by the program, and a window destroyed while
// it is shown full screen.
#include "platform/dialogs/dialog.h"
#include "platform/win32/windows_api.h"
#include "platform/windows/window.h"
#include "platform/windows/window_subclass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs program-supplied callbacks under the system's dialog manager, an edit control and a
// top-level window, and checks what reaches them. The callbacks have no access to the test's
// locals, so they report through file-level variables that the tests read afterwards. For dialogs,
// the fixture points that state at its own record and installs a hook that can end the modal loop.
// The subclass test swaps a control's procedure and restores it, while the full-screen test
// captures the window's placement during destruction.
constexpr WORD IndexDialog = 118; // no controls of its own

struct DialogRun {
    std::vector<UINT> messages;
    LPARAM initParam = 0;
    WORD hookTemplate = 0;
    INT_PTR endWith = 0; // 0: the hook leaves the dialog open
};

// Set only between SetUp and TearDown; the dialog procedure and the hook dereference it unchecked,
// so dialogs here must run inside the fixture.
DialogRun* run = nullptr;

INT_PTR RecordingDialogProc(HWND, UINT message, WPARAM, LPARAM lParam) {
    run->messages.push_back(message);
    if (message == WM_INITDIALOG) {
        run->initParam = lParam;
        return TRUE;
    }
    return FALSE;
}

// Ending the dialog from here makes endWith the result of DialogBoxParamW, so 42 in the record
// comes back as 42 to the test.
void EndingHook(HWND dialog, WORD templateId, void*) {
    run->hookTemplate = templateId;
    if (run->endWith != 0) {
        EndDialog(dialog, run->endWith);
    }
}

class Dialogs : public testing::Test {
  protected:
    void SetUp() override {
        run = &record;
        SetDialogTestHook(EndingHook, nullptr);
    }
    void TearDown() override {
        SetDialogTestHook(nullptr, nullptr);
        run = nullptr;
    }
    // GoogleTest builds a new fixture for each test, so messages and results never carry over.
    DialogRun record;
};

TEST_F(Dialogs, TheProcedureGetsItsParameterAndTheHookEndsTheDialog) {
    record.endWith = 42;
    EXPECT_EQ(
        DialogBoxParamW(nullptr, MAKEINTRESOURCEW(IndexDialog), nullptr, RecordingDialogProc, 1234),
        42);
    EXPECT_EQ(record.initParam, 1234);
    EXPECT_EQ(record.hookTemplate, IndexDialog);
    ASSERT_FALSE(record.messages.empty());
    EXPECT_EQ(record.messages.front(), WM_INITDIALOG);
}

TEST_F(Dialogs, ADialogTheHookLeavesOpenEndsWithMinusOne) {
    EXPECT_EQ(
        DialogBoxParamW(nullptr, MAKEINTRESOURCEW(IndexDialog), nullptr, RecordingDialogProc, 0),
        -1);
    // A missing template also gives -1; the recorded id shows that this dialog did reach the hook.
    EXPECT_EQ(record.hookTemplate, IndexDialog);
}

TEST_F(Dialogs, AMissingTemplateGivesMinusOne) {
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(999), nullptr, RecordingDialogProc, 0), -1);
    EXPECT_TRUE(record.messages.empty());
}

WNDPROC editProcedure = nullptr;
std::vector<std::u16string> textsSeen;

// Notes the text, then forwards the message whatever it is; without forwarding, the control would
// neither store its text nor behave as an edit control.
LRESULT WatchingEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        textsSeen.emplace_back(reinterpret_cast<const WCHAR*>(lParam));
    }
    return CallWindowProcW(editProcedure, window, message, wParam, lParam);
}

TEST(Subclass, TheProgramsProcedureSeesTheControlsMessagesAndHandsThemOn) {
    HWND edit = Ours(win::CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr,
                                          nullptr, nullptr, nullptr));
    ASSERT_NE(edit, nullptr);
    // SetWindowLongW returns the procedure it replaces, which is needed both for forwarding and
    // for putting it back at the end.
    editProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongW(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(WatchingEditProc)));
    ASSERT_NE(editProcedure, nullptr);
    EXPECT_EQ(GetWindowLongW(edit, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(WatchingEditProc));

    ASSERT_TRUE(SetWindowTextW(edit, u"Bereishis"));
    WCHAR text[32] = {};
    // The length leaves out the terminator: "Bereishis" is 9 characters.
    EXPECT_EQ(GetWindowTextW(edit, text, 32), 9);
    EXPECT_EQ(std::u16string(text), u"Bereishis"); // the control itself kept it
    EXPECT_EQ(textsSeen, std::vector<std::u16string>{u"Bereishis"});

    // Put back, the control's own procedure alone answers again.
    SetWindowLongW(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(editProcedure));
    SetWindowTextW(edit, u"Noach");
    // Still one entry, because "Noach" went past the watching procedure.
    EXPECT_EQ(textsSeen.size(), 1u);
    DestroyWindow(edit);
}

// The reader stores its window's place as the window is destroyed: a window destroyed while full
// screen still tells its normal place then.
RECT placeAtDestroy{};

// During WM_DESTROY the handle is still valid, so the placement can be queried; its length field
// must be set before the call. DestroyWindow sends the message synchronously, so the rectangle is
// filled in when it returns.
LRESULT PlaceStoringProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(window, &placement);
        placeAtDestroy = placement.rcNormalPosition;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(FullScreen, AWindowDestroyedFullScreenTellsItsNormalPlaceToTheEnd) {
    WNDCLASSW storing{};
    storing.lpfnWndProc = PlaceStoringProc;
    storing.lpszClassName = u"LumeraFullScreenTest";
    ASSERT_NE(RegisterClassW(&storing), 0);
    HWND window =
        CreateWindowExW(0, storing.lpszClassName, u"Lumera", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                        80, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SetWindowFullScreen(window, TRUE));
    RECT shown{};
    GetWindowRect(window, &shown);
    EXPECT_EQ(shown.right - shown.left, 300) << "the normal rectangle while full screen";
    DestroyWindow(window);
    // Created at 100, 80 with size 300 by 200, the normal rectangle has right minus left of 300
    // and bottom minus top of 200.
    EXPECT_EQ(placeAtDestroy.right - placeAtDestroy.left, 300);
    EXPECT_EQ(placeAtDestroy.bottom - placeAtDestroy.top, 200);
}

} // namespace
