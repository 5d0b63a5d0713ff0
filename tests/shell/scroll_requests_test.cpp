/*
 * Checks how scroll bar and mouse wheel messages become signed scroll amounts, negative meaning
 * up. The scroll bar's amount depends on the view's state, the wheel's on its delta alone.
 */
#include "platform/bars/scroll_bar.h"
#include "shell/scroll_requests.h"
#include "view/reader_view.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollRequests, ScrollBarRequests) {
    ReaderView view{};
    // A page is 15 - 1 = 14 rows, and a thumb request gives target minus position: 4 - 10 = -6.
    view.ScrollPos = 10;
    view.RowsDrawn = 15;
    const struct {
        WORD request;
        int thumb;
        int amount;
    } cases[] = {
        {SB_LINEUP, 0, -1},
        {SB_LINEDOWN, 0, 1},
        {SB_PAGEUP, 0, -14},
        {SB_PAGEDOWN, 0, 14},
        {SB_THUMBPOSITION, 4, -6},
        {SB_THUMBTRACK, 30, 20},
        {SB_THUMBTRACK, -1, -11},
        {SB_TOP, 0, -10},
        {SB_BOTTOM, 0, 1},
        {SB_ENDSCROLL, 0, 0},
        {9, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScrollBarAmount(MAKEWPARAM(c.request, c.thumb), &view), c.amount)
            << "request " << c.request;
    }
    EXPECT_EQ(ScrollBarAmount(MAKEWPARAM(SB_LINEDOWN, 0), nullptr), 0);
}

TEST(ScrollRequests, WheelTruncatesTowardZero) {
    const struct {
        int delta;
        int amount;
    } cases[] = {{120, -1}, {-240, 2}, {60, 0},   {-60, 0},
                 {119, 0},  {-119, 0}, {121, -1}, {360, -3}};
    // The amount is -delta / 120: 119 gives 0, 121 gives -1.
    for (const auto& c : cases) {
        EXPECT_EQ(WheelAmount(MAKEWPARAM(0, c.delta)), c.amount) << "delta " << c.delta;
    }
}

} // namespace
