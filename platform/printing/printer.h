// Page setup and printers: the page-setup dialog, the printer-settings block it hands out, a
// printer's drawing surface, and the document and page calls on it.
#pragma once

#include "platform/drawing/surface.h"
#include "platform/system/types.h"

#include <cstddef>

// The printer-settings block. Its layout is this program's own: a marked, versioned record naming
// the printer (or, for PdfPrinterName, the PDF file) and the page. A block is only used after
// ReadPrinterSettingsBlock has accepted it.
constexpr WORD PrinterSettingsVersion = 1;
inline constexpr const char16_t* PdfPrinterName = u"Save as PDF file";

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

struct DEVMODEW {
    char dmMark[4];           // "LmPs"
    WORD dmSpecVersion;       // PrinterSettingsVersion
    WORD dmSize;              // sizeof(DEVMODEW)
    WCHAR dmDeviceName[128];  // 0-terminated printer name, or PdfPrinterName
    WCHAR dmOutputFile[1024]; // with PdfPrinterName: the PDF file's path, 0-terminated
    DWORD dmPaperSize;        // one of the platform's standard paper sizes
    short dmOrientation;      // DMORIENT_PORTRAIT or DMORIENT_LANDSCAPE
    short dmReserved;         // 0
};

// A settings record for a printer (or PdfPrinterName with a file) on the platform's usual paper
// for the locale, portrait.
DEVMODEW MakePrinterSettings(const WCHAR* printer, const WCHAR* outputFile);

// Copies a block's bytes into `settings` when they are a whole record of this version with every
// field in range; FALSE (and `settings` untouched) for anything else.
BOOL ReadPrinterSettingsBlock(const void* bytes, std::size_t size, DEVMODEW* settings);

// ---- Page setup ----

constexpr DWORD PSD_MARGINS = 0x00000002;
constexpr DWORD PSD_INTHOUSANDTHSOFINCHES = 0x00000004;

struct PAGESETUPDLGW {
    DWORD lStructSize; // sizeof(PAGESETUPDLGW)
    HWND hwndOwner;
    HGLOBAL hDevMode;  // in: the settings to offer (any block; a bad one is ignored); out: the
                       // chosen ones, possibly in a new block (the old one is then released)
    HGLOBAL hDevNames; // always none out: the printer's name is in the settings block
    DWORD Flags;       // PSD_MARGINS: rtMargin is offered and read back
    POINT ptPaperSize; // out: the paper, in thousandths of an inch
    RECT rtMargin;     // thousandths of an inch (PSD_INTHOUSANDTHSOFINCHES is the only unit)
    HINSTANCE hInstance;
};

// Shows the dialog. Nonzero when the reader chose OK; 0 when cancelled (CommDlgExtendedError
// then gives 0) or when it failed (CommDlgExtendedError gives the reason).
BOOL PageSetupDlgW(PAGESETUPDLGW* setup);
DWORD CommDlgExtendedError(); // of the last PageSetupDlgW

// Not a call of the system's: the name of the document the next page setups are for, the title a
// PDF of it carries. A PDF file is offered under that name and ".pdf", in the folder of the one
// chosen before; with no name, as "Lumera.pdf". Windows' own PDF printer asks for its file as it
// prints, so there the name is not used.
void SetPageSetupDocumentName(const WCHAR* name);

constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD CDERR_MEMALLOCFAILURE = 0x0009;
constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;

// Tests: the dialog is not shown; the answerer sees the settings and margins it would offer and
// changes them as the reader would, and gives TRUE for OK or FALSE for Cancel.
using PageSetupAnswerer = BOOL (*)(DEVMODEW* settings, RECT* margins);
void SetPageSetupTestHook(PageSetupAnswerer answerer); // none restores the real dialog

// ---- Printer surfaces ----

// A printer's surface for the settings: the named printer, or the PDF file. Device units are the
// printer's dots; the surface's origin is the top left corner of the printable area, and
// HORZRES x VERTRES its size. None for settings that are not acceptable, a printer that is not
// there or a PDF choice without a file. `driver` and `output` are not used.
HDC CreateDCW(const WCHAR* driver, const WCHAR* device, const WCHAR* output,
              const DEVMODEW* settings);

// Tests: printer surfaces come from the maker instead (for instance test printer surfaces).
using PrinterMaker = HDC (*)(const DEVMODEW* settings);
void SetPrinterTestHook(PrinterMaker maker); // none restores real printers

struct DOCINFOW {
    int cbSize;
    const WCHAR* lpszDocName;
    const WCHAR* lpszOutput;   // not used
    const WCHAR* lpszDatatype; // not used
    DWORD fwType;              // not used
};

// The document and page calls: StartDocW gives a job number above 0, the others above 0 for
// success; all give 0 or less on a surface that is not a printer's or out of order.
int StartDocW(HDC printer, const DOCINFOW* document);

// Not a call of the system's: the title that a document written to a file (a PDF) carries in its
// properties, given before StartDocW. A printer's queue still shows the document's name. FALSE on
// a surface that is not a printer's.
BOOL SetDocumentTitle(HDC printer, const WCHAR* title);
int StartPage(HDC printer);
int EndPage(HDC printer);
int EndDoc(HDC printer);

constexpr int MM_TEXT = 1; // one logical unit is one device unit, the only mode there is
int SetMapMode(HDC surface, int mode); // the previous mode; 0 for no surface or another mode
