// A list the program draws itself, as a screen reader sees it: one entry a line, the current one
// selected, and the entries made again when the lines change.
#include "platform/accessibility/accessibility.h"
#include "platform/windows/window.h"
#include "tests/support/accessible_part.h"

#include <gtest/gtest.h>

#include <QAccessible>

namespace {

std::u16string lines;
int current = 0;

// Reads both variables at the moment it is called, so a test changes the list just by assigning
// them. For a list, caret is a line number and not a character position: 1 selects the second
// line, where the character at 1 would still be in the first.
void ListContent(HWND, AccessibleContent* content) {
    content->text = lines;
    content->caret = current;
}

TEST(AccessibleList, EntriesAreTheLinesAndTheCurrentOneIsSelected) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = u"DrawnList";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, u"DrawnList", u"Choose", 0, 0, 0, 200, 300, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // Each line end closes an entry: three line ends make three entries, and the empty rest after
    // the last one is not a fourth.
    lines = u"Genesis\nBereishis\nNoach\n";
    current = 1;
    AccessibleClientArea area;
    area.role = AccessibleRole::List;
    area.content = ListContent;
    ExposeClientArea(window, area);

    QAccessibleInterface* list = AccessiblePart(window, QAccessible::List);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 3);
    const char16_t* expected[] = {u"Genesis", u"Bereishis", u"Noach"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* entry = list->child(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->role(), QAccessible::ListItem);
        EXPECT_EQ(entry->text(QAccessible::Name), QString::fromUtf16(expected[i]));
        EXPECT_EQ(entry->state().selected, i == 1) << i;
        EXPECT_EQ(list->indexOfChild(entry), i);
        EXPECT_EQ(entry->parent(), list);
    }
    // 3 equals the count and so is one past the last index; the answer must be null.
    EXPECT_EQ(list->child(3), nullptr);

    lines = u"Bookmarks\n";
    current = 0;
    EXPECT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Bookmarks"));
    DestroyWindow(window);
}

} // namespace
