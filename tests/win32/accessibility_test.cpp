// A screen reader asking the system for a drawn client area gets the role and the text the program
// gave for it.
#include "platform/accessibility/accessibility.h"
#include "platform/win32/windows_api.h"
#include "platform/windows/window.h"
#include "platform/windows/window_focus.h"

namespace win {
#include <oleacc.h>
} // namespace win

#include <gtest/gtest.h>

#include <string>

namespace {

void ArticleText(HWND, AccessibleContent* content) {
    content->text = u"Vayigash\nYehudah steps forward.\n";
    content->caret = 0;
}

void IndexLines(HWND, AccessibleContent* content) {
    content->text = u"Beraishis - Genesis\nVayeitzei\nHoliday\n";
    // For a list the caret is a line number counted from 0, so 1 names "Vayeitzei". In a document
    // it is a character offset.
    content->caret = 1;
}

LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

// A role of 0 and an empty value are what remains when the system gave no object or no answer.
struct Reading {
    long role = 0;
    std::u16string value;
};

// What a reader in this process gets through the system.
Reading ReadClientArea(HWND window) {
    Reading reading;
    win::IAccessible* object = nullptr;
    // The object is used only when the call succeeded and also filled the pointer.
    if (win::AccessibleObjectFromWindow(Real(window), OBJID_CLIENT, win::IID_IAccessible,
                                        reinterpret_cast<void**>(&object)) != 0 ||
        !object) {
        return reading;
    }
    win::VARIANT self{};
    // A question about the object itself, rather than one of its children, is put by passing
    // CHILDID_SELF as an integer variant.
    self.vt = win::VT_I4;
    self.lVal = CHILDID_SELF;
    win::VARIANT role{};
    // A role may also come back as a string, and only the numeric form is taken.
    if (object->get_accRole(self, &role) == 0 && role.vt == win::VT_I4) {
        reading.role = role.lVal;
    }
    win::BSTR value = nullptr;
    if (object->get_accValue(self, &value) == 0 && value) {
        // The text is copied into the reading first, because the string belongs to this caller and
        // is freed on the next line.
        reading.value = Ours(value);
        win::SysFreeString(value);
    }
    object->Release();
    return reading;
}

// Both windows are of the same plain class, so the different answers can come only from the role
// and content callback each one is given.
TEST(ScreenReaders, ADocumentGivesItsWholeTextAndAListItsCurrentLine) {
    WNDCLASSW drawn{};
    drawn.lpfnWndProc = PlainProc;
    drawn.lpszClassName = u"LumeraAccessibilityTest";
    ASSERT_NE(RegisterClassW(&drawn), 0);
    HWND article = CreateWindowExW(0, drawn.lpszClassName, u"Lumera", WS_OVERLAPPED, 0, 0, 200, 100,
                                   nullptr, nullptr, nullptr, nullptr);
    HWND index = CreateWindowExW(0, drawn.lpszClassName, u"Choose Section", WS_OVERLAPPED, 0, 0,
                                 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(article && index);
    // The program's object stands on the system's standard one, which 64-bit Wine cannot make.
    win::IAccessible* standard = nullptr;
    if (win::CreateStdAccessibleObject(Real(article), OBJID_CLIENT, win::IID_IAccessible,
                                       reinterpret_cast<void**>(&standard)) != 0) {
        GTEST_SKIP() << "the system makes no standard accessible object";
    }
    // This object was made only to find out whether the system can make one, so it is given back
    // at once.
    standard->Release();

    // Read before anything is exposed, this shows that the text found later comes from
    // ExposeClientArea and not from the window itself.
    EXPECT_NE(ReadClientArea(article).value, u"Vayigash\nYehudah steps forward.\n");
    AccessibleClientArea document{};
    document.role = AccessibleRole::Document;
    document.content = ArticleText;
    ExposeClientArea(article, document);
    AccessibleClientArea lines{};
    lines.role = AccessibleRole::List;
    lines.content = IndexLines;
    ExposeClientArea(index, lines);

    Reading read = ReadClientArea(article);
    EXPECT_EQ(read.role, ROLE_SYSTEM_DOCUMENT);
    EXPECT_EQ(read.value, u"Vayigash\nYehudah steps forward.\n");
    Reading list = ReadClientArea(index);
    EXPECT_EQ(list.role, ROLE_SYSTEM_LIST);
    EXPECT_EQ(list.value, u"Vayeitzei");
    DestroyWindow(article);
    DestroyWindow(index);
}

void YearLines(HWND, AccessibleContent* content) {
    content->text = u"16 Sep 2006, Nitzavim\n23 Sep 2006, Haazinu, this week\n30 Sep 2006\n";
    content->caret = 1;
    // The entries run parallel to the lines of the text. The third has no rectangle, and the test
    // expects it to be reported as offscreen and invisible.
    content->entries = {{RECT{0, 0, 100, 20}}, {RECT{0, 20, 100, 40}}, {}};
}

// The callback has no place for the test's own data, so it leaves the entry here; -1 means nothing
// was activated.
int activated = -1;
void ActivateLine(HWND, int entry) {
    activated = entry;
}

// Names a child by number. Child ids count from 1, since 0 is the object itself, so entry 0 of the
// list is child 1.
win::VARIANT Child(long id) {
    win::VARIANT child{};
    child.vt = win::VT_I4;
    child.lVal = id;
    return child;
}

// Each entry of a list is a child a reader can read, find and activate: its text, its place, and
// whether it is the chosen and focused one.
TEST(ScreenReaders, AListsEntriesAreItsChildren) {
    WNDCLASSW drawn{};
    drawn.lpfnWndProc = PlainProc;
    drawn.lpszClassName = u"LumeraAccessibleListTest";
    ASSERT_NE(RegisterClassW(&drawn), 0);
    // Unlike the windows above this one is visible, as it is to take the focus.
    HWND year =
        CreateWindowExW(0, drawn.lpszClassName, u"Year's Readings", WS_OVERLAPPED | WS_VISIBLE, 0,
                        0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(year);
    AccessibleClientArea lines{};
    lines.role = AccessibleRole::List;
    lines.content = YearLines;
    lines.activate = ActivateLine;
    ExposeClientArea(year, lines);
    win::IAccessible* list = nullptr;
    if (win::AccessibleObjectFromWindow(Real(year), OBJID_CLIENT, win::IID_IAccessible,
                                        reinterpret_cast<void**>(&list)) != 0 ||
        !list) {
        DestroyWindow(year);
        GTEST_SKIP() << "the system makes no standard accessible object";
    }
    // The focus has to be set before the states are read: the second entry is expected to be
    // focused as well as selected.
    SetFocus(year);

    long count = 0;
    EXPECT_EQ(list->get_accChildCount(&count), 0);
    EXPECT_EQ(count, 3);
    // Only the caret's entry carries the selected and focused bits. States are compared whole, so
    // an extra bit fails as well as a missing one.
    const struct {
        long id;
        const char16_t* name;
        long state;
    } entries[] = {
        {1, u"16 Sep 2006, Nitzavim", STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE},
        {2, u"23 Sep 2006, Haazinu, this week",
         STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTED |
             STATE_SYSTEM_FOCUSED},
        {3, u"30 Sep 2006",
         STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_OFFSCREEN |
             STATE_SYSTEM_INVISIBLE},
    };
    for (const auto& entry : entries) {
        win::BSTR name = nullptr;
        ASSERT_EQ(list->get_accName(Child(entry.id), &name), 0) << entry.id;
        EXPECT_EQ(std::u16string(Ours(name)), entry.name);
        win::SysFreeString(name);
        win::VARIANT role{}, state{};
        ASSERT_EQ(list->get_accRole(Child(entry.id), &role), 0);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_LISTITEM) << entry.id;
        ASSERT_EQ(list->get_accState(Child(entry.id), &state), 0);
        EXPECT_EQ(state.lVal, entry.state) << entry.id;
        win::IDispatch* object = nullptr;
        // 1 is S_FALSE: the child exists but has no object of its own, so a reader goes on asking
        // the list with the child's id.
        EXPECT_EQ(list->get_accChild(Child(entry.id), &object), 1) << entry.id; // a simple element
    }
    win::IDispatch* none = nullptr;
    // With three entries, id 4 is the first one past the end and must be refused.
    EXPECT_NE(list->get_accChild(Child(4), &none), 0);

    win::VARIANT focus{};
    ASSERT_EQ(list->get_accFocus(&focus), 0);
    EXPECT_EQ(focus.vt, win::VT_I4);
    EXPECT_EQ(focus.lVal, 2);
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(list->accLocation(&left, &top, &width, &height, Child(2)), 0);
    // accLocation answers in screen coordinates, so the entry's client corner at 0, 20 is
    // converted before comparing. The size is the rectangle's: 100 wide and 40 - 20 = 20 high.
    win::POINT corner{0, 20};
    win::ClientToScreen(Real(year), &corner);
    EXPECT_EQ(left, corner.x);
    EXPECT_EQ(top, corner.y);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 20);
    EXPECT_EQ(list->accDoDefaultAction(Child(1)), 0);
    // Child 1 must arrive at the callback as entry 0.
    EXPECT_EQ(activated, 0);

    list->Release();
    DestroyWindow(year);
}

} // namespace
