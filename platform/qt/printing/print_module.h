// Inside the Qt backend only: page setup and printing over Qt Print Support, a module loaded on
// first use (see module_loading.h), and what the backend hands it.
#pragma once

#include "platform/printing/printer.h"
#include "platform/qt/drawing/surface_internal.h"

#include <QPageSize>
#include <QSizeF>
#include <QStringView>

#include <cstddef>

class QPainter;
class QString;
class QWidget;

// The program's own calls the module makes.
struct PrintHost {
    BOOL (*writeWholeFile)(const WCHAR* path, const BYTE* bytes, std::size_t size);
    bool (*folderOfFileIsThere)(QStringView path);
};

// The page of an opened printer document: its painter, resolution and printable area in dots.
struct PrinterPage {
    QPainter* painter = nullptr;
    int dotsPerInch = 0;
    int width = 0;
    int height = 0;
};

struct PrintCalls {
    DWORD (*localePaperSize)(); // the paper a new document gets in this locale
    bool (*printerIsThere)(const QString& name);
    void (*defaultPrinterName)(QString* name); // empty when the system has no default
    // The dialog over `owner`: the reader changes the settings and margins; true for OK.
    bool (*choosePageSetup)(QWidget* owner, DEVMODEW* settings, RECT* margins);
    // A document for the printer or PDF file the accepted settings name, with its page; none
    // when that printer is not there or the file cannot be written.
    SurfaceDocument* (*openDocument)(const DEVMODEW& settings, PrinterPage* page);
};

// The module's table, loaded on the first call; none when the module cannot be loaded.
const PrintCalls* PrintModule();

// The settings' paper as it lies, in inches.
inline QSizeF PaperInches(const DEVMODEW& settings) {
    QSizeF size =
        QPageSize(static_cast<QPageSize::PageSizeId>(settings.dmPaperSize)).size(QPageSize::Inch);
    return settings.dmOrientation == DMORIENT_LANDSCAPE ? size.transposed() : size;
}
