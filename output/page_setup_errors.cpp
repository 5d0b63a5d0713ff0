/*
 * Translates the common dialogs' last error code into a text by searching a fixed table.
 */
#include "output/print_article.h"
#include "platform/printing/printer.h"

namespace {

// One row of the table; the text is a literal, so callers may keep the pointer and must not free
// it.
struct ErrorText {
    DWORD code;
    const char16_t* text;
};

// The texts are the program's own and are shown as they stand.
constexpr ErrorText ErrorTexts[] = {
    {0x0001, u"Struct Size"},
    {0x0002, u"Initialization"},
    {0x0003, u"No Template"},
    {0x0004, u"No hInstance"},
    {0x0005, u"Load String Failure"},
    {0x0006, u"Find Resource Failure"},
    {0x0007, u"Load Resource Failure"},
    {0x0008, u"Lock Resource Failure"},
    {0x0009, u"Memory Allocation Failure"},
    {0x000A, u"Memory Lock Failure"},
    {0x000B, u"No Hook"},
    {0x000C, u"RegisterWindowMessage Fail"},
    {0x1001, u"Setup Failure"},
    {0x1002, u"Parse Failure"},
    {0x1003, u"Return Default Failure"},
    {0x1004, u"Load Driver Failure"},
    {0x1005, u"GetDevMode Fail"},
    {0x1006, u"Init Failure"},
    {0x1007, u"No Printer Drivers Were Found"},
    {0x1008, u"No Default Printer"},
    {0x1009, u"DevMode and DevNames Are For Different Printers"},
    {0x100A, u"Create Information Context  Failure"},
    {0x100B, u"Printer Not Found"},
    {0x100C, u"Default Different"},
    {0xFFFF, u"Dialog Failure"},
};

} // namespace

const WCHAR* PageSetupErrorText() {
    // The code is that of the latest common dialog call, so this has to run before another such
    // dialog is opened.
    DWORD code = CommDlgExtendedError();
    for (const ErrorText& error : ErrorTexts) {
        if (error.code == code) {
            return error.text;
        }
    }
    // A cancelled dialog leaves code 0, which has no row, so it gives null just as an unlisted
    // code does; callers have to test for that before showing the text.
    return nullptr;
}
