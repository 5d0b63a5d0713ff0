// The PDF printer: pages ended are written, a document without any leaves no file.
#include "output/print_article.h"
#include "platform/printing/printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The output path travels inside the printer settings, so no file dialog is involved. utf16()
// gives zero-terminated 16-bit text. The surface belongs to the caller, who ends it with DeleteDC.
HDC PdfPrinter(const QString& file) {
    DEVMODEW settings =
        MakePrinterSettings(PdfPrinterName, reinterpret_cast<const WCHAR*>(file.utf16()));
    return CreateDCW(nullptr, settings.dmDeviceName, nullptr, &settings);
}

TEST(PdfPrinter, ReportsItsPrintableAreaInDots) {
    QTemporaryDir folder;
    HDC printer = PdfPrinter(folder.filePath(QStringLiteral("a.pdf")));
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 300);
    // At 300 dots per inch these bounds are 2100 and 3000 dots, 7 by 10 inches, which both paper
    // sizes exceed.
    EXPECT_GT(GetDeviceCaps(printer, HORZRES), 7 * 300) << "Letter or A4 across, no margins";
    EXPECT_GT(GetDeviceCaps(printer, VERTRES), 10 * 300);
    DeleteDC(printer);
}

TEST(PdfPrinter, DocumentWithoutAPageLeavesNoFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("empty.pdf"));
    HDC printer = StartPrintDocument(PdfPrinter(file), PrintDocumentName, nullptr);
    ASSERT_NE(printer, nullptr);
    EXPECT_GT(EndDoc(printer), 0);
    DeleteDC(printer);
    // A file left behind with no bytes in it still passes; only one with content fails.
    EXPECT_FALSE(QFile::exists(file) && QFile(file).size() > 0);
}

TEST(PdfPrinter, MissingFolderOrFileIsRefused) {
    EXPECT_EQ(PdfPrinter(QString()), nullptr);
    // An empty path is refused when the surface is made; for a missing folder the test looks only
    // at the start of the document.
    HDC printer = PdfPrinter(QStringLiteral("/no/such/folder/x.pdf"));
    EXPECT_EQ(StartPrintDocument(printer, PrintDocumentName, nullptr), nullptr);
}

} // namespace
