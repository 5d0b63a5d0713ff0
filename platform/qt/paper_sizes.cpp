// Paper sizes are Qt's page size ids.
#include "platform/paper_sizes.h"

#include <QPageSize>
#include <QPrinter>

// Paper ids come from the page layout of a temporary QPrinter set to PDF output.
DWORD LocalePaperSize() {
    QPrinter probe(QPrinter::ScreenResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    return static_cast<DWORD>(probe.pageLayout().pageSize().id());
}

bool IsStandardPaperSize(DWORD paper) {
    // Custom lies inside the id range, so the upper bound alone would let it through.
    return paper <= static_cast<DWORD>(QPageSize::LastPageSize) &&
           paper != static_cast<DWORD>(QPageSize::Custom);
}
