// Selecting a passage with the mouse in the main window, copying it, and what drops it.
#include "main_window_fixture.h"
#include "output/plain_text.h"
#include "platform/windows/virtual_keys.h"
#include "shell/commands.h"
#include "view/selection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using PassageSelection = MainWindowTest;

// Packs a point as mouse messages carry it, x in the low word and y in the high word.
LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}

// Returns the selected passage as plain text, to compare with the clipboard. The buffer is sized
// for the whole article, in bytes, hence the division by the size of a character. A length of zero
// or less gives an empty string.
std::u16string Span(const ReaderView& view) {
    std::vector<WCHAR> buffer(PlainTextBufferBytes(view.Text) / sizeof(WCHAR));
    std::ptrdiff_t length = WritePlainTextSpan(view.Text, view.SelectionStart, view.SelectionEnd,
                                               buffer.data(), buffer.data() + buffer.size());
    return std::u16string(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

// The drag runs upward, from a press near the bottom of the view to a release near its top. The
// selection must still be stored in text order, so its start comes from the release point and its
// end from the press point.
TEST_F(PassageSelection, ADragSelectsCtrlCCopiesItAndAPlainClickStillPages) {
    OpenMainWindow();
    ShowRegularArticle(60);
    const int left = View().Left;
    const int top = View().Top;
    const int lower = top + View().Height - 10;
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(left + 1, lower));
    // One pixel each way is too little to begin a selection; the next move, up almost the whole
    // height of the view, is enough.
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(left + 2, lower + 1)); // an unsteady click is no drag
    EXPECT_FALSE(HasSelection(View()));
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(left + 30, top + 5));
    Send(WM_LBUTTONUP, 0, At(left + 30, top + 5));
    EXPECT_EQ(View().ScrollPos, 0) << "a drag turns no page";
    ASSERT_TRUE(HasSelection(View()));
    EXPECT_EQ(View().SelectionStart, TextOffsetAt(&View(), left + 30, top + 5));
    EXPECT_EQ(View().SelectionEnd, TextOffsetAt(&View(), left + 1, lower));

    const std::u16string passage = Span(View());
    EXPECT_NE(passage.find(u"\r\n"), std::u16string::npos) << "it spans paragraphs";
    DispatchCommand(window, CommandCopy);
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(),
        QString::fromStdU16String(passage).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
        << "with the X clipboard's line ends";

    // Read before the click, because the repaint after paging may change it. A page is one row
    // less than was drawn: with 20 rows drawn, the view goes to row 19 and the last row stays in
    // sight.
    const int drawn = View().RowsDrawn;
    Click(left + 1, lower);
    EXPECT_FALSE(HasSelection(View()));
    EXPECT_EQ(View().ScrollPos, drawn - 1);
    DispatchCommand(window, CommandCopy);
    // The view has already been paged past row 0, so text that begins with the first line shows
    // that the copy is not taken from the visible rows.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Line 0\n")))
        << "without a selection the whole article is copied";
}

// Each click of a double-click turns a page, and nothing is selected, so Ctrl+C still copies the
// article.
TEST_F(PassageSelection, ADoubleClickTurnsTwoPages) {
    OpenMainWindow();
    ShowRegularArticle(60);
    const int x = View().Left + 2;
    const int y = View().Top + View().Height - 30;
    Click(x, y);
    const int onePage = View().ScrollPos;
    ASSERT_GT(onePage, 0);
    // Windows sends the second press of a double-click as this message in place of a button-down,
    // so the sequence is down, up, double-click, up.
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(x, y));
    Send(WM_LBUTTONUP, 0, At(x, y));
    EXPECT_GT(View().ScrollPos, onePage) << "the second click turned the next page";
    EXPECT_FALSE(HasSelection(View()));
    DispatchCommand(window, CommandCopy);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Line 0\n")));
}

// A drag from the second press selects whole words, from the page the reader double-clicked on
// rather than the one the first click turned to.
TEST_F(PassageSelection, ADragAfterADoubleClickSelectsWordsWhereTheReaderSawThem) {
    OpenMainWindow();
    ShowRegularArticle(60);
    const int x = View().Left + 2;
    const int y = View().Top + View().Height - 30;
    const int above = y - 40;
    WORD start = 0;
    WORD end = 0;
    WORD unused = 0;
    // The words are looked up before the first click, while the view is still at row 0, since the
    // same points lie over other text once the page has turned. The upper point gives the start
    // and the lower one the end; the other half of each answer is dropped.
    WordAround(View(), TextOffsetAt(&View(), x, above), &start, &unused);
    WordAround(View(), TextOffsetAt(&View(), x, y), &unused, &end);
    Click(x, y);
    // Without a page turned here, the return to row 0 checked below would prove nothing.
    ASSERT_GT(View().ScrollPos, 0);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(x, y));
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(x, above));
    Send(WM_LBUTTONUP, 0, At(x, above));
    EXPECT_EQ(View().ScrollPos, 0);
    EXPECT_EQ(View().SelectionStart, start);
    EXPECT_EQ(View().SelectionEnd, end);
    EXPECT_EQ(Span(View()).substr(0, 4), u"Line");
    EXPECT_NE(Span(View()).find(u"\r\n"), std::u16string::npos);
}

// Each case pairs an action with whether the selection outlives it: scrolling and changing the
// article drop it, larger text and copying keep it.
TEST_F(PassageSelection, AKeyThatMovesTheViewOrAnotherArticleDropsIt) {
    OpenMainWindow();
    ShowRegularArticle(60);
    const struct {
        void (*act)(HWND window);
        bool kept;
    } cases[] = {
        {[](HWND main) { MainWindowProc(main, WM_KEYDOWN, VK_DOWN, 0); }, false},
        {[](HWND main) { MainWindowProc(main, WM_KEYDOWN, VK_SPACE, 0); }, false},
        {[](HWND main) { DispatchCommand(main, CommandLargerText); }, true},
        {[](HWND main) { DispatchCommand(main, CommandCopy); }, true},
        {[](HWND main) { DispatchCommand(main, CommandNextArticle); }, false},
    };
    for (const auto& c : cases) {
        // The selection is made afresh each round, as an earlier case may have dropped it. The
        // view is not reset, so the step to another article comes last.
        SelectPassage(&View(), 2, 5);
        c.act(window);
        // The loop variable is a reference into the table, so the subtraction gives the index of
        // the failing case.
        EXPECT_EQ(HasSelection(View()), c.kept) << &c - cases;
    }
}

} // namespace
