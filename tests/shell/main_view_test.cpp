// Scrolling the main view by keys, the scroll bar, the wheel and clicks; placing it in the window.
#include "main_window_fixture.h"
#include "platform/windows/virtual_keys.h"

namespace {

using MainView = MainWindowTest;

// Sends keys, wheel turns, scroll-bar requests and clicks straight to the window procedure and
// compares the view's row, the bar and whether anything was drawn. Most scrolling tests lay out 60
// short paragraphs with rows of equal height, so a page can be worked out from RowsDrawn. That
// number belongs to the last painting, hence PaintedAt before a request whose page depends on it.
// For drawing, the window is painted red just before the request and one pixel is looked at
// afterwards. The later tests check where the view is placed and how it copes with odd settings or
// a missing article.
TEST_F(MainView, DownAtTheEndMovesAndDrawsNothingButSetsTheBarAgain) {
    OpenMainWindow();
    ShowRegularArticle(60);
    View().ScrollPos = View().MaxScroll;
    // Puts the bar out of step with the view, so that its value at the end proves it was set
    // again.
    ScrollBar()->setValue(0);
    MarkPicture();
    EXPECT_EQ(Send(WM_KEYDOWN, VK_DOWN), 0);
    EXPECT_EQ(View().ScrollPos, View().MaxScroll);
    EXPECT_FALSE(Redrawn());
    EXPECT_EQ(ScrollBar()->value(), View().MaxScroll);
    EXPECT_EQ(ScrollBar()->maximum(), View().MaxScroll);
}

// A scroll by one row moves the picture on the window and draws only what that uncovers, so the
// rest of the picture is not drawn again; what it shows is what a whole repaint there shows, over
// rows of every height (headings, gap rows, rules) and both ways.
TEST_F(MainView, OneRowScrollsMoveThePictureAndShowWhatAWholeRepaintShows) {
    OpenMainWindow();
    RepaintNow(window, PaintAfresh);
    const int steps[] = {1, 1, 1, 1, 1, -1, 1, 1, -1, -1, -1, -1, -1, -1, 1};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + " to row " +
                     std::to_string(View().ScrollPos + steps[i]));
        const QImage before = ShownPicture(window);
        Send(WM_KEYDOWN, steps[i] > 0 ? VK_DOWN : VK_UP);
        const QImage moved = ShownPicture(window);
        RepaintNow(window, PaintAfresh);
        EXPECT_TRUE(moved == ShownPicture(window)) << "the moved picture differs from a repaint";
        EXPECT_FALSE(moved == before) << "the view did not move";
    }
    // Down from a red picture: the red moves up and stays, above the row drawn at the bottom.
    MarkPicture();
    Send(WM_KEYDOWN, VK_DOWN);
    EXPECT_FALSE(Redrawn());
}

// The limit is checked before the move and not after it. With MaxScroll 100 and 21 rows drawn,
// Page Down at 99 goes to 119, and the next one finds 119 past 100 and does nothing.
TEST_F(MainView, PageDownMayEndPastMaxScrollAndTheNextOneIsRefused) {
    OpenMainWindow();
    ShowRegularArticle(60);
    const int start = View().MaxScroll - 1;
    View().ScrollPos = static_cast<WORD>(start);
    const int page = View().RowsDrawn - 1;
    // Without a whole page of rows left, the sum expected below would not have to hold.
    ASSERT_LE(start + page, View().TotalRows);

    EXPECT_EQ(Send(WM_KEYDOWN, VK_NEXT), 0);
    EXPECT_EQ(View().ScrollPos, start + page);
    EXPECT_GT(View().ScrollPos, View().MaxScroll);

    MarkPicture();
    EXPECT_EQ(Send(WM_KEYDOWN, VK_NEXT), 0);
    EXPECT_EQ(View().ScrollPos, start + page);
    EXPECT_FALSE(Redrawn());
}

TEST_F(MainView, KeysScrollByTheirAmounts) {
    OpenMainWindow();
    ShowRegularArticle(60);
    const int end = View().MaxScroll;
    // Mode 1 pages by the rows drawn less one, so one row stays in sight; modes 2 and 4 page by
    // half. With 21 rows drawn, Page Up from 30 gives 10 in mode 1 and 20 in mode 2. A negative
    // result stands for MaxScroll, so the cases from row 30 need fewer than 32 rows drawn.
    const struct {
        WORD key;
        DWORD keyPageMode;
        int from;
        int (*to)(int from, int drawn);
    } cases[] = {
        {VK_UP, 1, 0, [](int, int) { return 0; }},
        {VK_UP, 1, 5, [](int from, int) { return from - 1; }},
        {VK_DOWN, 1, 5, [](int from, int) { return from + 1; }},
        {VK_NEXT, 1, 0, [](int from, int drawn) { return from + drawn - 1; }},
        {VK_NEXT, 1, 1, [](int from, int drawn) { return from + drawn - 1; }},
        {VK_NEXT, 2, 0, [](int from, int drawn) { return from + drawn / 2; }},
        {VK_NEXT, 4, 1, [](int from, int drawn) { return from + drawn / 2; }},
        {VK_PRIOR, 1, 30, [](int from, int drawn) { return from - drawn + 1; }},
        {VK_PRIOR, 2, 30, [](int from, int drawn) { return from - drawn / 2; }},
        {VK_PRIOR, 1, 3, [](int, int) { return 0; }},
        {VK_HOME, 1, 9, [](int, int) { return 0; }},
        {VK_END, 1, 0, [](int, int) { return -1; }},
    };
    for (const auto& c : cases) {
        // The mode bits are cleared before the new ones go in, or the default mode would mix with
        // them.
        AppSettings.Flags =
            (DefaultSettingsFlags & ~KeyPageModeMask) | (c.keyPageMode << KeyPageModeShift);
        const int drawn = PaintedAt(c.from);
        const int expected = c.to(c.from, drawn) < 0 ? end : c.to(c.from, drawn);
        EXPECT_EQ(Send(WM_KEYDOWN, c.key), 0);
        EXPECT_EQ(View().ScrollPos, expected) << "key " << c.key << " from " << c.from;
    }
}

TEST_F(MainView, UpAtTheTopDrawsNothing) {
    OpenMainWindow();
    ShowRegularArticle(60);
    MarkPicture();
    EXPECT_EQ(Send(WM_KEYDOWN, VK_UP), 0);
    EXPECT_EQ(View().ScrollPos, 0);
    EXPECT_FALSE(Redrawn());
}

TEST_F(MainView, KeysOutsideTheMapAreNotTheView) {
    OpenMainWindow();
    ShowRegularArticle(60);
    View().ScrollPos = 5;
    for (WPARAM key : {WPARAM{VK_F1 + 4}, WPARAM{'A'}, WPARAM{VK_TAB}, WPARAM{VK_DELETE}}) {
        // 1 means the key was not taken; keys that the view handles return 0, even when nothing
        // moves.
        EXPECT_EQ(Send(WM_KEYDOWN, key), 1) << key;
    }
    EXPECT_EQ(View().ScrollPos, 5);
    EXPECT_EQ(AppSettings.Lesson, 11);
}

TEST_F(MainView, WheelNotchesScrollWholeRows) {
    OpenMainWindow();
    ShowRegularArticle(60);
    const struct {
        int delta;
        int to;
    } cases[] = {{120, 4}, {-240, 7}, {60, 5}, {-60, 5}, {119, 5}, {-119, 5}, {121, 4}};
    for (const auto& c : cases) {
        View().ScrollPos = 5;
        EXPECT_EQ(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta)), 0);
        EXPECT_EQ(View().ScrollPos, c.to) << "delta " << c.delta;
        EXPECT_EQ(ScrollBar()->value(), c.to);
    }
}

TEST_F(MainView, ScrollBarRequests) {
    OpenMainWindow();
    ShowRegularArticle(60);
    View().ScrollPos = 5;
    EXPECT_EQ(Send(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0)), 1);
    EXPECT_EQ(View().ScrollPos, 6) << "one row, not to the end";

    MarkPicture();
    // The wanted row, 12, travels in the high word of wParam.
    EXPECT_EQ(Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 12)), 1);
    EXPECT_EQ(View().ScrollPos, 12);
    EXPECT_TRUE(Redrawn()) << "drawn at once";
    EXPECT_EQ(ScrollBar()->value(), 12);

    // Set apart from the view's row 12, so that a bar written again would show.
    ScrollBar()->setValue(0);
    EXPECT_EQ(Send(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0)), 1);
    EXPECT_EQ(View().ScrollPos, 12);
    EXPECT_EQ(ScrollBar()->value(), 0) << "the bar is left alone";
}

TEST_F(MainView, ClicksPageByTheHalfOfTheViewTheyAreIn) {
    OpenMainWindow();
    ShowRegularArticle(60);
    const ReaderView& view = View();
    const int page = PaintedAt(30) - 1;
    const int x = view.Left + view.Width / 2;
    const int middle = view.Top + view.Height / 2;
    const int bottom = view.Top + view.Height;
    // The middle row of pixels belongs to the lower half. The gutter of 10 takes clicks up to and
    // including its tenth pixel; the eleventh does nothing. With 21 rows drawn, a page from 30
    // ends at 50 or 10.
    const struct {
        const char* where;
        int x, y;
        int to; // from 30
    } cases[] = {
        {"lower half", x, bottom - 5, 30 + page},
        {"the middle", x, middle, 30 + page},
        {"upper half", x, middle - 1, 30 - page},
        {"gutter below", x, bottom + 10, 30 + page},
        {"gutter left, lower half", view.Left - 10, bottom - 5, 30 + page},
        {"beyond the gutter", view.Left - 11, bottom - 5, 30},
        {"below the gutter", x, bottom + 11, 30},
    };
    for (const auto& c : cases) {
        // The case before has scrolled away, and RowsDrawn must again be that of row 30.
        PaintedAt(30);
        Click(c.x, c.y);
        EXPECT_EQ(View().ScrollPos, c.to) << c.where;
    }
}

TEST_F(MainView, ClickPagingFollowsItsFlags) {
    OpenMainWindow();
    ShowRegularArticle(60);
    const ReaderView& view = View();
    const int drawn = PaintedAt(30);
    const int right = view.Left + view.Width - 5;
    const int top = view.Top + 5;
    // The corner is in the upper half but also in the right half, so the same click goes back with
    // ClickTopBottom and forward without it. Page mode 2 moves by half the rows drawn, and without
    // ClickPaging nothing moves.
    const struct {
        DWORD flags;
        int to; // from 30, clicking near the top right corner
    } cases[] = {
        {ClickPaging | ClickTopBottom, 30 - (drawn - 1)},
        {ClickPaging, 30 + (drawn - 1)},
        {ClickPaging | (2u << ClickPageModeShift), 30 + drawn / 2},
        {ClickTopBottom, 30},
    };
    for (const auto& c : cases) {
        AppSettings.Flags = c.flags | ScrollBarShown;
        PaintedAt(30);
        Click(right, top);
        EXPECT_EQ(View().ScrollPos, c.to) << std::hex << c.flags;
    }
}

// Does nothing on creation, so the view in such a window comes from the test's own call to
// CreateMainView.
LRESULT PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

// Without a toolbar the view keeps the gutter on the left and top and twice the gutter on the
// right and bottom; a side no longer than twice the gutter gets none.
TEST_F(MainView, CreationPlacesTheViewInsideTheGutter) {
    WNDCLASSW plain{};
    plain.lpfnWndProc = PlainProcedure;
    plain.lpszClassName = u"LumeraPlainTest";
    RegisterClassW(&plain);
    const struct {
        int width, height;
        RECT view; // left, top, width, height
    } cases[] = {
        {300, 100, {10, 10, 270, 70}},
        {300, 15, {10, 0, 270, 15}},
        {20, 300, {0, 10, 20, 270}},
    };
    for (const auto& c : cases) {
        HWND plainWindow = CreateWindowExW(0, u"LumeraPlainTest", u"Plain", WS_OVERLAPPED, 0, 0,
                                           c.width, c.height, nullptr, nullptr, nullptr, nullptr);
        RECT client{};
        GetClientRect(plainWindow, &client);
        ASSERT_EQ(client.bottom, c.height);
        ASSERT_TRUE(CreateMainView(plainWindow));
        const ReaderView& view = View();
        EXPECT_EQ(view.Left, c.view.left);
        EXPECT_EQ(view.Top, c.view.top);
        EXPECT_EQ(view.Width, c.view.right);
        EXPECT_EQ(view.Height, c.view.bottom);
        EXPECT_EQ(view.ScrollPos, 0);
        ReleaseDC(plainWindow, view.Surface);
        DestroyReaderView(AppSettings.View, true);
        AppSettings.View = nullptr;
        DestroyWindow(plainWindow);
    }
}

TEST_F(MainView, OpensAtTheSavedPositionUnderTheToolbar) {
    // Set before the window is made, because the view takes its first row from it on creation.
    AppSettings.LastPosition = 7;
    OpenMainWindow();
    EXPECT_EQ(View().ScrollPos, 7);
    RECT toolbar{};
    ASSERT_TRUE(GetWindowRect(AppSettings.Toolbar, &toolbar));
    // The view starts one gutter below the toolbar's last row of pixels, hence the 1 taken off.
    EXPECT_EQ(View().Top, toolbar.bottom - toolbar.top - 1 + 10);
    EXPECT_EQ(View().Left, 10);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(toolbar.right - toolbar.left, client.right) << "the toolbar spans the window";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainView, ResizingLaysTheArticleOutAgainInsideTheGutter) {
    OpenMainWindow();
    const int rowsBefore = View().TotalRows;
    MoveWindow(window, 0, 0, 400, 480, TRUE);
    RECT client{};
    GetClientRect(window, &client);
    RECT toolbar{};
    GetWindowRect(AppSettings.Toolbar, &toolbar);
    // One gutter of 10 on each side; the height gives up the toolbar as well.
    EXPECT_EQ(View().Width, client.right - 20);
    EXPECT_EQ(View().Height, client.bottom - 20 - (toolbar.bottom - toolbar.top));
    EXPECT_GT(View().TotalRows, rowsBefore) << "narrower, so more rows";
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(AppSettings.FrameWidth, outer.right - outer.left - 30);
    EXPECT_EQ(AppSettings.FrameHeight, outer.bottom - outer.top - 30);
    EXPECT_EQ(toolbar.right - toolbar.left, client.right);
}

// The system sends a size message as it shows a window that already knows its size: the view,
// already fitted, lays nothing out again and leaves the scroll bar as it is, so that the bar is
// not drawn twice at the start.
TEST_F(MainView, ASizeMessageForTheSizeTheViewHasChangesNothing) {
    OpenMainWindow();
    ASSERT_GT(View().MaxScroll, 5);
    RECT client{};
    GetClientRect(window, &client);
    const int width = View().Width;
    const int height = View().Height;
    View().ScrollPos = 5; // the bar still shows 0
    Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    EXPECT_EQ(View().Width, width);
    EXPECT_EQ(View().Height, height);
    EXPECT_EQ(ScrollBar()->value(), 0) << "the scroll bar was set again";
    Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right - 40, client.bottom));
    EXPECT_EQ(View().Width, width - 40);
    EXPECT_EQ(ScrollBar()->value(), 5) << "a new size sets the bar";
}

// On a screen of another resolution the window takes the place the system suggests and the article
// is laid out again for it, from the same text at the top.
TEST_F(MainView, AnotherResolutionTakesTheSuggestedPlaceAndLaysTheArticleOutAgain) {
    OpenMainWindow();
    ScrollMainView(window, 5);
    const WORD top = View().Lines[View().ScrollPos].Offset;
    const int rowsBefore = View().TotalRows;
    RECT suggested{30, 20, 30 + 420, 20 + 500};
    SendMessageW(window, WM_DPICHANGED, 144 | 144 << 16, reinterpret_cast<LPARAM>(&suggested));
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, suggested.left);
    EXPECT_EQ(outer.top, suggested.top);
    EXPECT_EQ(outer.right - outer.left, 420);
    EXPECT_EQ(outer.bottom - outer.top, 500);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(View().Width, client.right - 20);
    EXPECT_GT(View().TotalRows, rowsBefore) << "narrower, so more rows";
    EXPECT_LE(View().Lines[View().ScrollPos].Offset, top);
    EXPECT_NE(View().FontCache, nullptr);
}

// Stored values that would leave no room for a character of text give the default instead of a
// blank page: the gutter placed, and the font the view lays out with.
TEST_F(MainView, ValuesThatLeaveNoRoomForTextAreTakenAsTheDefault) {
    // A gutter of 30 and a size of 12 fit and are kept; the two extreme gutters fall back to 10
    // and the size of 400 to the default, which the view holds as 0.
    const struct {
        std::int32_t gutter;
        std::int32_t fontSize;
        int left;         // of the view
        bool defaultFont; // the view lays out in the default size
    } cases[] = {
        {0x7fffffff, 0, 10, true}, {-1024, 0, 10, true}, {30, 0, 30, true},
        {10, 400, 10, true},       {10, 12, 10, false},
    };
    for (const auto& c : cases) {
        AppSettings.SurroundingGutter = c.gutter;
        AppSettings.Font.FontSize = c.fontSize;
        OpenMainWindow();
        EXPECT_EQ(View().Left, c.left) << c.gutter << " " << c.fontSize;
        EXPECT_EQ(View().Font.FontSize == 0, c.defaultFont) << c.gutter << " " << c.fontSize;
        // The fallback reaches the view's own font only, so the user's setting is not overwritten.
        EXPECT_EQ(AppSettings.Font.FontSize, c.fontSize) << "the choice stays as it was";
        EXPECT_GT(PaintedAt(0), 0) << c.gutter << " " << c.fontSize;
        DestroyWindow(window);
        // Keeps TearDown from destroying the window a second time. The loop then runs until
        // GetMessageW meets the quit message, which would otherwise be left for the next case.
        window = nullptr;
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            DispatchMessageW(&message);
        }
    }
}

TEST_F(MainView, AMissingArticleIsReportedAndTheWindowStaysEmpty) {
    AppSettings.Lesson = 70;
    OpenMainWindow();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::u16string(boxes[0].text), u"Resource not found");
    EXPECT_EQ(std::u16string(boxes[0].caption), u"Error");
    EXPECT_EQ(boxes[0].type, MB_ICONWARNING);
    EXPECT_EQ(boxes[0].owner, window);
    // The view exists but holds no text, so the key and the click below must be handled without
    // one.
    EXPECT_EQ(View().Text, nullptr);
    EXPECT_EQ(Send(WM_KEYDOWN, VK_DOWN), 0);
    EXPECT_EQ(Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100)), 0);
}

} // namespace
