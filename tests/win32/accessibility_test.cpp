// A screen reader asking the system for a drawn client area gets the role and the text the program
// gave for it.
#include "platform/accessibility.h"
#include "platform/win32/windows_api.h"
#include "platform/window.h"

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
    // The caret counts lines from 0 here: 1 picks "Vayeitzei" out of the three, and that is the
    // value a list is expected to give.
    content->caret = 1;
}

LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

struct Reading {
    long role = 0;
    std::u16string value;
};

// What a reader in this process gets through the system.
Reading ReadClientArea(HWND window) {
    Reading reading;
    win::IAccessible* object = nullptr;
    if (win::AccessibleObjectFromWindow(Real(window), OBJID_CLIENT, win::IID_IAccessible,
                                        reinterpret_cast<void**>(&object)) != 0 ||
        !object) {
        // A failed request gives role 0 and an empty value, which match none of the expected
        // readings.
        return reading;
    }
    // CHILDID_SELF, passed as a VT_I4, asks about the client area itself and not about a child
    // element in it.
    win::VARIANT self{};
    self.vt = win::VT_I4;
    self.lVal = CHILDID_SELF;
    win::VARIANT role{};
    // A role may also come back as a string, so the variant's type is checked before lVal is read.
    if (object->get_accRole(self, &role) == 0 && role.vt == win::VT_I4) {
        reading.role = role.lVal;
    }
    win::BSTR value = nullptr;
    if (object->get_accValue(self, &value) == 0 && value) {
        // The caller owns the returned BSTR. Its text is copied into the reading first, because
        // the pointer is dead once the string is freed.
        reading.value = Ours(value);
        win::SysFreeString(value);
    }
    // Gives back the reference that AccessibleObjectFromWindow handed out.
    object->Release();
    return reading;
}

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
    // This only tries whether the system can make the object at all. The result is released at
    // once, and without it the test is skipped, not failed.
    if (win::CreateStdAccessibleObject(Real(article), OBJID_CLIENT, win::IID_IAccessible,
                                       reinterpret_cast<void**>(&standard)) != 0) {
        GTEST_SKIP() << "the system makes no standard accessible object";
    }
    standard->Release();

    // Before anything is exposed the system must answer with something else; otherwise the match
    // below would not prove that ExposeClientArea had any effect.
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
    // A document answers with the full text, line breaks included, whatever its caret, while the
    // list below answers with one line and no line break.
    EXPECT_EQ(read.value, u"Vayigash\nYehudah steps forward.\n");
    Reading list = ReadClientArea(index);
    EXPECT_EQ(list.role, ROLE_SYSTEM_LIST);
    EXPECT_EQ(list.value, u"Vayeitzei");
    DestroyWindow(article);
    DestroyWindow(index);
}

} // namespace
