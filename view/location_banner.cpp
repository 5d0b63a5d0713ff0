// The location banner: red, white and blue frames around a yellow box holding the book line and
// the portion line, centred at the bottom of the view.
#include "view/location_banner.h"

#include "platform/drawing/surface.h"
#include "view/paint.h"
#include "view/search.h"

#include <algorithm>

namespace {

constexpr FontRequest BannerFont = FontRequestSetsColour | StyleSmall;

struct FittedLine {
    const BYTE* text;
    int fit;   // leading characters that fit in the view's width
    int width; // their extent
};

FittedLine FitLine(const ReaderView& view, const HeadingLine& line) {
    FittedLine fitted{line.text, line.length, view.Width};
    if (line.length == 0) {
        return {line.text, 0, 0};
    }
    MeasureFit(view.Surface, line.text, &fitted.width, &fitted.fit);
    return fitted;
}

// A line wider than the inside of the box (only when the box was cut to the view's width) is cut
// to what fits there, so that it leaves the frames alone.
int DrawBannerLine(HDC surface, const ColourScheme& colours, FittedLine line, const RECT& box,
                   int y, int height) {
    if (line.fit <= 0) {
        return y;
    }
    const int inside = box.right - box.left;
    if (line.width > inside) {
        line.width = inside;
        MeasureFit(surface, line.text, &line.width, &line.fit);
    }
    if (line.fit > 0) {
        const int x = box.left + (inside - line.width) / 2;
        DrawColoredText(surface, line.text, line.fit, x, y, line.width, height, colours.BannerText,
                        colours.BannerBack);
    }
    return y + height;
}

} // namespace

void DrawNestedFrames(HDC surface, RECT* rect, COLORREF colour, int n) {
    HPEN pen = CreatePen(PS_SOLID, 0, colour);
    HGDIOBJ before = pen ? SelectObject(surface, pen) : nullptr;
    for (int i = 0; i < n; ++i) {
        if (pen) {
            Rectangle(surface, rect->left, rect->top, rect->right, rect->bottom);
        }
        ++rect->left;
        ++rect->top;
        --rect->right;
        --rect->bottom;
    }
    if (pen) {
        SelectObject(surface, before);
        DeleteObject(pen);
    }
}

void DrawLocationBanner(ReaderView* view) {
    if (!view || !view->Text) {
        return;
    }
    const ArticleHeadings headings = ReadHeadings(view->Text);
    if (headings.book.length == 0 && headings.portion.length == 0) {
        return;
    }
    HDC surface = view->Surface;
    const COLORREF colourBefore = GetTextColor(surface);
    HFONT fontBefore = SelectStyleFont(view, BannerFont);
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    const int h = metrics.tmHeight;
    const int rows = headings.book.length != 0 && headings.portion.length != 0 ? 2 : 1;

    const FittedLine book = FitLine(*view, headings.book);
    const FittedLine portion = FitLine(*view, headings.portion);

    const int width = std::min(std::max(book.width, portion.width) + 2 * h + 8, view->Width);
    RECT box;
    box.left = view->Left + (view->Width - width) / 2;
    box.right = box.left + width;
    box.top = view->Top + view->Height - rows * h - 12;
    box.bottom = view->Top + view->Height - 2;

    view->BannerShown = true;
    view->BannerExtent = box;
    const ColourScheme& colours = ViewColours(*view);
    DrawNestedFrames(surface, &box, colours.BannerFrames[0], 2);
    DrawNestedFrames(surface, &box, colours.BannerFrames[1], 1);
    DrawNestedFrames(surface, &box, colours.BannerFrames[2], 2);
    if (HBRUSH back = CreateSolidBrush(colours.BannerBack)) {
        FillRect(surface, &box, back);
        DeleteObject(back);
    }

    int y = DrawBannerLine(surface, colours, book, box, box.top, h);
    DrawBannerLine(surface, colours, portion, box, y, h);

    SelectObject(surface, fontBefore);
    SetTextColor(surface, colourBefore);
}
