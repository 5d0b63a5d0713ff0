// Printing the pages: the article laid out for the printer in a view of its own, painted page by
// page from where the last page stopped, each page with its header and footer.
#include "output/print_article.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/printing/printer.h"
#include "product/product_info.h"
#include "state/app_settings.h"
#include "view/paint.h"
#include "view/reader_view.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int BandGap = 5; // between the header or footer band and the body
constexpr UINT BandFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The body rectangle inside the margins, from the printable area's edges.
void SetBodyRectangle(ReaderView* view, const RECT& margins) {
    HDC printer = view->Surface;
    int dx = GetDeviceCaps(printer, LOGPIXELSX);
    int dy = GetDeviceCaps(printer, LOGPIXELSY);
    view->Left = dx * margins.left / 1000;
    view->Top = dy * margins.top / 1000;
    view->Width = GetDeviceCaps(printer, HORZRES) - dx * margins.right / 1000 - view->Left;
    view->Height = GetDeviceCaps(printer, VERTRES) - dy * margins.bottom / 1000 - view->Top;
}

int PrintFontHeight(ReaderView* view) {
    HFONT old = SelectStyleFont(view, FontRequestPrintFont);
    TEXTMETRICW metrics{};
    GetTextMetricsW(view->Surface, &metrics);
    SelectObject(view->Surface, old);
    return metrics.tmHeight;
}

void DrawHeaderAndFooter(ReaderView* view, int page, int bandHeight) {
    HDC printer = view->Surface;
    HFONT old = SelectStyleFont(view, FontRequestPrintFont);
    SetBkMode(printer, TRANSPARENT);

    int left = view->Left;
    int right = view->Left + view->Width;
    int footerTop = view->Top + view->Height + BandGap;
    RECT footer{left, footerTop, right, footerTop + bandHeight};
    DrawTextW(printer, ProductCopyright, -1, &footer, BandFormat);
    char label[32];
    std::snprintf(label, sizeof label, " Page %d", page);
    WCHAR wideLabel[32];
    int i = 0;
    for (; label[i] != 0; ++i) {
        wideLabel[i] = static_cast<WCHAR>(label[i]);
    }
    DrawTextW(printer, wideLabel, i, &footer, BandFormat | DT_RIGHT);

    RECT header{left, view->Top - bandHeight - BandGap, right, view->Top - BandGap};
    DrawTextW(printer, PageHeaderText, -1, &header, BandFormat);
    SelectObject(printer, old);
}

// Paints pages until the article's rows are used up. The first page has been started.
int PrintPages(ReaderView* view, int bandHeight) {
    int page = 1;
    view->PaintFrom = view->Lines;
    for (;;) {
        view->RowsDrawn = 0;
        PaintView(view, 0);
        if (view->RowsDrawn == 0) {
            return page - 1;
        }
        DrawHeaderAndFooter(view, page, bandHeight);
        EndPage(view->Surface);
        // A row taller than the whole body would not fit on the next page either; starting that
        // page would only leave it empty.
        LineEntry* next = view->PaintStop;
        if (!next || next->Style == 0 || next->RowHeight > view->Height) {
            return page;
        }
        if (StartPage(view->Surface) <= 0) {
            return page;
        }
        ++page;
        view->PaintFrom = next;
    }
}

} // namespace

bool MarginsLeaveRoom(HDC printer, const RECT& margins) {
    constexpr LONG SmallestBody = 1000; // an inch
    const long long across =
        1000LL * GetDeviceCaps(printer, HORZRES) / std::max(1, GetDeviceCaps(printer, LOGPIXELSX));
    const long long down =
        1000LL * GetDeviceCaps(printer, VERTRES) / std::max(1, GetDeviceCaps(printer, LOGPIXELSY));
    return margins.left >= 0 && margins.top >= 0 && margins.right >= 0 && margins.bottom >= 0 &&
           across - margins.left - margins.right >= SmallestBody &&
           down - margins.top - margins.bottom >= SmallestBody;
}

int PrintArticlePages(const ReaderView& mainView, const ArticleText* text, HDC printer,
                      const RECT& margins) {
    ReaderView view{};
    view.Font = mainView.Font;
    view.Surface = printer;
    SetBodyRectangle(&view, margins);
    // The view only borrows the text; it is handed back before the view is destroyed.
    LayoutArticle(&view, const_cast<ArticleText*>(text), false);
    int bandHeight = PrintFontHeight(&view);
    view.Top += bandHeight + BandGap;
    view.Height -= 2 * bandHeight + 2 * BandGap;
    int pages = PrintPages(&view, bandHeight);
    // A document that could not be finished (its file not written) printed nothing.
    if (EndDoc(printer) <= 0) {
        pages = -1;
    }
    view.Text = nullptr;
    DestroyReaderView(&view, false);
    DeleteDC(printer);
    return pages;
}

void PrintArticle(ReaderView* view) {
    if (!view) {
        return;
    }
    RECT margins{};
    HDC printer = BeginPrintJob(PrintDocumentName, view->Text, &margins);
    if (printer && PrintArticlePages(*view, view->Text, printer, margins) < 0) {
        MessageBoxW(AppSettings.MainWindow, u"The document could not be written.",
                    u"Error Printing", MB_OK);
    }
}
