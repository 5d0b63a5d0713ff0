// What a screen reader is given for the main window: the article's text as a document, with the
// caret following the reading position. (The offscreen platform has no accessibility bridge, so
// the change notices themselves cannot be watched here.)
#include "main_window_fixture.h"
#include "platform/virtual_keys.h"
#include "tests/support/accessible_part.h"

#include <QAccessible>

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

    // Latin-1 characters come through as themselves; rules are not read.
    ASSERT_EQ(LayoutArticle(AppSettings.View,
                            MakeArticle({{0x01, 0, "Caf\xe9"}, {0x07, 50, ""}, {0x01, 0, "End"}}),
                            true),
              0);
    View().ScrollPos = 0;
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Caf\u00e9\nEnd\n"));
    EXPECT_EQ(text->cursorPosition(), 0);
}

} // namespace
