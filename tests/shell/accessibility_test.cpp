// What a screen reader is given for the main window: the article's text as a document, with the
// caret following the reading position. (The offscreen platform has no accessibility bridge, so
// the change notices themselves cannot be watched here.)
#include "main_window_fixture.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/windows/virtual_keys.h"
#include "tests/support/accessible_part.h"
#include "tests/support/menu_items.h"

#include <QAccessible>
#include <QAction>

namespace {

class ScreenReader : public MainWindowTest {
  protected:
    QAccessibleInterface* Article() { return AccessiblePart(window, QAccessible::Document); }
};

TEST_F(ScreenReader, ReadsTheArticleFromWhereTheReaderIs) {
    OpenMainWindow();
    ShowRegularArticle(60);
    QAccessibleInterface* article = Article();
    ASSERT_NE(article, nullptr);
    QAccessibleTextInterface* text = article->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(article->state().readOnly);
    EXPECT_EQ(text->text(0, 14), QStringLiteral("Line 0\nLine 1\n"));
    EXPECT_TRUE(text->text(0, text->characterCount()).endsWith(QStringLiteral("Line 59\n")));
    EXPECT_EQ(text->cursorPosition(), 0);

    // One paragraph and its gap row further down, the caret stands at the start of "Line 1".
    Send(WM_KEYDOWN, VK_DOWN);
    Send(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(text->cursorPosition(), 7);

    // Latin-1 characters come through as themselves; a rule reads as its hyphens, an empty
    // paragraph not at all. With the rule at the top the caret is on the text row below it.
    ASSERT_EQ(
        LayoutArticle(
            AppSettings.View,
            MakeArticle({{0x01, 0, "Caf\xe9"}, {0x07, 5, ""}, {0x01, 0, ""}, {0x01, 0, "End"}}),
            true),
        0);
    View().ScrollPos = 0;
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Caf\u00e9\n-----\nEnd\n"));
    EXPECT_EQ(text->cursorPosition(), 0);
    View().ScrollPos = 1;
    EXPECT_EQ(text->cursorPosition(), 11);
}

// A line is a row as drawn, not the paragraph; the caret goes to the portion's name after a move
// to another article, and then follows the reading position.
TEST_F(ScreenReader, ReadsRowsAndPlacesTheCaretOnTheNewPortion) {
    OpenMainWindow(240, 480);
    std::string paragraph;
    for (int i = 0; i < 200; ++i) {
        paragraph += (i ? " word" : "word") + std::to_string(i);
    }
    ASSERT_EQ(
        LayoutArticle(AppSettings.View,
                      MakeArticle({{0xCC, 0, "Book"}, {0xC1, 0, "Portion"}, {0x81, 0, paragraph}}),
                      true),
        0);
    RepaintNow(window, PaintAfresh);
    QAccessibleTextInterface* text = Article()->textInterface();
    EXPECT_EQ(text->cursorPosition(), 5) << "the portion's name, not the book's";

    const int body = 13;
    QString rows;
    int start = 0;
    int end = 0;
    for (int offset = body; offset < text->characterCount(); offset = end) {
        const QString row = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        ASSERT_EQ(start, offset);
        ASSERT_LT(row.size(), static_cast<int>(paragraph.size()));
        int nextStart = 0;
        int nextEnd = 0;
        const QString next =
            text->textAfterOffset(offset, QAccessible::LineBoundary, &nextStart, &nextEnd);
        EXPECT_EQ(nextStart, end);
        if (nextStart < text->characterCount()) {
            int backStart = 0;
            int backEnd = 0;
            EXPECT_EQ(text->textBeforeOffset(nextStart + 1, QAccessible::LineBoundary, &backStart,
                                             &backEnd),
                      row);
        }
        rows += row;
    }
    EXPECT_EQ(rows, QString::fromStdString(paragraph) + u'\n');

    Send(WM_KEYDOWN, VK_DOWN);
    Send(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(text->cursorPosition(), 5) << "the portion's row is now the top row";
    Send(WM_KEYDOWN, VK_DOWN);
    Send(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(text->cursorPosition(), body);
}

// The caret, a selection and bringing text into view are requests that move the view; every
// stretch tells its font and colour.
TEST_F(ScreenReader, CaretAndSelectionRequestsMoveTheView) {
    OpenMainWindow();
    ShowRegularArticle(60);
    QAccessibleTextInterface* text = Article()->textInterface();
    const int far = static_cast<int>(text->text(0, text->characterCount()).indexOf(u"Line 50"));
    ASSERT_TRUE(text->characterRect(far).isEmpty());
    text->setCursorPosition(far + 2);
    EXPECT_FALSE(text->characterRect(far).isEmpty());
    EXPECT_EQ(text->cursorPosition(), far + 2);
    Send(WM_KEYDOWN, VK_UP);
    EXPECT_NE(text->cursorPosition(), far + 2) << "the caret follows the view again";

    text->scrollToSubstring(7, 13);
    EXPECT_FALSE(text->characterRect(7).isEmpty());
    text->setSelection(0, far, far + 4);
    int start = 0;
    int end = 0;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), QStringLiteral("Line"));
    EXPECT_FALSE(text->characterRect(far).isEmpty());
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);

    ASSERT_EQ(
        LayoutArticle(AppSettings.View, MakeArticle({{0xCC, 0, "Book"}, {0x81, 0, "Body"}}), true),
        0);
    const QString heading = text->attributes(2, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    EXPECT_TRUE(heading.contains(u"font-weight:700;")) << heading.toStdString();
    EXPECT_TRUE(heading.contains(u"color:rgb(0,0,255);")) << heading.toStdString();
    const QString body = text->attributes(6, &start, &end);
    EXPECT_EQ(start, 5);
    EXPECT_TRUE(body.contains(u"font-weight:400;")) << body.toStdString();
    EXPECT_TRUE(body.contains(u"color:rgb(0,0,0);")) << body.toStdString();
}

// The window a screen reader meets: a frame named "Lumera"; the toolbar's seven buttons named for
// their commands, with the same tooltips; and the article a document named by its portion, whose
// headings are read as headings and whose characters can be found on the screen and from a point.
TEST_F(ScreenReader, NamesTheFrameTheButtonsAndTheArticle) {
    OpenMainWindow(640, 2000);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(WidgetForWindow(window));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Lumera"));

    QAccessibleInterface* toolbar = AccessiblePart(window, QAccessible::ToolBar);
    ASSERT_NE(toolbar, nullptr);
    QStringList names;
    for (int i = 0; i < toolbar->childCount(); ++i) {
        QAccessibleInterface* button = toolbar->child(i);
        if (button->role() == QAccessible::Button && !button->state().invisible) {
            names << button->text(QAccessible::Name);
            EXPECT_EQ(button->text(QAccessible::Description), button->text(QAccessible::Name));
        }
    }
    EXPECT_EQ(names, (QStringList{"Previous Article", "This Week", "Next Article", "Font", "Search",
                                  "Search Again", "Index"}));

    // The items the reader checks and unchecks are checkable ones, also while unchecked.
    OpenedMenus(WidgetForWindow(window));
    for (const QString& label : {QStringLiteral("&Night Colors"), QStringLiteral("&Bookmark")}) {
        QAction* item = nullptr;
        for (QAction* action : WidgetForWindow(window)->findChildren<QAction*>()) {
            item = action->text() == label ? action : item;
        }
        ASSERT_NE(item, nullptr) << label.toStdString();
        EXPECT_TRUE(item->isCheckable()) << label.toStdString();
        EXPECT_FALSE(item->isChecked()) << label.toStdString();
    }

    QAccessibleInterface* article = Article();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->text(QAccessible::Name), QStringLiteral("Vayigash"));
    QStringList headings;
    for (int i = 0; i < article->childCount(); ++i) {
        if (article->child(i)->role() == QAccessible::Heading) {
            headings << article->child(i)->text(QAccessible::Name);
            EXPECT_FALSE(article->child(i)->rect().isEmpty());
        }
    }
    EXPECT_EQ(headings, (QStringList{"Beraishis - Genesis", "Vayigash"}));

    QAccessibleTextInterface* text = article->textInterface();
    const int body =
        static_cast<int>(text->text(0, text->characterCount()).indexOf(u"Vayigash (Genesis"));
    ASSERT_GT(body, 0);
    QRect before;
    for (int offset : {0, body, body + 1}) {
        const QRect cell = text->characterRect(offset);
        ASSERT_FALSE(cell.isEmpty()) << offset;
        EXPECT_TRUE(WidgetForWindow(window)->geometry().contains(cell)) << offset;
        EXPECT_EQ(text->offsetAtPoint(cell.center()), offset);
        if (offset == body + 1) {
            EXPECT_EQ(cell.left(), before.right() + 1) << "the next character, on the same row";
            EXPECT_EQ(cell.top(), before.top());
        }
        before = cell;
    }
    EXPECT_TRUE(text->characterRect(body - 1).isEmpty()) << "a line end is drawn nowhere";
    EXPECT_EQ(text->offsetAtPoint(QPoint(-100, -100)), -1);
}

// A search match is the document's selection, with the caret at its start.
TEST_F(ScreenReader, ReadsTheSearchMatchAsTheSelection) {
    OpenMainWindow();
    ASSERT_EQ(LayoutArticle(AppSettings.View,
                            MakeArticle({{0xCC, 0, "Book"}, {0x81, 0, "one two three"}}), true),
              0);
    View().HighlightStart = 2 + 5 + 2 + 4; // "two" in the second record
    View().HighlightEnd = View().HighlightStart + 3;
    QAccessibleTextInterface* text = Article()->textInterface();
    ASSERT_EQ(text->selectionCount(), 1);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), QStringLiteral("two"));
    EXPECT_EQ(text->cursorPosition(), start);
    View().HighlightStart = View().HighlightEnd = 0;
    EXPECT_EQ(text->selectionCount(), 0);
}

} // namespace
