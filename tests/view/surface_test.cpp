// The Qt surface over an image: text ends where it was measured to end, fonts follow their
// description, and positions stay in logical units on a scaled image.
#include "platform/drawing/surface.h"
#include "platform/drawing/surface_backend.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>

namespace {

// The sign of the height picks its meaning: -20 asks for characters 20 high, 30 for a cell 30
// high, and 0 leaves the height to the default. The weight is passed on unchanged.
LOGFONTW Font(LONG height, LONG weight = FW_NORMAL, const char16_t* face = u"DejaVu Sans") {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    std::u16string name(face);
    // Only the name's own characters are copied. The terminator comes from the zeroed structure,
    // so a face name has to stay shorter than the fixed lfFaceName array.
    std::copy(name.begin(), name.end(), font.lfFaceName);
    return font;
}

// Width and height are logical, and the picture gets ratio times as many pixels: 600 by 40 at
// ratio 2 is 1200 by 80. The fill is needed because a new QImage starts with undefined pixels.
QImage WhiteImage(int width, int height, qreal ratio = 1) {
    QImage image(static_cast<int>(width * ratio), static_cast<int>(height * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// A surface over an image with one font selected, released with everything it made.
class ImageSurface {
  public:
    // The surface draws straight into the caller's image, so the image must outlive this object.
    // The previously selected font is kept so that the destructor can put it back.
    ImageSurface(QImage& image, const LOGFONTW& description) {
        surface = CreateSurfaceOnImage(&image);
        font = CreateFontIndirectW(&description);
        old = SelectObject(surface, font);
        SetBkMode(surface, TRANSPARENT);
    }
    // The order matters: the font is taken out of the surface before it is deleted, since a
    // selected object must not be deleted, and the surface goes last.
    ~ImageSurface() {
        SelectObject(surface, old);
        DeleteObject(font);
        DeleteDC(surface);
    }
    int Extent(const std::u16string& text) const {
        SIZE size{};
        GetTextExtentPoint32W(surface, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    void Draw(const std::u16string& text, int x, int y) {
        // The rectangle is exactly as wide as the measured text. DT_NOCLIP lets a glyph that leans
        // over its advance keep its ink, and without it the pieces and the whole string could be
        // cut differently.
        RECT rect{x, y, x + Extent(text), y + 40};
        DrawTextW(surface, text.data(), static_cast<int>(text.size()), &rect,
                  DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }

    HDC surface;
    HFONT font;
    HGDIOBJ old;
};

// The text is full of pairs that a shaping engine would like to kern (AV, To, Tj) or join (fi,
// ff). If drawing did so while measuring did not, the two pictures would differ.
TEST(QtSurface, TextEndsWhereItsExtentSays) {
    const std::u16string text = u"AVAWAY To. Tj fi ff \u00E9t\u00E9 Ww";
    for (qreal ratio : {1.0, 2.0}) {
        QImage whole = WhiteImage(600, 40, ratio);
        QImage pieces = WhiteImage(600, 40, ratio);
        {
            // Both surfaces end with this inner block, so drawing is finished before the images
            // are compared.
            ImageSurface a(whole, Font(-20));
            a.Draw(text, 5, 5);
            ImageSurface b(pieces, Font(-20));
            // Each character drawn on its own at the measured extent of the ones before it.
            for (std::size_t i = 0; i < text.size(); ++i) {
                // For the first character the measured prefix is empty, so its extent has to be 0
                // for the piece to start at 5 like the whole string.
                b.Draw(text.substr(i, 1), 5 + b.Extent(text.substr(0, i)), 5);
            }
        }
        // Two blank images would also be equal, so this check gives the next one its meaning.
        EXPECT_FALSE(whole == WhiteImage(600, 40, ratio)) << "something was drawn";
        EXPECT_TRUE(whole == pieces) << "no kerning, no drift, at ratio " << ratio;
    }
}

TEST(QtSurface, FitCountsTheCharactersWithinTheMaximum) {
    QImage image = WhiteImage(100, 100);
    ImageSurface s(image, Font(-17));
    const std::u16string text = u"Hello, wide world";
    int total = s.Extent(text);
    // The range takes in both ends: at 0 nothing need fit, at total the whole text fits exactly,
    // and at total + 1 there is room to spare.
    for (int maximum = 0; maximum <= total + 1; ++maximum) {
        int fit = -1;
        SIZE size{};
        GetTextExtentExPointW(s.surface, text.data(), static_cast<int>(text.size()), maximum, &fit,
                              nullptr, &size);
        ASSERT_LE(s.Extent(text.substr(0, fit)), maximum);
        if (static_cast<std::size_t>(fit) < text.size()) {
            // Together with the check above this makes fit the largest possible count: fit
            // characters stay within the maximum and one more goes over it. The last character has
            // no successor, hence the condition.
            ASSERT_GT(s.Extent(text.substr(0, fit + 1)), maximum);
        }
        // The reported size covers the whole text whatever the maximum is; only fit depends on the
        // limit.
        ASSERT_EQ(size.cx, total);
    }
}

TEST(QtSurface, FontsFollowTheirDescription) {
    QImage image = WhiteImage(100, 100);
    // Each description gets a surface of its own, and the metrics and width are returned by value
    // because that surface is gone when the lambda ends.
    auto metricsOf = [&](const LOGFONTW& description) {
        ImageSurface s(image, description);
        TEXTMETRICW metrics{};
        GetTextMetricsW(s.surface, &metrics);
        return std::pair(metrics, s.Extent(u"Hello world"));
    };
    auto [regular, regularWidth] = metricsOf(Font(-20));
    EXPECT_GE(regular.tmHeight, 20) << "a character height of 20";
    EXPECT_LT(regular.tmHeight, 30);
    EXPECT_EQ(regular.tmHeight, regular.tmAscent + regular.tmDescent);
    EXPECT_GT(regular.tmMaxCharWidth, regular.tmAveCharWidth);

    auto [bold, boldWidth] = metricsOf(Font(-20, FW_BOLD));
    // Weight is judged by its effect on the same string at the same height, which holds without
    // knowing the widths of the installed face.
    EXPECT_GT(boldWidth, regularWidth);

    auto [cell, cellWidth] = metricsOf(Font(30));
    EXPECT_NEAR(cell.tmHeight, 30, 2) << "a cell height of 30";

    auto [standard, standardWidth] = metricsOf(Font(0, 0, u""));
    EXPECT_GT(standard.tmHeight, 0) << "the default face and height";
    EXPECT_GT(standardWidth, 0);
}

// The rectangle runs from y 10 to 50, but the background may fill only the text's cell. At this
// height the cell is under 30 high, so y 45 lies inside the rectangle and below the cell.
TEST(QtSurface, OpaqueTextPaintsItsCell) {
    QImage image = WhiteImage(200, 60);
    {
        ImageSurface s(image, Font(-20));
        // The constructor chose TRANSPARENT, so the mode has to be switched before the text is
        // drawn.
        SetBkMode(s.surface, OPAQUE);
        SetBkColor(s.surface, RGB(255, 255, 0));
        RECT rect{10, 10, 10 + s.Extent(u"_"), 50};
        DrawTextW(s.surface, u"_", 1, &rect, DT_SINGLELINE);
    }
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 255, 0)) << "the cell's corner";
    EXPECT_EQ(image.pixelColor(9, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 45), QColor(Qt::white)) << "below the cell";
}

TEST(QtSurface, RectangleOneUnitHighIsALineOnAScaledImage) {
    QImage image = WhiteImage(200, 100, 2);
    HDC surface = CreateSurfaceOnImage(&image);
    EXPECT_EQ(GetDeviceCaps(surface, HORZRES), 200) << "in logical units";
    EXPECT_EQ(GetDeviceCaps(surface, VERTRES), 100);
    EXPECT_EQ(GetDeviceCaps(surface, LOGPIXELSY), 96);
    HGDIOBJ old = SelectObject(surface, GetStockObject(BLACK_BRUSH));
    // Logical 10 to 110 becomes pixels 20 to 219 and logical 20 to 21 becomes rows 40 and 41,
    // because right and bottom are exclusive. The line must fill both rows and neither neighbour.
    Rectangle(surface, 10, 20, 110, 21);
    SelectObject(surface, old);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // This square covers pixels 300 to 319 across and 100 to 119 down, so the checks below take
    // its first and last pixel and the one just past its corner.
    RECT area{150, 50, 160, 60};
    FillRect(surface, &area, red);
    DeleteObject(red);
    DeleteDC(surface);

    for (int y : {40, 41}) {
        EXPECT_EQ(image.pixelColor(20, y), QColor(Qt::black)) << y;
        EXPECT_EQ(image.pixelColor(219, y), QColor(Qt::black)) << y;
        EXPECT_EQ(image.pixelColor(220, y), QColor(Qt::white)) << y;
    }
    EXPECT_EQ(image.pixelColor(20, 39), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 42), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(300, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(319, 119), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(320, 120), QColor(Qt::white));
    // The stock brush is never deleted here and must not be counted; the red one has been.
    EXPECT_EQ(LiveBrushCount(), 0);
}

// DT_NOCLIP is left out on purpose here, and four wide letters at height 30 need far more than the
// 10 units given.
TEST(QtSurface, TextIsClippedToItsRectangle) {
    QImage image = WhiteImage(200, 60);
    {
        ImageSurface s(image, Font(-30));
        RECT rect{10, 10, 20, 50};
        DrawTextW(s.surface, u"WWWW", 4, &rect, DT_SINGLELINE);
    }
    // The scan starts at 21, so column 20, right at the clip edge, is not judged.
    for (int x = 21; x < 200; ++x) {
        for (int y = 0; y < 60; ++y) {
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        }
    }
}

} // namespace
