// The toolbar's buttons show their part of the bitmap strip sharp at every whole-pixel scale.
#include "platform/bars/toolbar.h"
#include "platform/qt/drawing/bitmap_resources.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/windows/window.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

constexpr WORD StripBitmap = 114;
constexpr int Side = 16;

TEST(Toolbar, ButtonPicturesAreThePixelArtScaledAsAsked) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = u"ToolbarTestParent";
    RegisterClassW(&windowClass);
    HWND parent = CreateWindowExW(0, u"ToolbarTestParent", u"", WS_OVERLAPPED, 0, 0, 300, 200,
                                  nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    // Pictures 0 and 3 are not neighbours in the strip, so an icon picked by button position
    // instead of picture number would show the wrong part.
    TBBUTTON buttons[2]{{0, 1, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0},
                        {3, 2, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0}};
    HWND toolbar = CreateToolbarEx(parent, WS_CHILD, 1, 7, nullptr, StripBitmap, buttons, 2, Side,
                                   Side, Side, Side, 20);
    ASSERT_NE(toolbar, nullptr);
    const QList<QAction*> actions = WidgetForWindow(toolbar)->actions();
    ASSERT_EQ(actions.size(), 2);
    const QImage strip = BitmapResourceImage(StripBitmap);

    for (int button = 0; button < 2; ++button) {
        // Picture 3 begins at 3 * 16 = 48 pixels from the left.
        const QImage part = strip.copy(buttons[button].iBitmap * Side, 0, Side, Side);
        const QIcon icon = actions[button]->icon();
        for (int factor = 1; factor <= 4; ++factor) {
            // Fast scaling copies the nearest pixel, so at factor 3 each pixel becomes a 3 by 3
            // block, and any smoothing in the icon breaks the match. Both images are brought to
            // one format so that only pixels are compared.
            const QImage expected =
                part.scaled(part.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
            const QImage shown = icon.pixmap(QSize(Side, Side), factor)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(shown.size(), expected.size()) << "button " << button << " at " << factor;
            EXPECT_TRUE(shown == expected) << "button " << button << " at " << factor;
        }
        // A size of 24 lies between 16 and 32 and is still delivered as asked.
        EXPECT_EQ(icon.pixmap(QSize(24, 24), 1).size(), QSize(24, 24)) << "between the scales";
        // Factor 6 asks for 16 * 6 = 96 pixels, but the largest picture is 16 * 4 = 64.
        EXPECT_EQ(icon.pixmap(QSize(Side, Side), 6).size(), QSize(64, 64))
            << "past the largest scale, the largest, which drawing enlarges";
    }
    DestroyWindow(parent);
}

} // namespace
