// Printer surfaces on the print module's documents, and the document and page calls, which any
// surface with a document takes.
#include "platform/drawing/surface_backend.h"
#include "platform/printing/printer.h"
#include "platform/qt/drawing/surface_internal.h"
#include "platform/qt/printing/print_module.h"

#include <memory>

namespace {

PrinterMaker testMaker = nullptr;

} // namespace

// The device comes from the settings block; the three text arguments are not read.
HDC CreateDCW(const WCHAR*, const WCHAR*, const WCHAR*, const DEVMODEW* settings) {
    DEVMODEW accepted;
    if (!settings || !ReadPrinterSettingsBlock(settings, sizeof *settings, &accepted)) {
        return nullptr;
    }
    // The hook gets settings that passed the same check, before the print module is loaded.
    if (testMaker) {
        return testMaker(&accepted);
    }
    const PrintCalls* print = PrintModule();
    PrinterPage page;
    // The page is filled in by a successful open, so it is read only after the document is known
    // to exist.
    std::unique_ptr<SurfaceDocument> document(print ? print->openDocument(accepted, &page)
                                                    : nullptr);
    if (!document) {
        return nullptr;
    }
    // The surface draws with the painter inside the document, so it takes ownership of that
    // document. If no surface is made, the document is deleted on return.
    HDC surface = CreateSurfaceOnPainter(page.painter, page.dotsPerInch, page.width, page.height);
    if (surface) {
        surface->document = std::move(document);
    }
    return surface;
}
void SetPrinterTestHook(PrinterMaker maker) {
    testMaker = maker;
}

int StartDocW(HDC printer, const DOCINFOW* document) {
    if (!printer || !printer->document) {
        return 0;
    }
    return printer->document->Start(document ? document->lpszDocName : nullptr);
}

BOOL SetDocumentTitle(HDC printer, const WCHAR* title) {
    if (!printer || !printer->document) {
        return FALSE;
    }
    // Null clears the title. Start reads it, so it has to be set before StartDocW.
    printer->document->title = title ? title : u"";
    return TRUE;
}

int StartPage(HDC printer) {
    return printer && printer->document ? printer->document->StartPage() : 0;
}

int EndPage(HDC printer) {
    return printer && printer->document ? printer->document->EndPage() : 0;
}

int EndDoc(HDC printer) {
    return printer && printer->document ? printer->document->End() : 0;
}

// MM_TEXT is the one mode accepted; nothing is stored.
int SetMapMode(HDC surface, int mode) {
    return surface && mode == MM_TEXT ? MM_TEXT : 0;
}
