// The list boxes, edit boxes and check box of templates 105 and 115, driven by messages and by
// the reader's clicks and keys.
#include "platform/dialogs/button_control.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/edit_control.h"
#include "platform/dialogs/list_box.h"
#include "platform/dialogs/message_box.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/qt/windows/window_object.h"
#include "platform/windows/window_focus.h"
#include "platform/windows/window_subclass.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Control ids in template 105: the list that sorts, the list that keeps the order of adding, and
// the multi-line edit box.
constexpr int SortedList = 1001;
constexpr int PlainList = 1006;
constexpr int Preview = 1002;

// Kept in a global because the dialog hook in Open is a plain function pointer and cannot carry a
// captured action.
std::function<void(HWND)> whileOpen;
std::vector<WPARAM> commands; // WM_COMMAND wParams the dialog got
// What the procedure answers to WM_INITDIALOG; 1 lets the dialog give the focus to its first
// control. It is shared by all tests here, so whoever changes it sets it back to 0.
INT_PTR initAnswer = 0;

// Answers 0 to every command, so an OK or Cancel is recorded but does not close the dialog. The
// key test depends on this: it presses Enter in five controls of the same open dialog.
INT_PTR Recorder(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) {
        commands.push_back(wParam);
    }
    return message == WM_INITDIALOG ? initAnswer : 0;
}

// Runs the action while the modal dialog is up and returns once the dialog has ended. The commands
// are cleared before and not after, so a test can examine them when Open is back. An ASSERT that
// fails inside the action leaves only the action, not the test around Open.
void Open(WORD id, std::function<void(HWND)> act) {
    commands.clear();
    whileOpen = std::move(act);
    SetDialogTestHook([](HWND dialog, WORD, void*) { whileOpen(dialog); }, nullptr);
    DialogBoxParamW(nullptr, MAKEINTRESOURCEW(id), nullptr, Recorder, 0);
    SetDialogTestHook(nullptr, nullptr);
}

void Add(HWND dialog, int list, const char16_t* text) {
    SendDlgItemMessageW(dialog, list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// Searches from the row below after, and -1 starts at the top. The cast turns -1 into the all-ones
// WPARAM that the message expects.
LRESULT SelectString(HWND dialog, int list, int after, const char16_t* prefix) {
    return SendDlgItemMessageW(dialog, list, LB_SELECTSTRING, static_cast<WPARAM>(after),
                               reinterpret_cast<LPARAM>(prefix));
}

// LB_GETTEXT is not told the size of the buffer, so the row may have at most 31 characters besides
// the closing zero.
std::u16string Text(HWND dialog, int list, int row) {
    WCHAR text[32] = {};
    SendDlgItemMessageW(dialog, list, LB_GETTEXT, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(text));
    return text;
}

TEST(ListBox, SortedWithoutCaseOrKeptInOrderAndFoundByBeginning) {
    Open(105, [](HWND dialog) {
        // The same four names go into both lists. Sorted they are Alpha, alpha two, beta, gamma;
        // the plain list still begins with beta.
        for (const char16_t* name : {u"beta", u"Alpha", u"gamma", u"alpha two"}) {
            Add(dialog, SortedList, name);
            Add(dialog, PlainList, name);
        }
        EXPECT_EQ(Text(dialog, SortedList, 0), u"Alpha");
        EXPECT_EQ(Text(dialog, SortedList, 1), u"alpha two");
        EXPECT_EQ(Text(dialog, SortedList, 3), u"gamma");
        EXPECT_EQ(Text(dialog, PlainList, 0), u"beta");
        // Row 1 is "alpha two": 5 letters, a space and 3 letters make 9, without the closing zero.
        // The 9 in the next check is a row number, past the end of the four rows.
        EXPECT_EQ(SendDlgItemMessageW(dialog, SortedList, LB_GETTEXTLEN, 1, 0), 9);
        EXPECT_EQ(SendDlgItemMessageW(dialog, SortedList, LB_GETTEXTLEN, 9, 0), LB_ERR);

        EXPECT_EQ(SendDlgItemMessageW(dialog, SortedList, LB_GETCURSEL, 0, 0), LB_ERR);
        // Rows 0 and 1 both begin with "alp" in any case. From -1 row 0 is found first, after 0
        // comes row 1, and after 1 the search passes rows 2 and 3 and wraps round to row 0.
        EXPECT_EQ(SelectString(dialog, SortedList, -1, u"ALP"), 0);
        EXPECT_EQ(SelectString(dialog, SortedList, 0, u"alp"), 1) << "after the one given";
        EXPECT_EQ(SelectString(dialog, SortedList, 1, u"alp"), 0) << "round to the start";
        EXPECT_EQ(SelectString(dialog, SortedList, -1, u"lpha"), LB_ERR) << "only beginnings";
        EXPECT_EQ(SendDlgItemMessageW(dialog, SortedList, LB_GETCURSEL, 0, 0), 0)
            << "a failed search keeps the selection";
        EXPECT_TRUE(commands.empty()) << "what the logic selects is not told";

        SendDlgItemMessageW(dialog, SortedList, LB_RESETCONTENT, 0, 0);
        EXPECT_EQ(SendDlgItemMessageW(dialog, SortedList, LB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(SendDlgItemMessageW(dialog, SortedList, LB_GETCURSEL, 0, 0), LB_ERR);
        EndDialog(dialog, 0);
    });
}

TEST(ListBox, TheReadersSelectionAndTheFocusAreToldWithTheListsId) {
    Open(105, [](HWND dialog) {
        Add(dialog, PlainList, u"10");
        Add(dialog, PlainList, u"11");
        auto* list = qobject_cast<QListWidget*>(WidgetForWindow(GetDlgItem(dialog, PlainList)));
        ASSERT_NE(list, nullptr);
        // visualItemRect is in the coordinates of the viewport, so the click has to go to the
        // viewport and not to the list widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        EXPECT_EQ(SendDlgItemMessageW(dialog, PlainList, LB_GETCURSEL, 0, 0), 1);
        SetFocus(GetDlgItem(dialog, PlainList));
        EndDialog(dialog, 0);
    });
    // The order matters as well as the number. Each wParam holds the control id in its low word
    // and the notification in its high word. Adding the rows must not have told the dialog
    // anything.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0], MAKEWPARAM(PlainList, LBN_SELCHANGE));
    EXPECT_EQ(commands[1], MAKEWPARAM(PlainList, LBN_SETFOCUS));
}

TEST(EditBox, TextLimitSelectionAndWhatTheReaderTypes) {
    // Must be set before Open, since the answer is given while the dialog is being created.
    initAnswer = 1;
    Open(115, [](HWND dialog) {
        HWND edit = GetDlgItem(dialog, 1013);
        auto* line = qobject_cast<QLineEdit*>(WidgetForWindow(edit));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->window()->focusWidget(), line) << "WM_INITDIALOG's 1 gave it the focus";

        // The limit counts the text already there: after "abc" there is room for two more, so
        // "defg" adds d and e, and f and g are dropped.
        SendMessageW(edit, EM_LIMITTEXT, 5, 0);
        SetWindowTextW(edit, u"abc");
        QTest::keyClicks(line, QStringLiteral("defg"));
        WCHAR text[16] = {};
        EXPECT_EQ(GetWindowTextW(edit, text, 16), 5);
        EXPECT_EQ(std::u16string(text), u"abcde");

        // 0 to -1 selects everything. Otherwise the end is not included: 1 to 3 takes the
        // characters at 1 and 2, "bc".
        SendMessageW(edit, EM_SETSEL, 0, -1);
        EXPECT_EQ(line->selectedText(), QStringLiteral("abcde"));
        SendMessageW(edit, EM_SETSEL, 1, 3);
        EXPECT_EQ(line->selectedText(), QStringLiteral("bc"));

        HWND box = GetDlgItem(dialog, 1014);
        EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
        EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
        EndDialog(dialog, 0);
    });
    initAnswer = 0;
    EXPECT_TRUE(commands.empty()) << "BM_SETCHECK is not a click";
}

TEST(EditBox, AMultiLineBoxTakesItsTextAndAFont) {
    Open(105, [](HWND dialog) {
        SetDlgItemTextW(dialog, Preview, u"abc");
        WCHAR text[8] = {};
        GetDlgItemTextW(dialog, Preview, text, 8);
        EXPECT_EQ(std::u16string(text), u"abc");
        LOGFONTW description{};
        description.lfHeight = 30;
        HFONT font = CreateFontIndirectW(&description);
        // The font handle travels in wParam. The widget's font is checked while the handle is
        // still alive; the test made it and deletes it.
        SendDlgItemMessageW(dialog, Preview, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        EXPECT_EQ(WidgetForWindow(GetDlgItem(dialog, Preview))->font().pixelSize(), 30);
        DeleteObject(font);
        EndDialog(dialog, 0);
    });
}

// Choose Font from the keyboard: Tab goes round the face list, the size list, the preview, OK and
// Cancel without typing into the preview, Shift+Tab goes back; Enter is OK in the lists, starts a
// line in the preview, and presses the push button that has the focus.
TEST(DialogKeys, TabGoesRoundTheControlsAndEnterIsOk) {
    Open(105, [](HWND dialog) {
        QWidget* frame = WidgetForWindow(dialog);
        // Goes from the focused widget back to its window handle and from there to the control id;
        // 0 means the widget is no control of the dialog.
        auto focusedId = [frame] {
            HWND control = WindowForWidget(frame->focusWidget());
            return control ? control->controlId : 0;
        };
        // The focused widget is looked up at each press, so every key goes to where the one before
        // it left the focus.
        auto press = [frame](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(frame->focusWidget(), static_cast<Qt::Key>(key), modifiers);
        };
        SetDlgItemTextW(dialog, Preview, u"abc");
        // Starting at the sorted list, the fifth Tab must arrive there again, which is why it
        // stands last in the expected order. Shift+Tab from there then goes to Cancel.
        SetFocus(GetDlgItem(dialog, SortedList));
        std::vector<int> order;
        for (int i = 0; i < 5; ++i) {
            press(Qt::Key_Tab);
            order.push_back(focusedId());
        }
        EXPECT_EQ(order, (std::vector<int>{PlainList, Preview, IDOK, IDCANCEL, SortedList}));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focusedId(), IDCANCEL);
        auto* preview = qobject_cast<QPlainTextEdit*>(WidgetForWindow(GetDlgItem(dialog, Preview)));
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->toPlainText(), QStringLiteral("abc")) << "no tab typed in passing";

        // BN_CLICKED is 0, so Enter in a list and Enter on the OK button give the same wParam. The
        // preview expects no command because it uses the key itself.
        const struct {
            int focus;
            std::vector<WPARAM> commands;
        } enters[] = {
            {SortedList, {MAKEWPARAM(IDOK, 0)}},
            {PlainList, {MAKEWPARAM(IDOK, 0)}},
            {Preview, {}},
            {IDOK, {MAKEWPARAM(IDOK, BN_CLICKED)}},
            {IDCANCEL, {MAKEWPARAM(IDCANCEL, BN_CLICKED)}},
        };
        for (const auto& enter : enters) {
            SetFocus(GetDlgItem(dialog, enter.focus));
            // Cleared after SetFocus, so that commands caused by moving the focus are not taken
            // for the effect of Enter.
            commands.clear();
            press(Qt::Key_Return);
            std::vector<WPARAM> told;
            for (WPARAM command : commands) {
                // Focus notices may still arrive with the key press. They are not what is being
                // tested, so only the other commands are compared.
                if (HIWORD(command) != LBN_SETFOCUS) {
                    told.push_back(command);
                }
            }
            EXPECT_EQ(told, enter.commands) << "Enter on " << enter.focus;
        }
        EXPECT_EQ(preview->toPlainText().count(u'\n'), 1) << "Enter started a line in the preview";
        EndDialog(dialog, 0);
    });
}

} // namespace
