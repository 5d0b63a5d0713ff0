// Paper sizes are Qt's page size ids.
#include "platform/printing/paper_sizes.h"
#include "platform/qt/printing/print_module.h"

#include <QPageSize>

DWORD LocalePaperSize() {
    const PrintCalls* print = PrintModule();
    // A4 stands in when the print module cannot be loaded.
    return print ? print->localePaperSize() : static_cast<DWORD>(QPageSize::A4);
}

bool IsStandardPaperSize(DWORD paper) {
    // DWORD is unsigned, so the upper bound is the whole range check.
    return paper <= static_cast<DWORD>(QPageSize::LastPageSize) &&
           paper != static_cast<DWORD>(QPageSize::Custom);
}
