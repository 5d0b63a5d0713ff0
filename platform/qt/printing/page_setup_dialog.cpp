// Page setup: what the dialog offers comes from the settings block it is given when that block is
// sound and its printer is still there, and from the defaults otherwise. The dialog itself is the
// print module's.
#include "platform/printing/printer.h"
#include "platform/printing/printer_blocks.h"
#include "platform/qt/printing/print_module.h"
#include "platform/qt/printing/printer_texts.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>

namespace {

PageSetupAnswerer testAnswerer = nullptr;
DWORD lastError = 0;
QString documentName;

constexpr int Thousandths = 1000;

bool PrinterIsThere(const PrintCalls& print, const DEVMODEW& settings) {
    QString name = TextOf(settings.dmDeviceName);
    return name == TextOf(PdfPrinterName) || print.printerIsThere(name);
}

// The document's name as a file's: no folder separators, no control characters, and not hidden.
QString PdfFileName() {
    QString name;
    for (QChar c : documentName.trimmed()) {
        name += c == u'/' ? u'-' : c.isPrint() ? c : u' ';
    }
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    return (name.trimmed().isEmpty() ? QStringLiteral("Lumera") : name.trimmed()) +
           QStringLiteral(".pdf");
}

// In the documents folder when there is one, else at home.
QString DefaultPdfFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(PdfFileName());
}

// A PDF chosen before is offered again in its folder, under this document's name: printing
// another article does not write over the last one's file.
void NameAfterTheDocument(DEVMODEW* settings) {
    if (TextOf(settings->dmDeviceName) != TextOf(PdfPrinterName)) {
        return;
    }
    const QString folder = QFileInfo(TextOf(settings->dmOutputFile)).absolutePath();
    const QString file =
        QFileInfo(folder).isDir() ? QDir(folder).filePath(PdfFileName()) : DefaultPdfFile();
    CopyText(settings->dmOutputFile, file);
}

DEVMODEW DefaultSettings(const PrintCalls& print) {
    QString printer;
    print.defaultPrinterName(&printer);
    if (!printer.isEmpty()) {
        DEVMODEW settings = MakePrinterSettings(nullptr, nullptr);
        CopyText(settings.dmDeviceName, printer);
        return settings;
    }
    QString file = DefaultPdfFile();
    return MakePrinterSettings(PdfPrinterName, reinterpret_cast<const WCHAR*>(file.utf16()));
}

DEVMODEW OfferedSettings(const PrintCalls& print, HGLOBAL block) {
    DEVMODEW settings;
    bool usable = ReadPrinterSettingsFrom(block, &settings) && PrinterIsThere(print, settings);
    if (!usable) {
        return DefaultSettings(print);
    }
    NameAfterTheDocument(&settings);
    return settings;
}

BOOL Fail(DWORD code) {
    lastError = code;
    return FALSE;
}

} // namespace

BOOL PageSetupDlgW(PAGESETUPDLGW* setup) {
    lastError = 0;
    if (!setup || setup->lStructSize != sizeof(PAGESETUPDLGW)) {
        return Fail(CDERR_STRUCTSIZE);
    }
    if (SessionIsEnding()) {
        return FALSE; // as if cancelled
    }
    const PrintCalls* print = PrintModule();
    if (!print) {
        return Fail(CDERR_INITIALIZATION);
    }
    DEVMODEW settings = OfferedSettings(*print, setup->hDevMode);
    RECT margins = (setup->Flags & PSD_MARGINS)
                       ? setup->rtMargin
                       : RECT{Thousandths, Thousandths, Thousandths, Thousandths};
    BOOL chosen = FALSE;
    if (testAnswerer) {
        chosen = testAnswerer(&settings, &margins);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        chosen = print->choosePageSetup(WidgetForWindow(setup->hwndOwner), &settings, &margins)
                     ? TRUE
                     : FALSE;
    } else {
        return Fail(CDERR_DIALOGFAILURE);
    }
    if (!chosen) {
        return FALSE;
    }
    if (!HandBackPrinterSettings(setup, settings)) {
        return Fail(CDERR_MEMALLOCFAILURE);
    }
    if (setup->Flags & PSD_MARGINS) {
        setup->rtMargin = margins;
    }
    QSizeF paper = PaperInches(settings);
    setup->ptPaperSize = POINT{static_cast<LONG>(qRound(paper.width() * Thousandths)),
                               static_cast<LONG>(qRound(paper.height() * Thousandths))};
    return TRUE;
}

DWORD CommDlgExtendedError() {
    return lastError;
}

void SetPageSetupDocumentName(const WCHAR* name) {
    documentName = name ? TextOf(name) : QString();
}

void SetPageSetupTestHook(PageSetupAnswerer answerer) {
    testAnswerer = answerer;
}
