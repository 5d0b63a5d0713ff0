/*
 * Makes a PDF file the print target. The value of -o becomes a UTF-16 path, is checked once the
 * options are read, and goes into the printer settings beside the PDF printer's name.
 */
#include "cli/print_target.h"
#include "platform/qt/system/system_path.h"

#include <cstring>

const char* const PrintTargetUsage = "-o FILE.pdf";

namespace {

constexpr std::size_t LongestPath = 1023; // what the settings block holds

} // namespace

bool TakePrintTargetOption(const char* option, const char* value, std::u16string* target) {
    if (std::strcmp(option, "-o") != 0) {
        return false;
    }
    *target = SystemPathText(value).toStdU16String();
    return true;
}

// Empty means -o was missing or had no value. A path of 1023 UTF-16 units passes, one of 1024 does
// not.
bool PrintTargetComplete(const std::u16string& target) {
    return !target.empty() && target.size() <= LongestPath;
}

bool PrintTargetSettings(const std::u16string& target, DEVMODEW* settings) {
    *settings = MakePrinterSettings(PdfPrinterName, target.c_str());
    return true;
}
