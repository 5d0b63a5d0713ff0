// The main window's paint: the view drawn into the window's picture through its own surface.
#include "platform/drawing/surface.h"
#include "platform/windows/window.h"
#include "state/app_settings.h"
#include "tests/support/window_picture.h"
#include "view/window_paint.h"
#include "view_fixture.h"

#include <QImage>

namespace {

// Leaves every message to the default handling, so what these tests see in the view's place comes
// from the paint functions they call.
LRESULT PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

int PixelsOf(const QImage& image, QColor colour, QRect area) {
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, so both loops include them.
    // Only exact matches count, which leaves out the blended edges of glyphs.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += image.pixelColor(x, y) == colour;
        }
    }
    return n;
}

class WindowPaint : public testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = PlainProcedure;
        windowClass.lpszClassName = u"LumeraPaintTest";
        // The result is not checked because every test of the fixture registers the same name
        // again.
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, u"LumeraPaintTest", u"Paint", WS_OVERLAPPED, 0, 0, 400, 300,
                                 nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        surface = GetDC(window);
        RECT client{};
        GetClientRect(window, &client);
        // The view is inset by 10 on each side, which is why the tests look for the first row at y
        // 10.
        RECT rect{10, 10, client.right - 10, client.bottom - 10};
        view = CreateReaderView(surface, &rect, FontChoice{u"DejaVu Sans", 12, 97}, 100);
        ASSERT_EQ(
            LayoutArticle(view, MakeArticle({{0xCC, 0, "Heading"}, {0x81, 0, "Body text"}}), true),
            0);
        // The paint calls are given no view, and RepaintNow no window either, so both are put into
        // the shared settings before anything is painted.
        AppSettings.View = view;
        AppSettings.MainWindow = window;
        AppSettings.Toolbar = nullptr;
        AppSettings.Flags = 0;
        ShowWindow(window, SW_SHOW);
        LetFirstFrameOut();
    }

    void TearDown() override {
        // The shared pointers are cleared before the view and window go, so nothing can reach them
        // through the settings afterwards. The view is destroyed while its surface still exists.
        AppSettings.View = nullptr;
        AppSettings.MainWindow = nullptr;
        DestroyReaderView(view, true);
        ReleaseDC(window, surface);
        DestroyWindow(window);
        EXPECT_EQ(LiveFontCount(), 0);
    }

    HWND window = nullptr;
    HDC surface = nullptr;
    ReaderView* view = nullptr;
};

TEST_F(WindowPaint, RepaintNowDrawsTheViewIntoTheWindow) {
    // Red is used neither by the text nor by the background, so any red left afterwards is a spot
    // the repaint missed.
    PaintClientRed(window);
    RepaintNow(nullptr, PaintAfresh);

    const QImage picture = ShownPicture(window);
    qreal ratio = picture.devicePixelRatio();
    const LineEntry& heading = view->Lines[0];
    const LineEntry& body = view->Lines[1];
    // Turns a row's logical place into pixels. The 1 is taken off because a QRect made from two
    // points includes the second: a row at 10 and 80 wide covers pixels 20 to 179 at ratio 2.
    auto rowArea = [&](const LineEntry& row, int y) {
        return QRect(
            QPoint(int(row.X * ratio), int(y * ratio)),
            QPoint(int((row.X + row.LineWidth) * ratio) - 1, int((y + row.RowHeight) * ratio) - 1));
    };
    EXPECT_GT(PixelsOf(picture, QColor(0, 0, 255), rowArea(heading, 10)), 20) << "blue heading";
    // The body row begins two heading heights below the view's top, not one.
    EXPECT_GT(PixelsOf(picture, Qt::black, rowArea(body, 10 + 2 * heading.RowHeight)), 20);
    // The whole picture is counted, so the margin around the view must have been erased too.
    EXPECT_EQ(PixelsOf(picture, Qt::red, picture.rect()), 0) << "everything erased";
}

TEST_F(WindowPaint, PaintWindowOnlyErasesWhenAsked) {
    PaintClientRed(window);
    PaintWindow(nullptr, window, PaintOnly);
    QImage picture = ShownPicture(window);
    // The red that survives PaintOnly shows that its disappearance below is the work of
    // PaintErase.
    EXPECT_GT(PixelsOf(picture, Qt::red, picture.rect()), 0);
    PaintWindow(nullptr, window, PaintErase);
    picture = ShownPicture(window);
    EXPECT_EQ(PixelsOf(picture, Qt::red, picture.rect()), 0);
}

TEST_F(WindowPaint, EraseLeavesTheToolbarAlone) {
    // Left hidden, so that what the window itself drew under it shows.
    HWND toolbar = CreateWindowExW(0, u"LumeraPaintTest", u"", WS_CHILD, 0, 0, 400, 30, window,
                                   nullptr, nullptr, nullptr);
    ASSERT_NE(toolbar, nullptr);
    // The toolbar covers rows 0 to 28 and 29, and erasing is expected to start at 29, its last
    // row. Row 28 therefore keeps its red.
    AppSettings.Toolbar = toolbar;
    PaintClientRed(window);
    PaintWindow(surface, window, PaintErase);
    const QImage picture = ShownPicture(window);
    qreal ratio = picture.devicePixelRatio();
    EXPECT_EQ(picture.pixelColor(5, int(28 * ratio)), QColor(Qt::red)) << "under the toolbar";
    EXPECT_EQ(picture.pixelColor(5, int(29 * ratio)), QColor(Qt::white)) << "overlapping by one";
    // Cleared here before the toolbar is destroyed, since TearDown resets only the view and the
    // window.
    AppSettings.Toolbar = nullptr;
    DestroyWindow(toolbar);
}

} // namespace
