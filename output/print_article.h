// Print: page setup, then the whole article on the chosen printer, every page with the header
// "BS\"D" and a footer with the copyright notice and the page number.
#pragma once

#include "archive/markup.h"
#include "platform/system/types.h"

struct ReaderView;

// Prints the view's article after the page-setup dialog. Does nothing without a view; failures
// are shown to the reader, a document that could not be written among them.
void PrintArticle(ReaderView* view);

// Shows the page setup with the stored margins and printer settings, stores the choice and gives
// the chosen printer with its document and first page started, or none (the reader has been told
// why, except when the document could not be started). The margins chosen go to `margins`.
HDC BeginPrintJob(const WCHAR* documentName, const ArticleText* article, RECT* margins);

// Starts the document, titled with the article's name, and its first page on a printer, in printer
// dots. Gives the printer, or none after deleting it when either could not be started.
HDC StartPrintDocument(HDC printer, const WCHAR* documentName, const ArticleText* article);

// Lays the article out on the printer inside the margins (thousandths of an inch, from the
// printable area's edges) in the main view's font, and prints its pages, the first of which has
// been started. Ends the document and deletes the printer. Gives the pages printed, or -1 when the
// document could not be finished (a PDF file that could not be written).
int PrintArticlePages(const ReaderView& mainView, const ArticleText* text, HDC printer,
                      const RECT& margins);

// Whether the margins leave at least an inch of the printable area each way, as the page setup
// allows.
bool MarginsLeaveRoom(HDC printer, const RECT& margins);

// The text for the page-setup dialog's last error, or none for a code without one.
const WCHAR* PageSetupErrorText();

// A new block holding the stored printer settings, or `fallback` when none are stored or the
// block cannot be made. The bytes are not examined here; the page setup judges them.
HGLOBAL ReadPrinterSettings(HGLOBAL fallback);

inline constexpr const char16_t* PrintDocumentName = u"Tovenna";
inline constexpr const char16_t* PageHeaderText = u"BS\"D";
