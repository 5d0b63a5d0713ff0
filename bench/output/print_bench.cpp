// Printing the longest article as the reader prints it: from making the printer to the end of the
// document, its own layout on the printer, the page loop and every page's header and footer, with
// inch margins in DejaVu Sans at 12 points. Both sides are timed in each iteration; the counters
// give the pages, the time of one job for each and the reader's time over the reference's.
//   PrintToPdf: onto a PDF file through QPrinter, against Qt laying out the same paragraphs in the
//     same fonts and painting them onto as many pages of the same kind of PDF.
//   PrintOnTestPrinter: onto the test printer, whose fixed metrics and drawing log leave only the
//     reader's own work, against laying the article out once in a fresh view on that printer.
#include "bench/output/qt_print_reference.h"
#include "bench/support/seconds.h"
#include "bench/view/bench_articles.h"
#include "output/print_article.h"
#include "platform/drawing/test_surface.h"
#include "platform/printing/printer.h"
#include "view/reader_view.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr RECT InchMargins{1000, 1000, 1000, 1000};
constexpr FontChoice MainFont{u"DejaVu Sans", 12, 97};

// One whole job on a printer just made; gives the pages printed.
int PrintJob(HDC printer) {
    ReaderView mainView{};
    mainView.Font = MainFont;
    printer = printer ? StartPrintDocument(printer, PrintDocumentName, LongestArticle()) : nullptr;
    return printer ? PrintArticlePages(mainView, LongestArticle(), printer, InchMargins) : 0;
}

void Report(benchmark::State& state, int pages, double ours, double reference,
            const char* referenceName, const char* ratioName) {
    if (pages == 0) {
        state.SkipWithError("the article was not printed");
    }
    double jobs = static_cast<double>(state.iterations());
    state.counters["pages"] = pages;
    state.counters["ours_ms"] = ours / jobs * 1e3;
    state.counters[referenceName] = reference / jobs * 1e3;
    state.counters[ratioName] = ours / reference;
}

void PrintToPdf(benchmark::State& state) {
    QTemporaryDir folder;
    QString ourFile = folder.filePath(QStringLiteral("lumera.pdf"));
    QString qtFile = folder.filePath(QStringLiteral("qt.pdf"));
    DEVMODEW settings =
        MakePrinterSettings(PdfPrinterName, reinterpret_cast<const WCHAR*>(ourFile.utf16()));
    QString face = QString::fromUtf16(MainFont.FontName);
    int pages = 0;
    double ours = 0;
    double qt = 0;
    for (auto _ : state) {
        ours += SecondsOf([&] {
            pages = PrintJob(CreateDCW(nullptr, settings.dmDeviceName, nullptr, &settings));
        });
        qt += SecondsOf([&] {
            benchmark::DoNotOptimize(
                PrintWithQt(LongestArticle(), face, MainFont.FontSize, pages, qtFile));
        });
    }
    Report(state, pages, ours, qt, "qt_ms", "of_qt");
}
BENCHMARK(PrintToPdf)->Unit(benchmark::kMillisecond);

// The job's layout by itself: a fresh view inside the margins, its fonts made on the printer.
int LayOutOnce(HDC printer) {
    ReaderView view{};
    view.Font = MainFont;
    view.Surface = printer;
    view.Width = GetDeviceCaps(printer, HORZRES) - 2 * GetDeviceCaps(printer, LOGPIXELSX);
    view.Height = GetDeviceCaps(printer, VERTRES) - 2 * GetDeviceCaps(printer, LOGPIXELSY);
    LayoutArticle(&view, LongestArticle(), false);
    int rows = view.TotalRows;
    view.Text = nullptr; // the article belongs to PackedArticles
    DestroyReaderView(&view, false);
    return rows;
}

void PrintOnTestPrinter(benchmark::State& state) {
    std::vector<SurfaceDrawing> jobLog;
    std::vector<SurfaceDrawing> layoutLog;
    HDC layoutPrinter = CreateTestPrinterSurface(&layoutLog);
    int pages = 0;
    double ours = 0;
    double layout = 0;
    for (auto _ : state) {
        jobLog.clear(); // keeps its room, so that no job pays for growing it
        ours += SecondsOf([&] { pages = PrintJob(CreateTestPrinterSurface(&jobLog)); });
        layout += SecondsOf([&] { benchmark::DoNotOptimize(LayOutOnce(layoutPrinter)); });
    }
    DeleteDC(layoutPrinter);
    Report(state, pages, ours, layout, "layout_ms", "of_layout");
}
BENCHMARK(PrintOnTestPrinter)->Unit(benchmark::kMillisecond);

} // namespace
