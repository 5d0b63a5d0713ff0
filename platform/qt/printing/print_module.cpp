// The print module's entry, and what it answers about the system's printers.
#include "platform/qt/printing/print_module_parts.h"
#include "platform/qt/system/module_loading.h"

#include <QPrinter>
#include <QPrinterInfo>

const PrintHost* printHost = nullptr;

namespace {

// A new PDF gets Qt's paper for it, which follows the default printer and the locale.
DWORD LocalePaperSize() {
    QPrinter probe(QPrinter::ScreenResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    return static_cast<DWORD>(probe.pageLayout().pageSize().id());
}

bool PrinterIsThere(const QString& name) {
    return QPrinterInfo::availablePrinterNames().contains(name);
}

void DefaultPrinterName(QString* name) {
    *name = QPrinterInfo::defaultPrinterName();
}

} // namespace

LUMERA_MODULE_ENTRY(PrintCalls, PrintHost) {
    static const PrintCalls calls{LocalePaperSize, PrinterIsThere, DefaultPrinterName,
                                  ChoosePageSetup, OpenPrinterDocument};
    printHost = host;
    return &calls;
}
