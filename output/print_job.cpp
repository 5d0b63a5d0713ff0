// The start of a print job: the page setup, the stored choice, the printer and its document.
#include "output/print_article.h"
#include "platform/dialogs/message_box.h"
#include "platform/printing/printer.h"
#include "platform/settings/registry.h"
#include "platform/system/allocation.h"
#include "platform/system/global_memory.h"
#include "state/app_settings.h"
#include "state/settings_store.h"
#include "view/search.h"
#include "view/widen.h"

#include <cstring>

namespace {

constexpr LONG DefaultMargin = 1000; // an inch

// The settings block of the last page setup the reader accepted in this run.
HGLOBAL rememberedSettings = nullptr;

void ShowSetupError() {
    const WCHAR* text = PageSetupErrorText();
    if (!text || text[0] == 0) {
        text = u"Unknown Error";
    }
    MessageBoxW(AppSettings.MainWindow, text, u"Error Printing", MB_OK);
}

void Remember(HGLOBAL settings) {
    if (rememberedSettings != settings) {
        GlobalFree(rememberedSettings);
        rememberedSettings = settings;
    }
}

// Stores the block as it is, and opens the printer it names.
HDC OpenChosenPrinter(HGLOBAL settings) {
    std::size_t size = GlobalSize(settings);
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(settings));
    if (!bytes) {
        return nullptr;
    }
    WriteSettingBlob(u"DevMode", bytes, static_cast<DWORD>(size));
    HDC printer = nullptr;
    // A block too small for the record is never read as one.
    if (size >= sizeof(DEVMODEW)) {
        const auto* record = reinterpret_cast<const DEVMODEW*>(bytes);
        printer = CreateDCW(nullptr, record->dmDeviceName, nullptr, record);
    }
    GlobalUnlock(settings);
    return printer;
}

void StoreMargins(const RECT& margins) {
    WriteSettingNumber(u"PrintTop", margins.top);
    WriteSettingNumber(u"PrintBottom", margins.bottom);
    WriteSettingNumber(u"PrintLeft", margins.left);
    WriteSettingNumber(u"PrintRight", margins.right);
}

// The article's name, its portion line (or its book line when it has none): the title of a
// document written to a file, and the name its PDF file is offered under. None without an
// article; valid until the next widening.
const WCHAR* ArticleName(const ArticleText* article) {
    if (!article) {
        return nullptr;
    }
    const ArticleHeadings headings = ReadHeadings(article);
    const HeadingLine& name = headings.portion.length != 0 ? headings.portion : headings.book;
    return name.length != 0 ? WidenText(name.text, name.length) : nullptr;
}

void SetArticleTitle(HDC printer, const ArticleText* article) {
    if (const WCHAR* title = ArticleName(article)) {
        SetDocumentTitle(printer, title);
    }
}

} // namespace

HGLOBAL ReadPrinterSettings(HGLOBAL fallback) {
    DWORD size = 0;
    BYTE* stored = ReadSettingBytes(u"DevMode", &size);
    if (!stored || size == 0) {
        FreeMemory(stored);
        return fallback;
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    void* bytes = GlobalLock(block);
    if (bytes) {
        std::memcpy(bytes, stored, size);
        GlobalUnlock(block);
    } else {
        GlobalFree(block);
        block = fallback;
    }
    FreeMemory(stored);
    return block;
}

HDC StartPrintDocument(HDC printer, const WCHAR* documentName, const ArticleText* article) {
    SetArticleTitle(printer, article);
    DOCINFOW document{sizeof(DOCINFOW), documentName, nullptr, nullptr, 0};
    if (StartDocW(printer, &document) <= 0 || StartPage(printer) <= 0) {
        DeleteDC(printer);
        return nullptr;
    }
    SetMapMode(printer, MM_TEXT);
    return printer;
}

HDC BeginPrintJob(const WCHAR* documentName, const ArticleText* article, RECT* margins) {
    PAGESETUPDLGW setup{};
    setup.lStructSize = sizeof(PAGESETUPDLGW);
    setup.hwndOwner = AppSettings.MainWindow;
    setup.hInstance = AppSettings.Instance;
    setup.Flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES;
    setup.rtMargin = RECT{ReadSettingNumber(u"PrintLeft", DefaultMargin),
                          ReadSettingNumber(u"PrintTop", DefaultMargin),
                          ReadSettingNumber(u"PrintRight", DefaultMargin),
                          ReadSettingNumber(u"PrintBottom", DefaultMargin)};
    setup.hDevMode = ReadPrinterSettings(rememberedSettings);

    SetPageSetupDocumentName(ArticleName(article));
    if (!PageSetupDlgW(&setup)) {
        if (setup.hDevMode != rememberedSettings) {
            GlobalFree(setup.hDevMode);
        }
        ShowSetupError();
        return nullptr;
    }
    GlobalFree(setup.hDevNames);
    // The printer and the margins chosen are stored together, and no box is shown before they
    // are.
    BeginRegistryBatch();
    HDC printer = nullptr;
    if (setup.hDevMode) {
        Remember(setup.hDevMode);
        printer = OpenChosenPrinter(setup.hDevMode);
    }
    const bool opened = printer != nullptr;
    printer = opened ? StartPrintDocument(printer, documentName, article) : nullptr;
    if (printer) {
        *margins = setup.rtMargin;
        StoreMargins(setup.rtMargin);
    }
    EndRegistryBatch();
    if (!opened) {
        MessageBoxW(AppSettings.MainWindow, u"Printer Initialitazion failed!", u"Error", MB_OK);
    }
    return printer;
}
