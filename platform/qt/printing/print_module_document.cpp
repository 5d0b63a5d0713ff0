// Printer documents over QPrinter, which prints to a printer the system knows or writes a PDF
// file.
#include "platform/qt/printing/print_module_parts.h"
#include "platform/qt/printing/printer_texts.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace {

constexpr int PdfResolution = 300;

struct QtPrinterDocument : SurfaceDocument {
    ~QtPrinterDocument() override {
        if (painter.isActive()) {
            painter.end();
        }
    }

    int Start(const WCHAR* name) override {
        if (painter.isActive()) {
            return 0;
        }
        // A PDF for a folder that is not there could never be put in its place.
        if (!pdfFile.isEmpty() && !printHost->folderOfFileIsThere(pdfFile)) {
            return 0;
        }
        // A PDF's title is its document name; a print queue shows the name as it is.
        const bool file = printer.outputFormat() == QPrinter::PdfFormat && !title.empty();
        printer.setDocName(file ? TextOf(title.c_str()) : name ? TextOf(name) : QString());
        return painter.begin(&printer) ? 1 : 0;
    }
    // The painter starts the first page itself; every later page is asked for.
    int StartPage() override {
        if (!painter.isActive() || inPage) {
            return 0;
        }
        if (pagesEnded > 0 && !printer.newPage()) {
            return 0;
        }
        inPage = true;
        return 1;
    }
    int EndPage() override {
        if (!inPage) {
            return 0;
        }
        inPage = false;
        ++pagesEnded;
        return 1;
    }
    // Ending in the middle of a page ends that page too. A document none of whose pages was
    // ended printed nothing: it is given up, and a PDF file of it removed, so that it leaves
    // no blank sheet.
    int End() override {
        if (!painter.isActive()) {
            return 0;
        }
        inPage = false;
        if (pagesEnded > 0) {
            return painter.end() && PlaceWrittenPdf() ? 1 : 0;
        }
        printer.abort();
        painter.end();
        return 1;
    }

    // A PDF is written into a temporary file and put in its place only once it is whole, so that
    // a failed write (a full disk) is seen and leaves no broken file.
    bool WritePdfTo(const QString& file) {
        if (!pdfDraft.open()) {
            return false;
        }
        pdfFile = file;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfDraft.fileName());
        return true;
    }

    bool PlaceWrittenPdf() {
        if (pdfFile.isEmpty()) {
            return true;
        }
        QFile written(pdfDraft.fileName());
        const QByteArray bytes =
            written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
        // The PDF writer reports no failed write; a whole PDF ends with its end-of-file marker.
        return bytes.trimmed().endsWith("%%EOF") &&
               printHost->writeWholeFile(reinterpret_cast<const WCHAR*>(pdfFile.utf16()),
                                         reinterpret_cast<const BYTE*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size()));
    }

    QTemporaryFile pdfDraft;
    QString pdfFile; // where the PDF goes, or empty for a printer
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    bool inPage = false;
    int pagesEnded = 0;
};

bool ChooseTarget(const DEVMODEW& settings, QtPrinterDocument* document) {
    QPrinter* printer = &document->printer;
    QString name = TextOf(settings.dmDeviceName);
    if (name == TextOf(PdfPrinterName)) {
        QString file = TextOf(settings.dmOutputFile);
        if (file.isEmpty() || !document->WritePdfTo(file)) {
            return false;
        }
        printer->setResolution(PdfResolution);
        return true;
    }
    if (!QPrinterInfo::availablePrinterNames().contains(name)) {
        return false;
    }
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName(name);
    return printer->isValid();
}

void SetPage(const DEVMODEW& settings, QPrinter* printer) {
    printer->setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(settings.dmPaperSize)));
    printer->setPageOrientation(settings.dmOrientation == DMORIENT_LANDSCAPE
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
    // The reader's margins are measured from the printable area, so Qt adds none of its own.
    printer->setFullPage(false);
    printer->setPageMargins(printer->pageLayout().minimumMargins(), QPageLayout::Millimeter);
}

} // namespace

SurfaceDocument* OpenPrinterDocument(const DEVMODEW& settings, PrinterPage* page) {
    auto document = std::make_unique<QtPrinterDocument>();
    if (!ChooseTarget(settings, document.get())) {
        return nullptr;
    }
    SetPage(settings, &document->printer);
    QPrinter& printer = document->printer;
    *page =
        PrinterPage{&document->painter, printer.resolution(), printer.width(), printer.height()};
    return document.release();
}
