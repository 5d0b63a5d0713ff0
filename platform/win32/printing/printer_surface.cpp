// A printer's device context for the program's settings, and the document and page calls on it
// (or on a test printer).
#include "platform/printing/printer.h"
#include "platform/win32/drawing/test_device.h"
#include "platform/win32/windows_api.h"

namespace {

PrinterMaker testMaker = nullptr;

} // namespace

// The settings' printer by name with their paper and orientation. A PDF file is not a printer
// here: the system offers PDF printers of its own by name.
HDC CreateDCW(const WCHAR*, const WCHAR*, const WCHAR*, const DEVMODEW* settings) {
    DEVMODEW checked;
    if (!settings || !ReadPrinterSettingsBlock(settings, sizeof *settings, &checked) ||
        std::char_traits<char16_t>::compare(checked.dmDeviceName, PdfPrinterName,
                                            std::char_traits<char16_t>::length(PdfPrinterName) +
                                                1) == 0) {
        return nullptr;
    }
    if (testMaker) {
        return testMaker(&checked);
    }
    win::DEVMODEW mode{};
    std::copy_n(Real(checked.dmDeviceName), CCHDEVICENAME - 1, mode.dmDeviceName);
    mode.dmSpecVersion = DM_SPECVERSION;
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    mode.dmPaperSize = static_cast<short>(checked.dmPaperSize);
    mode.dmOrientation = checked.dmOrientation;
    return FromReal<HDC>(win::CreateDCW(L"WINSPOOL", Real(checked.dmDeviceName), nullptr, &mode));
}

void SetPrinterTestHook(PrinterMaker maker) {
    testMaker = maker;
}

int StartDocW(HDC printer, const DOCINFOW* document) {
    if (!printer || !document) {
        return 0;
    }
    if (TestDevice* device = AsTestDevice(printer)) {
        return device->Document(SurfaceDrawing::DocumentStart, document->lpszDocName);
    }
    win::DOCINFOW real{};
    real.cbSize = sizeof real;
    real.lpszDocName = Real(document->lpszDocName);
    return win::StartDocW(Real(printer), &real);
}

int StartPage(HDC printer) {
    if (TestDevice* device = AsTestDevice(printer)) {
        return device->Document(SurfaceDrawing::PageStart, nullptr);
    }
    return printer ? win::StartPage(Real(printer)) : 0;
}

int EndPage(HDC printer) {
    if (TestDevice* device = AsTestDevice(printer)) {
        return device->Document(SurfaceDrawing::PageEnd, nullptr);
    }
    return printer ? win::EndPage(Real(printer)) : 0;
}

int EndDoc(HDC printer) {
    if (TestDevice* device = AsTestDevice(printer)) {
        return device->Document(SurfaceDrawing::DocumentEnd, nullptr);
    }
    return printer ? win::EndDoc(Real(printer)) : 0;
}

int SetMapMode(HDC surface, int mode) {
    if (!surface || mode != MM_TEXT) {
        return 0;
    }
    if (AsTestDevice(surface)) {
        return MM_TEXT;
    }
    return win::SetMapMode(Real(surface), mode);
}

// A Windows document has no title apart from its name, which the queue shows as the program gives
// it; a file written by a printer driver takes the name.
BOOL SetDocumentTitle(HDC, const WCHAR*) {
    return FALSE;
}
