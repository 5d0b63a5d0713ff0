// The marker bitmaps, copied through a memory surface onto an image, pixel by pixel.
#include "platform/drawing/bitmap.h"
#include "platform/drawing/surface_backend.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace {

using BlackRule = std::function<bool(int row, int column)>;

// The outermost ring of a 9 x 9 marker, whose rows and columns run from 0 to 8.
bool Frame(int row, int column) {
    return row == 0 || row == 8 || column == 0 || column == 8;
}
// Five pixels in the middle row, two clear of each edge. Marker 201 adds the same five pixels
// downwards in column 4.
bool MinusBar(int row, int column) {
    return row == 4 && column >= 2 && column <= 6;
}

// The black pixels of each marker, as the index dialog's markers are described.
const struct {
    WORD id;
    BlackRule black;
} markers[] = {
    {201,
     [](int r, int c) { return Frame(r, c) || MinusBar(r, c) || (c == 4 && r >= 2 && r <= 6); }},
    {202, [](int r, int c) { return Frame(r, c) || MinusBar(r, c); }},
    {203,
     [](int r, int c) {
         // The test asks only for rows 0 to 8, so the default is row 8, the bottom edge. Rows 3, 5
         // and 7 have just the two sides; rows 4 and 6 add a three-pixel bar between them.
         switch (r) {
         case 0: return c >= 1 && c <= 5;
         case 1: return c == 1 || c == 5 || c == 6;
         case 2: return c == 1 || c == 3 || c == 5 || c == 6 || c == 7;
         case 3:
         case 5:
         case 7: return c == 1 || c == 7;
         case 4:
         case 6: return c == 1 || (c >= 3 && c <= 5) || c == 7;
         default: return c >= 1 && c <= 7;
         }
     }},
};

// A copy puts the marker's black and white down as they are; MERGEPAINT draws its black ink white
// and leaves what lies under its white.
TEST(Bitmaps, MarkersHaveExactlyTheirBlackPixels) {
    // MERGEPAINT inverts the source and ORs it into what is there. Black becomes 255 and gives
    // white; white becomes 0 and leaves the 30, 30, 30 underneath. The grey is neither black nor
    // white, so an untouched pixel can be told from a painted one.
    const struct {
        DWORD operation;
        QRgb under;
        QRgb ink;
        QRgb paper;
    } copies[] = {
        {SRCCOPY, qRgb(255, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)},
        {MERGEPAINT, qRgb(30, 30, 30), qRgb(255, 255, 255), qRgb(30, 30, 30)},
    };
    for (const auto& copy : copies) {
        for (const auto& marker : markers) {
            // Two pixels larger each way than the marker, which is copied to 1, 1. That leaves a
            // border one pixel wide where a copy that is too large or misplaced would show.
            QImage image(11, 11, QImage::Format_RGB32);
            image.fill(copy.under);
            HDC surface = CreateSurfaceOnImage(&image);
            HDC memory = CreateCompatibleDC(surface);
            HBITMAP bitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(marker.id));
            ASSERT_NE(bitmap, nullptr) << marker.id;
            HGDIOBJ before = SelectObject(memory, bitmap);
            ASSERT_TRUE(StretchBlt(surface, 1, 1, 9, 9, memory, 0, 0, 9, 9, copy.operation));
            // The bitmap is taken out of the memory surface first, so that DeleteObject releases
            // it at once and not only when the surface goes.
            SelectObject(memory, before);
            DeleteDC(memory);
            DeleteObject(bitmap);
            DeleteDC(surface);
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    // pixel() takes x before y, so the column comes first; the 1 added to both is
                    // the offset of the copy. Marker row 4, column 2 is read at 3, 5.
                    QRgb expected = marker.black(r, c) ? copy.ink : copy.paper;
                    EXPECT_EQ(image.pixel(c + 1, r + 1), expected)
                        << marker.id << " row " << r << " column " << c << " op " << copy.operation;
                }
            }
            EXPECT_EQ(image.pixel(0, 0), copy.under) << "nothing outside the copy";
        }
    }
}

TEST(Bitmaps, AreCountedUntilReleasedEvenWhileSelected) {
    // Counts are compared with this starting value, so bitmaps still alive from elsewhere do not
    // disturb the test.
    const int before = LiveBitmapCount();
    HBITMAP bitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(201));
    EXPECT_EQ(LiveBitmapCount(), before + 1);
    HDC memory = CreateCompatibleDC(nullptr);
    SelectObject(memory, bitmap);
    // Deleting succeeds but is only noted while a surface holds the bitmap. DeleteDC lets go of
    // it, and then the count drops.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(LiveBitmapCount(), before + 1) << "still selected";
    DeleteDC(memory);
    EXPECT_EQ(LiveBitmapCount(), before);
}

TEST(Bitmaps, MissingBitmapOrCopyModeFails) {
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(299)), nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    // The two calls fail for different reasons: the first has a source but a copy mode that is not
    // supported, the second a supported mode but no source.
    EXPECT_FALSE(StretchBlt(memory, 0, 0, 1, 1, memory, 0, 0, 1, 1, 0x00EE0086));
    EXPECT_FALSE(StretchBlt(memory, 0, 0, 1, 1, nullptr, 0, 0, 1, 1, SRCCOPY));
    DeleteDC(memory);
}

} // namespace
